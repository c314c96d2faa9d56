/*
 * End-to-end tests of the record page, each starting a whole Application through RecordPageRun
 * over a scripted environment: a folder, a clock, a shell and dialogs. Each test starts from the
 * bytes of a data file and drives the page with keys, clicks and hovers. It then checks captions,
 * spinner values and focus, the exact bytes written back, the settings file and the messages the
 * dialogs recorded. Dialog answers and chosen paths are set on run.env.dialogs before the action
 * that asks for them. The edits below show that a data line holds year, month, day, hours,
 * minutes, books, brochures, magazines, return visits and a yyyymmdd key.
 */
#include "FileSizeLimit.h"
#include "PaintCounter.h"
#include "PanelDrawing.h"
#include "TestEnvironment.h"
#include "record_page/RecordPageRun.h"

#include "app/Application.h"
#include "data/NotebookState.h"
#include "platform/core/Shell.h"
#include "platform/ui/ImageControl.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavLabel.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PictureButton.h"
#include "platform/ui/SpinBar.h"
#include "record_page/DateRow.h"
#include "record_page/DayEntry.h"
#include "page_parts/NavigationBar.h"
#include "record_page/RecordPage.h"
#include "overview/OverviewPage.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

namespace {
// Read through counts, Nov6 gives "1 0 2 30 4 1": books, brochures, hours, minutes, magazines and
// return visits come from fields 6, 7, 4, 5, 8 and 9.
const QByteArray Nov6 = "2000,11,6,2,30,1,0,4,1,20001106";
const QByteArray Nov1 = "2000,11,1,1,0,0,0,0,0,20001101";

struct Run : RecordPageRun
{
    // By default the file holds November 1 and November 6 with CRLF line ends, and there is no
    // command line.
    explicit Run(const QByteArray &dataFile = Nov1 + "\r\n" + Nov6 + "\r\n", const QString &commandLine = QString())
        : RecordPageRun(dataFile, commandLine)
    {
    }
};

// The middle of a day's text in the open calendar.
QPoint calendarCell(RecordPage *page, int day)
{
    // k is the zero-based cell index. Day d lies firstWeekday - 1 cells plus d - 1 after the first
    // cell, with Sunday as 1. November 2000 has firstWeekday 4, so day 1 is k = 3, and day -2
    // (October 29) is k = 0. The point lies a quarter cell right of the text origin and 0.4 cell
    // below it, inside the day's zone.
    const MonthCalendar &c = page->dateRow->calendar();
    const int k = c.firstWeekday + day - 2;
    return pixelAt((k % 7) * c.cellWidth + c.textInsetX + 0.25 * c.cellWidth,
                   (k / 7 + 1) * c.cellHeight + c.textInsetY + 0.4 * c.cellHeight);
}

// The arrow a held mouse button is repeating, if any; Qt keeps it to the slider itself.
struct RepeatPeek : QAbstractSlider
{
    // repeatAction is protected in QAbstractSlider. Naming it through this derived struct gives a
    // pointer to QAbstractSlider's member, and the language then lets that pointer be applied to
    // any slider, not only to a RepeatPeek.
    static SliderAction of(const QAbstractSlider *slider)
    {
        return (slider->*(&RepeatPeek::repeatAction))();
    }
};
} // namespace

class RecordPageTest : public QObject
{
    Q_OBJECT

private slots:
    void opensOnTodayWithTheStoredDay()
    {
        Run run;
        // With the clock left as it is, the page opens on November 6, and the stored line for that
        // day fills the counts and spinners.
        RecordPage *page = run.start();
        QVERIFY(page && page->isVisible());
        QCOMPARE(control<Label>(page, u"dateLabel"_s)->caption(), u"2000/11/06"_s);
        QCOMPARE(counts(page), u"1 0 2 30 4 1"_s); // books, brochures, hours, minutes, ...
        QCOMPARE(page->dayEntry->countSpins[Counter::Hours]->value(), 2);
        // The window title is the full path of the data file in use.
        QCOMPARE(page->windowTitle(), run.env.path(u"d.zel"_s));
        QVERIFY(page->navigationBar->navLabels[NavEntry::Contents]->isHidden()); // no siblings beside the executable
        QVERIFY(page->navigationBar->navLabels[NavEntry::ReturnVisits]->isHidden());
        // A day just loaded from the file counts as saved.
        QVERIFY(!run.app->recordPage()->day()->isUnsaved());
        QCOMPARE(page->geometry().size(), QSize(457, 307));
    }

    // Selecting days repaints only what changed: what the window then shows must be
    // what it draws afresh, with no label, count or spinner left as it was.
    void selectingDaysLeavesNothingStaleOnScreen()
    {
        // The added November 2 line differs from November 6 in every count, so any label or
        // spinner left unrepainted would show in the comparison.
        Run run(Nov1 + "\r\n" + "2000,11,2,12,15,3,25,7,9,20001102\r\n" + Nov6 + "\r\n");
        RecordPage *page = run.start();
        Label *date = page->dateRow->dateLabel;
        // PaintCounter, installed as an event filter, counts the date label's paints.
        PaintCounter datePaints;
        date->installEventFilter(&datePaints);
        // shown grabs what the screen holds for the window, and drawnAfresh renders the page anew.
        // Equal images mean no stale pixels remain.
        const auto shown = [&] { return page->screen()->grabWindow(page->winId()).toImage(); };
        const auto drawnAfresh = [&] { return page->grab().toImage(); };
        // The first comparison waits until the window is on screen and has settled.
        QVERIFY(QTest::qWaitFor([&] { return !shown().isNull() && shown() == drawnAfresh(); }));
        // A day with other counts, one without a line, one with counts again, and back.
        for (const QString &day : {u"2000/11/02"_s, u"2000/11/03"_s, u"2000/11/01"_s, u"2000/11/06"_s}) {
            // Setting the date caption loads that day. Waiting for a fresh paint of the date label
            // before grabbing keeps the comparison from running ahead of the repaint.
            const int before = datePaints.paints;
            date->setCaption(day);
            QVERIFY(QTest::qWaitFor([&] { return datePaints.paints > before; }));
            QVERIFY2(shown() == drawnAfresh(), qPrintable(day));
        }
        QCOMPARE(counts(page), u"1 0 2 30 4 1"_s);
    }

    // The date stays clear of its spinner whatever font this system gives it.
    void theDateEndsBeforeItsSpinner()
    {
        Run run;
        RecordPage *page = run.start();
        Label *date = page->dateRow->dateLabel;
        // Each caption is rendered alone onto a transparent image, and rightmostInk gives its last
        // column with ink. The ink must reach at least the label's middle, so the text is really
        // drawn. It must also stop more than a pixel before the spinner's left edge.
        for (const QString &day : {u"2000/11/06"_s, u"2888/08/28"_s, u"2000年11月"_s}) {
            date->setCaption(day);
            QImage image(date->size(), QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            date->render(&image);
            const int inkEnd = date->x() + rightmostInk(image, Qt::transparent);
            QVERIFY2(inkEnd >= date->x() + date->width() / 2 && inkEnd < page->dateRow->dateSpin->x() - 1,
                     qPrintable(u"%1: ink to %2, spinner at %3"_s.arg(day).arg(inkEnd).arg(page->dateRow->dateSpin->x())));
        }
    }

    void siblingsAreOfferedAndStarted()
    {
        Run run;
        // installSibling puts a program that can start into the folder. The empty devuzu.exe is
        // present but fails to start. Once both files exist, both links are shown.
        run.env.installSibling(u"zodire.exe"_s);
        run.env.write(u"devuzu.exe"_s, QByteArray()); // present, but it will not start
        RecordPage *page = run.start();
        QVERIFY(page->navigationBar->navLabels[NavEntry::Contents]->isVisible());
        QVERIFY(page->navigationBar->navLabels[NavEntry::ReturnVisits]->isVisible());

        QTest::mouseClick(page->navigationBar->navLabels[NavEntry::ReturnVisits], Qt::LeftButton);
        // The failed start is still passed to the shell. The page stays open, and startupPage
        // stays 0.
        QCOMPARE(run.env.shell.calls.last().program, run.env.path(u"devuzu.exe"_s));
        QVERIFY(page->isVisible());
        QCOMPARE(run.state().startupPage, qint16(0));

        QSignalSpy ended(run.app.get(), &Application::runEnded);
        QTest::mouseClick(page->navigationBar->navLabels[NavEntry::Contents], Qt::LeftButton);
        // The Contents link starts its program maximized and focused, and the run then ends.
        QCOMPARE(run.env.shell.calls.last().style, Shell::WindowStyle::MaximizedFocus);
        QTRY_COMPARE(ended.count(), 1);
    }

    void padCountIsCommittedByACalendarClick()
    {
        Run run;
        RecordPage *page = run.start();
        QTest::mouseClick(control<PictureButton>(page, u"padButton_books"_s), Qt::LeftButton);
        QVERIFY(page->dayEntry->padPanel->isVisible());
        // The books pad opens at 2640, 1680, one pad wide (2835) and one pad high (660), and the
        // focus goes to the books spinner.
        QCOMPARE(page->dayEntry->padPanel->twipsGeometry(), QRectF(2640, 1680, 2835, 660));
        QVERIFY(page->dayEntry->countSpins[Counter::Books]->hasFocus());

        // A click in the fourth column of the first row picks 3. The pad closes, and the count is
        // shown and marked unsaved, but the file keeps its bytes until the day is left.
        QTest::mouseClick(page->dayEntry->padPanel, Qt::LeftButton, {}, pixelAt(3 * 280 + 100, 100));
        QVERIFY(page->dayEntry->padPanel->isHidden());
        QCOMPARE(page->dayEntry->countLabels[Counter::Books]->caption(), u"3"_s);
        QCOMPARE(page->dayEntry->countSpins[Counter::Books]->value(), 3);
        QVERIFY(run.app->recordPage()->day()->isUnsaved());
        QCOMPARE(run.file(), Nov1 + "\r\n" + Nov6 + "\r\n"); // nothing written yet

        QTest::mouseClick(page->dateRow->calendarButton, Qt::LeftButton);
        QVERIFY(page->dateRow->calendarPanel->isVisible());
        // Choosing November 1 in the calendar leaves November 6. Books 3 is committed into field 6
        // of that day's line before November 1's counts are shown.
        QTest::mouseClick(page->dateRow->calendarPanel, Qt::LeftButton, {}, calendarCell(page, 1));
        QVERIFY(page->dateRow->calendarPanel->isHidden());
        QCOMPARE(run.file(), Nov1 + "\r\n2000,11,6,2,30,3,0,4,1,20001106\r\n");
        QCOMPARE(page->dateRow->dateLabel->caption(), u"2000/11/01"_s);
        QCOMPARE(counts(page), u"0 0 1 0 0 0"_s);
        // After the commit, the newly shown day counts as saved.
        QVERIFY(!run.app->recordPage()->day()->isUnsaved());
    }

    void arrowKeyOnACounterThenASpinStep()
    {
        Run run;
        RecordPage *page = run.start();
        // Left raises a count, so books go from 1 to 2, and the books row caption is underlined as
        // the focused row.
        keyOn(page->dayEntry->countSpins[Counter::Books], Qt::Key_Left);
        QCOMPARE(page->dayEntry->countLabels[Counter::Books]->caption(), u"2"_s);
        QVERIFY(page->dayEntry->rowCaptions[EntryRow::Books]->fontUnderline());
        QVERIFY(run.app->recordPage()->day()->isUnsaved());

        // Up on the date spinner commits November 6 with books 2 and steps one day on; the spinner
        // returns to 0. November 7 has no line, so every count is 0.
        keyOn(page->dateRow->dateSpin, Qt::Key_Up); // towards the top: the next day
        QCOMPARE(page->dateRow->dateLabel->caption(), u"2000/11/07"_s);
        QCOMPARE(page->dateRow->dateSpin->value(), 0);
        QCOMPARE(run.file(), Nov1 + "\r\n2000,11,6,2,30,2,0,4,1,20001106\r\n");
        QVERIFY(!run.app->recordPage()->day()->isUnsaved());
        QCOMPARE(counts(page), u"0 0 0 0 0 0"_s);

        // An arrow on the date row marks nothing as changed.
        keyOn(page->dateRow->dateSpin, Qt::Key_Down);
        // Down reads November 6 back from the file, now with books 2.
        QCOMPARE(page->dateRow->dateLabel->caption(), u"2000/11/06"_s);
        QVERIFY(!run.app->recordPage()->day()->isUnsaved());
        QCOMPARE(counts(page), u"2 0 2 30 4 1"_s);
    }

    void counterKeysStopAtTheEnds_data()
    {
        QTest::addColumn<int>("counter");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        // Home takes a counter to its top and End to its bottom: 23 and 0 for hours. Down at 0
        // stays at 0. Page Up takes minutes from 30 to 31, and Right lowers return visits from 1
        // to 0. The counter indices are books 0, brochures 1, hours 2, minutes 3 and return visits
        // 5.
        QTest::newRow("Home on hours") << 2 << int(Qt::Key_Home) << u"23"_s;
        QTest::newRow("End on hours") << 2 << int(Qt::Key_End) << u"0"_s;
        QTest::newRow("Down on brochures at 0") << 1 << int(Qt::Key_Down) << u"0"_s;
        QTest::newRow("Page Up on minutes") << 3 << int(Qt::Key_PageUp) << u"31"_s;
        QTest::newRow("Right on return visits") << 5 << int(Qt::Key_Right) << u"0"_s;
    }
    void counterKeysStopAtTheEnds()
    {
        QFETCH(int, counter);
        QFETCH(int, key);
        QFETCH(QString, shown);
        Run run;
        RecordPage *page = run.start();
        keyOn(page->dayEntry->countSpins[Counter(counter)], Qt::Key(key));
        QCOMPARE(page->dayEntry->countLabels[Counter(counter)]->caption(), shown);
        // Even a key that leaves the value as it was, such as Down at 0, marks the day unsaved.
        QVERIFY(run.app->recordPage()->day()->isUnsaved()); // a count moved by any key is committed later
    }

    void enterRunsThroughTheChain()
    {
        Run run;
        RecordPage *page = run.start();
        // The chain starts and ends at the date spinner, with the counter spinners in countSpins
        // order between.
        QList<SpinBar *> chain{page->dateRow->dateSpin};
        for (SpinBar *spin : page->dayEntry->countSpins)
            chain.append(spin);
        chain.append(page->dateRow->dateSpin);
        // The underlined labels after each step, by object name.
        const QStringList marks{u"rowCaption_date"_s,
                                u"countLabel_books rowCaption_books"_s,
                                u"countLabel_brochures rowCaption_brochures"_s,
                                u"countLabel_hours rowCaption_time"_s,
                                u"countLabel_minutes rowCaption_time"_s,
                                u"countLabel_magazines rowCaption_magazines"_s,
                                u"countLabel_returnVisits rowCaption_returnVisits"_s,
                                u"rowCaption_date"_s};
        // After each Return, the focused spinner is checked, and the underlined labels, sorted by
        // object name, must match marks. Hours and minutes share the time row caption.
        chain[0]->setFocus();
        for (int i = 0; i < chain.size(); ++i) {
            QVERIFY2(chain[i]->hasFocus(), qPrintable(chain[i]->objectName()));
            QStringList underlined;
            for (Label *label : page->findChildren<Label *>())
                if (label->fontUnderline())
                    underlined.append(label->objectName());
            underlined.sort();
            QCOMPARE(underlined.join(u' '), marks[i]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        // Return only moves the focus, so the date and the saved state stay as they were.
        QCOMPARE(page->dateRow->dateLabel->caption(), u"2000/11/06"_s); // Enter moves no value
        QVERIFY(!run.app->recordPage()->day()->isUnsaved());
    }

    void padRules()
    {
        Run run;
        RecordPage *page = run.start();
        QTest::mouseClick(page->dayEntry->padButtons[Counter::Minutes], Qt::LeftButton);
        // The minutes pad is twice the usual height, 1320, to hold six rows of ten numbers.
        QCOMPARE(page->dayEntry->padPanel->twipsGeometry(), QRectF(3800, 2640, 2835, 1320));
        QTest::mouseClick(page->dayEntry->padButtons[Counter::Minutes], Qt::LeftButton); // the same button closes it
        QVERIFY(page->dayEntry->padPanel->isHidden());
        // Once the pad is closed, its height goes back to one pad's 660.
        QCOMPARE(page->dayEntry->padPanel->twipsHeight(), 660.0);

        QTest::mouseClick(page->dayEntry->padButtons[Counter::Hours], Qt::LeftButton);
        // Column 4 of row 2 would be 24, past hours' 0 to 23. Column 5 of row 1 is 15, which is
        // taken, and the pad then closes.
        QTest::mouseClick(page->dayEntry->padPanel, Qt::LeftButton, {}, pixelAt(4 * 280 + 50, 2 * 220 + 50));
        QVERIFY(page->dayEntry->padPanel->isVisible()); // 24 is no hour: ignored
        QTest::mouseClick(page->dayEntry->padPanel, Qt::LeftButton, {}, pixelAt(5 * 280 + 50, 220 + 50));
        QCOMPARE(page->dayEntry->countLabels[Counter::Hours]->caption(), u"15"_s);
        keyOn(page->dayEntry->countSpins[Counter::Hours], Qt::Key_Up);
        QCOMPARE(page->dayEntry->countLabels[Counter::Hours]->caption(), u"16"_s);

        // Another counter's button while the pad is open closes it and moves the focus.
        QTest::mouseClick(page->dayEntry->padButtons[Counter::Books], Qt::LeftButton);
        // Hovering over the Graph link in between leaves the books pad as the target.
        QTest::mouseMove(page->navigationBar->navLabels[NavEntry::Graph]);
        QCOMPARE(page->dayEntry->padTarget(), Counter::Books);
        QTest::mouseClick(page->dayEntry->padButtons[Counter::Hours], Qt::LeftButton);
        QVERIFY(page->dayEntry->padPanel->isHidden());
        QVERIFY(page->dayEntry->countSpins[Counter::Hours]->hasFocus());
        QTest::mouseClick(page->dayEntry->padButtons[Counter::Hours], Qt::LeftButton);
        // Opened for hours, the pad sits lower than the books pad, at y = 2640.
        QCOMPARE(page->dayEntry->padPanel->twipsGeometry(), QRectF(2640, 2640, 2835, 660));
        QVERIFY(page->dayEntry->padPanel->isVisible());
    }

    void highlightUndoesItselfOnTheImage()
    {
        Run run;
        RecordPage *page = run.start();
        QTest::mouseClick(page->dateRow->calendarButton, Qt::LeftButton);
        // Opening the calendar highlights the current day, the 6th. Marking that day again removes
        // the box, and marking it once more gives back the exact image, because boxes are drawn in
        // NotXor mode.
        const QImage highlighted = page->dateRow->calendarPanel->image();
        page->dateRow->markDay(6);
        const QImage plain = page->dateRow->calendarPanel->image();
        QVERIFY(plain != highlighted);
        page->dateRow->markDay(6);
        QCOMPARE(page->dateRow->calendarPanel->image(), highlighted);
        QCOMPARE(page->dateRow->dateLabel->caption(), u"2000/11/06"_s);

        // A weekday box comes out as the inverse of the pale yellow background.
        // Inside the box, in the blank before the digit.
        const MonthCalendar &c = page->dateRow->calendar();
        // k locates the 6th's cell as in calendarCell. The sample point lies 45 right of the text
        // origin, inside the box and before the digit.
        const int k = c.firstWeekday + 6 - 2;
        const QPoint inside = pixelAt((k % 7) * c.cellWidth + c.textInsetX + 45,
                                      (k / 7 + 1) * c.cellHeight + c.textInsetY + 0.5 * c.cellHeight);
        QCOMPARE(highlighted.pixelColor(inside), QColor(0x00, 0x00, 0x3f)); // pale yellow inverted
    }

    void calendarChoosesGreyDaysAndIgnoresTheHeader()
    {
        Run run;
        RecordPage *page = run.start();
        QTest::mouseClick(page->dateRow->calendarButton, Qt::LeftButton);
        // A click in the header row closes the calendar and leaves the date unchanged.
        QTest::mouseClick(page->dateRow->calendarPanel, Qt::LeftButton, {}, pixelAt(100, 60));
        QVERIFY(page->dateRow->calendarPanel->isHidden());
        QCOMPARE(page->dateRow->dateLabel->caption(), u"2000/11/06"_s);

        // November 2000 starts on a Wednesday: the first cell is October 29.
        QTest::mouseClick(page->dateRow->calendarButton, Qt::LeftButton);
        // Day -2 is the grey October 29 in the first cell. Choosing it moves the date there, and
        // reopening draws October, 31 days long.
        QTest::mouseClick(page->dateRow->calendarPanel, Qt::LeftButton, {}, calendarCell(page, -2));
        QCOMPARE(page->dateRow->dateLabel->caption(), u"2000/10/29"_s);
        QTest::mouseClick(page->dateRow->calendarButton, Qt::LeftButton);
        QCOMPARE(page->dateRow->calendar().calendarDate, QDate(2000, 10, 29));
        QCOMPARE(int(page->dateRow->calendar().monthLength), 31);
        // The button toggles: a second press closes the reopened panel.
        QTest::mouseClick(page->dateRow->calendarButton, Qt::LeftButton);
        QVERIFY(page->dateRow->calendarPanel->isHidden()); // twice leaves it closed
    }

    void spinJumpsAThousandDaysAndStaysInRange()
    {
        // With no data file and the clock on January 1, 2000, Home jumps 1000 days to September
        // 27, 2002: 366 days for 2000, 365 for 2001, and 269 more into 2002. End jumps the same
        // 1000 days back.
        Run run{QByteArray()};
        run.env.clock.day = QDate(2000, 1, 1);
        RecordPage *page = run.start();
        keyOn(page->dateRow->dateSpin, Qt::Key_Home);
        QCOMPARE(page->dateRow->dateLabel->caption(), u"2002/09/27"_s);
        keyOn(page->dateRow->dateSpin, Qt::Key_End);
        QCOMPARE(page->dateRow->dateLabel->caption(), u"2000/01/01"_s);

        run.env.clock.day = QDate(9999, 12, 30);
        // load rereads the page for the new clock day. Near the ends, the jump stops at December
        // 31, 9999 and at January 1, 100.
        page->load();
        keyOn(page->dateRow->dateSpin, Qt::Key_Home);
        QCOMPARE(page->dateRow->dateLabel->caption(), u"9999/12/31"_s);
        run.env.clock.day = QDate(100, 1, 2);
        page->load();
        keyOn(page->dateRow->dateSpin, Qt::Key_End);
        QCOMPARE(page->dateRow->dateLabel->caption(), u"0100/01/01"_s);
        QTest::mouseClick(page->dateRow->calendarButton, Qt::LeftButton);
        // Day 0 of January 100 would be December 31 of year 99, before the first date, so the
        // click leaves the date where it was.
        QTest::mouseClick(page->dateRow->calendarPanel, Qt::LeftButton, {}, calendarCell(page, 0));
        QCOMPARE(page->dateRow->dateLabel->caption(), u"0100/01/01"_s);
    }

    void unreadableDayKeepsTheFile_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK asks for another file") << true;
        QTest::newRow("Cancel reloads without a file") << false;
    }
    void unreadableDayKeepsTheFile()
    {
        QFETCH(bool, ok);
        // Hours 24 makes the November 6 line unreadable, so starting on that day reports it with
        // OK and Cancel buttons.
        const QByteArray bad = Nov1 + "\r\n2000,11,6,24,0,0,0,0,0,20001106\r\n";
        Run run(bad);
        run.env.dialogs.answers = {ok ? Dialogs::Answer::Ok : Dialogs::Answer::Cancel};
        run.env.dialogs.chosenPaths = {QString()};
        RecordPage *page = run.start();
        QCOMPARE(run.env.dialogs.messages.at(0).text,
                 u"データーを読み取れません。\r\nデーターが壊れているか、異なる形式のデーターです。"_s);
        QCOMPARE(run.env.dialogs.messages.at(0).buttons, Dialogs::Buttons::OkCancel);
        // OK opens a file chooser, cancelled here by the empty path; Cancel opens none. Either way
        // no data file stays in use, and closing the page leaves the bad bytes as they were.
        QCOMPARE(run.env.dialogs.choosers.size(), ok ? 1 : 0);
        QVERIFY(run.state().dataFilePath.isEmpty());
        page->close();
        QCOMPARE(run.file(), bad);
    }

    void readErrorOkShowsTheDayFromTheChosenFile()
    {
        Run run(Nov1 + "\r\n2000,11,2,24,0,0,0,0,0,20001102\r\n");
        // Only the November 2 line is bad here, and the clock starts the page on the readable
        // November 1.
        run.env.clock.day = QDate(2000, 11, 1);
        run.env.write(u"other.zel"_s, "2000,11,2,5,0,0,0,0,0,20001102\r\n");
        RecordPage *page = run.start();
        QCOMPARE(counts(page), u"0 0 1 0 0 0"_s);
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        run.env.dialogs.chosenPaths = {run.env.path(u"other.zel"_s)};
        // The step onto November 2 meets the bad line. OK and the chosen other.zel switch the data
        // file, and the page shows that file's November 2, with hours 5.
        keyOn(page->dateRow->dateSpin, Qt::Key_Up);
        QCOMPARE(page->dateRow->dateLabel->caption(), u"2000/11/02"_s);
        QCOMPARE(run.state().dataFilePath, run.env.path(u"other.zel"_s));
        // Not the first day's counts under the second day's date.
        QCOMPARE(counts(page), u"0 0 5 0 0 0"_s);
        QVERIFY(!run.app->recordPage()->day()->isUnsaved());
    }

    void failedCommitKeepsTheDayOnScreen()
    {
        Run run;
        RecordPage *page = run.start();
        QTest::mouseClick(page->dayEntry->padButtons[Counter::Brochures], Qt::LeftButton);
        // Column 7 of the first row of the brochures pad sets 7.
        QTest::mouseClick(page->dayEntry->padPanel, Qt::LeftButton, {}, pixelAt(7 * 280 + 50, 50));
        QFile::setPermissions(run.env.path(u"d.zel"_s), QFileDevice::ReadOwner);
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        // With the file read-only, the step fails: one message is shown, and the page stays on
        // November 6 with 7 still shown and unsaved.
        keyOn(page->dateRow->dateSpin, Qt::Key_Up);
        QCOMPARE(run.env.dialogs.messages.size(), 1);
        QCOMPARE(run.env.dialogs.messages[0].title, u"ご報告"_s);
        QCOMPARE(page->dateRow->dateLabel->caption(), u"2000/11/06"_s);
        QCOMPARE(page->dayEntry->countLabels[Counter::Brochures]->caption(), u"7"_s);
        QVERIFY(run.app->recordPage()->day()->isUnsaved());
        QCOMPARE(run.file(), Nov1 + "\r\n" + Nov6 + "\r\n");

        // Closing asks before an unsaved day is left behind.
        run.env.dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Cancel};
        // close returns false and the page stays visible; the last message offered OK and Cancel.
        QVERIFY(!page->close());
        QVERIFY(page->isVisible());
        QCOMPARE(run.env.dialogs.messages.last().buttons, Dialogs::Buttons::OkCancel);

        // Writable again: the next move saves what stayed on screen.
        QFile::setPermissions(run.env.path(u"d.zel"_s), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        keyOn(page->dateRow->dateSpin, Qt::Key_Up);
        // Once the file is writable, the next step writes brochures 7 into field 7.
        QCOMPARE(run.file(), Nov1 + "\r\n2000,11,6,2,30,1,7,4,1,20001106\r\n");
    }

    void fullDiskKeepsTheDayOnScreen()
    {
        if (!FileSizeLimit::available())
            QSKIP("no per-process file-size limit here");
        Run run;
        RecordPage *page = run.start();
        keyOn(page->dayEntry->countSpins[Counter::Brochures], Qt::Key_Up);
        run.env.dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Ok};
        {
            // The limit is one byte under the current file size, so rewriting the same-length file
            // fails. The limit is lifted when full goes out of scope.
            FileSizeLimit full(run.file().size() - 1);
            keyOn(page->dateRow->dateSpin, Qt::Key_Up);
        }
        // The day's copy waits for the change, which failed: only the change is told,
        // with the system's reason.
        QCOMPARE(run.env.dialogs.messages.size(), 1);
        QVERIFY(run.env.dialogs.messages[0].text.startsWith(u"データーファイルに書き込めないため"_s));
        QVERIFY(run.env.dialogs.messages[0].text.endsWith(u"\r\n理由: ファイルが大きすぎます。"_s));
        // The date, the count and the file all stay as they were before the failed step.
        QCOMPARE(page->dateRow->dateLabel->caption(), u"2000/11/06"_s); // the step was not taken
        QCOMPARE(page->dayEntry->countLabels[Counter::Brochures]->caption(), u"1"_s);
        QVERIFY(run.app->recordPage()->day()->isUnsaved());
        QCOMPARE(run.file(), Nov1 + "\r\n" + Nov6 + "\r\n");
    }

    void removedFileLeavesNoDayBehind()
    {
        Run run;
        RecordPage *page = run.start();
        // With the file removed, the return visit is raised and the step forward asks where to
        // save.
        QVERIFY(QFile::remove(run.env.path(u"d.zel"_s)));
        keyOn(page->dayEntry->countSpins[Counter::ReturnVisits], Qt::Key_Up);
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        run.env.dialogs.chosenPaths = {run.env.path(u"saved.zel"_s)};
        keyOn(page->dateRow->dateSpin, Qt::Key_Up);
        // saved.zel receives both November days, with return visits 2 in field 9, and becomes the
        // window title. The step then goes on to November 7.
        QCOMPARE(run.env.read(u"saved.zel"_s), Nov1 + "\r\n2000,11,6,2,30,1,0,4,2,20001106\r\n");
        QCOMPARE(page->windowTitle(), run.env.path(u"saved.zel"_s));
        QCOMPARE(page->dateRow->dateLabel->caption(), u"2000/11/07"_s);
    }

    void endingTheRunOffersToSaveTheDaysHeldInMemory_data()
    {
        QTest::addColumn<QString>("kept"); // where they are saved; empty: not saved
        QTest::addColumn<bool>("fromOverview");
        QTest::newRow("saved where chosen") << u"kept.zel"_s << false;
        QTest::newRow("not saved") << QString() << false;
        QTest::newRow("saved as the overview ends the run") << u"kept.zel"_s << true;
    }
    void endingTheRunOffersToSaveTheDaysHeldInMemory()
    {
        QFETCH(QString, kept);
        QFETCH(bool, fromOverview);
        Run run;
        RecordPage *page = run.start();
        // The file removed; its days are then held in memory only, and the save
        // declined: the day entered is held with them.
        QVERIFY(QFile::remove(run.env.path(u"d.zel"_s)));
        keyOn(page->dayEntry->countSpins[Counter::ReturnVisits], Qt::Key_Up);
        // The empty chosen path cancels the save, so the days stay held in memory; two messages
        // are recorded by then.
        run.env.dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Ok};
        run.env.dialogs.chosenPaths = {QString()};
        keyOn(page->dateRow->dateSpin, Qt::Key_Up);
        QCOMPARE(run.env.dialogs.messages.size(), 2);

        const QString question = u"データーファイルに保存されていない記録があります。\r\n保存先を指定しますか？"_s;
        if (fromOverview) {
            // No question on the way there; the list only says it has no file to read.
            run.env.dialogs.answers = {Dialogs::Answer::Ok};
            // F2 opens the overview page.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
            QVERIFY(run.app->overviewPage());
            QCOMPARE(run.env.dialogs.messages.size(), 3);
            QVERIFY(run.env.dialogs.messages[2].text != question);
        }
        QSignalSpy ended(run.app.get(), &Application::runEnded);
        run.env.dialogs.answers = {kept.isEmpty() ? Dialogs::Answer::Cancel : Dialogs::Answer::Ok};
        if (!kept.isEmpty())
            run.env.dialogs.chosenPaths = {run.env.path(kept)};
        const qsizetype before = run.env.dialogs.messages.size();
        if (fromOverview)
            QTest::mouseClick(run.app->overviewPage()->navigationBar->navLabels[NavEntry::Quit], Qt::LeftButton);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        // Whichever way the run ends, the question is asked exactly once.
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(run.env.dialogs.messages.size(), before + 1); // asked once
        QCOMPARE(run.env.dialogs.messages.last().text, question);
        if (kept.isEmpty()) {
            // Cancel writes no .zel file, and the chooser count stays at the one from before.
            QVERIFY(run.env.dialogs.choosers.size() == 1);
            QVERIFY(QDir(run.env.folder.path()).entryList({u"*.zel"_s}).isEmpty());
        } else {
            // OK writes both days to kept.zel and records the full path in the settings file.
            QCOMPARE(run.env.read(kept), Nov1 + "\r\n2000,11,6,2,30,1,0,4,2,20001106\r\n");
            QVERIFY(run.env.read(u"zel設定.ini"_s).contains(run.env.path(kept).toLocal8Bit()));
        }
    }

    // The file removed while nothing was changed: every way of quitting still finds
    // the days held only in memory, and asks once.
    void quittingWithTheFileGoneAsksOnce_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("F6") << u"F6"_s;
        QTest::newRow("the close box") << u"close box"_s;
        QTest::newRow("終了 of the overview") << u"overview"_s;
    }
    void quittingWithTheFileGoneAsksOnce()
    {
        QFETCH(QString, way);
        Run run;
        RecordPage *page = run.start();
        QVERIFY(QFile::remove(run.env.path(u"d.zel"_s)));
        if (way == u"overview"_s) {
            // Going to the overview first brings its own message about the missing file, answered
            // before messages are counted.
            run.env.dialogs.answers = {Dialogs::Answer::Ok}; // the list has no file to read
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
            QVERIFY(run.app->overviewPage());
        }
        QSignalSpy ended(run.app.get(), &Application::runEnded);
        const qsizetype before = run.env.dialogs.messages.size();
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        run.env.dialogs.chosenPaths = {run.env.path(u"kept.zel"_s)};
        if (way == u"F6"_s)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        else if (way == u"close box"_s)
            page->close();
        else
            QTest::mouseClick(run.app->overviewPage()->navigationBar->navLabels[NavEntry::Quit], Qt::LeftButton);
        // Each way asks the same question once and writes the days held in memory, unchanged, to
        // kept.zel.
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(run.env.dialogs.messages.size(), before + 1);
        QCOMPARE(run.env.dialogs.messages.last().text,
                 u"データーファイルに保存されていない記録があります。\r\n保存先を指定しますか？"_s);
        QCOMPARE(run.env.read(u"kept.zel"_s), Nov1 + "\r\n" + Nov6 + "\r\n");
    }

    void declinedDayIsHeldForTheNextSave()
    {
        Run run{QByteArray()};
        RecordPage *page = run.start();
        keyOn(page->dayEntry->countSpins[Counter::Books], Qt::Key_Up);
        keyOn(page->dayEntry->countSpins[Counter::Books], Qt::Key_Up);
        // No file: the name is asked for, the chooser cancelled, going on accepted.
        run.env.dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Ok};
        run.env.dialogs.chosenPaths = {QString()};
        keyOn(page->dateRow->dateSpin, Qt::Key_Up);
        QCOMPARE(page->dateRow->dateLabel->caption(), u"2000/11/07"_s);
        QCOMPARE(counts(page), u"0 0 0 0 0 0"_s);
        // After the step, no changed day is pending, so this second step raises no question.
        keyOn(page->dateRow->dateSpin, Qt::Key_Up);
        QCOMPARE(counts(page), u"0 0 0 0 0 0"_s);
        QVERIFY(!run.app->recordPage()->day()->isUnsaved());

        // One count on a later day, saved: the declined day, held since, goes with it.
        keyOn(page->dayEntry->countSpins[Counter::Magazines], Qt::Key_Up);
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        run.env.dialogs.chosenPaths = {run.env.path(u"later.zel"_s)};
        keyOn(page->dateRow->dateSpin, Qt::Key_Up);
        // The newly chosen file gets both November 6, held since the save was declined, and
        // November 8 with magazines 1, written in date order.
        QCOMPARE(run.env.read(u"later.zel"_s),
                 QByteArray("2000,11,6,0,0,2,0,0,0,20001106\r\n2000,11,8,0,0,0,0,1,0,20001108\r\n"));
        // End jumps a thousand days back across November 6 and adds no message, so the count stays
        // at 3.
        keyOn(page->dateRow->dateSpin, Qt::Key_End); // far back, through the declined day
        QCOMPARE(run.env.dialogs.messages.size(), 3);
    }

    void messageDuringASpinClickStopsItsRepeat()
    {
        Run run{QByteArray()};
        RecordPage *page = run.start();
        keyOn(page->dayEntry->countSpins[Counter::Books], Qt::Key_Up);
        // A real modal window stands for the message box that the step opens.
        run.env.dialogs.whileShown = [](const ScriptedDialogs::Message &) {
            QDialog box;
            box.setModal(true);
            box.show();
            box.hide();
        };
        run.env.dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Ok};
        run.env.dialogs.chosenPaths = {QString()};
        auto *bar = page->dateRow->dateSpin->findChild<QScrollBar *>();
        // A press 2 pixels from the top of the scroll bar steps the date forward one day. The
        // modal dialog that appears during that step must end the bar's auto-repeat.
        QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 2));
        QCOMPARE(page->dateRow->dateLabel->caption(), u"2000/11/07"_s);
        // No repeat action is pending after the message, so the release moves the date no further.
        QCOMPARE(RepeatPeek::of(bar), QAbstractSlider::SliderNoAction);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 2));
        QCOMPARE(page->dateRow->dateLabel->caption(), u"2000/11/07"_s);
        QCOMPARE(run.env.dialogs.messages.size(), 2);
    }

    void crOnlyDataFileShowsTheRightDay()
    {
        // Lines ended by a lone CR are still split into days, so both November 6 and November 7
        // read correctly.
        Run run(Nov1 + "\r" + Nov6 + "\r2000,11,7,9,0,0,0,0,0,20001107\r");
        RecordPage *page = run.start();
        QCOMPARE(counts(page), u"1 0 2 30 4 1"_s);
        keyOn(page->dateRow->dateSpin, Qt::Key_Up);
        QCOMPARE(counts(page), u"0 0 9 0 0 0"_s);
    }

    void closingCommitsAndSavesTheSettings()
    {
        Run run;
        RecordPage *page = run.start();
        keyOn(page->dayEntry->countSpins[Counter::ReturnVisits], Qt::Key_Up);
        QSignalSpy ended(run.app.get(), &Application::runEnded);
        // F6 ends the run and commits the raised return visit into field 9 first. The settings
        // file is written as the run ends.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(run.file(), Nov1 + "\r\n2000,11,6,2,30,1,0,4,2,20001106\r\n");
        QVERIFY(run.env.read(u"zel設定.ini"_s).endsWith("i116= 1 \r\n"));
    }

    void commandLine_data()
    {
        QTest::addColumn<QString>("argument"); // %1 is the application folder
        QTest::addColumn<QString>("opened");   // empty: the stored file stays
        QTest::addColumn<QString>("notice");
        QTest::newRow("quoted path") << u"\"%1/other.zel\""_s << u"other.zel"_s << QString();
        QTest::newRow("relative path, from the folder the run starts in")
            << u"sub/../other.zel"_s << u"other.zel"_s << QString();
        QTest::newRow("no such file") << u"%1/none.zel"_s << u"d.zel"_s
                                      << u"指定されたファイルが見つかりません。\r\n%1/none.zel"_s;
        QTest::newRow("a name the settings cannot hold") << u"%1/☃.zel"_s << u"d.zel"_s
                                                         << u"ファイル名に使えない文字が含まれています。別の名前を指定してください・・・\r\n%1/☃.zel"_s;
        QTest::newRow("a path with a line break") << u"%1/a\nb.zel"_s << u"d.zel"_s
                                                  << u"ファイル名に使えない文字が含まれています。別の名前を指定してください・・・\r\n%1/a\nb.zel"_s;
        QTest::newRow("a pipe") << u"%1/pipe.zel"_s << u"d.zel"_s
                                << u"データーファイルを読み込めません。\r\n%1/pipe.zel"
                                   u"\r\n理由: 通常のファイルではありません（フォルダーや装置など）。"_s;
    }
    void commandLine()
    {
        QFETCH(QString, argument);
        QFETCH(QString, opened);
        QFETCH(QString, notice);
#ifdef Q_OS_WIN
        if (argument.contains(u'\n'))
            QSKIP("Windows names no file with a line break");
        if (argument.contains(u"pipe"_s))
            QSKIP("no pipes among the files here");
#endif
        Run run;
#ifndef Q_OS_WIN
        // A named pipe gives an argument that names something other than a regular file. The pipe
        // and line-break cases are skipped on Windows.
        QCOMPARE(::mkfifo(QFile::encodeName(run.env.path(u"pipe.zel"_s)).constData(), 0600), 0);
#endif
        run.env.write(u"other.zel"_s, "2000,11,6,9,0,0,0,0,0,20001106\r\n");
        run.env.write(u"☃.zel"_s, "2000,11,6,9,0,0,0,0,0,20001106\r\n");
#ifndef Q_OS_WIN
        run.env.write(u"a\nb.zel"_s, "2000,11,6,9,0,0,0,0,0,20001106\r\n");
#endif
        QVERIFY(QDir(run.env.folder.path()).mkdir(u"sub"_s));
        const QString startedIn = QDir::currentPath();
        // The run's folder is the current folder during the start, so sub/../other.zel resolves
        // there. The earlier folder is restored right after.
        QDir::setCurrent(run.env.folder.path());
        run.env.services.commandLine = argument.arg(run.env.folder.path());
        if (!notice.isEmpty())
            run.env.dialogs.answers = {Dialogs::Answer::Ok};
        RecordPage *page = run.start();
        QDir::setCurrent(startedIn);
        // Rejected arguments leave d.zel in use, and the notice shows the path with native
        // separators.
        QCOMPARE(run.state().dataFilePath, run.env.path(opened));
        QCOMPARE(page->windowTitle(), run.env.path(opened));
        if (!notice.isEmpty())
            QCOMPARE(run.env.dialogs.messages.at(0).text, QDir::toNativeSeparators(notice.arg(run.env.folder.path())));
        // Stored as a whole path, for a start from any other folder.
        QVERIFY(page->close());
        // The settings keep the full path after s201=.
        QVERIFY(run.env.read(u"zel設定.ini"_s).contains("s201=" + run.env.path(opened).toUtf8() + "\r\n"));
        // Taken once: the page opened again keeps the file in use.
        run.app->showRecordPage();
        QCOMPARE(run.state().dataFilePath, run.env.path(opened));
        // Showing the page again must not apply the command line a second time, so the message
        // count stays as it was.
        QCOMPARE(run.env.dialogs.messages.size(), notice.isEmpty() ? 0 : 1);
    }

    void shortcutOnTheCommandLineEndsTheRunUnsaved()
    {
        // The command line names a .lnk shortcut. The run shows one notice, ends, and leaves the
        // settings bytes as they were.
        Run run(Nov1 + "\r\n", u"C:\\x\\data.lnk"_s);
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        const QByteArray settings = run.env.read(u"zel設定.ini"_s);
        // The application is built and started here rather than through run.start(), with runEnded
        // watched from before the start.
        run.app = std::make_unique<Application>(run.env.services);
        QSignalSpy endedSpy(run.app.get(), &Application::runEnded);
        run.app->start();
        QCOMPARE(run.env.dialogs.messages.at(0).text,
                 u"ショートカットのドラッグ起動には対応しておりません。終了します・・・"_s);
        QCOMPARE(run.env.dialogs.messages.at(0).title, u"お知らせ"_s);
        QTRY_COMPARE(endedSpy.count(), 1);
        QCOMPARE(run.env.read(u"zel設定.ini"_s), settings);
    }

    void navigationHover()
    {
        Run run;
        RecordPage *page = run.start();
        // Moving from Summary to Graph leaves only Graph, index 3, bold and yellow, so the earlier
        // hover is undone.
        QTest::mouseMove(page->navigationBar->navLabels[NavEntry::Summary]);
        QTest::mouseMove(page->navigationBar->navLabels[NavEntry::Graph]);
        for (int i = 0; i < 8; ++i) {
            const NavLabel *label = page->navigationBar->navLabels[NavEntry(i)];
            QCOMPARE(label->fontBold(), i == 3);
            QCOMPARE(label->foreColor(), i == 3 ? QColor(255, 255, 0) : QColor(192, 192, 255));
        }
        // Moving over the background clears Graph's hover look as well.
        QTest::mouseMove(page->backgroundImage, QPoint(5, 150));
        QVERIFY(!page->navigationBar->navLabels[NavEntry::Graph]->fontBold());
        QCOMPARE(page->navigationBar->navLabels[NavEntry::Graph]->foreColor(), QColor(192, 192, 255));
    }

    void mouseOverALabelMovesTheFocus()
    {
        Run run;
        RecordPage *page = run.start();
        // Hovering over a row caption, a count label or the date label gives the focus to that
        // row's spinner.
        QTest::mouseMove(page->dayEntry->rowCaptions[EntryRow::Magazines]);
        QVERIFY(page->dayEntry->countSpins[Counter::Magazines]->hasFocus());
        QTest::mouseMove(page->dayEntry->countLabels[Counter::Minutes]);
        QVERIFY(page->dayEntry->countSpins[Counter::Minutes]->hasFocus());
        QTest::mouseMove(page->dateRow->dateLabel);
        QVERIFY(page->dateRow->dateSpin->hasFocus());
    }

    void functionKeyCommitsAChangedDay()
    {
        Run run;
        RecordPage *page = run.start();
        // One key, one command: a commit that fails is reported once, and the page stays.
        keyOn(page->dayEntry->countSpins[Counter::Brochures], Qt::Key_Up);
        QFile::setPermissions(run.env.path(u"d.zel"_s), QFileDevice::ReadOwner);
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        // F2 first tries to commit. The read-only file makes that fail with one message; the day
        // stays unsaved, and no overview opens.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QCOMPARE(run.env.dialogs.messages.size(), 1);
        QVERIFY(run.app->recordPage()->day()->isUnsaved());
        QVERIFY(!run.app->overviewPage());

        QFile::setPermissions(run.env.path(u"d.zel"_s), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        // Once the file is writable, F2 commits brochures 1 and opens the overview, not in graph
        // mode, titled with the current month.
        QCOMPARE(run.file(), Nov1 + "\r\n2000,11,6,2,30,1,1,4,1,20001106\r\n");
        QVERIFY(!run.state().graphMode);
        QVERIFY(run.app->overviewPage());
        QCOMPARE(run.app->overviewPage()->periodLabels[PeriodLabel::Title]->caption(), u"2000年11月"_s);
    }

    void noDataFileAsksForANameOnTheFirstCommit()
    {
        Run run{QByteArray()};
        RecordPage *page = run.start();
        // With no data file the title is blank and every count is 0.
        QVERIFY(page->windowTitle().trimmed().isEmpty());
        QCOMPARE(counts(page), u"0 0 0 0 0 0"_s);
        keyOn(page->dayEntry->countSpins[Counter::Books], Qt::Key_Up);
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        run.env.dialogs.chosenPaths = {run.env.path(u"abc"_s)};
        keyOn(page->dateRow->dateSpin, Qt::Key_Up);
        // On the first commit, the chosen name abc gets .zel added and becomes the window title.
        QCOMPARE(run.env.read(u"abc.zel"_s), QByteArray("2000,11,6,0,0,1,0,0,0,20001106\r\n"));
        QCOMPARE(page->windowTitle(), run.env.path(u"abc.zel"_s));
        QCOMPARE(page->dateRow->dateLabel->caption(), u"2000/11/07"_s);
    }
};

// QTEST_MAIN sets up a full application, which the page's widgets need.
QTEST_MAIN(RecordPageTest)
#include "tst_recordpage.moc"
