#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// The code page every file of the notebook is written in.
namespace Cp932 {

// False where the toolkit was built without the converter: then no file can be
// read or written faithfully, and the program must not start.
bool available();

// Bytes that are not CP932 become U+001A each, so a caller can still show the rest.
QString decode(QByteArrayView bytes);

// Empty when any character has no CP932 form: a half-converted text is never written.
std::optional<QByteArray> encode(const QString &text);

} // namespace Cp932
