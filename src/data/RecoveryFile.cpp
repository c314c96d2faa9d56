/*
 * Writes, reads and removes the one recovery file in the application folder; format and parse
 * mirror each other. The headings are encoded once, on first use, and compared as bytes. parse
 * accepts the file heading and the path, then an optional day section, then an optional held-days
 * section, in that order only, and refuses anything else after them.
 */
#include "data/RecoveryFile.h"

#include "platform/core/AppFolder.h"
#include "platform/core/Cp932.h"
#include "platform/core/TextFile.h"

#include <QFile>

namespace RecoveryFile {

namespace {

// Fixed texts that CP932 holds; without the converter the program does not start.
QByteArray heading(const char16_t *text)
{
    return Cp932::encode(QString::fromUtf16(text)).value_or(QByteArray());
}

const QByteArray &fileHeading()
{
    static const QByteArray bytes = heading(u"[終了時に保存できなかった記録]");
    return bytes;
}

const QByteArray &dayHeading()
{
    static const QByteArray bytes = heading(u"[画面の日]");
    return bytes;
}

const QByteArray &heldHeading()
{
    static const QByteArray bytes = heading(u"[データーファイルに保存されていなかった記録]");
    return bytes;
}

} // namespace

QString pathIn(const QString &appFolder)
{
    return AppFolder::join(appFolder, QStringLiteral("zel未保存"));
}

std::optional<QByteArray> format(const Left &left)
{
    const auto path = Cp932::encodeExactly(left.dataFilePath);
    if (!path)
        return std::nullopt;
    QByteArray bytes = fileHeading() + "\r\n" + *path + "\r\n";
    if (left.dayLine) {
        const auto line = Cp932::encode(*left.dayLine);
        if (!line)
            return std::nullopt;
        bytes += dayHeading() + "\r\n" + *line + "\r\n";
    }
    if (!left.heldDays.isEmpty()) {
        bytes += heldHeading() + "\r\n" + left.heldDays;
        // Held bytes that end without a line end get CR LF so the file ends on a full line. Bytes
        // that already end in CR or LF are left as they are.
        if (!bytes.endsWith('\n') && !bytes.endsWith('\r'))
            bytes += "\r\n";
    }
    return bytes;
}

std::optional<Left> parse(const QByteArray &bytes)
{
    const QList<QByteArray> lines = TextFile::splitLines(bytes);
    if (lines.size() < 2 || lines[0] != fileHeading())
        return std::nullopt;
    Left left;
    left.dataFilePath = Cp932::decode(lines[1]);
    qsizetype at = 2;
    if (at + 1 < lines.size() && lines[at] == dayHeading()) {
        left.dayLine = Cp932::decode(lines[at + 1]);
        at += 2;
    }
    if (at < lines.size() && lines[at] == heldHeading()) {
        // The held lines byte for byte, from just past their heading's line end.
        const qsizetype start = bytes.indexOf(heldHeading()) + heldHeading().size();
        // The heading's own line end is skipped, two bytes for CR LF and one otherwise, so
        // heldDays starts at the first byte of the first held line.
        left.heldDays = bytes.sliced(start).sliced(bytes.sliced(start).startsWith("\r\n") ? 2 : 1);
        at = lines.size();
    }
    // Lines left over mean an unknown section, and the whole file is refused rather than read in
    // part.
    if (at != lines.size())
        return std::nullopt;
    return left;
}

FileResult write(const QString &appFolder, const Left &left)
{
    const auto bytes = format(left);
    if (!bytes)
        return FileResult::failed(FailureReason::BadName);
    return TextFile::writeBytes(pathIn(appFolder), *bytes);
}

std::optional<Left> read(const QString &appFolder)
{
    const QString path = pathIn(appFolder);
    // A missing file is the ordinary case and reads as nothing left over.
    if (!QFile::exists(path))
        return std::nullopt;
    const auto bytes = TextFile::readAll(path);
    return bytes ? parse(*bytes) : std::nullopt;
}

void remove(const QString &appFolder)
{
    QFile::remove(pathIn(appFolder));
}

} // namespace RecoveryFile
