#include "platform/core/Cp932.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace Cp932 {

namespace {

// The converter keeps printable ASCII as it is (some control codes it swaps), and
// the data file's lines are nearly all printable ASCII: those need no converter.
bool isPrintable(uint code)
{
    return code >= 0x20 && code < 0x7f;
}

bool isPrintableAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return isPrintable(uchar(c)); });
}

bool isPrintableAscii(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return isPrintable(c.unicode()); });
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

std::optional<QByteArray> encodeAsIs(const QString &text)
{
    if (isPrintableAscii(text))
        return text.toLatin1();
    // A fresh converter each time: a kept one would remember an earlier error.
    QStringEncoder encoder("CP932", QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder(text);
    if (!encoder.isValid() || encoder.hasError())
        return std::nullopt;
    return bytes;
}

} // namespace

bool available()
{
    return QStringDecoder("CP932").isValid() && QStringEncoder("CP932").isValid();
}

QString decode(QByteArrayView bytes)
{
    if (isPrintableAscii(bytes))
        return QString::fromLatin1(bytes);
    // Opening the converter costs more than decoding a line: one is kept.
    thread_local QStringDecoder decoder("CP932");
    decoder.resetState();
    // A lead byte at the very end would be held back as half a character and lost;
    // an LF after it, which no character can end with, makes it a broken one.
    QString text = decoder(bytes.toByteArray() + '\n');
    text.chop(1);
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
