#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// Number rules shared by the settings files, the day records and the drawings.
namespace NumericText {

// The longest leading part of the text that reads as a decimal number, after
// leading blanks: sign, digits, fraction, exponent. Empty when there is none.
std::optional<double> leadingNumber(QStringView text);

// The whole text a number in plain notation, blanks around it allowed: "12abc" or an
// exponent is none, though it begins like one. Empty otherwise.
std::optional<double> plainNumber(QStringView text);

// The whole text ASCII digits, at most `most` of them: no sign, blank or point.
std::optional<int> digitsOnly(QStringView text, int most);

// Rounded to the nearest whole number, halves to even; empty outside -32768..32767.
std::optional<qint16> toInt16(double value);

// leadingNumber then toInt16; empty when there is no number or it does not fit.
std::optional<qint16> readInt16(QStringView text);

// Full-width digits, signs, point and blanks, as a Japanese input method gives them,
// in their ASCII forms; every other character stays.
QString toHalfWidth(QStringView text);

// A number as printed: a blank (or the minus sign) before the digits, a blank after.
QString numberForm(int value);

} // namespace NumericText
