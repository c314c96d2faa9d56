#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Whole-file reads and atomic whole-file writes of CP932 text with CR LF ends.
namespace TextFile {

bool exists(const QString &path);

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
// false unless every byte reached the disk.
bool writeBytes(const QString &path, const QList<QByteArrayView> &parts);
inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    return writeBytes(path, {QByteArrayView(bytes)});
}

// What tells one version of a file from another without reading it. A stamp is
// settled when the file had not changed for a while before it was read: a later
// change then always shows in the stamp, and the bytes read belong to it. A file
// changed just before or while it was read may not show its next change (its times
// can stay within one tick of the file system's clock), so its stamp is not settled.
struct FileStamp
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    bool settled = false;

    bool sameVersion(const FileStamp &other) const
    {
        return device == other.device && inode == other.inode && size == other.size
               && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
    }
};

// How long a file must have stood unchanged before its stamp is settled: more than
// the coarsest clock of a file system in use (FAT keeps two-second times).
constexpr qint64 SettledAfterNs = 3'000'000'000;

// Moves the moment a read is taken at by `ns` from now on, so that a test can let
// files settle without waiting for them; 0 puts the clock right again.
void shiftReadClockForTests(qint64 ns);

// The whole file into `buffer`, whose memory is reused when no one else holds it,
// with room for `slack` more bytes so that appending a line does not copy it. False
// when the file cannot be read; the buffer then holds nothing of use.
bool readInto(const QString &path, QByteArray &buffer, qsizetype slack = 0, FileStamp *stamp = nullptr);

// The whole file as readInto gives it. Empty when the file cannot be read.
std::optional<QByteArray> readAll(const QString &path, qsizetype slack = 0);

// Each line CP932 with CR LF. Nothing is written when a line has no CP932 form.
bool writeLines(const QString &path, const QStringList &lines);

} // namespace TextFile
