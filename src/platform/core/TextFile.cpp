#include "platform/core/TextFile.h"

#include "platform/core/Cp932.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif


namespace TextFile {

namespace {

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
    if (path.isEmpty())
        return false;
#ifdef Q_OS_WIN
    return QFileInfo(path).isFile();
#else
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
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

    bool open(const QString &path);
    // The size when opened; the file may grow or shrink while it is read.
    qint64 size() const { return m_size; }
    // Fewer bytes than asked for only at the end, or for a reason a later read tells.
    qint64 read(char *into, qint64 most);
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

bool OpenFile::open(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    m_size = m_file.size();
    return true;
}

qint64 OpenFile::read(char *into, qint64 most)
{
    return m_file.read(into, most);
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

bool OpenFile::open(const QString &path)
{
    if (path.isEmpty())
        return false;
    m_handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_handle < 0)
        return false;
    struct stat info;
    if (::fstat(m_handle, &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    m_size = info.st_size;
    return true;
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
bool readOpened(OpenFile &file, QByteArray &buffer, qsizetype slack)
{
    // Memory another holder still shares would be copied first; a fresh block costs less.
    if (!buffer.isDetached())
        buffer = QByteArray();
    buffer.resize(0);
    const qint64 expected = file.size();
    if (expected > 0 && expected < (qint64(1) << 31) && buffer.capacity() < qsizetype(expected) + slack + 1)
        buffer.reserve(qsizetype(expected) + slack + 1);
    qsizetype have = 0;
    for (;;) {
        if (buffer.capacity() - have < 1)
            buffer.reserve(have + std::max<qsizetype>(have / 2, 64 * 1024));
        buffer.resize(buffer.capacity());
        const qint64 got = file.read(buffer.data() + have, buffer.size() - have);
        if (got < 0) {
            buffer.resize(0);
            return false;
        }
        have += qsizetype(got);
        if (got == 0 || (have >= expected && have < buffer.size()))
            break;
    }
    buffer.resize(have);
    return true;
}

} // namespace

bool readInto(const QString &path, QByteArray &buffer, qsizetype slack)
{
    OpenFile file;
    return file.open(path) && readOpened(file, buffer, slack);
}

Reread rereadInto(const QString &path, const QByteArray &known, QByteArray &buffer, qsizetype slack)
{
    OpenFile file;
    if (!file.open(path))
        return Reread::Failed;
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
                return Reread::Failed;
            if (got > size - at || std::memcmp(piece.get(), known.constData() + at, std::size_t(got)) != 0) {
                at = -1;
                break;
            }
            at += got;
            if (got == 0 || (at == size && got < want))
                break;
        }
        if (at == size)
            return Reread::Same;
        if (!file.rewind())
            return Reread::Failed;
    }
    return readOpened(file, buffer, slack) ? Reread::Read : Reread::Failed;
}

std::optional<QByteArray> readAll(const QString &path, qsizetype slack)
{
    QByteArray bytes;
    if (!readInto(path, bytes, slack))
        return std::nullopt;
    return bytes;
}

QList<QByteArray> splitLines(const QByteArray &all)
{
    QList<QByteArray> lines;
    const char *data = all.constData();
    const qsizetype size = all.size();
    qsizetype start = 0;
    while (start < size) {
        qsizetype end = start;
        while (end < size && data[end] != '\n' && data[end] != '\r')
            ++end;
        lines.append(all.mid(start, end - start));
        if (end + 1 < size && data[end] == '\r' && data[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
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

bool writeBytes(const QString &path, const QList<QByteArrayView> &parts)
{
    if (path.isEmpty())
        return false;
    // Renaming over would defeat a read-only mark; the mode bits are read, not
    // access(), so the answer is the same for an administrator.
    const QFileInfo info(path);
    if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner))
        return false;
    QSaveFile file(path);
    // Unbuffered, so that every write meets the disk here and its failure is seen: a
    // buffered save file can report success after its last write failed, and rename a
    // short file over the whole one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    for (QByteArrayView part : parts) {
        if (file.write(part.data(), part.size()) != part.size()) {
            file.cancelWriting();
            return false;
        }
    }
    if (file.error() != QFileDevice::NoError || !syncFile(file.handle())) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    syncFolderOf(info.absoluteFilePath());
    return true;
}

void failWritesPastSizeLimit()
{
#ifndef Q_OS_WIN
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

bool writeLines(const QString &path, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        const auto encoded = Cp932::encode(line);
        if (!encoded)
            return false;
        bytes += *encoded;
        bytes += "\r\n";
    }
    return writeBytes(path, bytes);
}

} // namespace TextFile
