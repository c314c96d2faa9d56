#pragma once

#include <QString>

namespace AppFolder {

// What the choice of the application folder looks at.
struct Placement
{
    QString executableFolder;
    bool writable = false;  // this user may create files there
    bool buildTree = false; // a CMake build folder: CMakeCache.txt in it or above it
    bool installed = false; // an install prefix: <prefix>/share/applications/<id>.desktop
    QString userDataFolder; // the per-user data folder
};

// The folder where settings, the registration file, new data files and the
// sibling programs are. A portable copy keeps them beside its executable, as on
// Windows; a build tree or an install keeps them in the per-user data folder,
// which rebuilds, cleans and upgrades leave alone.
QString choose(const Placement &placement);

// The placement of an executable in that folder, read from the file system.
Placement placementOf(const QString &executableFolder, const QString &userDataFolder);

// The application folder of this run; the per-user folder is created on demand.
QString applicationFolder();

// A file beside a folder: one separator between them, none added when the
// folder already ends with one (a drive's root, or "/").
QString join(const QString &folder, const QString &name);

} // namespace AppFolder
