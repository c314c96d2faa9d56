/*
 * Exercises the month list and service-year graph end to end. Each test builds a RecordPageRun
 * from CSV bytes, sets its clock day and starts it, then reaches the overview by clicking a
 * navigation label on the record page. Checks read captions, rendered images sampled at twip
 * positions, the clipboard, the accessibility tree, and the scripted dialogs' recorded messages.
 * Dialog answers must be queued before the action that raises a dialog. Each data line reads year,
 * month, day, hours, minutes, books, brochures, magazines, visits and a day key, as the 09/5 cell
 * description in monthListReadsAsATable bears out.
 */
#include "record_page/RecordPageRun.h"

#include "overview/OverviewPage.h"
#include "page_parts/ViewPanel.h"
#include "platform/core/Dialogs.h"
#include "platform/ui/ImageControl.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavLabel.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PictureButton.h"
#include "platform/ui/SpinBar.h"
#include "platform/ui/Twips.h"
#include "record_page/DateRow.h"
#include "record_page/DayEntry.h"
#include "page_parts/NavigationBar.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {
// Two service years: 1999-2000 and 2000-2001.
const QByteArray TwoYears = "1999,10,3,50,0,1,0,0,0,19991003\r\n"
                            "2000,8,31,10,45,0,0,0,0,20000831\r\n"
                            "2000,9,5,2,45,1,0,3,0,20000905\r\n"
                            "2000,9,30,1,30,0,2,0,1,20000930\r\n"
                            "2000,10,1,80,0,0,0,0,0,20001001\r\n";

// Precondition: a record page is open, since the label is read from it. Returns whatever overview
// page the application holds after the click; callers check it is non-null.
OverviewPage *openOverview(RecordPageRun &run, NavEntry entry)
{
    QTest::mouseClick(run.app->recordPage()->navigationBar->navLabels[entry], Qt::LeftButton);
    return run.app->overviewPage();
}

// The widget a key goes to, which must be one the user can see.
QWidget *keyTarget()
{
    // qFatal ends the whole test run, not just one test, so a key is never sent to a hidden or
    // absent widget.
    QWidget *focused = QApplication::focusWidget();
    if (!focused || !focused->isVisible())
        qFatal("the focus rests on no visible control");
    return focused;
}

// Reads one accessible row left to right by each cell's Name. For the month list that gives day,
// books, brochures, hours, minutes, magazines and visits.
QStringList cellsOfRow(QAccessibleTableInterface *table, int row)
{
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column)
        cells << table->cellAt(row, column)->text(QAccessible::Name);
    return cells;
}
} // namespace

// Registers NavEntry with the meta-type system so it can serve as a QTest data column and be read
// back by QFETCH.
Q_DECLARE_METATYPE(NavEntry)

class OverviewPageTest : public QObject
{
    Q_OBJECT

private slots:
    void dayRowOpensThatDay()
    {
        RecordPageRun run(TwoYears);
        run.env.clock.day = QDate(2000, 9, 1);
        run.start();
        OverviewPage *overview = openOverview(run, NavEntry::Overview);
        QVERIFY(overview && overview->isVisible());
        // Opening the overview closes the record page. QTRY_ polls because that may happen after
        // the click returns.
        QTRY_VERIFY(!run.app->recordPage());
        QCOMPARE(overview->periodLabels[PeriodLabel::Title]->caption(), u"2000年09月"_s);
        // The previous-month link shows the month without zero padding, unlike the title.
        QCOMPARE(overview->periodLabels[PeriodLabel::Previous]->caption(), u"2000年8月"_s);
        // In the list decorImages[0] is hidden; graphThenThePreviousServiceYear checks that it
        // shows on the graph.
        QVERIFY(overview->decorImages[0]->isHidden());
        // A 30-day month; the totals row of a 31-day month still fits.
        QVERIFY(overview->viewPanel->twipsHeight() >= 280 + 230 * 32 + 180);

        // Day d's row starts 280 + 230·d twips down, so y = 280 + 230·30 + 100 falls inside the
        // 30th's row and the click opens 2000/09/30.
        QTest::mouseClick(overview->viewPanel, Qt::LeftButton, {}, pixelAt(500, 280 + 230 * 30 + 100));
        RecordPage *page = run.activePage();
        QVERIFY(page);
        QCOMPARE(page->dateRow->dateLabel->caption(), u"2000/09/30"_s);
        QCOMPARE(counts(page), u"0 2 1 30 0 1"_s);
    }

    void graphThenThePreviousServiceYear()
    {
        RecordPageRun run(TwoYears);
        run.env.clock.day = QDate(2000, 10, 15);
        run.start();
        OverviewPage *overview = openOverview(run, NavEntry::Graph);
        QVERIFY(overview);
        // With the clock on 2000/10/15 the graph opens on 2001年度, whose months include 2000's
        // September and October (see graphReadsItsTotalsAndGoal).
        QCOMPARE(overview->periodLabels[PeriodLabel::Title]->caption(), u"2001年度"_s);
        QVERIFY(overview->decorImages[0]->isVisible());
        QTest::mouseClick(overview->periodLabels[PeriodLabel::Previous], Qt::LeftButton);
        QCOMPARE(overview->periodLabels[PeriodLabel::Title]->caption(), u"2000年度"_s);
        QCOMPARE(overview->periodLabels[PeriodLabel::Next]->caption(), u"2001年度"_s);

        // F1 goes back to the record page, on today.
        QTest::keyClick(overview, Qt::Key_F1);
        RecordPage *page = run.activePage();
        QVERIFY(page);
        QCOMPARE(page->dateRow->dateLabel->caption(), u"2000/10/15"_s);
    }

    void summaryOnTheRecordPageOnAndOff()
    {
        RecordPageRun run(TwoYears);
        run.env.clock.day = QDate(2000, 9, 12);
        RecordPage *page = run.start();
        // F3 on the date spin's focus proxy switches the record page into its summary state.
        QTest::keyClick(page->dateRow->dateSpin->focusProxy(), Qt::Key_F3);
        QVERIFY(page->inSummary());
        QVERIFY(page->dateRow->dateSpin->isHidden());
        // In summary the date label shows the month. September sums 9/5's 2:45 and 9/30's 1:30 to
        // 4:15, with books 1, brochures 2, magazines 3 and visits 1; the 8/31 line falls outside
        // the month.
        QCOMPARE(page->dateRow->dateLabel->caption(), u"2000年09月"_s);
        QCOMPARE(page->navigationBar->navLabels[NavEntry::Contents]->caption(), u"<<記録ページ"_s);
        // Books, brochures, "h:mm" with the minutes carried, no minutes, magazines, visits.
        QCOMPARE(counts(page), u"1 2 4:15  3 1"_s);
        // Entering the summary must not mark the shown day as changed.
        QVERIFY(!run.app->recordPage()->day()->isUnsaved());

        QTest::mouseClick(page->navigationBar->navLabels[NavEntry::Summary], Qt::LeftButton);
        QVERIFY(!page->inSummary());
        QCOMPARE(page->dateRow->dateLabel->caption(), u"2000/09/12"_s);
        QCOMPARE(page->navigationBar->navLabels[NavEntry::Contents]->caption(), u"<<目次"_s);
        // No line exists for 9/12, so the day reads all zeros once the summary is left.
        QCOMPARE(counts(page), u"0 0 0 0 0 0"_s);
    }

    void aLineThatCannotBeReadIsTold()
    {
        RecordPageRun run(TwoYears + "2000,9,20,1,0,40000,0,0,0,20000920\r\n");
        run.env.clock.day = QDate(2000, 9, 12);
        RecordPage *page = run.start();
        // The report dialog is answered Ok before the click that raises it.
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        QTest::mouseClick(page->navigationBar->navLabels[NavEntry::Summary], Qt::LeftButton);
        // Exactly one message is shown, for the one unreadable line.
        QCOMPARE(run.env.dialogs.messages.size(), 1);
        QCOMPARE(run.env.dialogs.messages[0].text,
                 u"6行目のデーターを読み取れません。\r\n2000,9,20,1,0,40000,0,0,0,20000920\r\n"
                 u"この行を除いて集計しています・・・"_s);
        QCOMPARE(run.env.dialogs.messages[0].title, u"ご報告"_s);
        QCOMPARE(counts(page), u"1 2 4:15  3 1"_s); // the other lines are still summed
    }

    // An editor can leave two lines of one day: the later is the day's in the list,
    // in 集計 and in the graph alike.
    void aDoubledDayCountsOnceInEveryView()
    {
        // The 9/10 line appears twice. The third line's 3:30 and one book stand in for the first's
        // 50 hours and five books, and the keyless 9/11 line adds nothing, so September totals
        // 3:30 and 1 book.
        const QByteArray file = "2000,9,10,50,0,5,0,0,0,20000910\r\n"
                                "2000,9,11,7,0,0,0,0,0,\r\n" // no key: no one's day
                                "2000,9,10,3,30,1,0,0,0,20000910\r\n";
        // The copied report gives the month, then 時間 as h:mm and the four counts, each on its own
        // line.
        const QString report = u"2000年09月\n時間 3:30\n書籍 1\n冊子 0\n雑誌 0\n再訪問 0\n"_s;
        RecordPageRun run(file);
        run.env.clock.day = QDate(2000, 9, 12);
        RecordPage *page = run.start();

        QTest::keyClick(page->dateRow->dateSpin->focusProxy(), Qt::Key_F3);
        QCOMPARE(counts(page), u"1 0 3:30  0 0"_s);
        // Clearing first makes a copy that never happened fail the comparison, instead of passing
        // on an earlier clipboard text.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(page, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), report);

        OverviewPage *overview = openOverview(run, NavEntry::Overview);
        QVERIFY(QTest::qWaitForWindowActive(overview));
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(overview, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), report);

        QTest::keyClick(keyTarget(), Qt::Key_F1); // keys go to the focused panel
        page = run.activePage();
        QVERIFY(page);
        overview = openOverview(run, NavEntry::Graph);
        QVERIFY(overview);
        // Samples the panel's drawn image, not a screen grab, at twip coordinates converted to
        // pixels.
        const QImage graph = overview->viewPanel->image();
        auto at = [&graph](double x, double y) {
            return graph.pixelColor(Twips::toPixels(x), Twips::toPixels(y));
        };
        // A point away from every bar supplies the background colour to compare against.
        const QColor background = at(3000, 1000);
        // September's bar (centre 500) reaches 3 hours, not 53; 25 hours lies between.
        const double scale = run.state().graphScale;
        // Bars rise from y = 5100 by graphScale twips per hour. Two hours up lies inside a 3-hour
        // bar, while 25 hours up would be red only if 53 hours had been counted.
        QCOMPARE(at(500, 5100 - scale * 2), QColor(Qt::red));
        QCOMPARE(at(500, 5100 - scale * 25), background);
        // The achievement bar: 3 of 840 hours is 22 twips long, 53 would be 385.
        QCOMPARE(at(210, 5900), QColor(Qt::blue));
        QCOMPARE(at(300, 5900), background);
        // Neither the doubled line nor the keyless line raises a dialog.
        QVERIFY(run.env.dialogs.messages.isEmpty());
    }

    // Lines past the 16-bit limit are each left out and told once a drawing; the list
    // shows their days in red, so that its rows add up to its totals.
    void linesPastTheLimitAreToldOnce()
    {
        const QByteArray file = "2000,9,1,20000,0,0,0,0,0,20000901\r\n"
                                "2000,9,2,20000,0,0,0,0,0,20000902\r\n"
                                "2000,9,3,20000,0,0,0,0,0,20000903\r\n";
        const QString leftOut = u"2行目を加えると合計が大きすぎます。\r\n2000,9,2,20000,0,0,0,0,0,20000902\r\n"
                                u"3行目を加えると合計が大きすぎます。\r\n2000,9,3,20000,0,0,0,0,0,20000903\r\n"_s;
        const QString summed = u"これらの行を除いて集計しています・・・"_s;
        RecordPageRun run(file);
        run.env.clock.day = QDate(2000, 9, 12);
        RecordPage *page = run.start();
        // One Ok for each drawing that reports: the summary, the list and the graph.
        run.env.dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Ok, Dialogs::Answer::Ok};
        // Each message stands over a page already shown, not over one still to come.
        QList<bool> overAShownPage;
        // Runs while each dialog is up and records whether the overview page, or failing that the
        // record page, is visible at that moment.
        run.env.dialogs.whileShown = [&](const ScriptedDialogs::Message &) {
            QWidget *asking = run.app->overviewPage() ? static_cast<QWidget *>(run.app->overviewPage())
                                                      : run.app->recordPage();
            overAShownPage << (asking && asking->isVisible());
        };
        QTest::keyClick(page->dateRow->dateSpin->focusProxy(), Qt::Key_F3);
        // Only the first line is summed, giving 20000:00.
        QCOMPARE(counts(page), u"0 0 20000:00  0 0"_s);

        OverviewPage *overview = openOverview(run, NavEntry::Overview);
        QVERIFY(QTest::qWaitForWindowActive(overview));
        const QImage list = overview->viewPanel->image();
        // Scans every pixel of the day's hours cell for pure red.
        auto redIn = [&list](int day) {
            // The hours column of the day's row.
            const QRect cell(Twips::toPixels(2570), Twips::toPixels(280 + 230 * day), Twips::toPixels(600),
                             Twips::toPixels(200));
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    if (list.pixelColor(x, y) == QColor(Qt::red))
                        return true;
            return false;
        };
        // Day 1's line was summed, so only days 2 and 3 are drawn red.
        QCOMPARE(QList<bool>({redIn(1), redIn(2), redIn(3)}), QList<bool>({false, true, true}));

        // Goes back with F1 and reopens as the graph, so the graph draws and gives its own report.
        QTest::keyClick(keyTarget(), Qt::Key_F1);
        QVERIFY(run.activePage());
        QVERIFY(openOverview(run, NavEntry::Graph));
        QStringList told;
        for (const auto &message : run.env.dialogs.messages)
            told << message.text;
        const QString red = u"赤い行は合計に含まれていません。\r\n"_s;
        // 集計, the list, the graph: one message each, the red rows named only where they are.
        QCOMPARE(told, QStringList({leftOut + summed, leftOut + red + summed, leftOut + summed}));
        QCOMPARE(overAShownPage, QList<bool>({true, true, true}));
    }

    // 集計's labels show the largest totals a month can hold whole.
    void summaryLabelsHoldTheLargestTotals_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("shown");
        // Each count sums 29 + 80 = 109, and 23:59 plus 100:00 gives 123:59.
        QTest::newRow("three digits")
            << "2000,9,1,23,59,29,29,29,29,20000901\r\n2000,9,2,100,0,80,80,80,80,20000902\r\n"_ba
            << u"109 109 123:59  109 109"_s;
        QTest::newRow("the largest")
            << "2000,9,1,32767,32767,32767,32767,32767,32767,20000901\r\n"_ba
            << u"32767 32767 33313:07  32767 32767"_s;
        QTest::newRow("the most negative")
            << "2000,9,1,-32768,-32768,-32768,-32768,-32768,-32768,20000901\r\n"_ba
            << u"-32768 -32768 -33315:52  -32768 -32768"_s;
    }
    void summaryLabelsHoldTheLargestTotals()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, shown);
        RecordPageRun run(file);
        run.env.clock.day = QDate(2000, 9, 12);
        RecordPage *page = run.start();
        // Keeps the label widths from the day state, to compare after the summary is left.
        std::array<double, CounterCount> dayWidths;
        for (Counter counter : AllCounters)
            dayWidths[std::size_t(counter)] = page->dayEntry->countLabels[counter]->twipsWidth();

        QTest::keyClick(page->dateRow->dateSpin->focusProxy(), Qt::Key_F3);
        QCOMPARE(counts(page), shown);
        for (Label *label : page->dayEntry->countLabels) {
            // The caption's pixel advance in the label's own font must fit its contents rectangle,
            // so no total is clipped.
            const int needed = label->fontMetrics().horizontalAdvance(label->caption());
            QVERIFY2(needed <= label->contentsRect().width(),
                     qPrintable(u"%1: %2 > %3"_s.arg(label->caption()).arg(needed).arg(label->contentsRect().width())));
        }

        // Back to the day, at the day's widths.
        QTest::mouseClick(page->navigationBar->navLabels[NavEntry::Summary], Qt::LeftButton);
        QVERIFY(!page->inSummary());
        // Leaving the summary must put every count label back at its day-state width.
        for (Counter counter : AllCounters)
            QCOMPARE(page->dayEntry->countLabels[counter]->twipsWidth(), dayWidths[std::size_t(counter)]);
    }

    void ctrlCCopiesTheMonthsReport()
    {
        const QString september = u"2000年09月\n時間 4:15\n書籍 1\n冊子 2\n雑誌 3\n再訪問 1\n"_s;
        RecordPageRun run(TwoYears);
        run.env.clock.day = QDate(2000, 9, 12);
        RecordPage *page = run.start();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(page, Qt::Key_C, Qt::ControlModifier); // not in the summary state: nothing
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
        // The Summary link enters the summary state here, as F3 does in the other tests.
        QTest::mouseClick(page->navigationBar->navLabels[NavEntry::Summary], Qt::LeftButton);
        QTest::keyClick(page, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), september);

        QGuiApplication::clipboard()->clear();
        OverviewPage *overview = openOverview(run, NavEntry::Overview);
        QVERIFY(QTest::qWaitForWindowActive(overview));
        QTest::keyClick(overview, Qt::Key_C, Qt::ControlModifier);
        // The list page copies the same report for the month it shows.
        QCOMPARE(QGuiApplication::clipboard()->text(), september);
    }

    void pageKeysStepAsTheLinks_data()
    {
        QTest::addColumn<NavEntry>("view");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("title");
        const auto ctrl = Qt::KeyboardModifiers(Qt::ControlModifier);
        // From 2000/10/15 the list opens on 2000年10月, so plain keys step one month and Ctrl steps
        // one year.
        QTest::newRow("list, Page Down: next month") << NavEntry::Overview << int(Qt::Key_PageDown)
                                                     << Qt::KeyboardModifiers() << u"2000年11月"_s;
        QTest::newRow("list, Page Up: previous month") << NavEntry::Overview << int(Qt::Key_PageUp)
                                                       << Qt::KeyboardModifiers() << u"2000年09月"_s;
        QTest::newRow("list, Ctrl+Page Down: a year on") << NavEntry::Overview << int(Qt::Key_PageDown) << ctrl
                                                         << u"2001年10月"_s;
        QTest::newRow("list, Ctrl+Page Up: a year back") << NavEntry::Overview << int(Qt::Key_PageUp) << ctrl
                                                         << u"1999年10月"_s;
        // The graph opens on 2001年度; in these rows Page Up and Ctrl+Page Down each move one
        // service year.
        QTest::newRow("graph, Page Up: previous year") << NavEntry::Graph << int(Qt::Key_PageUp)
                                                       << Qt::KeyboardModifiers() << u"2000年度"_s;
        QTest::newRow("graph, Ctrl+Page Down: next year") << NavEntry::Graph << int(Qt::Key_PageDown) << ctrl
                                                          << u"2002年度"_s;
    }
    void pageKeysStepAsTheLinks()
    {
        QFETCH(NavEntry, view);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, title);
        RecordPageRun run(TwoYears);
        run.env.clock.day = QDate(2000, 10, 15);
        run.start();
        OverviewPage *overview = openOverview(run, view);
        QVERIFY(QTest::qWaitForWindowActive(overview));
        // Once opened, the view panel must hold the focus so that the page keys reach it.
        QCOMPARE(keyTarget(), overview->viewPanel);
        QTest::keyClick(keyTarget(), Qt::Key(key), modifiers);
        QCOMPARE(overview->periodLabels[PeriodLabel::Title]->caption(), title);
        // Redrawn, the panel has the focus again.
        QCOMPARE(keyTarget(), overview->viewPanel);
        QVERIFY(run.env.dialogs.messages.isEmpty());
    }

    // A month key holds four digits of year: the list stops at 9999年12月 and stays
    // on screen, with the focus, where it would have gone blank.
    void noMonthPastTheLastFourDigitYear()
    {
        RecordPageRun run(TwoYears);
        run.env.clock.day = QDate(9999, 12, 1);
        run.start();
        OverviewPage *overview = openOverview(run, NavEntry::Overview);
        QVERIFY(QTest::qWaitForWindowActive(overview));
        QCOMPARE(overview->periodLabels[PeriodLabel::Title]->caption(), u"9999年12月"_s);
        // Both the key and the Next link are tried; neither may move past 9999年12月.
        QTest::keyClick(keyTarget(), Qt::Key_PageDown);
        QTest::mouseClick(overview->periodLabels[PeriodLabel::Next], Qt::LeftButton);
        QCOMPARE(overview->periodLabels[PeriodLabel::Title]->caption(), u"9999年12月"_s);
        QVERIFY(overview->viewPanel->isVisible());
        QCOMPARE(keyTarget(), overview->viewPanel);
    }

    // The list opens with the day it was opened from marked; Up and Down mark a day
    // row, within the month; Enter opens it as a click would.
    void arrowsMarkADayAndEnterOpensIt()
    {
        RecordPageRun run(TwoYears);
        run.env.clock.day = QDate(2000, 9, 12);
        run.start();
        OverviewPage *overview = openOverview(run, NavEntry::Overview);
        QVERIFY(QTest::qWaitForWindowActive(overview));
        // markedRow is zero-based, so row 11 is the 12th, the day the list was opened from.
        QCOMPARE(overview->viewPanel->markedRow() + 1, 12);
        QTest::keyClick(keyTarget(), Qt::Key_Down);
        QCOMPARE(overview->viewPanel->markedRow() + 1, 13);

        for (int i = 0; i < 40; ++i)
            QTest::keyClick(keyTarget(), Qt::Key_Down); // never onto the totals row
        // September has 30 days, so Down stops at row 29.
        QCOMPARE(overview->viewPanel->markedRow() + 1, 30);
        for (int i = 0; i < 40; ++i)
            QTest::keyClick(keyTarget(), Qt::Key_Up);
        QCOMPARE(overview->viewPanel->markedRow() + 1, 1);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(keyTarget(), Qt::Key_Down);
        QCOMPARE(overview->viewPanel->markedRow() + 1, 5);

        // The mark is shown over the row, the drawing under it is kept as drawn.
        const QImage shown = overview->viewPanel->grab().toImage();
        const QImage drawn = overview->viewPanel->image();
        // Day 5's row starts at 280 + 230·5 twips, so this point lies in the marked row, and the
        // next one lies in day 6's unmarked row.
        const QPoint inFifth = pixelAt(600, 280 + 230 * 5 + 100);
        const QPoint inSixth = pixelAt(600, 280 + 230 * 6 + 100);
        QVERIFY(shown.pixelColor(inFifth) != drawn.pixelColor(inFifth));
        QCOMPARE(shown.pixelColor(inSixth), drawn.pixelColor(inSixth));

        QTest::keyClick(keyTarget(), Qt::Key_Enter);
        RecordPage *page = run.activePage();
        QVERIFY(page);
        QCOMPARE(page->dateRow->dateLabel->caption(), u"2000/09/05"_s);
        // 9/5's line: books 1, brochures 0, 2 hours 45 minutes, magazines 3, visits 0.
        QCOMPARE(counts(page), u"1 0 2 45 3 0"_s);
    }

    // A screen reader reads the list as a table: the day rows, then the totals row
    // with the figures the list draws; the links beside the title are buttons.
    void monthListReadsAsATable()
    {
        RecordPageRun run(TwoYears);
        run.env.clock.day = QDate(2000, 9, 12);
        run.start();
        OverviewPage *overview = openOverview(run, NavEntry::Overview);
        QVERIFY(QTest::qWaitForWindowActive(overview));
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(overview->viewPanel);
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::Table);
        QCOMPARE(list->text(QAccessible::Name), u"2000年09月"_s);
        QAccessibleTableInterface *table = list->tableInterface();
        QVERIFY(table);
        // September's 30 day rows plus the totals row, across seven columns.
        QCOMPARE(QList<int>({table->rowCount(), table->columnCount()}), QList<int>({31, 7}));
        QCOMPARE(table->columnDescription(3), u"時間"_s);
        QCOMPARE(cellsOfRow(table, 29), QStringList({u"09/30"_s, u"0"_s, u"2"_s, u"1"_s, u"30"_s, u"0"_s, u"1"_s}));
        // The totals match the summary: 1 book, 2 brochures, 4 hours 15 minutes, 3 magazines, 1
        // visit.
        QCOMPARE(cellsOfRow(table, 30), QStringList({u"合計"_s, u"1"_s, u"2"_s, u"4"_s, u"15"_s, u"3"_s, u"1"_s}));
        QAccessibleInterface *fifth = table->cellAt(4, 0);
        QCOMPARE(fifth->role(), QAccessible::Cell);
        QCOMPARE(fifth->text(QAccessible::Description), u"09/5 書籍 1 冊子 0 時間 2 分 45 雑誌 3 再訪問 0"_s);
        // The cell reached through the table is the same one found among the list's children.
        QCOMPARE(list->child(list->indexOfChild(fifth)), fifth);

        // Opened on the 12th, its row marked; Down goes on from it.
        QCOMPARE(table->selectedRows(), QList<int>({11}));
        QTest::keyClick(keyTarget(), Qt::Key_Down);
        QCOMPARE(table->selectedRows(), QList<int>({12}));
        // The newly marked row's first cell becomes the list's focused accessible child.
        QVERIFY(table->cellAt(12, 0)->state().focused);
        QCOMPARE(list->focusChild(), table->cellAt(12, 0));

        QAccessibleInterface *next = QAccessible::queryAccessibleInterface(overview->periodLabels[PeriodLabel::Next]);
        QCOMPARE(next->role(), QAccessible::Button);
        QCOMPARE(next->text(QAccessible::Name), u"2000年10月"_s);
        QVERIFY(next->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Pressing the button action moves the list just as a click would.
        next->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(overview->periodLabels[PeriodLabel::Title]->caption(), u"2000年10月"_s);
        // The same interface reads the month now shown.
        QCOMPARE(cellsOfRow(table, 31), QStringList({u"合計"_s, u"0"_s, u"0"_s, u"80"_s, u"0"_s, u"0"_s, u"0"_s}));
        QCOMPARE(QAccessible::queryAccessibleInterface(overview->periodLabels[PeriodLabel::Title])->role(),
                 QAccessible::StaticText);
    }

    // The graph reads as lines: each month's hours, the goal with its share done,
    // the year's totals and how the year stands against its goal.
    void graphReadsItsTotalsAndGoal()
    {
        RecordPageRun run(TwoYears);
        run.env.clock.day = QDate(2000, 10, 15);
        run.start();
        OverviewPage *overview = openOverview(run, NavEntry::Graph);
        QVERIFY(QTest::qWaitForWindowActive(overview));
        QAccessibleInterface *graph = QAccessible::queryAccessibleInterface(overview->viewPanel);
        QVERIFY(graph);
        QCOMPARE(graph->role(), QAccessible::Chart);
        QCOMPARE(graph->text(QAccessible::Name), u"2001年度 奉仕時間"_s);
        // The graph offers no table interface.
        QVERIFY(!graph->tableInterface());
        QStringList lines;
        // Only children without a backing QObject are collected as lines, so child widgets are
        // skipped.
        for (int i = 0; i < graph->childCount(); ++i)
            if (!graph->child(i)->object())
                lines << graph->child(i)->text(QAccessible::Name);
        // Months run from September: 9/5 and 9/30 give 4:15, shown as 4時間, and 10/1 gives 80.
        QCOMPARE(lines.mid(0, 3), QStringList({u"9月 4時間"_s, u"10月 80時間"_s, u"11月 0時間"_s}));
        // 4:15 + 80:00 is 84:15, which is 10% of 840.
        QCOMPARE(lines.mid(12, 5), QStringList({u"一年間の目標達成率( 840時間中84:15) 10%"_s,
                                               u"１年間の書籍合計 1"_s, u"１年間の冊子合計 2"_s,
                                               u"１年間の雑誌合計 3"_s, u"１年間の再訪問合計 1"_s}));
        // Twelve month lines, the goal line, four totals and the pace line make 18.
        QCOMPARE(lines.size(), 18); // and the pace line, while the year runs
        QVERIFY(!lines.last().isEmpty());
    }

    // A hovered link turns bold and is drawn underlined; the title never is.
    void hoveredLinkIsBoldAndUnderlined()
    {
        RecordPageRun run(TwoYears);
        run.env.clock.day = QDate(2000, 9, 12);
        run.start();
        OverviewPage *overview = openOverview(run, NavEntry::Overview);
        QVERIFY(QTest::qWaitForWindowActive(overview));
        Label *next = overview->periodLabels[PeriodLabel::Next];
        QTest::mouseMove(next);
        // QTRY_ polls because the bold face follows the hover events.
        QTRY_VERIFY(next->fontBold());
        QVERIFY(next->fontUnderline());
        const QImage hovered = next->grab().toImage();
        // Turning the underline off must change the grabbed pixels, which proves the underline was
        // really drawn.
        next->setFontUnderline(false);
        QVERIFY(hovered != next->grab().toImage());
        QTest::mouseMove(overview->viewPanel);
        QTRY_VERIFY(!next->fontBold());
    }

    // Off a link the mouse turns it back to regular, except on the graph it lies over.
    void hoverElsewhereEndsALinksEmphasis_data()
    {
        QTest::addColumn<NavEntry>("view");
        QTest::addColumn<QString>("movedTo");
        QTest::addColumn<QString>("expected");
        // movedTo is an object name looked up under the page; "overviewPage" is matched against
        // the page's own name instead.
        QTest::newRow("the title") << NavEntry::Overview << u"periodLabel_title"_s << u"regular"_s;
        QTest::newRow("a command, which lights") << NavEntry::Overview << u"navLabel_back"_s << u"regular, lit"_s;
        QTest::newRow("the page's background") << NavEntry::Overview << u"overviewPage"_s << u"regular"_s;
        QTest::newRow("the month list") << NavEntry::Overview << u"viewPanel"_s << u"regular"_s;
        // On the graph, moving onto the view panel leaves the link bold.
        QTest::newRow("the graph") << NavEntry::Graph << u"viewPanel"_s << u"bold"_s;
    }

    void hoverElsewhereEndsALinksEmphasis()
    {
        QFETCH(NavEntry, view);
        QFETCH(QString, movedTo);
        QFETCH(QString, expected);
        RecordPageRun run(TwoYears);
        run.env.clock.day = QDate(2000, 9, 12);
        run.start();
        OverviewPage *overview = openOverview(run, view);
        QVERIFY(QTest::qWaitForWindowActive(overview));
        Label *next = overview->periodLabels[PeriodLabel::Next];
        QTest::mouseMove(next);
        QTRY_VERIFY(next->fontBold());
        const bool background = movedTo == overview->objectName();
        QWidget *target = background ? overview : overview->findChild<QWidget *>(movedTo);
        QVERIFY(target);
        // The page shows only in its corners; the view holds the links along its top.
        QTest::mouseMove(target, background ? QPoint(2, 2) : target->rect().center());
        // Processing events lets the move's leave and enter events reach the link before its font
        // is read.
        QApplication::processEvents();
        QString reached = next->fontBold() ? u"bold"_s : u"regular"_s;
        // For a NavLabel target, also records whether it lit up.
        if (auto *command = qobject_cast<NavLabel *>(target); command && command->isHighlighted())
            reached += u", lit"_s;
        QCOMPARE(reached, expected);
    }

    void quitEndsTheRunFromTheOverview()
    {
        RecordPageRun run(TwoYears);
        run.start();
        OverviewPage *overview = openOverview(run, NavEntry::Overview);
        // The spy is attached before the key, so the signal cannot be missed.
        QSignalSpy ended(run.app.get(), &Application::runEnded);
        QTest::keyClick(overview, Qt::Key_F2);
        // F2 must end the run exactly once.
        QTRY_COMPARE(ended.count(), 1);
    }
};

// QTEST_MAIN creates the application object and runs each private slot, with every _data slot
// feeding its matching test.
QTEST_MAIN(OverviewPageTest)
#include "tst_overviewpage.moc"
