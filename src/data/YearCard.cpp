/*
 * Builds the record card of one service year from the reports serviceReportsFor gives for twelve
 * months from September of the year before the end year. It sums hours, credit, months shared and
 * left-out lines while moving each report into the card. The card then turns into table rows and a
 * note. yearCardHeadings and yearCardRows give the same six columns, so each row lines up under
 * its headings.
 */
#include "data/YearCard.h"

YearCard yearCardFor(QByteArrayView dataFile, const ReportFile &reports, const ServiceYear &year, int monthGoalHours,
                     const DayLineIndex *index)
{
    YearCard card;
    card.year = year;
    card.role = reports.role();
    std::size_t i = 0;
    for (ServiceReport &report :
         serviceReportsFor(dataFile, reports, year.endYear - 1, 9, 12, monthGoalHours, index)) {
        // A month that doesn't report hours adds nothing to the hours total, though its credit
        // below still counts.
        card.reportedHours += report.reportsHours ? report.reportedHours : 0;
        card.creditCounted += report.creditCountedHours;
        card.monthsShared += report.shared;
        // Only the first MostNamed lines of the whole year are kept by name, while count below
        // adds every month's full count.
        for (const BadLine &line : report.leftOut.named)
            if (card.leftOut.named.size() < LeftOutLines::MostNamed)
                card.leftOut.named.append(line);
        card.leftOut.count += report.leftOut.count;
        card.months[i++] = std::move(report);
    }
    return card;
}

QStringList yearCardHeadings()
{
    return {QStringLiteral("月"),       QStringLiteral("宣教に参加"), QStringLiteral("聖書研究"),
            QStringLiteral("補助開拓"), QStringLiteral("時間"),       QStringLiteral("備考")};
}

QList<QStringList> yearCardRows(const YearCard &card)
{
    QList<QStringList> rows;
    for (const ServiceReport &report : card.months)
        rows.append({QStringLiteral("%1年%2月").arg(report.year).arg(report.month),
                     report.shared ? QStringLiteral("はい") : QStringLiteral("いいえ"),
                     QString::number(report.entry.studies),
                     report.entry.auxiliary ? QStringLiteral("はい") : QString(),
                     report.reportsHours ? QString::number(report.reportedHours) : QString(), report.commentLine()});
    // The totals row puts the months shared in the second column and the hours in the fifth, and
    // leaves studies and auxiliary blank. Credit is mentioned only when it isn't zero.
    rows.append({QStringLiteral("合計"), QStringLiteral("%1か月").arg(card.monthsShared), QString(), QString(),
                 QString::number(card.reportedHours),
                 card.creditCounted ? QStringLiteral("認められた時間 %1時間を含む").arg(card.creditCounted)
                                    : QString()});
    return rows;
}

QString yearCardLeftOutNote(const YearCard &card)
{
    if (card.leftOut.isEmpty())
        return {};
    return QStringLiteral("集計できない行が%1行あります（%2行目ほか）。合計はこれらを除いています。")
        .arg(card.leftOut.count)
        .arg(card.leftOut.named.isEmpty() ? 0 : card.leftOut.named.first().number);
}
