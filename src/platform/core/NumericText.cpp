/*
 * Reads and writes numbers as text. scanNumber is the single scanner under leadingNumber,
 * plainNumber and readInt16, which differ only in whether an exponent is read and whether trailing
 * text is allowed. The other functions convert full-width input, range-check 16-bit values and
 * print numbers.
 */
#include "platform/core/NumericText.h"

#include <cmath>

namespace NumericText {

namespace {
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
}

namespace {

struct Scanned
{
    double value;
    qsizetype end; // just past the number
};

// The one reader of a decimal number: after leading blanks, a sign, digits, a fraction
// and, when allowed, an exponent.
std::optional<Scanned> scanNumber(QStringView text, bool exponent)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    // Whole numbers, nearly every count, need no conversion through a double's text
    // form: each double up to 15 digits is exact, as toDouble gives it.
    const bool whole = digits > 0 && digits <= 15 && (i == n || (text[i] != u'.' && text[i] != u'e' && text[i] != u'E'));
    if (whole) {
        qint64 value = 0;
        for (qsizetype k = i - digits; k < i; ++k)
            value = value * 10 + (text[k].unicode() - u'0');
        return Scanned{text[start] == u'-' ? -double(value) : double(value), i};
    }
    if (i < n && text[i] == u'.') {
        qsizetype j = i + 1;
        qsizetype fraction = 0;
        while (j < n && isDigit(text[j])) {
            ++j;
            ++fraction;
        }
        // A point counts only beside a digit: "5." and ".5" are read with it, while "." alone is
        // no number.
        if (digits + fraction > 0) {
            i = j;
            digits += fraction;
        }
    }
    if (digits == 0)
        return std::nullopt;
    qsizetype end = i;
    // An exponent is taken only with a digit after its optional sign: "1e" reads as 1, ending
    // before the e, and "1e+5" reads as 100000.
    if (exponent && i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        const qsizetype expStart = j;
        while (j < n && isDigit(text[j]))
            ++j;
        if (j > expStart)
            end = j;
    }
    bool ok = false;
    const double value = text.sliced(start, end - start).toString().toDouble(&ok);
    // A value too large for a double, such as 1e999, is refused rather than returned as infinity.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return Scanned{value, end};
}

} // namespace

std::optional<double> leadingNumber(QStringView text)
{
    const auto scanned = scanNumber(text, true);
    return scanned ? std::optional(scanned->value) : std::nullopt;
}

std::optional<double> plainNumber(QStringView text)
{
    const auto scanned = scanNumber(text, false);
    if (!scanned)
        return std::nullopt;
    // With no exponent read, "1e5" stops at the e, which is not blank, so it is no plain number.
    for (qsizetype i = scanned->end; i < text.size(); ++i)
        if (!isBlank(text[i]))
            return std::nullopt;
    return scanned->value;
}

std::optional<qint16> toInt16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // So 2.5 gives 2, and 32767.5 gives 32768, which the range check below refuses.
    const double rounded = std::nearbyint(value); // the default mode rounds halves to even
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return static_cast<qint16>(rounded);
}

std::optional<qint16> readInt16(QStringView text)
{
    const auto value = leadingNumber(text);
    if (!value)
        return std::nullopt;
    return toInt16(*value);
}

QString toHalfWidth(QStringView text)
{
    QString half;
    half.reserve(text.size());
    for (QChar c : text) {
        const char16_t code = c.unicode();
        if (code >= u'\uFF10' && code <= u'\uFF19')
            half.append(QChar(u'0' + (code - u'\uFF10')));
        else if (code == u'\uFF0B')
            half.append(u'+');
        else if (code == u'\uFF0D' || code == u'\u2212') // the minus sign of other input methods
            half.append(u'-');
        else if (code == u'\uFF0E')
            half.append(u'.');
        else if (code == u'\u3000')
            half.append(u' ');
        else
            half.append(c);
    }
    return half;
}

QString numberForm(int value)
{
    // Negated as long long so that the lowest int does not overflow; -5 gives "-5 " and 5 gives "
    // 5 ".
    if (value < 0)
        return QStringLiteral("-%1 ").arg(-static_cast<long long>(value));
    return QStringLiteral(" %1 ").arg(value);
}

std::optional<int> digitsOnly(QStringView text, int most)
{
    // Empty text, or text longer than most, is no number; "0042" with most 4 gives 42.
    if (text.isEmpty() || text.size() > most)
        return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace NumericText
