#include "platform/core/TextFile.h"

#include "platform/core/Cp932.h"
#include "platform/core/LineEnds.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif


namespace TextFile {

namespace {

// The system's own number for the last failure, cleared before a call that may fail,
// so that a failure Qt reports without one is not blamed on an older one.
int lastSystemError()
{
#ifdef Q_OS_WIN
    return int(GetLastError());
#else
    return errno;
#endif
}

void clearSystemError()
{
#ifdef Q_OS_WIN
    SetLastError(0);
#else
    errno = 0;
#endif
}

FileResult failureOf(const QFileDevice &file)
{
    const int error = lastSystemError();
    if (error != 0)
        return FileResult::fromSystemError(error);
    return FileResult::failed(FailureReason::Other, file.errorString());
}

// A file that cannot be made in a folder that is there: Windows says "not found" of a
// name too long or otherwise refused, which would send the user looking for a folder.
FileResult creationFailureOf(const QFileDevice &file, const QString &path)
{
    const FileResult failure = failureOf(file);
    if (failure.reason == FailureReason::Gone && QFileInfo(QFileInfo(path).absolutePath()).isDir())
        return FileResult::failed(FailureReason::BadName);
    return failure;
}

// The bytes on the disk before the rename, so that a power cut leaves the old file or the new.
bool syncFile(int handle)
{
#ifdef Q_OS_WIN
    return _commit(handle) == 0;
#else
    return ::fsync(handle) == 0;
#endif
}

// The rename itself is durable only once its folder is synced; Windows needs no such step.
void syncFolderOf(const QString &filePath)
{
#ifndef Q_OS_WIN
    const QByteArray folder = QFile::encodeName(QFileInfo(filePath).absolutePath());
    const int handle = ::open(folder.constData(), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return;
    ::fsync(handle); // some file systems cannot sync a folder; the file itself is whole
    ::close(handle);
#else
    Q_UNUSED(filePath);
#endif
}

} // namespace

bool exists(const QString &path)
{
    return checkRegularFile(path).ok();
}

FileResult checkRegularFile(const QString &path)
{
    if (path.isEmpty())
        return FileResult::failed(FailureReason::Gone);
#ifdef Q_OS_WIN
    const QFileInfo info(path);
    if (!info.exists())
        return FileResult::failed(FailureReason::Gone);
    return info.isFile() ? FileResult() : FileResult::failed(FailureReason::NotRegular);
#else
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return FileResult::fromSystemError(errno);
    return S_ISREG(info.st_mode) ? FileResult() : FileResult::failed(FailureReason::NotRegular);
#endif
}

namespace {

// A regular file opened for reading, without waiting: a pipe would block the open
// for ever, and a device such as /dev/zero never ends. Read with the system's own
// calls where there is one, as a selection reads two files and a stat or seek more
// per file is a good part of its cost.
class OpenFile
{
public:
    OpenFile() = default;
    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;
    ~OpenFile();

    FileResult open(const QString &path);
    // The size when opened; the file may grow or shrink while it is read.
    qint64 size() const { return m_size; }
    // Fewer bytes than asked for only at the end, or for a reason a later read tells.
    // -1 on a failure, which `failure` then says.
    qint64 read(char *into, qint64 most);
    FileResult failure() const;
    bool rewind();

private:
#ifdef Q_OS_WIN
    QFile m_file;
#else
    int m_handle = -1;
#endif
    qint64 m_size = 0;
};

#ifdef Q_OS_WIN

OpenFile::~OpenFile() = default;

FileResult OpenFile::open(const QString &path)
{
    if (const FileResult regular = checkRegularFile(path); !regular)
        return regular;
    m_file.setFileName(path);
    clearSystemError();
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return failureOf(m_file);
    m_size = m_file.size();
    return {};
}

qint64 OpenFile::read(char *into, qint64 most)
{
    clearSystemError();
    return m_file.read(into, most);
}

FileResult OpenFile::failure() const
{
    return failureOf(m_file);
}

bool OpenFile::rewind()
{
    return m_file.seek(0);
}

#else

OpenFile::~OpenFile()
{
    if (m_handle >= 0)
        ::close(m_handle);
}

FileResult OpenFile::open(const QString &path)
{
    if (path.isEmpty())
        return FileResult::failed(FailureReason::Gone);
    m_handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_handle < 0)
        return FileResult::fromSystemError(errno);
    struct stat info;
    if (::fstat(m_handle, &info) != 0)
        return FileResult::fromSystemError(errno);
    if (!S_ISREG(info.st_mode))
        return FileResult::failed(FailureReason::NotRegular);
    m_size = info.st_size;
    return {};
}

FileResult OpenFile::failure() const
{
    return FileResult::fromSystemError(errno);
}

qint64 OpenFile::read(char *into, qint64 most)
{
    for (;;) {
        const ssize_t got = ::read(m_handle, into, std::size_t(most));
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

bool OpenFile::rewind()
{
    return ::lseek(m_handle, 0, SEEK_SET) == 0;
}

#endif

// Each read asks for more than the file was said to hold, so that a short one tells
// the end without a further call; a file that grew while being read is read on.
// The file's bytes from where it stands, after `already`, the bytes read before it.
FileResult readOpened(OpenFile &file, QByteArray &buffer, qsizetype slack,
                      std::initializer_list<QByteArrayView> already = {})
{
    // Memory another holder still shares would be copied first; a fresh block costs less.
    if (!buffer.isDetached())
        buffer = QByteArray();
    buffer.resize(0);
    const qint64 expected = file.size();
    if (expected > 0 && expected < (qint64(1) << 31) && buffer.capacity() < qsizetype(expected) + slack + 1)
        buffer.reserve(qsizetype(expected) + slack + 1);
    for (QByteArrayView part : already)
        buffer.append(part);
    qsizetype have = buffer.size();
    for (;;) {
        if (buffer.capacity() - have < 1)
            buffer.reserve(have + std::max<qsizetype>(have / 2, 64 * 1024));
        buffer.resize(buffer.capacity());
        const qint64 got = file.read(buffer.data() + have, buffer.size() - have);
        if (got < 0) {
            const FileResult failure = file.failure();
            buffer.resize(0);
            return failure;
        }
        have += qsizetype(got);
        if (got == 0 || (have >= expected && have < buffer.size()))
            break;
    }
    buffer.resize(have);
    return {};
}

} // namespace

FileResult readInto(const QString &path, QByteArray &buffer, qsizetype slack)
{
    OpenFile file;
    if (const FileResult opened = file.open(path); !opened)
        return opened;
    return readOpened(file, buffer, slack);
}

Reread rereadInto(const QString &path, const QByteArray &known, QByteArray &buffer, qsizetype slack,
                  FileResult *failure)
{
    const auto fail = [failure](const FileResult &why) {
        if (failure)
            *failure = why;
        return Reread::Failed;
    };
    OpenFile file;
    if (const FileResult opened = file.open(path); !opened)
        return fail(opened);
    const qint64 size = file.size();
    if (size == known.size() && size > 0) {
        // Pieces small enough to stay in the cache: comparing them costs about what
        // copying the whole file into a buffer of its size would. The last asks for a
        // byte more, so that a short read tells the end.
        constexpr qint64 Piece = 64 * 1024;
        const auto piece = std::make_unique_for_overwrite<char[]>(std::size_t(Piece));
        qint64 at = 0;
        for (;;) {
            const qint64 want = std::min(Piece, size - at + 1);
            const qint64 got = file.read(piece.get(), want);
            if (got < 0)
                return fail(file.failure());
            if (got > size - at || std::memcmp(piece.get(), known.constData() + at, std::size_t(got)) != 0) {
                // What matched is copied, not read again.
                const FileResult read = readOpened(file, buffer, slack,
                                                   {QByteArrayView(known).first(at), QByteArrayView(piece.get(), got)});
                return read ? Reread::Read : fail(read);
            }
            at += got;
            if (got == 0 || (at == size && got < want))
                break;
        }
        if (at == size)
            return Reread::Same;
        if (!file.rewind())
            return fail(file.failure());
    }
    const FileResult read = readOpened(file, buffer, slack);
    return read ? Reread::Read : fail(read);
}

std::optional<QByteArray> readAll(const QString &path, FileResult *failure)
{
    QByteArray bytes;
    const FileResult read = readInto(path, bytes);
    if (!read) {
        if (failure)
            *failure = read;
        return std::nullopt;
    }
    return bytes;
}

QList<QByteArray> splitLines(const QByteArray &all)
{
    QList<QByteArray> lines;
    LineEnds::forEachLine(all, [&](qsizetype start, qsizetype end) { lines.append(all.mid(start, end - start)); });
    return lines;
}

std::optional<QList<QByteArray>> readLines(const QString &path)
{
    const auto read = readAll(path);
    if (!read)
        return std::nullopt;
    return splitLines(*read);
}

QStringList decodeLines(const QByteArray &bytes)
{
    const QList<QByteArray> raw = splitLines(bytes);
    QStringList lines;
    lines.reserve(raw.size());
    for (const QByteArray &line : raw)
        lines.append(Cp932::decode(line));
    return lines;
}

std::optional<QStringList> readTextLines(const QString &path)
{
    const auto bytes = readAll(path);
    if (!bytes)
        return std::nullopt;
    return decodeLines(*bytes);
}

bool removeStaleTemporaries(const QString &folder, const std::function<bool(const QString &fileName)> &isOurs)
{
    constexpr qint64 StaleSeconds = 60;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    bool youngLeft = false;
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    while (entries.hasNext()) {
        entries.next();
        const QString name = entries.fileName();
        // QSaveFile's temporaries: the file's name, a dot and six letters.
        const qsizetype dot = name.size() - 7;
        if (dot < 1 || name[dot] != u'.')
            continue;
        const bool letters = std::all_of(name.begin() + dot + 1, name.end(), [](QChar c) {
            return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        });
        if (!letters || !isOurs(name.first(dot)))
            continue;
        if (qAbs(entries.fileInfo().lastModified().toUTC().secsTo(now)) >= StaleSeconds)
            QFile::remove(entries.filePath());
        else
            youngLeft = true;
    }
    return youngLeft;
}

namespace {

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity NameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity NameCase = Qt::CaseSensitive;
#endif

// A write killed between naming its temporary and renaming it over the file leaves
// the temporary for good. Looked at once a run for each file, and again while one
// that another notebook may be writing now is left.
void removeStaleTemporariesOf(const QFileInfo &target)
{
    static QSet<QString> clean;
    const QString key = target.absoluteFilePath();
    if (clean.contains(key))
        return;
    const QString name = target.fileName();
    if (!removeStaleTemporaries(target.absolutePath(),
                                [&name](const QString &file) { return file.compare(name, NameCase) == 0; }))
        clean.insert(key);
}

// A file in the way of a write, if any, may be renamed over. Renaming over would defeat
// a read-only mark; the mode bits are read, not access(), so the answer is the same for
// an administrator.
FileResult checkReplaceable(const QString &path, const QFileInfo &info)
{
#ifndef Q_OS_WIN
    // One stat, where the file's information would take three calls and three access().
    Q_UNUSED(info);
    const QByteArray name = QFile::encodeName(path);
    struct stat status;
    if (::stat(name.constData(), &status) != 0)
        return {};
    if (S_ISDIR(status.st_mode))
        return FileResult::failed(FailureReason::NotRegular);
    if (!(status.st_mode & S_IWUSR))
        return FileResult::failed(FailureReason::ReadOnlyFile);
    if (::access(name.constData(), W_OK) != 0)
        return FileResult::failed(FailureReason::NoPermission);
#else
    Q_UNUSED(path);
    if (info.exists()) {
        if (info.isDir())
            return FileResult::failed(FailureReason::NotRegular);
        if (!(info.permissions() & QFileDevice::WriteOwner))
            return FileResult::failed(FailureReason::ReadOnlyFile);
        if (!info.isWritable())
            return FileResult::failed(FailureReason::NoPermission);
    }
#endif
    return {};
}

// No wider than the other file's permissions: a copy of a private file stays private.
void narrowPermissions(int handle, const QString &noMoreOpenThan)
{
#ifndef Q_OS_WIN
    struct stat model, made;
    if (noMoreOpenThan.isEmpty() || ::stat(QFile::encodeName(noMoreOpenThan).constData(), &model) != 0
        || ::fstat(handle, &made) != 0)
        return;
    const mode_t narrowed = made.st_mode & model.st_mode & 0777;
    if (narrowed != (made.st_mode & 0777))
        ::fchmod(handle, narrowed);
#else
    Q_UNUSED(handle);
    Q_UNUSED(noMoreOpenThan); // a folder of the user's own, which no one else reads
#endif
}

} // namespace

FileResult writeBytes(const QString &path, const QList<QByteArrayView> &parts, const QString &noMoreOpenThan)
{
    if (path.isEmpty())
        return FileResult::failed(FailureReason::Gone);
    const QFileInfo info(path);
    if (const FileResult replaceable = checkReplaceable(path, info); !replaceable)
        return replaceable;
    removeStaleTemporariesOf(info);
    QSaveFile file(path);
    // Unbuffered, so that every write meets the disk here and its failure is seen: a
    // buffered save file can report success after its last write failed, and rename a
    // short file over the whole one.
    clearSystemError();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return creationFailureOf(file, path);
    narrowPermissions(file.handle(), noMoreOpenThan);
    for (QByteArrayView part : parts) {
        clearSystemError();
        if (file.write(part.data(), part.size()) != part.size()) {
            const FileResult failure = failureOf(file);
            file.cancelWriting();
            return failure;
        }
    }
    clearSystemError();
    if (file.error() != QFileDevice::NoError || !syncFile(file.handle())) {
        const FileResult failure = failureOf(file);
        file.cancelWriting();
        return failure;
    }
    clearSystemError();
    if (!file.commit())
        return failureOf(file);
    syncFolderOf(info.absoluteFilePath());
    return {};
}

FileResult createNew(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty())
        return FileResult::failed(FailureReason::Gone);
    QFile file(path);
    clearSystemError();
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return creationFailureOf(file, path);
    clearSystemError();
    if (file.write(bytes) != bytes.size() || !syncFile(file.handle())) {
        const FileResult failure = failureOf(file);
        file.close();
        file.remove();
        return failure;
    }
    file.close();
    syncFolderOf(QFileInfo(path).absoluteFilePath());
    return {};
}

void failWritesPastSizeLimit()
{
#ifndef Q_OS_WIN
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

FileResult writeLines(const QString &path, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        const auto encoded = Cp932::encode(line);
        if (!encoded)
            return FileResult::failed(FailureReason::Other);
        bytes += *encoded;
        bytes += "\r\n";
    }
    return writeBytes(path, bytes);
}

} // namespace TextFile
