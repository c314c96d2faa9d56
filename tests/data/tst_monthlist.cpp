/*
 * Tests how MonthList reads a data file's bytes for one year and month. It checks which line
 * stands for each day, how the counts add up into the totals row, which lines are left out and
 * why, and the month's length and captions. Each data-driven case passes the raw file to
 * fromDataFile and checks one accessor on the result. A line belongs to a day by the eight-digit
 * key that ends it, not by its first three fields. The later of two lines with the same key is the
 * one used, and days are added in calendar order.
 */
#include "TestEnvironment.h"

#include "data/MonthList.h"
#include "platform/core/Cp932.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The totals row as "hours minutes books brochures magazines visits".
QString totalsRowText(const MonthList &list)
{
    QStringList numbers;
    // The values are joined with one space each, so a month with no records reads "0 0 0 0 0 0" in
    // the cases below.
    for (int value : list.totalsRow())
        numbers << QString::number(value);
    return numbers.join(u' ');
}

// The days of September 2000 at one hour each, among lines whose keys differ from
// theirs in one place only.
QByteArray septemberAmongLookalikes()
{
    QByteArray file;
    for (int day = 1; day <= 30; ++day) {
        // Only the key is zero padded, as in 20000905, while field 3 keeps the plain day number.
        const QByteArray twoDigitDay = QByteArray::number(day).rightJustified(2, '0');
        // Of the four lines per day, only the third has both a September 2000 key and one hour.
        // That gives 30 days at 1 hour, so 30 hours in all. The other lines carry 5, 6 or 7 hours,
        // so any of them counted would change the total. Their ends rotate through CR LF, LF and a
        // lone CR.
        file += "2000,8," + QByteArray::number(day) + ",5,0,0,0,0,0,200008" + twoDigitDay + "\r\n";
        file += "1900,9," + QByteArray::number(day) + ",6,0,0,0,0,0,190009" + twoDigitDay + "\n";
        file += "2000,9," + QByteArray::number(day) + ",1,0,0,0,0,0,200009" + twoDigitDay + "\r\n";
        file += "2010,9," + QByteArray::number(day) + ",7,0,0,0,0,0,201009" + twoDigitDay + "\r";
    }
    return file;
}

} // namespace

class MonthListTest : public QObject
{
    Q_OBJECT

private slots:
    void dayLines_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("day");
        QTest::addColumn<QByteArray>("line");

        const QByteArray fifth = "2000,9,5,1,0,0,0,0,0,20000905";
        // The built line pads the month to two digits, has zero counts and has nothing after the
        // last comma.
        QTest::newRow("a day without a line gets the zero line")
            << QByteArray() << 5 << "2000,09,5,0,0,0,0,0,0,"_ba;
        QTest::newRow("the later of two lines of one day")
            << fifth + "\r\n2000,9,5,2,0,0,0,0,0,20000905\r\n" << 5 << "2000,9,5,2,0,0,0,0,0,20000905"_ba;
        // Fields 1 to 3 claim 1999-01-01, but key 20000901 places the line on the 1st of September
        // 2000.
        QTest::newRow("found by the key, whatever fields 1-3 say")
            << "1999,1,1,3,0,0,0,0,0,20000901\r\n"_ba << 1 << "1999,1,1,3,0,0,0,0,0,20000901"_ba;
        // With a space before the CR LF, the last eight characters are not all digits, so day 5
        // gets the zero line.
        QTest::newRow("a key that does not end the line is no key")
            << fifth + " \r\n" << 5 << "2000,09,5,0,0,0,0,0,0,"_ba;
        // The key 20001005 lies outside the listed month, so September's 5th stays empty.
        QTest::newRow("another month's day") << "2000,10,5,1,0,0,0,0,0,20001005\r\n"_ba << 5
                                             << "2000,09,5,0,0,0,0,0,0,"_ba;
        // "x" ends with LF and day 6 with a lone CR. The fifth is the last line and has no line
        // end, yet it is still read.
        QTest::newRow("LF, lone CR, and no end after the last line")
            << "x\n2000,9,6,1,0,0,0,0,0,20000906\r" + fifth << 5 << fifth;
        // The lone CR after "x" ends that line, so day 6's line starts with its year and is found.
        QTest::newRow("the day after a lone CR")
            << "x\r2000,9,6,1,0,0,0,0,0,20000906\r" + fifth << 6 << "2000,9,6,1,0,0,0,0,0,20000906"_ba;
    }
    void dayLines()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, day);
        QFETCH(QByteArray, line);

        // Every case lists September 2000.
        const auto list = MonthList::fromDataFile(file, 2000, 9);
        QVERIFY(list);
        QCOMPARE(list->dayLine(day), line);
    }

    void totals_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QDate>("month");
        QTest::addColumn<QString>("totalsRow");

        QTest::newRow("no records") << QByteArray() << QDate(2000, 9, 1) << u"0 0 0 0 0 0"_s;
        // Hours 1+2=3 and minutes 45+30=75, which carry to 4 hours 15. Books 1, brochures 1,
        // magazines 2, visits 3.
        QTest::newRow("45 and 30 minutes carry into hours")
            << "2000,9,1,1,45,1,0,2,0,20000901\r\n2000,9,2,2,30,0,1,0,3,20000902\r\n"_ba << QDate(2000, 9, 1)
            << u"4 15 1 1 2 3"_s;
        QTest::newRow("the later line of a doubled day counts, the earlier not")
            << "2000,9,1,5,0,0,0,0,0,20000901\r\n2000,9,1,1,0,0,0,0,0,20000901\r\n"_ba << QDate(2000, 9, 1)
            << u"1 0 0 0 0 0"_s;
        // "x" in hours and the empty books field add 0. The minutes field 1.6 adds its nearest
        // whole number, 2.
        QTest::newRow("a field without a number adds 0, a fraction its nearest")
            << "2000,9,1,x,1.6,,0,0,0,20000901\r\n"_ba << QDate(2000, 9, 1) << u"0 2 0 0 0 0"_s;
        // 20010229 is no real date, so the 5 hours count nowhere.
        QTest::newRow("the 29th of a 28-day February is not listed")
            << "2001,2,29,5,0,0,0,0,0,20010229\r\n"_ba << QDate(2001, 2, 1) << u"0 0 0 0 0 0"_s;
        QTest::newRow("the 29th of a leap February is")
            << "2000,2,29,5,0,0,0,0,0,20000229\r\n"_ba << QDate(2000, 2, 1) << u"5 0 0 0 0 0"_s;
        QTest::newRow("a month among lines of other months and years")
            << septemberAmongLookalikes() << QDate(2000, 9, 1) << u"30 0 0 0 0 0"_s;
        QTest::newRow("golden file: doubled date, foreign lines, mixed ends")
            << goldenFile(u"data_file_mixed.zel"_s) << QDate(2000, 11, 1) << u"4 0 0 0 0 0"_s;
        // The earlier line holds 40000 books, yet the later line replaces it, and totals() also
        // finds nothing left out.
        QTest::newRow("the earlier line of a doubled day is passed over, unreadable or not")
            << "2000,9,1,1,0,40000,0,0,0,20000901\r\n2000,9,1,1,0,0,0,0,0,20000901\r\n"_ba << QDate(2000, 9, 1)
            << u"1 0 0 0 0 0"_s;
        // The field 99999 does not make the line unreadable, and key 20000901 places its 2 hours
        // on the 1st.
        QTest::newRow("a month field beyond 16 bits counts where its key says")
            << "2000,99999,1,2,0,0,0,0,0,20000901\r\n"_ba << QDate(2000, 9, 1) << u"2 0 0 0 0 0"_s;
        QTest::newRow("the 31st of September is no day")
            << "2000,9,31,5,0,0,0,0,0,20000931\r\n"_ba << QDate(2000, 9, 1) << u"0 0 0 0 0 0"_s;
    }
    void totals()
    {
        QFETCH(QByteArray, file);
        QFETCH(QDate, month);
        QFETCH(QString, totalsRow);

        const auto list = MonthList::fromDataFile(file, month.year(), month.month());
        QVERIFY(list);
        QCOMPARE(totalsRowText(*list), totalsRow);
        // Every case here expects no line left out, including the doubled day whose earlier line
        // holds 40000.
        QVERIFY(list->leftOut().isEmpty());
    }

    // Shown as the file holds them, decoded; counted by their numbers.
    void countTextsAreDecodedAsWritten()
    {
        // The minutes field is full-width "３０" encoded as Cp932, so the list must decode it to
        // show it.
        const QByteArray file = "2000,9,5,02," + *Cp932::encode(u"３０"_s) + ",1,0,0,0,20000905\r\n";
        const auto list = MonthList::fromDataFile(file, 2000, 9);
        QVERIFY(list);
        const DayRecord::LineCountTexts texts = list->countTexts(5);
        QCOMPARE(texts[0], u"02"_s);
        QCOMPARE(texts[1], u"３０"_s);
        QCOMPARE(texts[2], u"1"_s);
        // "02" counts as 2 and the full-width minutes add 0, while books add 1.
        QCOMPARE(totalsRowText(*list), u"2 0 1 0 0 0"_s);
        // Day 6 has no line, so each of its count texts is "0".
        QCOMPARE(list->countTexts(6)[5], u"0"_s);
    }

    void monthLength_data()
    {
        QTest::addColumn<QDate>("month");
        QTest::addColumn<int>("length");

        QTest::newRow("September") << QDate(2000, 9, 1) << 30;
        QTest::newRow("December") << QDate(2000, 12, 1) << 31;
        QTest::newRow("February 2000, leap by 400") << QDate(2000, 2, 1) << 29;
        QTest::newRow("February 2001") << QDate(2001, 2, 1) << 28;
        QTest::newRow("February 1900, not leap by 100") << QDate(1900, 2, 1) << 28;
        QTest::newRow("February 2004") << QDate(2004, 2, 1) << 29;
    }
    void monthLength()
    {
        QFETCH(QDate, month);
        QFETCH(int, length);

        // An empty file is enough, since the length depends only on the year and month.
        const auto list = MonthList::fromDataFile(QByteArray(), month.year(), month.month());
        QVERIFY(list);
        QCOMPARE(list->listedMonthLength(), length);
    }

    void captions_data()
    {
        QTest::addColumn<QDate>("month");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("next");

        // The title pads the month to two digits and the neighbours do not. January and December
        // show the previous and next captions crossing into another year.
        QTest::newRow("September") << QDate(2000, 9, 1) << u"2000年09月"_s << u"2000年8月"_s << u"2000年10月"_s;
        QTest::newRow("January") << QDate(2000, 1, 1) << u"2000年01月"_s << u"1999年12月"_s << u"2000年2月"_s;
        QTest::newRow("December") << QDate(2000, 12, 1) << u"2000年12月"_s << u"2000年11月"_s << u"2001年1月"_s;
    }
    void captions()
    {
        QFETCH(QDate, month);
        QFETCH(QString, title);
        QFETCH(QString, previous);
        QFETCH(QString, next);

        const auto list = MonthList::fromDataFile(QByteArray(), month.year(), month.month());
        QVERIFY(list);
        QCOMPARE(list->titleCaption(), title);
        QCOMPARE(list->previousCaption(), previous);
        QCOMPARE(list->nextCaption(), next);
    }

    void leftOutLines_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("number"); // of the first line left out
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tooLarge"); // else unreadable
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("leftOutDays");
        QTest::addColumn<QString>("totalsRow");

        QTest::newRow("a count beyond 16 bits")
            << "x\r\n2000,9,2,1,0,0,0,0,0,20000902\r\n2000,9,3,1,0,40000,0,0,0,20000903\r\n"_ba << 3
            << u"2000,9,3,1,0,40000,0,0,0,20000903"_s << false << 1 << QList<int>{3} << u"1 0 0 0 0 0"_s;
        QTest::newRow("a total that would overflow")
            << "2000,9,1,20000,0,0,0,0,0,20000901\n2000,9,2,20000,0,0,0,0,0,20000902\n"_ba << 2
            << u"2000,9,2,20000,0,0,0,0,0,20000902"_s << true << 1 << QList<int>{2} << u"20000 0 0 0 0 0"_s;
        QTest::newRow("numbered across a lone CR and an empty line")
            << "x\r\r\n2000,9,1,1,99999,0,0,0,0,20000901"_ba << 3
            << u"2000,9,1,1,99999,0,0,0,0,20000901"_s << false << 1 << QList<int>{1} << u"0 0 0 0 0 0"_s;
        QTest::newRow("days are added in order: the later day overflows, whatever the file's order")
            << "2000,9,2,3000,0,0,0,0,0,20000902\n2000,9,1,30000,0,0,0,0,0,20000901\n"_ba << 1
            << u"2000,9,2,3000,0,0,0,0,0,20000902"_s << true << 1 << QList<int>{2} << u"30000 0 0 0 0 0"_s;
        QTest::newRow("every line left out is counted, the first in the file named")
            << "2000,9,5,1,0,0,0,0,40000,20000905\n2000,9,1,30000,0,0,0,0,0,20000901\n"
               "2000,9,2,3000,0,0,0,0,0,20000902\n2000,9,3,0,0,0,0,0,0,20000903\n"
               "2000,9,4,2767,0,0,0,0,0,20000904\n2000,9,6,1,0,0,0,0,0,20000906\n"_ba
            << 1 << u"2000,9,5,1,0,0,0,0,40000,20000905"_s << false << 3 << QList<int>{2, 5, 6}
            << u"32767 0 0 0 0 0"_s;
        // -30000 and -3000 make -33000, below -32768, so the limit holds for negatives too.
        QTest::newRow("a negative total past the limit")
            << "2000,9,1,0,0,-30000,0,0,0,20000901\n2000,9,2,0,0,-3000,0,0,0,20000902\n"_ba << 2
            << u"2000,9,2,0,0,-3000,0,0,0,20000902"_s << true << 1 << QList<int>{2} << u"0 0 -30000 0 0 0"_s;
    }
    void leftOutLines()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, number);
        QFETCH(QString, text);
        QFETCH(bool, tooLarge);
        QFETCH(int, count);
        QFETCH(QList<int>, leftOutDays);
        QFETCH(QString, totalsRow);

        const auto list = MonthList::fromDataFile(file, 2000, 9);
        QVERIFY(list);
        const LeftOutLines &leftOut = list->leftOut();
        QCOMPARE(leftOut.named.size(), count);
        // The first named line is the one with the lowest number, and the loop below checks that
        // the rest follow in ascending order.
        QCOMPARE(leftOut.named.first().number, number);
        QCOMPARE(leftOut.named.first().text, text);
        QCOMPARE(leftOut.named.first().why, tooLarge ? BadLine::Why::TotalTooLarge : BadLine::Why::Unreadable);
        for (qsizetype i = 1; i < leftOut.named.size(); ++i)
            QVERIFY(leftOut.named[i - 1].number < leftOut.named[i].number);
        QCOMPARE(leftOut.count, count);
        QCOMPARE(totalsRowText(*list), totalsRow);
        QList<int> daysLeftOut;
        // Days 1 to the month's length are asked in turn, so the list comes out in day order.
        for (int day = 1; day <= list->listedMonthLength(); ++day) {
            if (list->isLeftOut(day))
                daysLeftOut << day;
        }
        QCOMPARE(daysLeftOut, leftOutDays);
    }

    void tenLinesAreNamedAndTheRestCounted()
    {
        // Written last day first: the lines are named in the file's order.
        QByteArray file;
        for (int day = 12; day >= 1; --day)
            file += QStringLiteral("2000,9,%1,1,0,0,0,0,99999,200009%2\r\n").arg(day).arg(day, 2, 10, QChar(u'0')).toLatin1();
        const auto list = MonthList::fromDataFile(file, 2000, 9);
        QVERIFY(list);
        const LeftOutLines &leftOut = list->leftOut();
        // All twelve lines are counted, but only MostNamed of them are named.
        QCOMPARE(leftOut.count, 12);
        QCOMPARE(leftOut.named.size(), LeftOutLines::MostNamed);
        for (int i = 0; i < LeftOutLines::MostNamed; ++i)
            QCOMPARE(leftOut.named[i].number, i + 1);
        QCOMPARE(leftOut.named.last().text, u"2000,9,3,1,0,0,0,0,99999,20000903"_s);
    }

    void malformedMonthIsRefused_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::newRow("month 13") << 2000 << 13;
        QTest::newRow("month 0") << 2000 << 0;
        QTest::newRow("year of five digits") << 10000 << 9;
        QTest::newRow("year before 0") << -1 << 9;
    }
    void malformedMonthIsRefused()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        // The file is readable, so any refusal comes from the year or month alone.
        QVERIFY(!MonthList::fromDataFile("2000,9,1,1,0,0,0,0,0,20000901\r\n", year, month));
    }
};

QTEST_GUILESS_MAIN(MonthListTest)
#include "tst_monthlist.moc"
