#pragma once

#include <QString>

namespace AppFolder {

// The folder of the running executable.
QString executableFolder();

// A file beside a folder: one separator between them, none added when the
// folder already ends with one (a drive's root, or "/").
QString join(const QString &folder, const QString &name);

} // namespace AppFolder
