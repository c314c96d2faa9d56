/*
 * Reads and rewrites the registration file as raw CP932 lines, so that lines of another program
 * survive each rewrite. Listing uses parse, which decodes only the marker lines. An add or a
 * delete reads the whole file, carries its entry lines over through entryLines and changes them.
 * It then writes them back under a fresh header through format and writeFile. A failed read stops
 * the change before anything is written.
 */
#include "data/RegistrationFile.h"

#include "platform/core/AppFolder.h"
#include "platform/core/Cp932.h"
#include "platform/core/TextFile.h"

namespace RegistrationFile {

namespace {

constexpr QByteArrayView LineEnd("\r\n");

bool isMarkerLine(const QByteArray &line)
{
    return line.startsWith(TerritoryMarker) || line.startsWith(PurposeMarker);
}

QString entryText(const QByteArray &markerLine)
{
    // The marker is a single byte, so the entry text starts at the line's second byte.
    return Cp932::decode(markerLine.sliced(1));
}

const QByteArray &header()
{
    // Fixed texts that CP932 holds; without the converter the program does not start.
    static const QByteArray bytes =
        Cp932::encode(QStringLiteral("[これは区域番号と訪問目的の登録データ―です・・・]\r\n"
                                     "[zel.exeと同じところにある必要があります・・・]\r\n"))
            .value_or(QByteArray());
    return bytes;
}

RegistrationOutcome writeFile(const QString &path, const QByteArray &bytes)
{
    const FileResult written = TextFile::writeBytes(path, bytes);
    if (!written)
        return {RegistrationChange::WriteFailed, written};
    return {};
}

} // namespace

RegistrationLists parse(const QByteArray &bytes)
{
    RegistrationLists lists;
    for (const QByteArray &line : TextFile::splitLines(bytes)) {
        if (line.startsWith(TerritoryMarker))
            lists.territories.append(entryText(line));
        else if (line.startsWith(PurposeMarker))
            lists.purposes.append(entryText(line));
    }
    return lists;
}

QList<QByteArray> entryLines(const QByteArray &bytes)
{
    QList<QByteArray> lines = TextFile::splitLines(bytes);
    // Header lines are dropped because format writes the header anew; keeping them would double
    // the header on every rewrite.
    lines.removeIf([](const QByteArray &line) { return line.isEmpty() || line.startsWith('['); });
    return lines;
}

std::optional<QByteArray> entryLine(char marker, const QString &text)
{
    if (text.contains(u'\r') || text.contains(u'\n'))
        return std::nullopt;
    const auto bytes = Cp932::encode(text);
    if (!bytes)
        return std::nullopt;
    return marker + *bytes;
}

QList<QByteArray> withoutEntry(const QList<QByteArray> &lines, const QString &text)
{
    QList<QByteArray> kept;
    kept.reserve(lines.size());
    for (const QByteArray &line : lines) {
        // Compared as the user saw it in the list, so that an entry with bytes
        // CP932 does not know can still be deleted.
        if (!(isMarkerLine(line) && entryText(line) == text))
            kept.append(line);
    }
    return kept;
}

QByteArray format(const QList<QByteArray> &added, const QList<QByteArray> &kept)
{
    QByteArray bytes = header();
    for (const QList<QByteArray> *lines : {&added, &kept}) {
        for (const QByteArray &line : *lines) {
            bytes += line;
            bytes += LineEnd;
        }
    }
    if (kept.isEmpty())
        bytes += LineEnd;
    return bytes;
}

} // namespace RegistrationFile

QString registrationFilePath(const QString &appFolder)
{
    return AppFolder::join(appFolder, QStringLiteral("zel登録"));
}

RegistrationLists loadRegistrationLists(const QString &path)
{
    const auto bytes = TextFile::readAll(path);
    return bytes ? RegistrationFile::parse(*bytes) : RegistrationLists();
}

RegistrationOutcome addRegistrationEntries(const QString &path, const std::optional<QString> &territory,
                                           const std::optional<QString> &purpose)
{
    using namespace RegistrationFile;
    QList<QByteArray> added;
    // One unstorable text refuses both, so a purpose and a territory are never written one without
    // the other.
    bool storable = true;
    const auto addLine = [&](char marker, const std::optional<QString> &text) {
        if (!text)
            return;
        if (const auto line = entryLine(marker, *text))
            added.append(*line);
        else
            storable = false;
    };
    addLine(PurposeMarker, purpose);
    addLine(TerritoryMarker, territory);
    if (!storable)
        return {RegistrationChange::TextNotStorable, {}};
    // With neither text given there is nothing to write, and the file is not even read.
    if (added.isEmpty())
        return {};

    QByteArray earlier;
    // A missing file starts from no earlier lines, so the write creates it.
    if (TextFile::exists(path)) {
        // A file that is there but unreadable must not be replaced by the new entries alone.
        FileResult failure;
        const auto bytes = TextFile::readAll(path, &failure);
        if (!bytes)
            return {RegistrationChange::ReadFailed, failure};
        earlier = *bytes;
    }
    // Lines of the other program pass through entryLines unchanged and stay below the new entries.
    return writeFile(path, format(added, entryLines(earlier)));
}

RegistrationOutcome deleteRegistrationEntry(const QString &path, const QString &text)
{
    using namespace RegistrationFile;
    FileResult failure;
    // Unlike an add, a missing file here is a ReadFailed, since there is nothing to delete from.
    const auto bytes = TextFile::readAll(path, &failure);
    if (!bytes)
        return {RegistrationChange::ReadFailed, failure};
    // A text found on no line still rewrites the file, with a fresh header over the same kept
    // lines.
    return writeFile(path, format({}, withoutEntry(entryLines(*bytes), text)));
}
