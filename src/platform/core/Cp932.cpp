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

std::optional<QByteArray> encode(const QString &text)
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

} // namespace Cp932
