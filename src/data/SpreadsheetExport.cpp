/*
 * Builds CSV text for one service year: a table of each day's counts and a table of the monthly
 * reports ending in a totals row. Fields are quoted only when they need it, and the text is turned
 * into UTF-8 behind a fixed three-byte prefix. Both tables walk the months from September to
 * August. The month table takes its figures from serviceReportsFor, so its carried minutes match
 * the reports as sent.
 */
#include "data/SpreadsheetExport.h"

#include "data/MonthList.h"
#include "data/ServiceReport.h"

namespace SpreadsheetExport {

namespace {

// September to August of the year, as year and month.
template <typename Each>
void forEachMonth(const ServiceYear &year, Each &&each)
{
    for (int i = 0; i < 12; ++i) {
        // When i is 0 this gives 9, September, in endYear - 1; when i is 4 it gives 1, January, in
        // endYear.
        const int month = (8 + i) % 12 + 1;
        each(month >= 9 ? year.endYear - 1 : year.endYear, month);
    }
}

} // namespace

QString field(const QString &text)
{
    // A field with no comma, quote or line end goes out as it is.
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString quoted = text;
    // A quote inside is doubled, so a"b becomes "a""b".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString row(const QStringList &fields)
{
    QStringList written;
    written.reserve(fields.size());
    for (const QString &text : fields)
        written.append(field(text));
    return written.join(u',') + QStringLiteral("\r\n");
}

QByteArray encoded(const QString &text)
{
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QString dayRows(QByteArrayView dataFile, const ServiceYear &year, const DayLineIndex *index)
{
    QString rows = row({QStringLiteral("日付"), QStringLiteral("時間"), QStringLiteral("分"), QStringLiteral("書籍"),
                        QStringLiteral("冊子"), QStringLiteral("雑誌"), QStringLiteral("再訪問")});
    forEachMonth(year, [&](int y, int m) {
        const auto list = MonthList::fromDataFile(dataFile, y, m, index);
        if (!list)
            return;
        // Days run up to the list's own month length, and a day without a line gets no row.
        for (int day = 1; day <= list->listedMonthLength(); ++day) {
            if (!list->hasLine(day))
                continue;
            QStringList fields{QStringLiteral("%1/%2/%3")
                                   .arg(y, 4, 10, QChar(u'0'))
                                   .arg(m, 2, 10, QChar(u'0'))
                                   .arg(day, 2, 10, QChar(u'0'))};
            for (const QString &count : list->countTexts(day))
                fields.append(count);
            rows += row(fields);
        }
    });
    return rows;
}

QString monthRows(QByteArrayView dataFile, const ReportFile &reports, const ServiceYear &year, int monthGoalHours,
                  const DayLineIndex *index)
{
    QString rows = row({QStringLiteral("年月"), QStringLiteral("宣教に参加"), QStringLiteral("聖書研究"),
                        QStringLiteral("補助開拓"), QStringLiteral("報告する時間"), QStringLiteral("認められた時間"),
                        QStringLiteral("備考")});
    int hours = 0, credit = 0;
    // One call from September of endYear - 1 over 12 months covers the whole year, with minutes
    // carried in from earlier months.
    for (const ServiceReport &report :
         serviceReportsFor(dataFile, reports, year.endYear - 1, 9, 12, monthGoalHours, index)) {
        // A month that reports no hours keeps reportedHours at 0, so it adds nothing to the total.
        hours += report.reportedHours;
        credit += report.creditCountedHours;
        // Hours stay blank for a month that reports none, credit stays blank when it is zero, and
        // auxiliary stays blank unless it is ticked.
        rows += row({QStringLiteral("%1/%2").arg(report.year, 4, 10, QChar(u'0')).arg(report.month, 2, 10, QChar(u'0')),
                     report.shared ? QStringLiteral("はい") : QStringLiteral("いいえ"),
                     QString::number(report.entry.studies),
                     report.entry.auxiliary ? QStringLiteral("はい") : QString(),
                     report.reportsHours ? QString::number(report.reportedHours) : QString(),
                     report.creditCountedHours ? QString::number(report.creditCountedHours) : QString(),
                     report.entry.comment});
    }
    // Studies are a figure of each month, not a sum.
    rows += row({QStringLiteral("合計"), QString(), QString(), QString(), QString::number(hours), QString::number(credit),
                 QString()});
    return rows;
}

} // namespace SpreadsheetExport
