#include "record_page/RecordPageRun.h"

#include "app/NewFileDialog.h"
#include "platform/ui/ImageControl.h"
#include "platform/core/Cp932.h"
#include "platform/core/Dialogs.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavLabel.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/SpinBar.h"
#include "platform/ui/TextBox.h"
#include "record_page/DateRow.h"
#include "record_page/DayEntry.h"
#include "record_page/FileMenu.h"
#include "page_parts/NavigationBar.h"

#include <QAccessible>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {
// Records in the data file's comma form. Traced through the tests below, the fields run year,
// month, day, hours, minutes, books, brochures, magazines and return visits, then the date again
// as digits. So Nov6 holds 2 h 30 min, 1 book, 0 brochures, 4 magazines and 1 return visit.
const QByteArray Nov1 = "2000,11,1,1,0,0,0,0,0,20001101";
const QByteArray Nov6 = "2000,11,6,2,30,1,0,4,1,20001106";

// Hovers "<ﾌｧｲﾙ>" and releases the mouse on a row of the menu.
void choose(RecordPage *page, FileCommand command)
{
    // The menu opens only while its label is hovered, so the hover has to come before the click.
    QTest::mouseMove(page->navigationBar->navLabels[NavEntry::FileMenu]);
    // Each row is 290 units high, and five of them fill the 1450 that the first test checks.
    // Command n is aimed at 290·n + 100, well inside its row: 100 for the first row, 390 for the
    // second.
    QTest::mouseClick(page->fileMenu, Qt::LeftButton, {}, pixelAt(200, 290 * int(command) + 100));
}
} // namespace

class FileMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void opensUnderItsLabelAndClosesElsewhere()
    {
        RecordPageRun run(Nov1 + "\r\n");
        RecordPage *page = run.start();
        QVERIFY(page->fileMenu->isHidden());
        QTest::mouseMove(page->navigationBar->navLabels[NavEntry::FileMenu]);
        QVERIFY(page->fileMenu->isVisible());
        // Once opened, the menu sits below its label at a fixed place and size in twips.
        QCOMPARE(page->fileMenu->twipsGeometry(), QRectF(240, 360, 1000, 1450));
        // Hovering another label of the bar closes it.
        QTest::mouseMove(page->navigationBar->navLabels[NavEntry::Summary]);
        QVERIFY(page->fileMenu->isHidden());
        QTest::mouseMove(page->navigationBar->navLabels[NavEntry::FileMenu]);
        // Leaving the bar for the page's background closes it as well.
        QTest::mouseMove(page->backgroundImage, QPoint(300, 200));
        QVERIFY(page->fileMenu->isHidden());
    }

    void openCommitsTheChangedDayFirst()
    {
        RecordPageRun run(Nov1 + "\r\n" + Nov6 + "\r\n");
        // With the clock on 1 November the page opens on Nov1, so the Books step below changes
        // that day from 0 to 1.
        run.env.clock.day = QDate(2000, 11, 1);
        run.env.write(u"other.zel"_s, "2000,11,1,7,0,0,0,0,0,20001101\r\n");
        RecordPage *page = run.start();
        keyOn(page->dayEntry->countSpins[Counter::Books], Qt::Key_Up);
        // The open chooser will return other.zel, and choose then saves before it switches.
        run.env.dialogs.chosenPaths = {run.env.path(u"other.zel"_s)};
        choose(page, FileCommand::Open);
        // The edited day is written back before the switch, and it lands after Nov6 rather than in
        // its old place.
        QCOMPARE(run.file(), Nov6 + "\r\n2000,11,1,1,0,1,0,0,0,20001101\r\n");
        QCOMPARE(run.state().dataFilePath, run.env.path(u"other.zel"_s));
        QCOMPARE(page->windowTitle(), run.env.path(u"other.zel"_s));
        QCOMPARE(page->dayEntry->countLabels[Counter::Hours]->caption(), u"7"_s);
        // The settings file remembers the newly opened path.
        QVERIFY(run.env.read(u"zel設定.ini"_s).contains("other.zel"));
    }

    void saveAsWritesEveryDayAndTheDayOnScreen()
    {
        // The line the page does not read must survive the copy as it stands.
        RecordPageRun run(Nov1 + "\r\n#foreign\r\n" + Nov6 + "\r\n");
        RecordPage *page = run.start();
        keyOn(page->dayEntry->countSpins[Counter::ReturnVisits], Qt::Key_Up);
        // The chosen name has no extension, and the copy is written as copy.zel.
        run.env.dialogs.chosenPaths = {run.env.path(u"copy"_s)};
        choose(page, FileCommand::SaveAs);
        // The copy holds Nov6 as shown on screen, with return visits stepped from 1 to 2.
        QCOMPARE(run.env.read(u"copy.zel"_s), Nov1 + "\r\n#foreign\r\n2000,11,6,2,30,1,0,4,2,20001106\r\n");
        QCOMPARE(run.file(), Nov1 + "\r\n#foreign\r\n" + Nov6 + "\r\n"); // left as last committed
        QCOMPARE(page->windowTitle(), run.env.path(u"copy.zel"_s));
        // After the copy the day counts as saved, since the new file holds it.
        QVERIFY(!run.app->recordPage()->day()->isUnsaved());
        QVERIFY(run.env.dialogs.messages.isEmpty()); // no question about a missing name
    }

    void cancelledSaveAsKeepsTheCounts()
    {
        RecordPageRun run(Nov1 + "\r\n" + Nov6 + "\r\n");
        RecordPage *page = run.start();
        keyOn(page->dayEntry->countSpins[Counter::Magazines], Qt::Key_Up);
        // An empty path is how the scripted chooser cancels.
        run.env.dialogs.chosenPaths = {QString()};
        choose(page, FileCommand::SaveAs);
        // Magazines stepped from 4 to 5 stay on screen and still unsaved, and the path in use is
        // unchanged.
        QCOMPARE(page->dayEntry->countLabels[Counter::Magazines]->caption(), u"5"_s);
        QVERIFY(run.app->recordPage()->day()->isUnsaved());
        QCOMPARE(run.state().dataFilePath, run.env.path(u"d.zel"_s));
        // The next move saves it to the file still in use.
        keyOn(page->dateRow->dateSpin, Qt::Key_Up);
        QCOMPARE(run.file(), Nov1 + "\r\n2000,11,6,2,30,1,0,5,1,20001106\r\n");
    }

    void newFileIsCreatedAndThePageReopensOnItsDate_data()
    {
        // Each row gives the name as typed and the file name expected on disk.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << u"2025"_s << u"2025.zel"_s;
        // Stored and read back as the very name the file has.
        QTest::newRow("wave dash of other input methods made Windows'")
            << u"2026\u301C2027"_s << u"2026\uFF5E2027.zel"_s;
    }
    void newFileIsCreatedAndThePageReopensOnItsDate()
    {
        QFETCH(QString, typed);
        QFETCH(QString, file);
        RecordPageRun run(Nov1 + "\r\n" + Nov6 + "\r\n");
        RecordPage *page = run.start();
        // Going back from 6 November reaches a day with no record, which shows that the new page
        // reopens on the date shown.
        keyOn(page->dateRow->dateSpin, Qt::Key_Down); // 2000/11/05
        // The QPointer turns null when the old page is deleted, which happens once the dialog is
        // up.
        const QPointer<RecordPage> old = page;
        choose(page, FileCommand::New);
        NewFileDialog *dialog = run.app->newFileDialog();
        QVERIFY(dialog && dialog->isVisible());
        // QTRY_VERIFY waits for the page's deferred deletion.
        QTRY_VERIFY(old.isNull());
        QCOMPARE(dialog->windowTitle(), u"新規作成"_s);

        // The name arrives as composed input-method text, not as key presses.
        commitFromInputMethod(dialog->nameEdit, typed);
        QTest::keyClick(dialog->nameEdit, Qt::Key_Return);
        // A new file holds a single empty line.
        QCOMPARE(run.env.read(file), QByteArray("\r\n"));
        // The settings file records the new path under s201, encoded to Cp932 and ended with CRLF.
        QVERIFY(run.env.read(u"zel設定.ini"_s).contains("s201=" + Cp932::encode(run.env.path(file)).value() + "\r\n"));
        RecordPage *again = run.activePage();
        QVERIFY(again);
        QCOMPARE(again->dateRow->dateLabel->caption(), u"2000/11/05"_s);
        QCOMPARE(run.state().dataFilePath, run.env.path(file));
        // A settings file beside the new file shares its base name: 2025.zel gets 2025.ini, since
        // chopped(3) drops "zel".
        QVERIFY(QFile::exists(run.env.path(file.chopped(3) + u"ini"_s)));
    }

    void newFileDialogRefusesAndCancels()
    {
        RecordPageRun run(Nov1 + "\r\n");
        RecordPage *page = run.start();
        choose(page, FileCommand::New);
        NewFileDialog *dialog = run.app->newFileDialog();
        // The test waits for activation so that the keys below reach the dialog.
        QVERIFY(dialog && QTest::qWaitForWindowActive(dialog));
        QVERIFY(dialog->nameEdit->hasFocus());
        // Read as a dialog: its box named by the prompt, its buttons with their keys.
        QCOMPARE(QAccessible::queryAccessibleInterface(dialog)->role(), QAccessible::Dialog);
        QCOMPARE(QAccessible::queryAccessibleInterface(dialog->nameEdit)->text(QAccessible::Name),
                 u"新しいデーターファイル名をご入力ください・・・"_s);
        QCOMPARE(QAccessible::queryAccessibleInterface(dialog->cancelButton)->text(QAccessible::Description),
                 u"F2, Esc"_s);

        run.env.write(u"taken.zel"_s, "\r\n");
        // Two Ok answers are queued, one for each message box that the two refusals below raise.
        run.env.dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Ok};
        dialog->nameEdit->setText(u"taken"_s);
        // F1 acts as the ok key here. A name already on disk is refused and the box is emptied for
        // a new one.
        QTest::keyClick(dialog->nameEdit, Qt::Key_F1);
        QCOMPARE(run.env.dialogs.messages.at(0).text, u"同名ファイルがありますので異なる名前をご入力ください・・・"_s);
        QCOMPARE(dialog->nameEdit->text(), QString());
        dialog->nameEdit->setText(u"a*b"_s);
        // A character no file name takes is reported and nothing is created. The dialog stays open
        // for another try.
        QTest::mouseClick(dialog->okButton, Qt::LeftButton);
        QCOMPARE(run.env.dialogs.messages.at(1).title, u"ご報告"_s);
        QVERIFY(!QFile::exists(run.env.path(u"a*b.zel"_s)));
        QVERIFY(dialog->isVisible());

        // F2 cancels, and the page comes back on the old file and the date it showed.
        QTest::keyClick(dialog->nameEdit, Qt::Key_F2);
        RecordPage *again = run.activePage();
        QVERIFY(again);
        QCOMPARE(run.state().dataFilePath, run.env.path(u"d.zel"_s));
        QCOMPARE(again->dateRow->dateLabel->caption(), u"2000/11/06"_s);

        // Esc is its cancel too.
        choose(again, FileCommand::New);
        dialog = run.app->newFileDialog();
        QVERIFY(dialog && QTest::qWaitForWindowActive(dialog));
        QTest::keyClick(dialog->nameEdit, Qt::Key_Escape);
        QVERIFY(run.activePage());
        QCOMPARE(run.activePage()->dateRow->dateLabel->caption(), u"2000/11/06"_s);
    }

    void nameNotMadeStaysToBeMended_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said"); // %1: the file's path
        // This is the prefix of failures the file system reports, with the path in %1 and the
        // reason after it.
        const QString notMade = u"データーファイルを作成できませんでした。\r\n%1\r\n理由: "_s;
        QTest::newRow("a subfolder that is not there")
            << u"none/2025"_s << notMade + u"ファイルかフォルダーが見つかりません。"_s;
        QTest::newRow("a name too long for the file system")
            << QString(300, u'x') << notMade + u"このドライブでは使えないファイル名です。"_s;
        // A failure caught before any write is told in a single sentence without the path.
        QTest::newRow("a character no file name holds")
            << u"a*b"_s << u"ファイル名に使えない文字が入っていますので異なる名前をご入力ください・・・"_s;
        QTest::newRow("no name but dots")
            << u"..."_s << u"この名前ではファイルを作成できませんので異なる名前をご入力ください・・・"_s;
    }
    void nameNotMadeStaysToBeMended()
    {
        QFETCH(QString, typed);
        QFETCH(QString, said);
        RecordPageRun run(Nov1 + "\r\n");
        choose(run.start(), FileCommand::New);
        NewFileDialog *dialog = run.app->newFileDialog();
        QVERIFY(dialog && QTest::qWaitForWindowActive(dialog));
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        // keyClicks types the characters one by one, unlike setText in the previous test.
        QTest::keyClicks(dialog->nameEdit, typed);
        QTest::keyClick(dialog->nameEdit, Qt::Key_Return);
        // Exactly one report appears, with %1 replaced by the full path the name would have had.
        QCOMPARE(run.env.dialogs.messages.size(), 1);
        QCOMPARE(run.env.dialogs.messages.at(0).text, said.arg(run.env.path(typed + u".zel"_s)));
        QCOMPARE(run.env.dialogs.messages.at(0).title, u"ご報告"_s);
        QVERIFY(dialog->isVisible());
        // The typed text stays, all of it selected and focused, so typing over it replaces the
        // whole name.
        QCOMPARE(dialog->nameEdit->text(), typed);
        QCOMPARE(dialog->nameEdit->selectedText(), typed);
        QVERIFY(dialog->nameEdit->hasFocus());
    }

    void closingTheNewFileDialogEndsTheRun()
    {
        RecordPageRun run(Nov1 + "\r\n");
        RecordPage *page = run.start();
        // The spy watches runEnded on the application itself.
        QSignalSpy ended(run.app.get(), &Application::runEnded);
        choose(page, FileCommand::New);
        // Closing the dialog after the page is gone leaves no window, so the run ends.
        // QTRY_COMPARE waits for the signal.
        run.app->newFileDialog()->close();
        QTRY_COMPARE(ended.count(), 1);
        QVERIFY(!run.app->hasOpenWindow());
    }

    // CSV出力 and PDF出力 write the selected day's service year through the save chooser, with
    // the name proposed from the data file's; never over the data file or the files
    // beside it; a write that fails is told with its reason.
    void spreadsheetOfTheServiceYear()
    {
        RecordPageRun run(Nov1 + "\r\n" + Nov6 + "\r\n");
        RecordPage *page = run.start();
        const QString target = run.env.path(u"year"_s);
        // The first chosen path is the data file itself, which is refused with a message. The
        // chooser is then asked again and gets the target.
        run.env.dialogs.chosenPaths = {run.env.path(u"d.zel"_s), target};
        run.env.dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Ok};
        choose(page, FileCommand::ExportSpreadsheet);
        QCOMPARE(run.env.dialogs.choosers.size(), 2);
        // The proposed name joins the data file's base name with the service year. A day in
        // November 2000 falls in 2001年度.
        QCOMPARE(run.env.dialogs.choosers[0].request.proposedName, u"d-2001年度.csv"_s);
        QCOMPARE(run.env.dialogs.messages.size(), 2);
        QVERIFY(run.env.dialogs.messages[0].text.contains(u"データーファイルとその設定には書き出せません"_s));
        QVERIFY2(run.env.dialogs.messages[1].text.startsWith(u"2001年度を書き出しました。"_s),
                 qPrintable(run.env.dialogs.messages[1].text));
        const QByteArray written = run.env.read(u"year.csv"_s);
        // The CSV starts with a fixed byte prefix, and its day rows carry slash-separated dates.
        QVERIFY(written.startsWith("\xEF\xBB\xBF"));
        QVERIFY(written.contains(u"2000/11/01,"_s.toUtf8()));
        QVERIFY(written.contains(u"2000/11/06,"_s.toUtf8()));
        // Exporting leaves the data file exactly as it was.
        QCOMPARE(run.file(), Nov1 + "\r\n" + Nov6 + "\r\n");

        // PDF出力: the record card, proposed under the same name.
        run.env.dialogs.chosenPaths = {run.env.path(u"card"_s)};
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        // Clearing choosers makes the count below cover this export alone.
        run.env.dialogs.choosers.clear();
        choose(run.app->recordPage(), FileCommand::ExportCard);
        QCOMPARE(run.env.dialogs.choosers.size(), 1);
        QCOMPARE(run.env.dialogs.choosers[0].request.proposedName, u"d-2001年度.pdf"_s);
        QVERIFY(run.env.read(u"card.pdf"_s).startsWith("%PDF"));

        // A folder under the name: told, with the reason.
        QVERIFY(QDir().mkdir(run.env.path(u"folder.csv"_s)));
        run.env.dialogs.chosenPaths = {run.env.path(u"folder.csv"_s)};
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        run.env.dialogs.messages.clear();
        choose(run.app->recordPage(), FileCommand::ExportSpreadsheet);
        QCOMPARE(run.env.dialogs.messages.size(), 1);
        QVERIFY(run.env.dialogs.messages[0].text.startsWith(u"書き出せませんでした。"_s));
        QVERIFY(run.env.dialogs.messages[0].text.contains(u"理由: "_s));
    }
};

QTEST_MAIN(FileMenuTest)
#include "tst_filemenu.moc"
