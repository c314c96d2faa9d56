#include "data/DayModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class DayModelTest : public QObject
{
    Q_OBJECT

private slots:
    void theFilesTextStaysUntilTheCountChanges()
    {
        DayModel day;
        QSignalSpy dates(&day, &DayModel::dateChanged);
        QSignalSpy counts(&day, &DayModel::countChanged);
        // Hours written "03" in the file: shown and stored so until changed.
        day.showDay(QDate(2000, 11, 6), {u"03"_s, u"0"_s, u"1"_s, u"0"_s, u"0"_s, u"0"_s}, {3, 0, 1, 0, 0, 0});
        QCOMPARE(dates.count(), 1);
        QCOMPARE(counts.count(), 2); // hours and books; the rest were already 0
        QCOMPARE(day.countText(Counter::Hours), u"03"_s);
        QCOMPARE(day.count(Counter::Hours), 3);
        QVERIFY(!day.isUnsaved());
        QCOMPARE(day.lineCountTexts(), (DayRecord::LineCountTexts{u"03"_s, u"0"_s, u"1"_s, u"0"_s, u"0"_s, u"0"_s}));

        // A choice of the same number changes the text stored, and reads as the number.
        day.setCount(Counter::Hours, 3);
        QVERIFY(day.isUnsaved());
        QCOMPARE(day.countText(Counter::Hours), u"3"_s);
        QCOMPARE(counts.count(), 3);

        // The same day shown again: nothing of it is unsaved, and the date did not move.
        day.showDay(QDate(2000, 11, 6), {u"3"_s, u"0"_s, u"1"_s, u"0"_s, u"0"_s, u"0"_s}, {3, 0, 1, 0, 0, 0});
        QVERIFY(!day.isUnsaved());
        QCOMPARE(dates.count(), 1);
        // Now a choice of the count it reads is no change: the file is not written for it.
        day.setCount(Counter::Hours, 3);
        QVERIFY(!day.isUnsaved());
        QCOMPARE(counts.count(), 3);

        day.setCount(Counter::Books, 2);
        day.showZeros();
        QVERIFY(!day.isUnsaved());
        QCOMPARE(day.lineCountTexts(), (DayRecord::LineCountTexts{u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s}));
    }

    // Whether the day waits to be saved is said as it changes, once a change.
    void theUnsavedStateSaysWhenItChanges()
    {
        DayModel day;
        QSignalSpy unsaved(&day, &DayModel::unsavedChanged);
        day.showDay(QDate(2000, 11, 6), {u"2"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s}, {2, 0, 0, 0, 0, 0});
        QCOMPARE(unsaved.count(), 0);
        day.setCount(Counter::Books, 1);
        day.setCount(Counter::Books, 2);
        day.markSaved();
        day.markChanged(); // an arrow at a count's end
        day.showZeros();
        QCOMPARE(unsaved.count(), 4);
        QList<bool> said;
        for (const QList<QVariant> &signal : unsaved)
            said << signal.at(0).toBool();
        QCOMPARE(said, QList<bool>({true, false, true, false}));
    }

    void aMonthsTotalsAreAModeOfTheirOwn()
    {
        DayModel day;
        day.showDay(QDate(2000, 11, 6), {u"2"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s}, {2, 0, 0, 0, 0, 0});
        QSignalSpy modes(&day, &DayModel::modeChanged);
        DayModel::CountTexts totals;
        totals.fill(u"109"_s);
        totals[Counter::Hours] = u"13:05"_s;
        totals[Counter::Minutes] = QString();
        day.showMonthTotals(QDate(2000, 11, 6), totals);
        QCOMPARE(day.mode(), DayModel::Mode::MonthSummary);
        QCOMPARE(modes.count(), 1);
        QCOMPARE(day.countText(Counter::Books), u"109"_s);
        QCOMPARE(day.countText(Counter::Hours), u"13:05"_s);
        QVERIFY(!day.isUnsaved());

        day.showDay(QDate(2000, 11, 7), {u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s}, {});
        QCOMPARE(day.mode(), DayModel::Mode::Entry);
        QCOMPARE(modes.count(), 2);
        QCOMPARE(day.countText(Counter::Books), u"0"_s);
    }
};

QTEST_GUILESS_MAIN(DayModelTest)
#include "tst_daymodel.moc"
