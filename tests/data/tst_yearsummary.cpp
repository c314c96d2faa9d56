/*
 * Runs summarizeYear over day files held in memory and checks what it reports: the service year's
 * captions, the month and year hour texts, the four year counts, the twelve graph bars, and which
 * lines were left out and why. A day line is read as year, month, day, hours, minutes, books,
 * brochures, magazines, return visits and a yyyyMMdd key, and the key alone decides where the line
 * belongs. The rows cover line ends, doubled days, bad dates and keys, counts too large to read,
 * totals too large to add, and the order in which days are summed.
 */
#include "TestEnvironment.h"

#include "data/YearSummary.h"
#include "platform/core/Cp932.h"

#include <QDate>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Books, brochures, magazines and return visits of the year.
QString yearCountsText(const YearSummary &summary)
{
    // Joins the four counts with spaces so one row string can name them all, for example "1 2 3
    // 4".
    return u"%1 %2 %3 %4"_s.arg(summary.yearBooks)
        .arg(summary.yearBrochures)
        .arg(summary.yearMagazines)
        .arg(summary.yearReturnVisits);
}

// The graph's twelve values, January first.
QString monthHoursText(const YearSummary &summary)
{
    QStringList hours;
    for (int value : summary.monthHours)
        hours << QString::number(value);
    return hours.join(u' ');
}

// One line of one hour a day, the line ends taking turns: CR LF, LF, a lone CR.
QByteArray hourADay(QDate from, QDate to)
{
    // Line end i mod 3: day 0 gets CR LF, day 1 LF, day 2 a lone CR, and then the cycle repeats;
    // the last line also gets an end.
    static const char *const ends[] = {"\r\n", "\n", "\r"};
    QByteArray file;
    int i = 0;
    for (QDate day = from; day <= to; day = day.addDays(1), ++i)
        file += day.toString(u"yyyy,M,d,1,0,0,0,0,0,yyyyMMdd"_s).toLatin1() + ends[i % 3];
    return file;
}

} // namespace

class YearSummaryTest : public QObject
{
    Q_OBJECT

private slots:
    void serviceYear_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("next");

        QTest::newRow("September starts the year ending next year")
            << 2000 << 9 << u"2001年度"_s << u"2000年度"_s << u"2002年度"_s;
        QTest::newRow("October") << 2000 << 10 << u"2001年度"_s << u"2000年度"_s << u"2002年度"_s;
        QTest::newRow("March of the same year") << 2001 << 3 << u"2001年度"_s << u"2000年度"_s
                                                << u"2002年度"_s;
        // August is the last month of a service year, so August 2000 falls in 2000年度, one year
        // earlier than September 2000.
        QTest::newRow("August ends it") << 2000 << 8 << u"2000年度"_s << u"1999年度"_s << u"2001年度"_s;
    }
    void serviceYear()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(QString, caption);
        QFETCH(QString, previous);
        QFETCH(QString, next);

        const ServiceYear serviceYear = summarizeYear(QByteArray(), year, month).serviceYear;
        QCOMPARE(serviceYear.caption(), caption);
        QCOMPARE(serviceYear.previousCaption(), previous);
        QCOMPARE(serviceYear.nextCaption(), next);
    }

    void sums_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("monthText");
        QTest::addColumn<QString>("yearText");
        QTest::addColumn<QString>("yearCounts"); // books brochures magazines visits
        QTest::addColumn<QString>("monthHours"); // January to December

        // 1:45 plus 1:30 is 195 minutes, shown as 3:15, while the October bar keeps only the whole
        // 3 hours.
        QTest::newRow("45 and 30 minutes carry one hour")
            << "2000,10,5,1,45,0,0,0,0,20001005\r\n2000,10,6,1,30,0,0,0,0,20001006\r\n"_ba << 2000 << 10
            << u"3:15"_s << u"3:15"_s << u"0 0 0 0"_s << u"0 0 0 0 0 0 0 0 0 3 0 0"_s;
        QTest::newRow("a month without minutes ends in :00")
            << "2000,10,5,3,0,1,2,3,4,20001005\r\n"_ba << 2000 << 10 << u"3:00"_s << u"3:00"_s
            << u"1 2 3 4"_s << u"0 0 0 0 0 0 0 0 0 3 0 0"_s;
        QTest::newRow("months of one and two digits alike")
            << "2000,9,5,1,0,1,0,0,0,20000905\r\n2000,09,6,2,0,1,0,0,0,20000906\r\n"_ba << 2000 << 9
            << u"3:00"_s << u"3:00"_s << u"2 0 0 0"_s << u"0 0 0 0 0 0 0 0 3 0 0 0"_s;
        // The service year of August 2000 runs from September 1999 to August 2000, so the
        // September 2000 line and its book add nothing.
        QTest::newRow("August: the September after belongs to the next year")
            << "2000,9,1,5,0,1,0,0,0,20000901\r\n2000,8,1,2,0,0,0,0,0,20000801\r\n"_ba << 2000 << 8
            << u"2:00"_s << u"2:00"_s << u"0 0 0 0"_s << u"0 0 0 0 0 0 0 2 0 0 0 0"_s;
        // The August line is dated 1999, so August 2000 shows 0:00, while September 1999's 5 hours
        // and book count toward the year.
        QTest::newRow("August: the September before belongs to its year")
            << "1999,9,1,5,0,1,0,0,0,19990901\r\n1999,8,31,7,0,0,0,0,0,19990831\r\n"_ba << 2000 << 8
            << u"0:00"_s << u"5:00"_s << u"1 0 0 0"_s << u"0 0 0 0 0 0 0 0 5 0 0 0"_s;
        QTest::newRow("September: the August before belongs to the last year")
            << "2000,8,31,4,0,0,0,0,0,20000831\r\n2001,8,1,6,0,0,0,0,0,20010801\r\n"_ba << 2000 << 9
            << u"0:00"_s << u"6:00"_s << u"0 0 0 0"_s << u"0 0 0 0 0 0 0 6 0 0 0 0"_s;
        // October 2000 and March 2001 share the year that ends in 2001: two return visits, 3
        // hours, and bars in March and October.
        QTest::newRow("March: October before is in the same year")
            << "2000,10,1,2,0,0,0,0,1,20001001\r\n2001,3,1,1,0,0,0,0,1,20010301\r\n"_ba << 2001 << 3
            << u"1:00"_s << u"3:00"_s << u"0 0 0 2"_s << u"0 0 1 0 0 0 0 0 0 2 0 0"_s;
        // November's bar is 1:50 + 0:20 = 2:10, cut to 2, and December's 0:50 gives 0, while the
        // year adds all 180 minutes into 3:00.
        QTest::newRow("each bar carries its own month's minutes, the year all minutes")
            << "2000,11,1,1,50,0,0,0,0,20001101\r\n2000,11,2,0,20,0,0,0,0,20001102\r\n"
               "2000,12,1,0,50,0,0,0,0,20001201\r\n"_ba
            << 2000 << 10 << u"0:00"_s << u"3:00"_s << u"0 0 0 0"_s << u"0 0 0 0 0 0 0 0 0 0 2 0"_s;
        // Only the last line is a day; its "x" hours and empty brochures count as 0, which leaves
        // 0:30, under an hour, so every bar is 0.
        QTest::newRow("fields without a number add 0; empty and foreign lines nothing")
            << "\r\n[memo]\r\nnot a day\r\n2000,10,5,x,30,,0,0,0,20001005\r\n"_ba << 2000 << 10
            << u"0:30"_s << u"0:30"_s << u"0 0 0 0"_s << u"0 0 0 0 0 0 0 0 0 0 0 0"_s;
        // The later line replaces the earlier one whole, so the earlier line's 4 books vanish
        // along with its hour.
        QTest::newRow("two lines of one day: the later is the day's")
            << "2000,10,5,1,0,4,0,0,0,20001005\r\n2000,10,5,2,0,0,0,0,0,20001005\r\n"_ba << 2000 << 10
            << u"2:00"_s << u"2:00"_s << u"0 0 0 0"_s << u"0 0 0 0 0 0 0 0 0 2 0 0"_s;
        QTest::newRow("two lines of a day in another month of the year")
            << "2000,12,5,50,0,5,0,0,0,20001205\r\n2000,12,5,3,30,1,0,0,0,20001205\r\n"_ba << 2000 << 10
            << u"0:00"_s << u"3:30"_s << u"1 0 0 0"_s << u"0 0 0 0 0 0 0 0 0 0 0 3"_s;
        // The key places the first line in November 2000 (4 hours) and the second in October 1999,
        // outside the year; month 99999 and "abcd" do not stop October's 1 + 1 hours.
        QTest::newRow("the key places a line, whatever fields 1-2 say")
            << "1999,1,5,4,0,0,0,0,0,20001105\r\n2000,10,5,2,0,0,0,0,0,19991005\r\n"
               "2000,99999,5,1,0,0,0,0,0,20001005\r\nabcd,10,6,1,0,0,0,0,0,20001006\r\n"_ba
            << 2000 << 10 << u"2:00"_s << u"6:00"_s << u"0 0 0 0"_s << u"0 0 0 0 0 0 0 0 0 2 4 0"_s;
        // Each line but the last has an empty or seven-digit key, a date that does not exist, or a
        // space after the key; the last line, which has no line end, gives the 1:00.
        QTest::newRow("lines without a key or with no real date count nowhere")
            << "2000,10,5,1,0,0,0,0,0,\r\n2000,10,5,1,0,0,0,0,0,2000100\r\n2001,2,29,1,0,0,0,0,0,20010229\r\n"
               "2000,10,32,1,0,0,0,0,0,20001032\r\n2000,13,1,1,0,0,0,0,0,20001301\r\n"
               "2000,10,5,1,0,0,0,0,0,20001005 \r\n2000,10,1,1,0,0,0,0,0,20001001"_ba
            << 2000 << 10 << u"1:00"_s << u"1:00"_s << u"0 0 0 0"_s << u"0 0 0 0 0 0 0 0 0 1 0 0"_s;
        // The year from September 2000 to August 2001 has 365 days and no 29 February, so it has
        // 365 hours, and each bar equals its month's day count.
        QTest::newRow("four years of days with every kind of line end")
            << hourADay(QDate(1999, 1, 1), QDate(2002, 12, 31)) << 2000 << 10 << u"31:00"_s
            << u"365:00"_s << u"0 0 0 0"_s << u"31 28 31 30 31 30 31 31 30 31 30 31"_s;
        // The expected 26 hours are January's 24 plus December 1999's 2, which falls in the same
        // service year as January 2000.
        QTest::newRow("golden file, January: the December before is in the year")
            << goldenFile(u"data_file_mixed.zel"_s) << 2000 << 1 << u"24:00"_s << u"26:00"_s
            << u"0 0 0 0"_s << u"24 0 0 0 0 0 0 0 0 0 0 2"_s;
    }
    void sums()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(QString, monthText);
        QFETCH(QString, yearText);
        QFETCH(QString, yearCounts);
        QFETCH(QString, monthHours);

        const YearSummary summary = summarizeYear(file, year, month);
        QCOMPARE(summary.monthHoursText, monthText);
        QCOMPARE(summary.yearHoursText, yearText);
        QCOMPARE(yearCountsText(summary), yearCounts);
        QCOMPARE(monthHoursText(summary), monthHours);
        // Every row here must be read whole; lines that are left out have their own test below.
        QVERIFY(summary.leftOut.isEmpty());
    }

    void leftOutLines_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("number"); // of the first line left out
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tooLarge"); // else unreadable
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("monthText");
        QTest::addColumn<QString>("yearText");

        const QByteArray october = "2000,10,5,2,0,0,0,0,0,20001005\r\n";
        QTest::newRow("a count beyond 16 bits in the year")
            << october + "2000,11,1,1,0,0,0,40000,0,20001101\r\n" << 2
            << u"2000,11,1,1,0,0,0,40000,0,20001101"_s << false << 1 << u"2:00"_s << u"2:00"_s;
        // A count of 4294967301 must be refused, not wrapped to 5 by a 32-bit read.
        QTest::newRow("a count of ten digits, 2^32 + 5")
            << october + "2000,10,6,4294967301,0,0,0,0,0,20001006\r\n" << 2
            << u"2000,10,6,4294967301,0,0,0,0,0,20001006"_s << false << 1 << u"2:00"_s << u"2:00"_s;
        QTest::newRow("a month total that would overflow")
            << "2000,10,1,30000,0,0,0,0,0,20001001\n2000,10,2,3000,0,0,0,0,0,20001002\n"_ba << 2
            << u"2000,10,2,3000,0,0,0,0,0,20001002"_s << true << 1 << u"30000:00"_s << u"30000:00"_s;
        QTest::newRow("days in order: the later day overflows, whatever the file's order")
            << "2000,10,2,3000,0,0,0,0,0,20001002\n2000,10,1,30000,0,0,0,0,0,20001001\n"_ba << 1
            << u"2000,10,2,3000,0,0,0,0,0,20001002"_s << true << 1 << u"30000:00"_s << u"30000:00"_s;
        QTest::newRow("the year's limit costs another month a line, never the reference month")
            << "2000,9,1,20000,0,0,0,0,0,20000901\n2000,10,1,20000,0,0,0,0,0,20001001\n"_ba << 1
            << u"2000,9,1,20000,0,0,0,0,0,20000901"_s << true << 1 << u"20000:00"_s << u"20000:00"_s;
        // "x" ends at a lone CR and an empty line follows at CR LF, which makes the November line
        // number 3; it is named even though the October 6 line of the reference month is summed
        // first.
        QTest::newRow("the first in the file is named, not the first summed")
            << "x\r\r\n2000,11,9,1,0,40000,0,0,0,20001109\r" + october
                   + "2000,10,6,1,0,40000,0,0,0,20001006\r\n"
            << 3 << u"2000,11,9,1,0,40000,0,0,0,20001109"_s << false << 2 << u"2:00"_s << u"2:00"_s;
        // The first 15 characters plus the CR fill the first 16 bytes and the LF starts the next
        // block; counted as one end, this makes the 99999 line number 2, while the short first
        // line has no key and counts nowhere.
        QTest::newRow("a CR LF across two blocks of sixteen bytes is one line end")
            << "2000,10,5,2,0,0\r\n2000,10,6,1,0,0,0,0,99999,20001006\r\n"_ba << 2
            << u"2000,10,6,1,0,0,0,0,99999,20001006"_s << false << 1 << u"0:00"_s << u"0:00"_s;
        // The line starts with bytes in code page 932 and must come back as the same Japanese
        // text.
        QTest::newRow("decoded for the user")
            << october + *Cp932::encode(u"二時間"_s) + ",10,6,1,0,0,0,0,40000,20001006\r\n" << 2
            << u"二時間,10,6,1,0,0,0,0,40000,20001006"_s << false << 1 << u"2:00"_s << u"2:00"_s;
    }
    void leftOutLines()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, number);
        QFETCH(QString, text);
        QFETCH(bool, tooLarge);
        QFETCH(int, count);
        QFETCH(QString, monthText);
        QFETCH(QString, yearText);

        const YearSummary summary = summarizeYear(file, 2000, 10);
        QVERIFY(!summary.leftOut.named.isEmpty());
        QCOMPARE(summary.leftOut.named.first().number, number);
        QCOMPARE(summary.leftOut.named.first().text, text);
        QCOMPARE(summary.leftOut.named.first().why, tooLarge ? BadLine::Why::TotalTooLarge : BadLine::Why::Unreadable);
        QCOMPARE(summary.leftOut.count, count);
        QCOMPARE(summary.monthHoursText, monthText);
        QCOMPARE(summary.yearHoursText, yearText);
    }

    // The graph leaves out the lines that come later in the file, whichever month it
    // was opened from; the year summary puts its own month first.
    void theGraphsYearIsTheSameFromEveryMonth()
    {
        const QByteArray file = "2000,12,1,20000,0,0,0,0,0,20001201\r\n2000,10,1,20000,0,0,0,0,0,20001001\r\n";
        for (int month : {10, 12, 3}) {
            const YearSummary graph = summarizeYear(file, month == 3 ? 2001 : 2000, month, nullptr, SumOrder::FileOrder);
            QCOMPARE(graph.yearHoursText, u"20000:00"_s);
            QCOMPARE(graph.monthHours[11], 20000);
            QCOMPARE(graph.monthHours[9], 0);
            QCOMPARE(graph.leftOut.count, 1);
            QCOMPARE(graph.leftOut.named.first().number, 2);
        }
        // In the default order, October, the reference month, goes first, so its bar keeps the
        // 20000 instead.
        QCOMPARE(summarizeYear(file, 2000, 10).monthHours[9], 20000);
    }

    // Only the year's day lines are read past their key; other lines are no one's.
    void linesThatAreNotBad_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("a key of month 13") << "2000,13,1,1,0,0,0,0,0,20001301"_ba;
        QTest::newRow("a key of month 0") << "2000,0,1,1,0,0,0,0,0,20000001"_ba;
        QTest::newRow("a key of month 14 with a huge count") << "2000,14,1,1,0,99999,0,0,0,20001401"_ba;
        QTest::newRow("a negative month and no key") << "2000,-1,1,1,0,0,0,0,0,"_ba;
        QTest::newRow("a huge count in another year") << "1990,10,1,99999,0,0,0,0,0,19901001"_ba;
        // The later 2000,10,5 line that the test appends replaces this one, so its 99999 is never
        // counted as bad.
        QTest::newRow("a huge count on the earlier line of a doubled day")
            << "2000,10,5,99999,0,0,0,0,0,20001005"_ba;
        QTest::newRow("no comma at all") << "memo"_ba;
    }
    void linesThatAreNotBad()
    {
        QFETCH(QByteArray, line);
        // Each line is followed by a good 5 October line, which must give 2:00 with nothing left
        // out.
        const YearSummary summary = summarizeYear(line + "\r\n2000,10,5,2,0,0,0,0,0,20001005", 2000, 10);
        QVERIFY(summary.leftOut.isEmpty());
        QCOMPARE(summary.yearHoursText, u"2:00"_s);
    }
};

QTEST_GUILESS_MAIN(YearSummaryTest)
#include "tst_yearsummary.moc"
