#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "platform/core/FileResult.h"

// Whole-file reads and atomic whole-file writes of CP932 text with CR LF ends.
namespace TextFile {

// A regular file at the path, links followed: the one test for every file the
// notebook reads or takes as its data file. Pipes and devices are not files here.
bool exists(const QString &path);
// The same, saying why not: gone, not a regular file, or not to be looked at.
FileResult checkRegularFile(const QString &path);

// Lines as raw bytes: CR LF, LF and a lone CR each end a line; a last line
// without an end is kept.
QList<QByteArray> splitLines(const QByteArray &bytes);

// The file's lines as splitLines gives them. Empty when the file cannot be read.
std::optional<QList<QByteArray>> readLines(const QString &path);

// The lines of bytes, split as splitLines splits them, decoded from CP932.
QStringList decodeLines(const QByteArray &bytes);

// The same lines decoded from CP932.
std::optional<QStringList> readTextLines(const QString &path);

// Written beside, synced and renamed over, so a failure leaves the old file whole;
// a failure unless every byte reached the disk. A temporary that an earlier write of
// the same file left when it was killed is removed. With `noMoreOpenThan`, a new
// file is readable by no one who cannot read that file.
FileResult writeBytes(const QString &path, const QList<QByteArrayView> &parts,
                      const QString &noMoreOpenThan = QString());
inline FileResult writeBytes(const QString &path, const QByteArray &bytes)
{
    return writeBytes(path, {QByteArrayView(bytes)});
}

// Temporaries that the notebook's own writes (a file's name, a dot and six letters)
// left in `folder` when killed midway, for the files `isOurs` names, removed. Those
// touched in the last minute may be another notebook's write going on, and stay:
// true when any such was left.
bool removeStaleTemporaries(const QString &folder, const std::function<bool(const QString &fileName)> &isOurs);

// A file made where none is, never over one made meanwhile (FailureReason::Exists
// then), and synced.
FileResult createNew(const QString &path, const QByteArray &bytes);

// The whole file into `buffer`, whose memory is reused when no one else holds it,
// with room for `slack` more bytes so that appending a line does not copy it. False
// when the file cannot be read or is not a regular file, which is then not waited
// for; the buffer then holds nothing of use.
FileResult readInto(const QString &path, QByteArray &buffer, qsizetype slack = 0);

enum class Reread {
    Same,   // the file holds `known` byte for byte: nothing was copied
    Read,   // the file differs and is in `buffer`, as readInto gives it
    Failed, // as readInto's failure, whose reason goes to `failure`
};

// A file read again whose last bytes are at hand: compared with them as it is read,
// and copied only when it differs.
Reread rereadInto(const QString &path, const QByteArray &known, QByteArray &buffer, qsizetype slack = 0,
                  FileResult *failure = nullptr);

// The whole file as readInto gives it. Empty when the file cannot be read, and why
// in `failure`.
std::optional<QByteArray> readAll(const QString &path, FileResult *failure = nullptr);

// A write past the process's file-size limit would end the process by a signal and
// lose what was entered; called once at start, it makes such a write fail like a
// full disk, so that it is told and the day stays on screen.
void failWritesPastSizeLimit();

// Each line CP932 with CR LF. Nothing is written when a line has no CP932 form
// (FailureReason::Other without the system's words).
FileResult writeLines(const QString &path, const QStringList &lines);

} // namespace TextFile
