/*
 * Turns a day into its stored line and a stored line back into count texts and numbers. dateDigits
 * writes the dates that dayKey, dateLabel and build use. read checks each count against its limit
 * in line order and stops at the first fault, naming its 1-based field.
 */
#include "data/DayRecord.h"

#include "platform/core/NumericText.h"

namespace DayRecord {

// Written digit by digit: through QDate::toString, the calendar and the locale made
// the dates a large share of showing a day.
QString dateDigits(const QDate &date, char16_t separator)
{
    // An invalid date reads as year 0, so it takes the QDate::toString path along with every year
    // the four places below cannot hold.
    const int year = date.isValid() ? date.year() : 0;
    if (year < 1 || year > 9999) {
        const QString format = separator ? QStringLiteral("yyyy%1MM%1dd").arg(QChar(separator))
                                         : QStringLiteral("yyyyMMdd");
        return date.toString(format);
    }
    char16_t text[10];
    qsizetype n = 0;
    // Writes the lowest digits from the right and pads with zeros: 9 at width 2 gives "09", so
    // 2000-09-05 with '/' gives "2000/09/05".
    const auto put = [&](int value, int width) {
        for (int k = width - 1; k >= 0; --k, value /= 10)
            text[n + k] = char16_t(u'0' + value % 10);
        n += width;
    };
    put(year, 4);
    if (separator)
        text[n++] = separator;
    put(date.month(), 2);
    if (separator)
        text[n++] = separator;
    put(date.day(), 2);
    return QString(reinterpret_cast<const QChar *>(text), n);
}

QString dayKey(const QDate &date)
{
    return dateDigits(date, 0);
}

QString dateLabel(const QDate &date)
{
    return dateDigits(date, u'/');
}

QString build(const QDate &date, const LineCountTexts &counts)
{
    // The year in four digits, the month and day without a leading zero, the key whole.
    const QString key = dayKey(date);
    // For 2000-09-05 with six "0" texts: "2000,9,5,0,0,0,0,0,0,20000905".
    QString line = key.first(4) + u',' + QString::number(date.month()) + u',' + QString::number(date.day());
    for (const QString &count : counts)
        line += u',' + count;
    line += u',' + key;
    return line;
}

bool isEmptyDay(const LineCountTexts &counts)
{
    QString joined;
    for (const QString &count : counts) {
        if (!joined.isEmpty())
            joined += u',';
        joined += count;
    }
    // The texts are compared, not their numbers: a count written "00" makes the day one to store.
    return joined == QLatin1String("0,0,0,0,0,0");
}

ReadResult read(QStringView line)
{
    ReadResult result;
    std::array<QStringView, 9> field;

    qsizetype comma = line.indexOf(u',');
    if (comma < 0) {
        result.error = ReadError::MissingComma;
        result.field = 1;
        return result;
    }
    field[0] = line.first(comma);
    for (int k = 1; k < 9; ++k) {
        const qsizetype start = comma + 1;
        // Searching from the field's second character stays within the line; a comma at the line's
        // very end leaves no next field.
        const qsizetype next = start + 1 <= line.size() ? line.indexOf(u',', start + 1) : -1;
        if (next < 0) {
            result.error = ReadError::MissingComma;
            result.field = k + 1;
            return result;
        }
        field[k] = line.sliced(start, next - start);
        comma = next;
    }

    for (int i = 0; i < LineCountFields; ++i) {
        const QStringView text = field[3 + i];
        result.fields.countTexts[i] = text.toString();
        // A field without a leading number counts as 0; a value beyond 16 bits is NotInt16, and
        // one below 0 or past its limit, such as hours "24", is OutOfRange.
        const auto value = NumericText::toInt16(NumericText::leadingNumber(text).value_or(0.0));
        if (!value) {
            result.error = ReadError::NotInt16;
            result.field = 4 + i;
            return result;
        }
        if (*value < 0 || *value > LineCountLimits[i]) {
            result.error = ReadError::OutOfRange;
            result.field = 4 + i;
            return result;
        }
        result.fields.counts[i] = *value;
    }
    return result;
}

} // namespace DayRecord
