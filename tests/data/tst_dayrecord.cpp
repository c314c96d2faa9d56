/*
 * Checks DayRecord's text form of a day in both directions. build joins the date, six count texts
 * and a yyyyMMdd key with commas, and the date helpers must match QDate's own formatting, even for
 * odd years. read splits a stored line and reports the first bad field as a 1-based number, with
 * field 0 when the line is good. It also keeps each count's text as written, beside its number.
 * isEmptyDay judges the six texts as text, not as numbers.
 */
#include "data/DayRecord.h"

#include <QTest>

using namespace Qt::StringLiterals;
using DayRecord::ReadError;

// Q_DECLARE_METATYPE lets ReadError serve as a QTest data column and be fetched by QFETCH.
Q_DECLARE_METATYPE(DayRecord::ReadError)

class DayRecordTest : public QObject
{
    Q_OBJECT

private slots:
    void buildsTheStoredLine()
    {
        const DayRecord::LineCountTexts counts{u"2"_s, u"30"_s, u"1"_s, u"0"_s, u"4"_s, u"1"_s};
        // The year is padded to four digits and the month and day are not, so 2009-03-01 is
        // "2009,3,1" but its key is "20090301".
        QCOMPARE(DayRecord::build(QDate(2000, 11, 6), counts), u"2000,11,6,2,30,1,0,4,1,20001106"_s);
        QCOMPARE(DayRecord::build(QDate(2009, 3, 1), counts), u"2009,3,1,2,30,1,0,4,1,20090301"_s);
        // Year 812 is written "0812" in both the first field and the key.
        QCOMPARE(DayRecord::build(QDate(812, 1, 31), counts), u"0812,1,31,2,30,1,0,4,1,08120131"_s);
        QCOMPARE(DayRecord::dayKey(QDate(2000, 11, 6)), u"20001106"_s);
    }

    // The rows span one-digit through five-digit years, a negative year and an invalid date, so
    // the helpers are held to QDate::toString with the same pattern in every case.
    void dateTextsAreTheDatesDigits_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::newRow("padded") << QDate(2000, 3, 6);
        QTest::newRow("two-digit month and day") << QDate(2024, 12, 31);
        QTest::newRow("first year") << QDate(1, 1, 1);
        QTest::newRow("three-digit year") << QDate(999, 10, 9);
        QTest::newRow("last four-digit year") << QDate(9999, 12, 31);
        QTest::newRow("five-digit year") << QDate(10000, 1, 2);
        QTest::newRow("before the first year") << QDate(-5, 6, 7);
        QTest::newRow("no date") << QDate();
    }
    void dateTextsAreTheDatesDigits()
    {
        QFETCH(QDate, date);
        QCOMPARE(DayRecord::dayKey(date), date.toString(u"yyyyMMdd"));
        QCOMPARE(DayRecord::dateLabel(date), date.toString(u"yyyy/MM/dd"));
        QCOMPARE(DayRecord::dateDigits(date, u'-'), date.toString(u"yyyy-MM-dd"));
    }

    void emptyDayIsComparedAsText()
    {
        QVERIFY(DayRecord::isEmptyDay({u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s}));
        QVERIFY(!DayRecord::isEmptyDay({u"0"_s, u"45"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s}));
        // "00" reads as 0 but is not the text "0", so the day is not empty; a null text is not
        // empty either.
        QVERIFY(!DayRecord::isEmptyDay({u"00"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s}));
        QVERIFY(!DayRecord::isEmptyDay({QString(), u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s}));
    }

    void read_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<ReadError>("error");
        QTest::addColumn<int>("field");
        // The counts column is left empty on error rows, because read() returns before comparing
        // them.
        QTest::addColumn<QString>("counts"); // the six numbers in line order

        QTest::newRow("stored line") << u"2000,11,6,2,30,1,0,4,1,20001106"_s << ReadError::None << 0
                                     << u"2 30 1 0 4 1"_s;
        QTest::newRow("zero record") << u"2000,03,06,0,0,0,0,0,0,"_s << ReadError::None << 0
                                     << u"0 0 0 0 0 0"_s;
        QTest::newRow("single-digit month and day padded")
            << u"2000,3,6,0,45,0,0,0,0,20000306"_s << ReadError::None << 0 << u"0 45 0 0 0 0"_s;
        QTest::newRow("upper limits") << u"2000,1,1,23,59,29,29,29,29,20000101"_s << ReadError::None
                                      << 0 << u"23 59 29 29 29 29"_s;
        // "x" is no number and reads as 0 without an error, as "count text not a number reads 0"
        // expects.
        QTest::newRow("count text not a number reads 0")
            << u"2000,1,1,x,5,0,0,0,0,20000101"_s << ReadError::None << 0 << u"0 5 0 0 0 0"_s;
        // 2.5 lands on 2, the even neighbour, not 3.
        QTest::newRow("half rounds to even") << u"2000,1,1,2.5,0,0,0,0,0,20000101"_s
                                             << ReadError::None << 0 << u"2 0 0 0 0 0"_s;
        // Fields count from 1: year 1, month 2, day 3, then hours 4, minutes 5, books 6, up to the
        // ninth field and the key at 10.
        QTest::newRow("hours 24") << u"2000,1,1,24,0,0,0,0,0,20000101"_s << ReadError::OutOfRange
                                  << 4 << QString();
        QTest::newRow("minutes 60") << u"2000,1,1,0,60,0,0,0,0,20000101"_s
                                    << ReadError::OutOfRange << 5 << QString();
        QTest::newRow("books 30") << u"2000,1,1,0,0,30,0,0,0,20000101"_s << ReadError::OutOfRange
                                  << 6 << QString();
        QTest::newRow("books -1") << u"2000,1,1,0,0,-1,0,0,0,20000101"_s << ReadError::OutOfRange
                                  << 6 << QString();
        // 40000 is past qint16's 32767, so the error is NotInt16 rather than OutOfRange.
        QTest::newRow("visits beyond 16 bits") << u"2000,1,1,0,0,0,0,0,40000,20000101"_s
                                               << ReadError::NotInt16 << 9 << QString();
        // An empty line has no comma after field 1.
        QTest::newRow("empty line") << QString() << ReadError::MissingComma << 1 << QString();
        QTest::newRow("no comma after field 9") << u"2000,1,1,0,0,0,0,0,0"_s
                                                << ReadError::MissingComma << 9 << QString();
        // An empty field swallows the next comma, so the line runs out of commas.
        QTest::newRow("empty field spoils the rest") << u"2000,1,,0,0,0,0,0,0,20000101"_s
                                                     << ReadError::MissingComma << 9 << QString();
        // The year field may be empty and still read without error; the first count, 1, is the
        // hours.
        QTest::newRow("empty year is allowed") << u",1,1,1,0,0,0,0,0,"_s << ReadError::None << 0
                                               << u"1 0 0 0 0 0"_s;
        QTest::newRow("garbage") << u"hello world"_s << ReadError::MissingComma << 1 << QString();
    }
    void read()
    {
        QFETCH(QString, line);
        QFETCH(ReadError, error);
        QFETCH(int, field);
        QFETCH(QString, counts);

        const DayRecord::ReadResult result = DayRecord::read(line);
        QCOMPARE(result.error, error);
        QCOMPARE(result.field, field);
        // A line with an error carries no counts worth comparing, so the check stops here.
        if (!result.ok())
            return;
        QStringList numbers;
        for (qint16 count : result.fields.counts)
            numbers.append(QString::number(count));
        QCOMPARE(numbers.join(u' '), counts);
    }

    void countTextsAreKeptAsWritten()
    {
        // Count texts are kept verbatim even when they read differently: "x" reads as 0 and "05"
        // as 5.
        const auto result = DayRecord::read(u"2000,1,1,x,05,0,0,0,0,20000101");
        QVERIFY(result.ok());
        QCOMPARE(result.fields.countTexts[0], u"x"_s);
        QCOMPARE(result.fields.countTexts[1], u"05"_s);
    }
};

QTEST_GUILESS_MAIN(DayRecordTest)
#include "tst_dayrecord.moc"
