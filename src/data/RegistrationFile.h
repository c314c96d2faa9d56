#pragma once

#include "platform/core/FileResult.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The two lists of the registration file, each in file order.
struct RegistrationLists
{
    QStringList territories;
    QStringList purposes;
};

// What became of an add or a delete. Anything but Done left the file as it was.
enum class RegistrationChange {
    Done,
    ReadFailed,      // the file is gone or cannot be read
    WriteFailed,     // read-only, a full disk, a folder in its place
    TextNotStorable, // a new text with no CP932 form, or with a line end
};

struct RegistrationOutcome
{
    RegistrationChange change = RegistrationChange::Done;
    FileResult failure; // why the file could not be read or written
};

// "zel登録" beside the executable: territory numbers and visit purposes, shared
// with the return-visit notebook, so its bytes are kept exactly as that program
// reads them.
namespace RegistrationFile {

constexpr char TerritoryMarker = '*';
constexpr char PurposeMarker = '+';

// Marker lines, decoded; any other line belongs to another program and is not listed.
RegistrationLists parse(const QByteArray &bytes);

// The lines a rewrite carries over, raw: all but empty lines and comments.
QList<QByteArray> entryLines(const QByteArray &bytes);

// Empty when the text has no CP932 form or holds a line end, which would split it.
std::optional<QByteArray> entryLine(char marker, const QString &text);

// Every marker line whose text is `text`, under either marker, taken out.
QList<QByteArray> withoutEntry(const QList<QByteArray> &lines, const QString &text);

// The whole file: the header, `added`, then `kept`, every line ended by CR LF.
// With nothing kept, one empty line ends the file, as the other program writes it.
QByteArray format(const QList<QByteArray> &added, const QList<QByteArray> &kept);

} // namespace RegistrationFile

QString registrationFilePath(const QString &appFolder);

// Empty lists when there is no file or it cannot be read.
RegistrationLists loadRegistrationLists(const QString &path);

// A new purpose first, then a new territory, above the earlier entries. The file is
// created when missing; with neither text given it is left alone.
RegistrationOutcome addRegistrationEntries(const QString &path, const std::optional<QString> &territory,
                                           const std::optional<QString> &purpose);

// Takes out every entry whose text is `text`, whatever its marker. Lines of other
// programs stay, even one whose text after its first character matches.
RegistrationOutcome deleteRegistrationEntry(const QString &path, const QString &text);
