/*
 * Tests the text of a month report and the line showing the pace towards a yearly hour goal.
 * reportText builds the report from a MonthList and again from summarizeYear's sums, and expects
 * the two to match. pace builds a summary of the service year that holds October 2000 and asks
 * goalPaceFor for a line as of each "today". paceByRole also passes the file and a ReportFile
 * whose role and October credit decide which hours count.
 */
#include "data/MonthList.h"
#include "data/MonthReport.h"
#include "data/ReportFile.h"
#include "data/YearSummary.h"

#include <QTest>

using namespace Qt::StringLiterals;

class MonthReportTest : public QObject
{
    Q_OBJECT

private slots:
    void reportText_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QDate>("month");
        QTest::addColumn<QString>("report");
        // 1:45 plus 2:30 is 4:15. Books 1, brochures 0+2, magazines 3, visits 0+1.
        QTest::newRow("minutes carried into hours")
            << QByteArray("2000,9,5,1,45,1,0,3,0,20000905\r\n2000,9,6,2,30,0,2,0,1,20000906\r\n")
            << QDate(2000, 9, 1) << u"2000年09月\n時間 4:15\n書籍 1\n冊子 2\n雑誌 3\n再訪問 1\n"_s;
        // Only an August line is present, so September shows zeros and the minutes padded as 0:00.
        QTest::newRow("a month without records")
            << QByteArray("2000,8,5,1,0,0,0,0,0,20000805\r\n") << QDate(2000, 9, 1)
            << u"2000年09月\n時間 0:00\n書籍 0\n冊子 0\n雑誌 0\n再訪問 0\n"_s;
        // Five minutes are padded to two digits as 3:05.
        QTest::newRow("leap February counts its 29th")
            << QByteArray("2000,2,29,3,5,0,0,1,0,20000229\r\n") << QDate(2000, 2, 1)
            << u"2000年02月\n時間 3:05\n書籍 0\n冊子 0\n雑誌 1\n再訪問 0\n"_s;
        // The later line of day 5 replaces the 50 hours with 3:30 and 1 book. Day 6's 32767 books
        // on top of 1 would pass 32767, so that day adds nothing.
        QTest::newRow("a doubled day once, a day past the limit not at all")
            << QByteArray("2000,9,5,50,0,5,0,0,0,20000905\r\n2000,9,5,3,30,1,0,0,0,20000905\r\n"
                          "2000,9,6,0,0,32767,0,0,0,20000906\r\n")
            << QDate(2000, 9, 1) << u"2000年09月\n時間 3:30\n書籍 1\n冊子 0\n雑誌 0\n再訪問 0\n"_s;
    }
    void reportText()
    {
        QFETCH(QByteArray, file);
        QFETCH(QDate, month);
        QFETCH(QString, report);
        const auto list = MonthList::fromDataFile(file, month.year(), month.month());
        QVERIFY(list);
        QCOMPARE(monthReportText(*list), report);
        QVERIFY(!report.contains(u" \n"_s)); // no trailing spaces
        // 集計 copies the same report from its own sums.
        QCOMPARE(monthReportText(summarizeYear(file, list->year(), list->month())), report);
    }

    void pace_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("goal");
        QTest::addColumn<QString>("text"); // empty: no line
        // The service year from September 2000 to August 2001 holds 100:30 plus 20:00, which is
        // 120:30.
        const QByteArray year = "2000,9,5,100,30,0,0,0,0,20000905\r\n2000,10,1,20,0,0,0,0,0,20001001\r\n";
        // 840 less 120:30 leaves 719:30, rounded up to 720. November to August is 10 months, so 72
        // hours a month.
        QTest::newRow("on the way, ten months left") << year << QDate(2000, 11, 20) << 840
                                                     << u"目標まであと720時間、残り10か月（今月を含む）、1か月に72時間"_s;
        // 121 less 120:30 leaves 30 minutes, which count as 1 hour in August's single month.
        QTest::newRow("a started hour counts") << year << QDate(2001, 8, 1) << 121
                                               << u"目標まであと1時間、残り1か月（今月を含む）、1か月に1時間"_s;
        // 120:30 meets a goal of 120.
        QTest::newRow("goal reached") << year << QDate(2001, 3, 1) << 120
                                      << u"一年間の目標時間に達しました"_s;
        // Today lies after August 2001, and in the next case before September 2000, so neither day
        // falls in the service year.
        QTest::newRow("a year that is over") << year << QDate(2001, 9, 1) << 840 << QString();
        QTest::newRow("a year not begun") << year << QDate(2000, 8, 31) << 840 << QString();
        QTest::newRow("no goal") << year << QDate(2000, 11, 20) << 0 << QString();
        // Only 3:30 counts. 840 less 3:30 is 836:30, rounded to 837. Over 12 months that is 69.75,
        // rounded up to 70.
        QTest::newRow("a doubled day counts once")
            << "2000,9,10,50,0,0,0,0,0,20000910\r\n2000,9,10,3,30,0,0,0,0,20000910\r\n"_ba << QDate(2000, 9, 12)
            << 840 << u"目標まであと837時間、残り12か月（今月を含む）、1か月に70時間"_s;
    }
    void pace()
    {
        QFETCH(QByteArray, file);
        QFETCH(QDate, today);
        QFETCH(int, goal);
        QFETCH(QString, text);
        // The summary is always the one for October 2000, and only today and the goal vary.
        const YearSummary summary = summarizeYear(file, 2000, 10);
        const auto pace = goalPaceFor(summary, goal, today);
        QCOMPARE(pace.has_value(), !text.isEmpty());
        if (pace)
            QCOMPARE(pace->text(), text);
    }

    // A pioneer's pace counts each month's hours as reported: minutes carried from
    // month to month, August's into September too, and whole hours of credit. A
    // publisher's counts the field time, whatever the side file says of his months.
    void paceByRole_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("goal");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("text"); // empty: no line
        // The roles travel through the data as ints and become ServiceRole again through setRole.
        const int pioneer = int(ServiceRole::RegularPioneer);
        const int publisher = int(ServiceRole::Publisher);
        // Reported: September 11 (10:30 and August's 50 minutes), October 21 (20:45
        // and 20 carried) and 5 of 5:30 credit; 37 in all. Field time: 31:15.
        QTest::newRow("a pioneer's reported hours")
            << pioneer << 360 << QDate(2000, 11, 20)
            << u"目標まであと323時間、残り10か月（今月を含む）、1か月に33時間（報告時間で計算）"_s;
        // 360 less 31:15 is 328:45, rounded to 329. Over 10 months that is 32.9, rounded up to 33.
        QTest::newRow("a publisher's field time")
            << publisher << 360 << QDate(2000, 11, 20)
            << u"目標まであと329時間、残り10か月（今月を含む）、1か月に33時間"_s;
        QTest::newRow("reported hours reach the goal")
            << pioneer << 37 << QDate(2001, 8, 31) << u"一年間の目標時間に達しました（報告時間で計算）"_s;
        // 37 less 31:15 leaves 5:45, shown as 6 hours.
        QTest::newRow("the field time falls short of it")
            << publisher << 37 << QDate(2001, 8, 31) << u"目標まであと6時間、残り1か月（今月を含む）、1か月に6時間"_s;
        QTest::newRow("a pioneer's year that is over") << pioneer << 360 << QDate(2001, 9, 1) << QString();
        QTest::newRow("a pioneer without a goal") << pioneer << 0 << QDate(2000, 11, 20) << QString();
    }
    void paceByRole()
    {
        QFETCH(int, role);
        QFETCH(int, goal);
        QFETCH(QDate, today);
        QFETCH(QString, text);
        // The 2001-09-03 line lies past the service year and adds nothing to either pace.
        const QByteArray file = "2000,8,31,0,50,0,0,0,0,20000831\r\n2000,9,5,10,30,0,0,0,0,20000905\r\n"
                                "2000,10,1,20,45,0,0,0,0,20001001\r\n2001,9,3,5,0,0,0,0,0,20010903\r\n";
        ReportFile reports;
        reports.setRole(ServiceRole(role));
        MonthEntry october;
        october.year = 2000;
        october.month = 10;
        // Only October is marked and given credit, so the other months report field time alone.
        october.auxiliary = true;
        october.creditMinutes = 5 * 60 + 30;
        reports.setMonth(october);
        const YearSummary summary = summarizeYear(file, 2000, 10);
        // This overload also takes the file and the reports, which are needed for the role's way
        // of counting.
        const auto pace = goalPaceFor(summary, file, reports, goal, today);
        QCOMPARE(pace.has_value(), !text.isEmpty());
        if (pace)
            QCOMPARE(pace->text(), text);
    }
};

QTEST_GUILESS_MAIN(MonthReportTest)
#include "tst_monthreport.moc"
