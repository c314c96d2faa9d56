#include "platform/core/Cp932.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include "platform/core/Cp932Table.h"
#endif

#include <algorithm>

namespace Cp932 {

namespace {

constexpr char16_t NoCharacter = u'\x1a';

bool isAscii(uchar byte)
{
    return byte < 0x80;
}

bool isPrintableAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) >= 0x20 && uchar(c) < 0x7f; });
}

bool isPrintableAscii(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
}

bool isHalfWidthKana(uchar byte)
{
    return byte >= 0xa1 && byte <= 0xdf;
}

bool isLeadByte(uchar byte)
{
    return (byte >= 0x81 && byte <= 0x9f) || (byte >= 0xe0 && byte <= 0xfc);
}

bool isTrailByte(uchar byte)
{
    return byte >= 0x40 && byte <= 0xfc && byte != 0x7f;
}

#ifndef Q_OS_WIN

constexpr char16_t FirstHalfWidthKana = u'\uFF61';

// The table's place of a lead and trail byte pair.
int pairIndex(uchar lead, uchar trail)
{
    return (lead <= 0x9f ? lead - 0x81 : lead - 0xe0 + 0x1f) * Cp932Table::TrailCount + (trail - 0x40);
}

// A character is written with its lowest code outside the rows ED and EE, which
// repeat IBM's characters that later rows hold too; 0 when it has none.
quint16 codeOf(char16_t character)
{
    quint16 found = 0;
    for (int lead = 0x81; lead <= 0xfc; lead = lead == 0x9f ? 0xe0 : lead + 1) {
        for (int trail = 0x40; trail <= 0xfc; ++trail) {
            if (Cp932Table::DoubleByte[pairIndex(uchar(lead), uchar(trail))] != character)
                continue;
            if (lead != 0xed && lead != 0xee)
                return quint16(lead << 8 | trail);
            if (!found)
                found = quint16(lead << 8 | trail);
        }
    }
    return found;
}

#endif

// Complete characters only, none of them ASCII; empty when any of them is
// unassigned. Windows' converter and the table differ on ASCII control codes and
// on what an unassigned character becomes, so neither is left to them.
std::optional<QString> decodeCharacters(QByteArrayView bytes)
{
#ifdef Q_OS_WIN
    const int size = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.data(), int(bytes.size()), nullptr, 0);
    if (size <= 0)
        return std::nullopt;
    QString text(size, Qt::Uninitialized);
    MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.data(), int(bytes.size()),
                        reinterpret_cast<wchar_t *>(text.data()), size);
    return text;
#else
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        const uchar byte = uchar(bytes[i]);
        char16_t character = 0;
        if (isHalfWidthKana(byte)) {
            character = char16_t(FirstHalfWidthKana + (byte - 0xa1));
            ++i;
        } else if (isLeadByte(byte) && i + 1 < bytes.size() && isTrailByte(uchar(bytes[i + 1]))) {
            character = Cp932Table::DoubleByte[pairIndex(byte, uchar(bytes[i + 1]))];
            i += 2;
        }
        if (!character)
            return std::nullopt;
        text += QChar(character);
    }
    return text;
#endif
}

// Likewise for characters outside ASCII; empty when any has no code of its own.
std::optional<QByteArray> encodeCharacters(QStringView text)
{
#ifdef Q_OS_WIN
    const auto *wide = reinterpret_cast<const wchar_t *>(text.utf16());
    BOOL defaulted = FALSE;
    const int size = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide, int(text.size()), nullptr, 0, nullptr,
                                         &defaulted);
    if (size <= 0 || defaulted)
        return std::nullopt;
    QByteArray bytes(size, Qt::Uninitialized);
    WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide, int(text.size()), bytes.data(), size, nullptr, &defaulted);
    return bytes;
#else
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (QChar c : text) {
        const char16_t character = c.unicode();
        if (character >= FirstHalfWidthKana && character < FirstHalfWidthKana + (0xdf - 0xa1 + 1)) {
            bytes += char(0xa1 + (character - FirstHalfWidthKana));
            continue;
        }
        const quint16 code = character < 0x80 ? 0 : codeOf(character);
        if (!code)
            return std::nullopt;
        bytes += char(code >> 8);
        bytes += char(code & 0xff);
    }
    return bytes;
#endif
}

struct FormPair
{
    char16_t other;
    char16_t windows;
};

// Each pair shares one CP932 code, which decodes to the Windows form.
constexpr FormPair FormPairs[] = {
    {u'\u301C', u'\uFF5E'}, // wave dash, 81 60
    {u'\u2212', u'\uFF0D'}, // minus sign, 81 7C
    {u'\u2016', u'\u2225'}, // double vertical line, 81 61
    {u'\u00A2', u'\uFFE0'}, // cent sign, 81 91
    {u'\u00A3', u'\uFFE1'}, // pound sign, 81 92
    {u'\u00AC', u'\uFFE2'}, // not sign, 81 CA
    {u'\u2014', u'\u2015'}, // em dash, 81 5C
    {u'\u00A6', u'\uFFE4'}, // broken bar, FA 55
};

// Only codes that read back as the same text: a one-way code (a private-use
// character written as a symbol's code, say) would change the text on its way.
std::optional<QByteArray> encodeAsIs(const QString &text)
{
    if (isPrintableAscii(text))
        return text.toLatin1();
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i].unicode() < 0x80) {
            bytes += char(text[i++].unicode());
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && text[end].unicode() >= 0x80)
            ++end;
        const QStringView run = QStringView(text).sliced(i, end - i);
        const auto encoded = encodeCharacters(run);
        if (!encoded || Cp932::decode(*encoded) != run)
            return std::nullopt;
        bytes += *encoded;
        i = end;
    }
    return bytes;
}

} // namespace

bool available()
{
#ifdef Q_OS_WIN
    return IsValidCodePage(932);
#else
    return true; // the notebook's own table
#endif
}

QString decode(QByteArrayView bytes)
{
    if (isPrintableAscii(bytes))
        return QString::fromLatin1(bytes);
    QString text;
    text.reserve(bytes.size());
    // Complete characters go to the converter a run at a time; only a run holding an
    // unassigned one is taken apart.
    auto decodeRun = [&](QByteArrayView run) {
        if (const auto decoded = decodeCharacters(run)) {
            text += *decoded;
            return;
        }
        for (qsizetype k = 0; k < run.size();) {
            const qsizetype length = isLeadByte(uchar(run[k])) ? 2 : 1;
            text += decodeCharacters(run.sliced(k, length)).value_or(QString(QChar(NoCharacter)));
            k += length;
        }
    };
    qsizetype runStart = 0;
    qsizetype i = 0;
    auto endRun = [&] {
        if (i > runStart)
            decodeRun(bytes.sliced(runStart, i - runStart));
    };
    while (i < bytes.size()) {
        const uchar byte = uchar(bytes[i]);
        if (isHalfWidthKana(byte)) {
            ++i;
        } else if (isLeadByte(byte) && i + 1 < bytes.size() && isTrailByte(uchar(bytes[i + 1]))) {
            i += 2;
        } else {
            endRun();
            text += isAscii(byte) ? QChar(byte) : QChar(NoCharacter);
            runStart = ++i;
        }
    }
    endRun();
    return text;
}

QString toWindowsForms(const QString &text)
{
    QString mapped = text; // shared until a character is replaced
    for (qsizetype i = 0; i < text.size(); ++i) {
        for (const FormPair &pair : FormPairs) {
            if (text[i] == pair.other) {
                mapped[i] = pair.windows;
                break;
            }
        }
    }
    return mapped;
}

std::optional<QByteArray> encode(const QString &text)
{
    return encodeAsIs(toWindowsForms(text));
}

std::optional<QByteArray> encodeExactly(const QString &text)
{
    auto bytes = encodeAsIs(text);
    if (!bytes || decode(*bytes) != text)
        return std::nullopt;
    return bytes;
}

} // namespace Cp932
