#include "data/DayRecord.h"

#include "platform/core/NumericText.h"

namespace DayRecord {

QString dayKey(QStringView dateText)
{
    return dateText.mid(0, 4).toString() + dateText.mid(5, 2).toString() + dateText.mid(8, 2).toString();
}

QString dayKey(const QDate &date)
{
    return date.toString(QStringLiteral("yyyyMMdd"));
}

namespace {
QString wholeNumberText(QStringView text)
{
    const double value = NumericText::leadingNumber(text).value_or(0.0);
    return QString::number(static_cast<long long>(value));
}
} // namespace

QString build(QStringView dateLabel, const LineCountTexts &counts)
{
    QString line = dateLabel.mid(0, 4).toString();
    line += u',' + wholeNumberText(dateLabel.mid(5, 2));
    line += u',' + wholeNumberText(dateLabel.mid(8, 2));
    for (const QString &count : counts)
        line += u',' + count;
    line += u',' + dayKey(dateLabel);
    return line;
}

QString build(const QDate &date, const LineCountTexts &counts)
{
    return build(date.toString(QStringLiteral("yyyy/MM/dd")), counts);
}

QString zeroRecord(QStringView dateLabel)
{
    return dateLabel.mid(0, 4).toString() + u',' + dateLabel.mid(5, 2).toString() + u','
           + dateLabel.mid(8, 2).toString() + QStringLiteral(",0,0,0,0,0,0,");
}

bool isEmptyDay(const LineCountTexts &counts)
{
    QString joined;
    for (const QString &count : counts) {
        if (!joined.isEmpty())
            joined += u',';
        joined += count;
    }
    return joined == QLatin1String("0,0,0,0,0,0");
}

ReadResult read(QStringView line)
{
    ReadResult result;
    std::array<QString, 9> field;

    qsizetype comma = line.indexOf(u',');
    if (comma < 0) {
        result.error = ReadError::MissingComma;
        result.field = 1;
        return result;
    }
    field[0] = line.first(comma).toString();
    for (int k = 1; k < 9; ++k) {
        const qsizetype start = comma + 1;
        const qsizetype next = start + 1 <= line.size() ? line.indexOf(u',', start + 1) : -1;
        if (next < 0) {
            result.error = ReadError::MissingComma;
            result.field = k + 1;
            return result;
        }
        field[k] = line.sliced(start, next - start).toString();
        comma = next;
    }

    auto padded = [](const QString &part) { return part.size() == 1 ? u'0' + part : part; };
    result.fields.dateLabel = field[0] + u'/' + padded(field[1]) + u'/' + padded(field[2]);

    for (int i = 0; i < LineCountFields; ++i) {
        const QString &text = field[3 + i];
        result.fields.countTexts[i] = text;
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
