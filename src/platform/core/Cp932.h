#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// The code page every file of the notebook is written in.
namespace Cp932 {

// False where the system lacks code page 932 (elsewhere the notebook brings its
// own table): then no file can be read or written faithfully, and the program
// must not start.
bool available();

// ASCII bytes are themselves, control codes included. What is not a CP932 character
// becomes one U+001A: a lone byte, or a lead and trail byte pair that has no character,
// so that a caller can still show the rest, the same on every system.
QString decode(QByteArrayView bytes);

// Characters that input methods outside Windows give where Windows gives another
// character of the same CP932 code (〜 for ～, − for －, …) become Windows' own.
QString toWindowsForms(const QString &text);

// The text in Windows' forms, encoded. Empty when any character has no CP932 code
// that reads back as itself: a half-converted text is never written.
std::optional<QByteArray> encode(const QString &text);

// Empty unless the bytes decode to this very text: a stored path must name the same
// file when it is read back, so it is never mapped.
std::optional<QByteArray> encodeExactly(const QString &text);

} // namespace Cp932
