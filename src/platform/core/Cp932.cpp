#include "platform/core/Cp932.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace Cp932 {

bool available()
{
    return QStringDecoder("CP932").isValid() && QStringEncoder("CP932").isValid();
}

QString decode(const QByteArray &bytes)
{
    // A lead byte at the very end would be held back as half a character and lost;
    // an LF after it, which no character can end with, makes it a broken one.
    QStringDecoder decoder("CP932");
    QString text = decoder(bytes + '\n');
    text.chop(1);
    return text;
}

std::optional<QByteArray> encode(const QString &text)
{
    QStringEncoder encoder("CP932", QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder(text);
    if (!encoder.isValid() || encoder.hasError())
        return std::nullopt;
    return bytes;
}

} // namespace Cp932
