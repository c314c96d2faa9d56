#pragma once

#include <QString>

namespace AppFolder {

// What the choice of the application folder looks at.
struct Placement
{
    QString executableFolder;
    bool writable = false;  // this user could create a file there
    bool buildTree = false; // a CMake build folder: CMakeCache.txt in it or above it
    // Installed: a prefix with <prefix>/share/applications/<id>.desktop, a folder
    // under Program Files or %LOCALAPPDATA%\Programs, or one holding the uninstaller
    // that setup leaves beside the executable.
    bool installed = false;
    QString userDataFolder; // the per-user data folder
};

// The uninstaller that setup puts beside an installed executable.
inline constexpr char UninstallerName[] = "uninstall-zel.exe";

// The folder where settings, the registration file and new data files are. A
// portable copy keeps them beside its executable; a build tree or an install keeps
// them in the per-user data folder, which rebuilds, cleans, upgrades and
// uninstalls leave alone.
QString choose(const Placement &placement);

// The placement of an executable in that folder, read from the file system.
Placement placementOf(const QString &executableFolder, const QString &userDataFolder);

// The application folder of this run; the per-user folder is created on demand.
QString applicationFolder();

// A file beside a folder: one separator between them, none added when the
// folder already ends with one (a drive's root, or "/").
QString join(const QString &folder, const QString &name);

} // namespace AppFolder
