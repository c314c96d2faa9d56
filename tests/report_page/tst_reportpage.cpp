/*
 * Drives the report page through a RecordPageRun built from day lines in the record file, as a
 * user would with the keyboard. Each test sets the run's clock and, where needed, writes a side
 * report file "d.rep" first, then opens the page by its key. It sends keys to whatever holds
 * focus, so tab order and shortcuts are tested along with the values. Results are checked in
 * captions, the page's computed report, the side file re-read from disk, the clipboard, the
 * recorded dialogs and the accessibility tree.
 */
#include "../record_page/RecordPageRun.h"

#include "PdfText.h"

#include "data/ReportFile.h"
#include "platform/core/Cp932.h"
#include "overview/OverviewPage.h"
#include "platform/ui/TextBox.h"
#include "page_parts/NavigationBar.h"
#include "page_parts/ViewPanel.h"
#include "platform/ui/NavLabel.h"
#include "platform/ui/Label.h"
#include "report_page/ReportPage.h"
#include "report_page/YearCardPanel.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>

using namespace Qt::StringLiterals;

namespace {

// October 2000: 50:40 of field service; September 1:30.
const QByteArray TwoMonths = "2000,9,30,1,30,0,0,0,0,20000930\r\n"
                             "2000,10,2,30,20,0,0,0,0,20001002\r\n"
                             "2000,10,3,20,20,1,0,0,0,20001003\r\n";

// A key to whatever holds the focus, as the keyboard gives it.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Going through the focus widget means a wrong tab order sends keys to the wrong control;
    // qFatal stops the whole run rather than let keys fall on nothing.
    QWidget *focused = QApplication::focusWidget();
    if (!focused || !focused->isVisible())
        qFatal("the focus rests on no visible control");
    QTest::keyClick(focused, key, modifiers);
}

// Half-width digits from the keys; Japanese as an input method commits it.
void type(const QString &text)
{
    // A single character at or above 0x80 sends the whole string as one input-method commit. For
    // example, "大会, 2日" and the full-width "１２" are committed, while "30" and "-5" go as key
    // clicks.
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii)
        QTest::keyClicks(QApplication::focusWidget(), text);
    else
        commitFromInputMethod(QApplication::focusWidget(), text);
}

// Opens the report from the record page by its key.
ReportPage *openReport(RecordPageRun &run)
{
    RecordPage *page = run.start();
    if (!page)
        return nullptr;
    // F9 goes straight to the focus widget; the result may be null, and an inactive window only
    // warns, so each caller verifies the page itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    ReportPage *report = run.app->reportPage();
    if (report && !QTest::qWaitForWindowActive(report))
        qWarning("report page not active");
    return report;
}

// Parsed from disk on each call, so checks see only what the page actually saved, not what it
// shows.
ReportFile sideFile(RecordPageRun &run)
{
    return ReportFile::parse(run.env.read(u"d.rep"_s));
}

} // namespace

// Each slot builds its own RecordPageRun, so no file, clock or dialog queue carries over between
// tests.
class ReportPageTest : public QObject
{
    Q_OBJECT

private slots:
    // A regular pioneer's October, walked by keys alone: the tick, studies, credit
    // and a comment typed, the report sent, the text copied, the next month and back.
    void walkedByKeysAlone()
    {
        RecordPageRun run(TwoMonths);
        // The clock decides the month the page opens on and the date recorded when the report is
        // marked sent (checked as 2000-10-09 below).
        run.env.clock.day = QDate(2000, 10, 9);
        ReportFile pioneer;
        pioneer.setRole(ServiceRole::RegularPioneer);
        pioneer.setCreditCap(55);
        // Written before the page opens, so the page starts with the pioneer role and the 55-hour
        // credit cap.
        run.env.write(u"d.rep"_s, *pioneer.format());
        ReportPage *report = openReport(run);
        QVERIFY(report && report->isVisible());
        // QTRY retries because the record page goes away only after the switch to the report has
        // been handled.
        QTRY_VERIFY(!run.app->recordPage());
        QCOMPARE(report->titleLabel->caption(), u"2000年10月の奉仕報告"_s);
        // September carried 30 minutes: 50:40 and 0:30 make 51 hours, 10 minutes on.
        QCOMPARE(report->report().fieldHours, 51);
        // 50:40 plus the carried 0:30 is 51:10, so 51 whole hours count and 10 minutes move on to
        // November.
        QCOMPARE(report->report().carriedOutMinutes, 10);
        QCOMPARE(QApplication::focusWidget(), report->sharedCheck);
        QVERIFY(report->sharedCheck->isChecked());

        press(Qt::Key_Tab); // studies
        QCOMPARE(QApplication::focusWidget(), report->studiesEdit);
        type(u"2"_s);
        press(Qt::Key_Tab); // auxiliary
        // The two presses reach credit hours directly, so the disabled goal field is skipped in
        // tab order.
        press(Qt::Key_Tab); // its goal, off while not auxiliary: the credit hours
        QCOMPARE(QApplication::focusWidget(), report->creditHoursEdit);
        type(u"6"_s);
        press(Qt::Key_Tab);
        // Credit minutes; with the 6 hours this makes 6:30, stored as 390 minutes.
        type(u"30"_s);
        press(Qt::Key_Tab);
        type(u"大会, 2日"_s);
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), report->sentCheck);
        // Ticking sent is what the following side-file checks rely on: by now studies, credit and
        // comment must all be on disk.
        press(Qt::Key_Space);
        QVERIFY(report->sentCheck->isChecked());

        const MonthEntry kept = sideFile(run).month(2000, 10);
        QCOMPARE(kept.studies, 2);
        QCOMPARE(kept.creditMinutes, 6 * 60 + 30);
        QCOMPARE(kept.comment, u"大会, 2日"_s);
        QCOMPARE(kept.sent, QDate(2000, 10, 9));
        // 51 field hours leave room for 4 of the 6:30 credit under 55.
        QCOMPARE(report->report().creditCountedHours, 4);
        // 51 field hours plus 4 credit reach the cap of 55; the remaining 6:30 − 4:00 = 2:30 (150
        // minutes) is not counted.
        QCOMPARE(report->report().creditNotCountedMinutes, 2 * 60 + 30);

        QApplication::clipboard()->clear();
        press(Qt::Key_C, Qt::ControlModifier);
        // The copied hours are 55, the 51 field hours plus the 4 counted credit hours, and the
        // remark lists the counted credit.
        QCOMPARE(QApplication::clipboard()->text(),
                 u"2000年10月の奉仕報告\n宣教に参加した: はい\n聖書研究: 2\n時間: 55 (開拓者)\n"
                 "備考: 大会, 2日、認められた時間 4時間\n"_s);

        press(Qt::Key_PageDown);
        QCOMPARE(report->titleLabel->caption(), u"2000年11月の奉仕報告"_s);
        // The 10 minutes October carried out arrive as November's carry-in.
        QCOMPARE(report->report().carriedInMinutes, 10);
        QVERIFY(!report->sharedCheck->isChecked());
        // November has no entry, so studies show 0; after Page Up, October shows its saved 2
        // again.
        QCOMPARE(report->studiesEdit->text(), u"0"_s);
        press(Qt::Key_PageUp);
        QCOMPARE(report->studiesEdit->text(), u"2"_s);

        press(Qt::Key_F1);
        QTRY_VERIFY(run.app->recordPage() && run.app->recordPage()->isVisible());
        // The record file is unchanged byte for byte: everything the report page edited went to
        // the side file.
        QCOMPARE(run.file(), TwoMonths);
    }

    // F5 shows the month's service year as its card: a table a screen reader reads,
    // Page Up/Down by year, Ctrl+C as text, Ctrl+P the typed years as one PDF headed
    // by the person's name; F5 again is the month as it was.
    void yearCardByKeys()
    {
        // November holds a day whose books do not fit 16 bits: left out, and said so.
        RecordPageRun run(TwoMonths + "2000,11,7,1,0,40000,0,0,0,20001107\r\n");
        run.env.clock.day = QDate(2000, 10, 9);
        ReportFile pioneer;
        pioneer.setRole(ServiceRole::RegularPioneer);
        pioneer.setPersonName(u"山田 花子"_s);
        MonthEntry october;
        october.year = 2000;
        october.month = 10;
        october.studies = 2;
        october.comment = u"大会"_s;
        pioneer.setMonth(october);
        run.env.write(u"d.rep"_s, *pioneer.format());
        ReportPage *report = openReport(run);
        QVERIFY(report);

        press(Qt::Key_F5);
        QVERIFY(report->showsYear());
        // October 2000 falls in service year 2001, which the copied heading gives as September
        // 2000 to August 2001.
        QCOMPARE(report->titleLabel->caption(), u"2001年度の記録"_s);
        QVERIFY(report->sharedCheck->isHidden());
        QVERIFY(report->yearPanel->pdfButton->isVisible());
        QCOMPARE(QApplication::focusWidget(), report->yearPanel->cardView);
        QAccessibleInterface *card = QAccessible::queryAccessibleInterface(report->yearPanel->cardView);
        QVERIFY(card && card->tableInterface());
        QAccessibleTableInterface *table = card->tableInterface();
        // Row 0 is September, row 1 October, and row 12 the total, so 13 rows hold twelve months
        // and a total.
        QCOMPARE(table->rowCount(), 13);
        QCOMPARE(table->columnCount(), 6);
        // September 1:30 is 1 hour, 30 minutes carried; October 50:40 and 0:30 is 51.
        const auto cell = [table](int row, int column) { return table->cellAt(row, column)->text(QAccessible::Name); };
        // September's 1:30 shows 1 whole hour; its 30 minutes carry into October.
        QCOMPARE(cell(0, 4), u"1"_s);
        QCOMPARE(cell(1, 0), u"2000年10月"_s);
        QCOMPARE(cell(1, 1), u"はい"_s);
        QCOMPARE(cell(1, 2), u"2"_s);
        QCOMPARE(cell(1, 4), u"51"_s);
        QCOMPARE(cell(1, 5), u"大会"_s);
        QCOMPARE(cell(2, 0), u"2000年11月（集計できない行があります）"_s);
        QCOMPARE(cell(12, 0), u"合計"_s);
        QCOMPARE(cell(12, 1), u"2か月"_s); // November's only line is left out
        // The total of 52 is September's 1 plus October's 51; November adds nothing, since its
        // only line is left out.
        QCOMPARE(cell(12, 4), u"52"_s);
        QVERIFY2(report->statusLine->caption().startsWith(u"集計できない行が1行あります（4行目ほか）"_s),
                 qPrintable(report->statusLine->caption()));

        QApplication::clipboard()->clear();
        press(Qt::Key_C, Qt::ControlModifier);
        const QString copied = QApplication::clipboard()->text();
        QVERIFY2(copied.startsWith(u"2001年度（2000年9月〜2001年8月）\n月\t宣教に参加"_s), qPrintable(copied));
        QVERIFY2(copied.contains(u"\n2000年10月\tはい\t2\t\t51\t大会\n"_s), qPrintable(copied));

        press(Qt::Key_PageDown);
        QCOMPARE(report->titleLabel->caption(), u"2002年度の記録"_s);
        QCOMPARE(table->rowCount(), 13);
        // The table interface obtained earlier still answers for the new year; 2002 holds no days,
        // so its total is 0.
        QCOMPARE(cell(12, 4), u"0"_s);
        press(Qt::Key_PageUp);
        QCOMPARE(report->titleLabel->caption(), u"2001年度の記録"_s);

        // A first year that is not one: told, nothing asked.
        QCOMPARE(report->yearPanel->firstYearEdit->text(), u"2001"_s);
        // A non-numeric first year gives one message (answered by the queued Ok) and never opens
        // the file chooser.
        report->yearPanel->firstYearEdit->setText(u"x"_s);
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        press(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(run.env.dialogs.messages.size(), 1);
        QCOMPARE(run.env.dialogs.messages[0].text, u"最初の年度は2から9999までの半角数字でご入力ください・・・"_s);
        QVERIFY(run.env.dialogs.choosers.isEmpty());

        // Two years, one file, a page each.
        report->yearPanel->firstYearEdit->setText(u"２０００"_s);
        // The chooser answers the path "cards", and the PDF is then read from "cards.pdf".
        run.env.dialogs.chosenPaths = {run.env.path(u"cards"_s)};
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        run.env.dialogs.messages.clear();
        press(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(run.env.dialogs.choosers.size(), 1);
        QCOMPARE(run.env.dialogs.choosers[0].request.proposedName, u"d-2000-2001年度.pdf"_s);
        QCOMPARE(run.env.dialogs.messages.size(), 1);
        QVERIFY2(run.env.dialogs.messages[0].text.startsWith(u"2000年度から2001年度を書き出しました。"_s),
                 qPrintable(run.env.dialogs.messages[0].text));
        const QByteArray pdf = run.env.read(u"cards.pdf"_s);
        QVERIFY(pdf.startsWith("%PDF"));
        // When text cannot be extracted, only the "%PDF" header is checked; otherwise each form
        // feed marks a page, so 2 means one page per year.
        if (const QString text = pdfText(pdf); !text.isEmpty()) {
            QCOMPARE(text.count(u'\f'), 2);
            QVERIFY(text.contains(u"氏名: 山田 花子"_s));
            QVERIFY(text.contains(u"2000年度"_s) && text.contains(u"2001年度"_s));
        }

        press(Qt::Key_F5);
        QVERIFY(!report->showsYear());
        QCOMPARE(report->titleLabel->caption(), u"2000年10月の奉仕報告"_s);
        QVERIFY(report->sharedCheck->isVisible());
        QVERIFY(report->yearPanel->cardView->isHidden());
        QCOMPARE(QApplication::focusWidget(), report->sharedCheck);
        // Leaving the year card left the record file as given, including the line it could not
        // count.
        QCOMPARE(run.file(), TwoMonths + "2000,11,7,1,0,40000,0,0,0,20001107\r\n");
    }

    // From the month list by its key, for the listed month; back to the list.
    void reachedFromTheMonthList()
    {
        RecordPageRun run(TwoMonths);
        run.env.clock.day = QDate(2000, 11, 6);
        QVERIFY(run.start());
        // F2 opens the month list; with the clock in November, Page Up selects October, and F5
        // there opens its report.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        OverviewPage *overview = run.app->overviewPage();
        QVERIFY(overview && QTest::qWaitForWindowActive(overview));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        ReportPage *report = run.app->reportPage();
        QVERIFY(report && QTest::qWaitForWindowActive(report));
        QCOMPARE(report->titleLabel->caption(), u"2000年10月の奉仕報告"_s);
        // Escape returns to the page the report was opened from, here the month list.
        press(Qt::Key_Escape);
        QTRY_VERIFY(run.app->overviewPage() && run.app->overviewPage()->isVisible());
    }

    // What a field will not take is told, the typed text stays, and nothing is kept.
    void refusedInputStaysOnScreen_data()
    {
        // Each row gives the object name of a field, the text typed into it, and a fragment the
        // refusal message must contain.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("told");
        QTest::newRow("a hundred studies") << u"studiesEdit"_s << u"100"_s << u"聖書研究は0から99"_s;
        QTest::newRow("negative credit") << u"creditHoursEdit"_s << u"-5"_s << u"認められた時間は0から744"_s;
        QTest::newRow("absurd credit") << u"creditHoursEdit"_s << u"9999"_s << u"認められた時間は0から744"_s;
        QTest::newRow("sixty minutes") << u"creditMinutesEdit"_s << u"60"_s << u"認められた時間の分は0から59"_s;
        QTest::newRow("a comment CP932 cannot hold") << u"commentEdit"_s << u"\U0001F600"_s << u"保存できない文字"_s;
    }
    void refusedInputStaysOnScreen()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, told);
        RecordPageRun run(TwoMonths);
        ReportPage *report = openReport(run);
        QVERIFY(report);
        // The field is looked up by the row's name; selecting all makes the typed text replace the
        // current value.
        auto *edit = control<QLineEdit>(report, field);
        edit->setFocus();
        edit->selectAll();
        type(typed);
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        // Leaving the month triggers the save; the one queued Ok answers the single refusal
        // message.
        press(Qt::Key_PageDown);
        QCOMPARE(run.env.dialogs.messages.size(), 1);
        QVERIFY2(run.env.dialogs.messages[0].text.contains(told), qPrintable(run.env.dialogs.messages[0].text));
        QCOMPARE(report->titleLabel->caption(), u"2000年11月の奉仕報告"_s);
        // The page has moved to November, yet the refused field still shows what was typed, and no
        // side file was created.
        QCOMPARE(edit->text(), typed);
        QVERIFY(!QFile::exists(run.env.path(u"d.rep"_s)));
    }

    // Full-width digits, as an input method gives them, are taken as numbers.
    void fullWidthDigitsAreNumbers()
    {
        RecordPageRun run(TwoMonths);
        run.env.clock.day = QDate(2000, 10, 9);
        ReportPage *report = openReport(run);
        QVERIFY(report);
        report->studiesEdit->setFocus();
        report->studiesEdit->selectAll();
        // Committed as full-width digits, then saved as 12 when Page Down leaves the month.
        type(u"１２"_s);
        press(Qt::Key_PageDown);
        QVERIFY(run.env.dialogs.messages.isEmpty());
        QCOMPARE(sideFile(run).month(2000, 10).studies, 12);
    }

    // A month with counts stays ticked; one without is ticked and unticked by hand.
    void sharedTickFollowsTheDays()
    {
        RecordPageRun run(TwoMonths);
        run.env.clock.day = QDate(2000, 10, 9);
        ReportPage *report = openReport(run);
        QVERIFY(report);
        report->sharedCheck->setFocus();
        // October has counted days, so Space leaves the tick on and writes no side file.
        press(Qt::Key_Space);
        QVERIFY(report->sharedCheck->isChecked());
        QVERIFY(!QFile::exists(run.env.path(u"d.rep"_s)));
        press(Qt::Key_PageDown);
        QVERIFY(!report->sharedCheck->isChecked());
        report->sharedCheck->setFocus();
        // November has no counts: ticking saves sharedTicked, and unticking leaves the month empty
        // again.
        press(Qt::Key_Space);
        QVERIFY(sideFile(run).month(2000, 11).sharedTicked);
        press(Qt::Key_Space);
        QVERIFY(sideFile(run).month(2000, 11).isEmpty());
    }

    // A side file that cannot be read is told; the page shows, and keeps nothing.
    void unreadableSideFileIsTold()
    {
        RecordPageRun run(TwoMonths);
        // A directory named "d.rep" makes the side file unreadable; the one queued Ok answers the
        // resulting message.
        QVERIFY(QDir().mkdir(run.env.path(u"d.rep"_s)));
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        ReportPage *report = openReport(run);
        QVERIFY(report);
        QCOMPARE(run.env.dialogs.messages.size(), 1);
        QVERIFY(run.env.dialogs.messages[0].text.startsWith(u"報告ファイルを読み込めません。"_s));
        // With the side file unreadable, editing is disabled and the status line explains why.
        QVERIFY(!report->studiesEdit->isEnabled());
        QVERIFY(!report->statusLine->caption().isEmpty());
    }

    // Every field a screen reader meets is named.
    void fieldsAreNamed()
    {
        RecordPageRun run(TwoMonths);
        ReportPage *report = openReport(run);
        QVERIFY(report);
        // On failure, the control's object name is printed to show which control lacks an
        // accessible name.
        for (QWidget *field : std::initializer_list<QWidget *>{
                 report->sharedCheck, report->studiesEdit, report->auxiliaryCheck, report->auxiliaryGoalEdit,
                 report->creditHoursEdit, report->creditMinutesEdit, report->commentEdit, report->sentCheck,
                 report->copyButton, report->previousLabel, report->nextLabel,
                 report->navigationBar->navLabels[NavEntry::YearCard]}) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(field);
            QVERIFY(accessible);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(field->objectName()));
        }
        // The year panel's controls are checked only after F5 has shown the year card.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        QVERIFY(report->yearPanel);
        for (QWidget *field : std::initializer_list<QWidget *>{report->yearPanel->firstYearEdit,
                                                               report->yearPanel->lastYearEdit, report->yearPanel->pdfButton,
                                                               report->yearPanel->spreadsheetButton}) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(field);
            QVERIFY(accessible);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(field->objectName()));
        }
        // The copy button must also announce itself to a screen reader as a button.
        QCOMPARE(QAccessible::queryAccessibleInterface(report->copyButton)->role(), QAccessible::Button);
    }
};

// QTEST_MAIN creates the QApplication, which the focus, clipboard and accessibility calls above
// need.
QTEST_MAIN(ReportPageTest)
#include "tst_reportpage.moc"
