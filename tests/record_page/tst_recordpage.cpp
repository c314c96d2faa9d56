#include "FileSizeLimit.h"
#include "TestEnvironment.h"

#include "app/Application.h"
#include "data/Module1.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PictureButton.h"
#include "platform/ui/SpinBar.h"
#include "record_page/RecordPageForm.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
const QByteArray Nov6 = "2000,11,6,2,30,1,0,4,1,20001106";
const QByteArray Nov1 = "2000,11,1,1,0,0,0,0,0,20001101";

// A run on a temporary application folder that opens straight onto the record page.
struct Run
{
    TestEnvironment env;
    std::unique_ptr<Application> app;

    explicit Run(const QByteArray &dataFile = Nov1 + "\r\n" + Nov6 + "\r\n",
                 const QString &commandLine = QString())
    {
        QByteArray settings = "s201=";
        if (!dataFile.isNull()) {
            env.write(u"d.zel"_s, dataFile);
            settings += env.path(u"d.zel"_s).toLocal8Bit();
        }
        env.write(u"zel設定.ini"_s, settings + "\r\ni116= 1 \r\n");
        env.services.commandLine = commandLine;
    }
    RecordPageForm *start()
    {
        app = std::make_unique<Application>(env.services);
        app->start();
        RecordPageForm *page = app->recordPage();
        if (page && page->isVisible() && !QTest::qWaitForWindowActive(page))
            qWarning("record page not active");
        return page;
    }
    Module1 &state() { return app->state(); }
    QByteArray file() const { return env.read(u"d.zel"_s); }
};

template <typename T>
T *control(QWidget *page, const QString &name)
{
    T *found = page->findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

QString counts(RecordPageForm *page)
{
    QStringList texts;
    for (Label *label : page->Label2)
        texts.append(label->caption());
    return texts.join(u' ');
}

// The pixel inside a picture panel at a point given in twips.
QPoint pixelAt(double x, double y)
{
    return QPoint(qRound(x / 15) + 1, qRound(y / 15) + 1);
}

// The middle of a day's text in the open calendar.
QPoint calendarCell(RecordPageForm *page, int day)
{
    const PetitCalendar &c = page->calendar();
    const int k = c.FirstWeekday + day - 2;
    return pixelAt((k % 7) * c.CellWidth + c.TextInsetX + 0.25 * c.CellWidth,
                   (k / 7 + 1) * c.CellHeight + c.TextInsetY + 0.4 * c.CellHeight);
}

// The arrow a held mouse button is repeating, if any; Qt keeps it to the slider itself.
struct RepeatPeek : QAbstractSlider
{
    static SliderAction of(const QAbstractSlider *slider)
    {
        return (slider->*(&RepeatPeek::repeatAction))();
    }
};

void keyOn(SpinBar *spin, Qt::Key key)
{
    spin->setFocus();
    QWidget *target = spin->focusProxy() ? spin->focusProxy() : spin;
    QTest::keyClick(target, key);
}
} // namespace

class RecordPageTest : public QObject
{
    Q_OBJECT

private slots:
    void opensOnTodayWithTheStoredDay()
    {
        Run run;
        RecordPageForm *page = run.start();
        QVERIFY(page && page->isVisible());
        QCOMPARE(control<Label>(page, u"lblDate"_s)->caption(), u"2000/11/06"_s);
        QCOMPARE(counts(page), u"1 0 2 30 4 1"_s); // books, brochures, hours, minutes, ...
        QCOMPARE(page->VScroll4->value(), 2);
        QCOMPARE(page->windowTitle(), run.env.path(u"d.zel"_s));
        QVERIFY(page->Label3[0]->isHidden()); // no siblings beside the executable
        QVERIFY(page->Label3[6]->isHidden());
        QVERIFY(!run.state().DayChanged);
        QVERIFY(run.state().DateChangeEnabled);
        QCOMPARE(page->geometry().size(), QSize(457, 307));
    }

    void siblingsAreOfferedAndStarted()
    {
        Run run;
        run.env.installSibling(u"zodire.exe"_s);
        run.env.write(u"devuzu.exe"_s, QByteArray()); // present, but it will not start
        RecordPageForm *page = run.start();
        QVERIFY(page->Label3[0]->isVisible());
        QVERIFY(page->Label3[6]->isVisible());

        QTest::mouseClick(page->Label3[6], Qt::LeftButton);
        QCOMPARE(run.env.shell.calls.last().program, run.env.path(u"devuzu.exe"_s));
        QVERIFY(page->isVisible());
        QCOMPARE(run.state().StartupPage, qint16(0));

        QSignalSpy ended(run.app.get(), &Application::runEnded);
        QTest::mouseClick(page->Label3[0], Qt::LeftButton);
        QCOMPARE(run.env.shell.calls.last().style, Shell::WindowStyle::MaximizedFocus);
        QTRY_COMPARE(ended.count(), 1);
    }

    void padCountIsCommittedByACalendarClick()
    {
        Run run;
        RecordPageForm *page = run.start();
        QTest::mouseClick(control<PictureButton>(page, u"Command2_0"_s), Qt::LeftButton);
        QVERIFY(page->Picture2->isVisible());
        QCOMPARE(page->Picture2->twipsGeometry(), QRectF(2640, 1680, 2835, 660));
        QVERIFY(page->VScroll2->hasFocus());

        QTest::mouseClick(page->Picture2, Qt::LeftButton, {}, pixelAt(3 * 280 + 100, 100));
        QVERIFY(page->Picture2->isHidden());
        QCOMPARE(page->Label2[0]->caption(), u"3"_s);
        QCOMPARE(page->VScroll2->value(), 3);
        QVERIFY(run.state().DayChanged);
        QCOMPARE(run.file(), Nov1 + "\r\n" + Nov6 + "\r\n"); // nothing written yet

        QTest::mouseClick(page->Command1, Qt::LeftButton);
        QVERIFY(page->Picture1->isVisible());
        QTest::mouseClick(page->Picture1, Qt::LeftButton, {}, calendarCell(page, 1));
        QVERIFY(page->Picture1->isHidden());
        QCOMPARE(run.file(), Nov1 + "\r\n2000,11,6,2,30,3,0,4,1,20001106\r\n");
        QCOMPARE(page->lblDate->caption(), u"2000/11/01"_s);
        QCOMPARE(counts(page), u"0 0 1 0 0 0"_s);
        QVERIFY(!run.state().DayChanged);
    }

    void arrowKeyOnACounterThenASpinStep()
    {
        Run run;
        RecordPageForm *page = run.start();
        keyOn(page->VScroll2, Qt::Key_Left);
        QCOMPARE(page->Label2[0]->caption(), u"2"_s);
        QVERIFY(page->Label1[1]->fontUnderline());
        QVERIFY(run.state().DayChanged);

        keyOn(page->VScroll1, Qt::Key_Up); // towards the top: the next day
        QCOMPARE(page->lblDate->caption(), u"2000/11/07"_s);
        QCOMPARE(page->VScroll1->value(), 0);
        QCOMPARE(run.file(), Nov1 + "\r\n2000,11,6,2,30,2,0,4,1,20001106\r\n");
        QVERIFY(!run.state().DayChanged);
        QCOMPARE(counts(page), u"0 0 0 0 0 0"_s);

        // An arrow on the date row marks nothing as changed.
        keyOn(page->VScroll1, Qt::Key_Down);
        QCOMPARE(page->lblDate->caption(), u"2000/11/06"_s);
        QVERIFY(!run.state().DayChanged);
        QCOMPARE(counts(page), u"2 0 2 30 4 1"_s);
    }

    void counterKeysStopAtTheEnds_data()
    {
        QTest::addColumn<int>("counter");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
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
        RecordPageForm *page = run.start();
        const std::array<SpinBar *, 6> spins{page->VScroll2, page->VScroll3, page->VScroll4,
                                             page->VScroll5, page->VScroll6, page->VScroll7};
        keyOn(spins[counter], Qt::Key(key));
        QCOMPARE(page->Label2[counter]->caption(), shown);
        QVERIFY(run.state().DayChanged); // a count moved by any key is committed later
    }

    void enterRunsThroughTheChain()
    {
        Run run;
        RecordPageForm *page = run.start();
        const QList<SpinBar *> chain{page->VScroll1, page->VScroll2, page->VScroll3, page->VScroll4,
                                     page->VScroll5, page->VScroll6, page->VScroll7, page->VScroll1};
        // The underlined labels after each step, by object name.
        const QStringList marks{u"Label1_0"_s,          u"Label1_1 Label2_0"_s, u"Label1_2 Label2_1"_s,
                                u"Label1_3 Label2_2"_s, u"Label1_3 Label2_3"_s, u"Label1_4 Label2_4"_s,
                                u"Label1_5 Label2_5"_s, u"Label1_0"_s};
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
        QCOMPARE(page->lblDate->caption(), u"2000/11/06"_s); // Enter moves no value
        QVERIFY(!run.state().DayChanged);
    }

    void padRules()
    {
        Run run;
        RecordPageForm *page = run.start();
        QTest::mouseClick(page->Command2[3], Qt::LeftButton);
        QCOMPARE(page->Picture2->twipsGeometry(), QRectF(3800, 2640, 2835, 1320));
        QTest::mouseClick(page->Command2[3], Qt::LeftButton); // the same button closes it
        QVERIFY(page->Picture2->isHidden());
        QCOMPARE(page->Picture2->twipsHeight(), 660.0);

        QTest::mouseClick(page->Command2[2], Qt::LeftButton);
        QTest::mouseClick(page->Picture2, Qt::LeftButton, {}, pixelAt(4 * 280 + 50, 2 * 220 + 50));
        QVERIFY(page->Picture2->isVisible()); // 24 is no hour: ignored
        QTest::mouseClick(page->Picture2, Qt::LeftButton, {}, pixelAt(5 * 280 + 50, 220 + 50));
        QCOMPARE(page->Label2[2]->caption(), u"15"_s);
        keyOn(page->VScroll4, Qt::Key_Up);
        QCOMPARE(page->Label2[2]->caption(), u"16"_s);

        // Another counter's button while the pad is open closes it and moves the focus.
        QTest::mouseClick(page->Command2[0], Qt::LeftButton);
        QTest::mouseMove(page->Label3[3]);
        QCOMPARE(page->padTarget(), 0);
        QTest::mouseClick(page->Command2[2], Qt::LeftButton);
        QVERIFY(page->Picture2->isHidden());
        QVERIFY(page->VScroll4->hasFocus());
        QTest::mouseClick(page->Command2[2], Qt::LeftButton);
        QCOMPARE(page->Picture2->twipsGeometry(), QRectF(2640, 2640, 2835, 660));
        QVERIFY(page->Picture2->isVisible());
    }

    void highlightUndoesItselfOnTheImage()
    {
        Run run;
        RecordPageForm *page = run.start();
        QTest::mouseClick(page->Command1, Qt::LeftButton);
        const QImage highlighted = page->Picture1->image();
        page->MarkMarkDay(6);
        const QImage plain = page->Picture1->image();
        QVERIFY(plain != highlighted);
        page->MarkMarkDay(6);
        QCOMPARE(page->Picture1->image(), highlighted);
        QCOMPARE(page->lblDate->caption(), u"2000/11/06"_s);

        // A weekday box comes out as the inverse of the pale yellow background.
        // Inside the box, in the blank before the digit.
        const PetitCalendar &c = page->calendar();
        const int k = c.FirstWeekday + 6 - 2;
        const QPoint inside = pixelAt((k % 7) * c.CellWidth + c.TextInsetX + 45,
                                      (k / 7 + 1) * c.CellHeight + c.TextInsetY + 0.5 * c.CellHeight);
        QCOMPARE(highlighted.pixelColor(inside), QColor(0x00, 0x00, 0x3f)); // &H00C0FFFF inverted
    }

    void calendarChoosesGreyDaysAndIgnoresTheHeader()
    {
        Run run;
        RecordPageForm *page = run.start();
        QTest::mouseClick(page->Command1, Qt::LeftButton);
        QTest::mouseClick(page->Picture1, Qt::LeftButton, {}, pixelAt(100, 60));
        QVERIFY(page->Picture1->isHidden());
        QCOMPARE(page->lblDate->caption(), u"2000/11/06"_s);

        // November 2000 starts on a Wednesday: the first cell is October 29.
        QTest::mouseClick(page->Command1, Qt::LeftButton);
        QTest::mouseClick(page->Picture1, Qt::LeftButton, {}, calendarCell(page, -2));
        QCOMPARE(page->lblDate->caption(), u"2000/10/29"_s);
        QTest::mouseClick(page->Command1, Qt::LeftButton);
        QCOMPARE(page->calendar().CalendarDate, QDate(2000, 10, 29));
        QCOMPARE(int(page->calendar().MonthDays), 31);
        QTest::mouseClick(page->Command1, Qt::LeftButton);
        QVERIFY(page->Picture1->isHidden()); // twice leaves it closed
    }

    void spinJumpsAThousandDaysAndStaysInRange()
    {
        Run run{QByteArray()};
        run.env.clock.day = QDate(2000, 1, 1);
        RecordPageForm *page = run.start();
        keyOn(page->VScroll1, Qt::Key_Home);
        QCOMPARE(page->lblDate->caption(), u"2002/09/27"_s);
        keyOn(page->VScroll1, Qt::Key_End);
        QCOMPARE(page->lblDate->caption(), u"2000/01/01"_s);

        run.env.clock.day = QDate(9999, 12, 30);
        page->Form_Load();
        keyOn(page->VScroll1, Qt::Key_Home);
        QCOMPARE(page->lblDate->caption(), u"9999/12/31"_s);
        run.env.clock.day = QDate(100, 1, 2);
        page->Form_Load();
        keyOn(page->VScroll1, Qt::Key_End);
        QCOMPARE(page->lblDate->caption(), u"0100/01/01"_s);
        QTest::mouseClick(page->Command1, Qt::LeftButton);
        QTest::mouseClick(page->Picture1, Qt::LeftButton, {}, calendarCell(page, 0));
        QCOMPARE(page->lblDate->caption(), u"0100/01/01"_s);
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
        const QByteArray bad = Nov1 + "\r\n2000,11,6,24,0,0,0,0,0,20001106\r\n";
        Run run(bad);
        run.env.dialogs.answers = {ok ? Dialogs::Answer::Ok : Dialogs::Answer::Cancel};
        run.env.dialogs.chosenPaths = {QString()};
        RecordPageForm *page = run.start();
        QCOMPARE(run.env.dialogs.messages.at(0).text,
                 u"データーを読み取れません。\r\nデーターが壊れているか、異なる形式のデーターです。"_s);
        QCOMPARE(run.env.dialogs.messages.at(0).buttons, Dialogs::Buttons::OkCancel);
        QCOMPARE(run.env.dialogs.choosers.size(), ok ? 1 : 0);
        QVERIFY(run.state().DataFilePath.isEmpty());
        page->close();
        QCOMPARE(run.file(), bad);
    }

    void readErrorOkShowsTheDayFromTheChosenFile()
    {
        Run run(Nov1 + "\r\n2000,11,2,24,0,0,0,0,0,20001102\r\n");
        run.env.clock.day = QDate(2000, 11, 1);
        run.env.write(u"other.zel"_s, "2000,11,2,5,0,0,0,0,0,20001102\r\n");
        RecordPageForm *page = run.start();
        QCOMPARE(counts(page), u"0 0 1 0 0 0"_s);
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        run.env.dialogs.chosenPaths = {run.env.path(u"other.zel"_s)};
        keyOn(page->VScroll1, Qt::Key_Up);
        QCOMPARE(page->lblDate->caption(), u"2000/11/02"_s);
        QCOMPARE(run.state().DataFilePath, run.env.path(u"other.zel"_s));
        // Not the first day's counts under the second day's date.
        QCOMPARE(counts(page), u"0 0 5 0 0 0"_s);
        QVERIFY(!run.state().DayChanged);
    }

    void failedCommitKeepsTheDayOnScreen()
    {
        Run run;
        RecordPageForm *page = run.start();
        QTest::mouseClick(page->Command2[1], Qt::LeftButton);
        QTest::mouseClick(page->Picture2, Qt::LeftButton, {}, pixelAt(7 * 280 + 50, 50));
        QFile::setPermissions(run.env.path(u"d.zel"_s), QFileDevice::ReadOwner);
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        keyOn(page->VScroll1, Qt::Key_Up);
        QCOMPARE(run.env.dialogs.messages.size(), 1);
        QCOMPARE(run.env.dialogs.messages[0].title, u"ご報告"_s);
        QCOMPARE(page->lblDate->caption(), u"2000/11/06"_s);
        QCOMPARE(page->Label2[1]->caption(), u"7"_s);
        QVERIFY(run.state().DayChanged);
        QCOMPARE(run.file(), Nov1 + "\r\n" + Nov6 + "\r\n");

        // Closing asks before an unsaved day is left behind.
        run.env.dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Cancel};
        QVERIFY(!page->close());
        QVERIFY(page->isVisible());
        QCOMPARE(run.env.dialogs.messages.last().buttons, Dialogs::Buttons::OkCancel);

        // Writable again: the next move saves what stayed on screen.
        QFile::setPermissions(run.env.path(u"d.zel"_s), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        keyOn(page->VScroll1, Qt::Key_Up);
        QCOMPARE(run.file(), Nov1 + "\r\n2000,11,6,2,30,1,7,4,1,20001106\r\n");
    }

    void fullDiskKeepsTheDayOnScreen()
    {
        if (!FileSizeLimit::available())
            QSKIP("no per-process file-size limit here");
        Run run;
        RecordPageForm *page = run.start();
        keyOn(page->VScroll3, Qt::Key_Up);
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        {
            FileSizeLimit full(run.file().size() - 1);
            keyOn(page->VScroll1, Qt::Key_Up);
        }
        QCOMPARE(run.env.dialogs.messages.size(), 1);
        QVERIFY(run.env.dialogs.messages[0].text.startsWith(u"データーファイルに書き込めないため"_s));
        QCOMPARE(page->lblDate->caption(), u"2000/11/06"_s); // the step was not taken
        QCOMPARE(page->Label2[1]->caption(), u"1"_s);
        QVERIFY(run.state().DayChanged);
        QCOMPARE(run.file(), Nov1 + "\r\n" + Nov6 + "\r\n");
    }

    void removedFileLeavesNoDayBehind()
    {
        Run run;
        RecordPageForm *page = run.start();
        QVERIFY(QFile::remove(run.env.path(u"d.zel"_s)));
        keyOn(page->VScroll7, Qt::Key_Up);
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        run.env.dialogs.chosenPaths = {run.env.path(u"saved.zel"_s)};
        keyOn(page->VScroll1, Qt::Key_Up);
        QCOMPARE(run.env.read(u"saved.zel"_s), Nov1 + "\r\n2000,11,6,2,30,1,0,4,2,20001106\r\n");
        QCOMPARE(page->windowTitle(), run.env.path(u"saved.zel"_s));
        QCOMPARE(page->lblDate->caption(), u"2000/11/07"_s);
    }

    void declinedSaveLeavesEveryOtherDayItsOwn()
    {
        Run run{QByteArray()};
        RecordPageForm *page = run.start();
        keyOn(page->VScroll2, Qt::Key_Up);
        keyOn(page->VScroll2, Qt::Key_Up);
        // No file: the name is asked for, the chooser cancelled, going on accepted.
        run.env.dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Ok};
        run.env.dialogs.chosenPaths = {QString()};
        keyOn(page->VScroll1, Qt::Key_Up);
        QCOMPARE(page->lblDate->caption(), u"2000/11/07"_s);
        QCOMPARE(counts(page), u"0 0 0 0 0 0"_s);
        keyOn(page->VScroll1, Qt::Key_Up);
        QCOMPARE(counts(page), u"0 0 0 0 0 0"_s);
        QVERIFY(!run.state().DayChanged);

        // One count on a later day, saved: only that count reaches the file.
        keyOn(page->VScroll6, Qt::Key_Up);
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        run.env.dialogs.chosenPaths = {run.env.path(u"later.zel"_s)};
        keyOn(page->VScroll1, Qt::Key_Up);
        QCOMPARE(run.env.read(u"later.zel"_s), QByteArray("2000,11,8,0,0,0,0,1,0,20001108\r\n"));
        keyOn(page->VScroll1, Qt::Key_End); // far back, through the declined day
        QCOMPARE(run.env.dialogs.messages.size(), 3);
    }

    void messageDuringASpinClickStopsItsRepeat()
    {
        Run run{QByteArray()};
        RecordPageForm *page = run.start();
        keyOn(page->VScroll2, Qt::Key_Up);
        // A real modal window stands for the message box that the step opens.
        run.env.dialogs.whileShown = [](const ScriptedDialogs::Message &) {
            QDialog box;
            box.setModal(true);
            box.show();
            box.hide();
        };
        run.env.dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Ok};
        run.env.dialogs.chosenPaths = {QString()};
        auto *bar = page->VScroll1->findChild<QScrollBar *>();
        QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 2));
        QCOMPARE(page->lblDate->caption(), u"2000/11/07"_s);
        QCOMPARE(RepeatPeek::of(bar), QAbstractSlider::SliderNoAction);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 2));
        QCOMPARE(page->lblDate->caption(), u"2000/11/07"_s);
        QCOMPARE(run.env.dialogs.messages.size(), 2);
    }

    void crOnlyDataFileShowsTheRightDay()
    {
        Run run(Nov1 + "\r" + Nov6 + "\r2000,11,7,9,0,0,0,0,0,20001107\r");
        RecordPageForm *page = run.start();
        QCOMPARE(counts(page), u"1 0 2 30 4 1"_s);
        keyOn(page->VScroll1, Qt::Key_Up);
        QCOMPARE(counts(page), u"0 0 9 0 0 0"_s);
    }

    void closingCommitsAndSavesTheSettings()
    {
        Run run;
        RecordPageForm *page = run.start();
        keyOn(page->VScroll7, Qt::Key_Up);
        QSignalSpy ended(run.app.get(), &Application::runEnded);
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
    }
    void commandLine()
    {
        QFETCH(QString, argument);
        QFETCH(QString, opened);
        QFETCH(QString, notice);
        Run run;
        run.env.write(u"other.zel"_s, "2000,11,6,9,0,0,0,0,0,20001106\r\n");
        run.env.write(u"☃.zel"_s, "2000,11,6,9,0,0,0,0,0,20001106\r\n");
        QVERIFY(QDir(run.env.folder.path()).mkdir(u"sub"_s));
        const QString startedIn = QDir::currentPath();
        QDir::setCurrent(run.env.folder.path());
        run.env.services.commandLine = argument.arg(run.env.folder.path());
        if (!notice.isEmpty())
            run.env.dialogs.answers = {Dialogs::Answer::Ok};
        RecordPageForm *page = run.start();
        QDir::setCurrent(startedIn);
        QCOMPARE(run.state().DataFilePath, run.env.path(opened));
        QCOMPARE(page->windowTitle(), run.env.path(opened));
        if (!notice.isEmpty())
            QCOMPARE(run.env.dialogs.messages.at(0).text, notice.arg(run.env.folder.path()));
        // Stored as a whole path, for a start from any other folder.
        QVERIFY(page->close());
        QVERIFY(run.env.read(u"zel設定.ini"_s).contains("s201=" + run.env.path(opened).toUtf8() + "\r\n"));
        // Taken once: the page opened again keeps the file in use.
        run.app->showRecordPage();
        QCOMPARE(run.state().DataFilePath, run.env.path(opened));
        QCOMPARE(run.env.dialogs.messages.size(), notice.isEmpty() ? 0 : 1);
    }

    void shortcutOnTheCommandLineEndsTheRunUnsaved()
    {
        Run run(Nov1 + "\r\n", u"C:\\x\\data.lnk"_s);
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        const QByteArray settings = run.env.read(u"zel設定.ini"_s);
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
        RecordPageForm *page = run.start();
        QTest::mouseMove(page->Label3[2]);
        QTest::mouseMove(page->Label3[3]);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(page->Label3[i]->fontBold(), i == 3);
            QCOMPARE(page->Label3[i]->foreColor(), i == 3 ? 0x0000FFFFu : 0x00FFC0C0u);
        }
        QTest::mouseMove(page->Image1, QPoint(5, 150));
        QVERIFY(!page->Label3[3]->fontBold());
        QCOMPARE(page->Label3[3]->foreColor(), 0x00FFC0C0u);
    }

    void mouseOverALabelMovesTheFocus()
    {
        Run run;
        RecordPageForm *page = run.start();
        QTest::mouseMove(page->Label1[4]);
        QVERIFY(page->VScroll6->hasFocus());
        QTest::mouseMove(page->Label2[3]);
        QVERIFY(page->VScroll5->hasFocus());
        QTest::mouseMove(page->lblDate);
        QVERIFY(page->VScroll1->hasFocus());
    }

    void functionKeyCommitsAChangedDay()
    {
        Run run;
        RecordPageForm *page = run.start();
        keyOn(page->VScroll3, Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QCOMPARE(run.file(), Nov1 + "\r\n2000,11,6,2,30,1,1,4,1,20001106\r\n");
        QCOMPARE(run.state().OverviewMonthKey, u"200011"_s);
        QVERIFY(!run.state().GraphMode);

        // One key, one command: a commit that fails is reported once.
        keyOn(page->VScroll3, Qt::Key_Up);
        QFile::setPermissions(run.env.path(u"d.zel"_s), QFileDevice::ReadOwner);
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QCOMPARE(run.env.dialogs.messages.size(), 1);
        QVERIFY(run.state().DayChanged);
    }

    void noDataFileAsksForANameOnTheFirstCommit()
    {
        Run run{QByteArray()};
        RecordPageForm *page = run.start();
        QVERIFY(page->windowTitle().trimmed().isEmpty());
        QCOMPARE(counts(page), u"0 0 0 0 0 0"_s);
        keyOn(page->VScroll2, Qt::Key_Up);
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        run.env.dialogs.chosenPaths = {run.env.path(u"abc"_s)};
        keyOn(page->VScroll1, Qt::Key_Up);
        QCOMPARE(run.env.read(u"abc.zel"_s), QByteArray("2000,11,6,0,0,1,0,0,0,20001106\r\n"));
        QCOMPARE(page->windowTitle(), run.env.path(u"abc.zel"_s));
        QCOMPARE(page->lblDate->caption(), u"2000/11/07"_s);
    }
};

QTEST_MAIN(RecordPageTest)
#include "tst_recordpage.moc"
