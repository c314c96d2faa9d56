#include "platform/core/TextFile.h"

#include "platform/core/Cp932.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace TextFile {

bool exists(const QString &path)
{
    if (path.isEmpty())
        return false;
    QFileInfo info(path);
    return info.exists() && info.isFile();
}

std::optional<QByteArray> readAll(const QString &path, qsizetype slack)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    QByteArray bytes;
    const qint64 expected = file.size();
    if (expected > 0 && expected < (qint64(1) << 31)) {
        bytes.reserve(qsizetype(expected) + slack);
        bytes.resize(qsizetype(expected));
        const qint64 got = file.read(bytes.data(), expected);
        if (got < 0)
            return std::nullopt;
        bytes.resize(qsizetype(got));
    }
    // A file that grew while being read, or whose size the system does not tell.
    bytes += file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

QList<QByteArray> splitLines(const QByteArray &all)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < all.size()) {
        qsizetype end = all.indexOf('\n', start);
        if (end < 0)
            end = all.size();
        qsizetype len = end - start;
        if (len > 0 && all.at(end - 1) == '\r')
            --len;
        lines.append(all.mid(start, len));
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

std::optional<QStringList> readTextLines(const QString &path)
{
    const auto raw = readLines(path);
    if (!raw)
        return std::nullopt;
    QStringList lines;
    lines.reserve(raw->size());
    for (const QByteArray &line : *raw)
        lines.append(Cp932::decode(line));
    return lines;
}

bool writeBytes(const QString &path, std::initializer_list<QByteArrayView> parts)
{
    if (path.isEmpty())
        return false;
    // Renaming over would defeat a read-only mark; the mode bits are read, not
    // access(), so the answer is the same for an administrator.
    const QFileInfo info(path);
    if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (QByteArrayView part : parts) {
        if (file.write(part.data(), part.size()) != part.size()) {
            file.cancelWriting();
            return false;
        }
    }
    return file.commit();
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
