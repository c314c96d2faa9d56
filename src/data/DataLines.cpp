/*
 * Reads the counts of a data line straight from its bytes. forEachCountField walks the
 * comma-separated fields and hands fields 4 to 9 to a callback: countFields keeps them as views,
 * and counts turns them into 16-bit values through countValue. addCounts sums lines without
 * overflow, and carryMinutes and clockText turn minutes into hours and "h:mm".
 */
#include "data/DataLines.h"

#include "platform/core/NumericText.h"

#include <QString>

#include <algorithm>

namespace DataLines {

std::optional<qint16> countValue(QByteArrayView field)
{
    // Plain digits are nearly every field; anything else takes the general number rule.
    bool digitsOnly = !field.isEmpty();
    int value = 0;
    for (char c : field) {
        if (c < '0' || c > '9') {
            digitsOnly = false;
            break;
        }
        // The cap keeps the int from overflowing on a long run of digits while still landing above
        // 32767: "999999" stops at 100000 and gives nullopt.
        value = std::min(value * 10 + (c - '0'), 100000); // saturates well past 16 bits
    }
    if (digitsOnly) {
        if (value > 32767)
            return std::nullopt;
        return qint16(value);
    }
    // Bytes above 0x7F become letters that end a number, as the decoded text would.
    const auto number = NumericText::leadingNumber(QString::fromLatin1(field));
    // A field with no leading number, such as "abc", counts as 0 rather than failing.
    if (!number)
        return qint16(0);
    return NumericText::toInt16(*number);
}

namespace {

// Calls fieldFound(k, field) for fields 4 to 9 of the line, k = 0 for field 4.
template <typename FieldFound>
bool forEachCountField(QByteArrayView line, FieldFound &&fieldFound)
{
    const char *data = line.data();
    const qsizetype size = line.size();
    int number = 1;
    qsizetype start = 0;
    // Letting i reach size hands on the last field, which has no comma after it. For
    // "2024,1,5,2,30", fields 4 and 5 get "2" and "30", and fields 6 to 9 are never called.
    for (qsizetype i = 0; i <= size && number <= 9; ++i) {
        if (i < size && data[i] != ',')
            continue;
        if (number >= 4 && !fieldFound(number - 4, QByteArrayView(data + start, i - start)))
            return false;
        ++number;
        start = i + 1;
    }
    return true;
}

} // namespace

std::array<QByteArrayView, 6> countFields(QByteArrayView line)
{
    std::array<QByteArrayView, 6> fields;
    forEachCountField(line, [&](int k, QByteArrayView field) {
        fields[k] = field;
        return true;
    });
    return fields;
}

std::optional<DayRecord::LineCounts> counts(QByteArrayView line)
{
    DayRecord::LineCounts values{};
    const bool fit = forEachCountField(line, [&](int k, QByteArrayView field) {
        const auto value = countValue(field);
        values[k] = value.value_or(0);
        // A field that does not fit stops the walk, so the whole line gives nullopt.
        return value.has_value();
    });
    if (!fit)
        return std::nullopt;
    return values;
}

bool addCounts(DayRecord::LineCounts &totals, const DayRecord::LineCounts &counts)
{
    DayRecord::LineCounts sums;
    for (int k = 0; k < DayRecord::LineCountFields; ++k) {
        const int sum = totals[k] + counts[k];
        if (sum < -32768 || sum > 32767)
            return false;
        sums[k] = qint16(sum);
    }
    totals = sums;
    return true;
}

HoursAndMinutes carryMinutes(int hours, int minutes)
{
    // This rounds down, so -70 minutes carries -2 hours and leaves 50.
    const int carried = minutes >= 0 ? minutes / 60 : -((-minutes + 59) / 60); // rounded down
    return {hours + carried, minutes - 60 * carried};
}

QString clockText(int minutes)
{
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QChar(u'0'));
}

} // namespace DataLines
