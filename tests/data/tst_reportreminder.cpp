/*
 * Checks the optional reminder line that dueReportLine builds from a date and a ReportFile. Each
 * row stores at most one month's sent date through setMonth, then checks both whether a line came
 * back and its exact text.
 */
#include "data/ReportFile.h"
#include "data/ReportReminder.h"

#include <QTest>

using namespace Qt::StringLiterals;

class ReportReminderTest : public QObject
{
    Q_OBJECT

private slots:
    // The previous month's report is due every day of a month until that month,
    // and no other, is marked sent.
    void dueReportLine_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("sentMonth"); // a day of the month marked sent; none: nothing marked
        // The stored date need not lie before today: "marked sent late" stores 2 February 2027 for
        // 20 January 2027 and still expects no line.
        QTest::addColumn<QDate>("sentOn");
        QTest::addColumn<QString>("line");    // empty: no line
        const QString november = u"2026年11月の奉仕報告がまだ送られていません（F9で報告）"_s;
        QTest::newRow("the 1st") << QDate(2026, 12, 1) << QDate() << QDate() << november;
        QTest::newRow("the last day of the month") << QDate(2026, 12, 31) << QDate() << QDate() << november;
        QTest::newRow("January: December of the year before")
            << QDate(2027, 1, 1) << QDate() << QDate()
            << u"2026年12月の奉仕報告がまだ送られていません（F9で報告）"_s;
        // 31 March 2027 must name February, though February has no 31st day.
        QTest::newRow("a short month after a long one")
            << QDate(2027, 3, 31) << QDate() << QDate()
            << u"2027年2月の奉仕報告がまだ送られていません（F9で報告）"_s;
        QTest::newRow("marked sent") << QDate(2026, 12, 1) << QDate(2026, 11, 1) << QDate(2026, 12, 1) << QString();
        QTest::newRow("marked sent late, in a later month")
            << QDate(2027, 1, 20) << QDate(2026, 12, 1) << QDate(2027, 2, 2) << QString();
        // A sent mark on October leaves November due, because only the month just before today
        // counts.
        QTest::newRow("the month before it marked sent")
            << QDate(2026, 12, 5) << QDate(2026, 10, 1) << QDate(2026, 12, 3) << november;
        QTest::newRow("this month marked sent early")
            << QDate(2026, 12, 31) << QDate(2026, 12, 1) << QDate(2026, 12, 31) << november;
        // The year is matched as well: November 2025 marked sent leaves November 2026 due.
        QTest::newRow("the same month a year before marked sent")
            << QDate(2026, 12, 1) << QDate(2025, 11, 1) << QDate(2025, 12, 1) << november;
        QTest::newRow("no date") << QDate() << QDate() << QDate() << QString();
    }
    void dueReportLine()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, sentMonth);
        QFETCH(QDate, sentOn);
        QFETCH(QString, line);
        ReportFile reports;
        if (sentMonth.isValid()) {
            MonthEntry entry;
            entry.year = sentMonth.year();
            entry.month = sentMonth.month();
            entry.sent = sentOn;
            reports.setMonth(entry);
            // This confirms that the entry was stored with its sent date before the reminder reads
            // it. A failure below then points at dueReportLine rather than at setMonth.
            QCOMPARE(reports.month(entry.year, entry.month).sent, sentOn);
        }
        const std::optional<QString> due = ::dueReportLine(today, reports);
        QCOMPARE(due.has_value(), !line.isEmpty());
        if (due)
            QCOMPARE(*due, line);
    }
};

QTEST_GUILESS_MAIN(ReportReminderTest)
#include "tst_reportreminder.moc"
