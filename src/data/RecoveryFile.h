#pragma once

#include "platform/core/FileResult.h"

#include <QByteArray>
#include <QString>

#include <optional>

// What a run could not save as its session ended (a log-out, a shutdown, a signal),
// with no one there to choose a file: kept beside the settings until the next start
// puts it back on the page. CP932 with CR LF: a heading, the data file's path, and
// under their headings the day on screen and the days held only in memory.
namespace RecoveryFile {

struct Left
{
    QString dataFilePath;           // the file the days belong to; empty when none
    std::optional<QString> dayLine; // the day on screen, as its line would be stored
    QByteArray heldDays;            // the days held only in memory, their lines as they were
    bool operator==(const Left &) const = default;
};

// "zel未保存" in the application folder.
QString pathIn(const QString &appFolder);

// Empty when the path or the day's line has no CP932 form; the held days are bytes
// already, and stay as they are.
std::optional<QByteArray> format(const Left &left);
// Empty when the bytes are not such a file.
std::optional<Left> parse(const QByteArray &bytes);

FileResult write(const QString &appFolder, const Left &left);
// Empty when there is none, or it cannot be read.
std::optional<Left> read(const QString &appFolder);
void remove(const QString &appFolder);

} // namespace RecoveryFile
