#include "platform/core/Cp932.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace Cp932 {

QString decode(const QByteArray &bytes)
{
    QStringDecoder decoder("CP932");
    return decoder(bytes);
}

std::optional<QByteArray> encode(const QString &text)
{
    QStringEncoder encoder("CP932");
    QByteArray bytes = encoder(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

} // namespace Cp932
