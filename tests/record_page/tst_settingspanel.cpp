/*
 * Drives the record page's settings panel through a RecordPageRun as a user would, by clicking,
 * typing and pressing keys, then checks the screen, the run's state, the files in the run's folder
 * and the messages the scripted dialogs recorded. Every test builds its own run, most from OneDay
 * and one from an empty data file. Files are prepared before or after start() depending on when
 * the page or the panel reads them. Any answer to a question is queued in run.env.dialogs.answers
 * before the action that asks, and write failures come from putting a folder where a file belongs.
 * The helpers open the panel, step the role box by keys, retype boxes and read the side file back
 * through ReportStore.
 */
#include "record_page/RecordPageRun.h"

#include "app/AboutBox.h"
#include "data/ReportFile.h"
#include "platform/core/Cp932.h"
#include "platform/core/Dialogs.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ImageControl.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/NavLabel.h"
#include "platform/ui/Shape.h"
#include "platform/ui/TextBox.h"
#include "page_parts/NavigationBar.h"
#include "record_page/SettingsPanel.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {
// The data bytes most runs start from: one CRLF-ended line.
// okStoresTheRoleBesideAnUnchangedGoalsFile compares chosen.file() with these same bytes, to show
// that OK leaves the data file untouched.
const QByteArray OneDay = "2000,11,1,1,0,0,0,0,0,20001101\r\n";

// Opens the panel the way a mouse user does, through the Settings label of the navigation bar. The
// page's panel pointer is returned whether or not the click showed it, so callers check visibility
// themselves where it matters.
SettingsPanel *openSettings(RecordPage *page)
{
    QTest::mouseClick(page->navigationBar->navLabels[NavEntry::Settings], Qt::LeftButton);
    return page->settingsPanel;
}

// As the keys choose it in the closed box: each role on the way is offered first.
void chooseRole(SettingsPanel *panel, ServiceRole role)
{
    // The combo keeps each role as int item data. The loop moves one item per key press toward
    // that index, Down while below it and Up while above it. For example, going from index 0 to
    // index 2 sends Down twice, and index 1 is made current on the way.
    const int index = panel->roleCombo->findData(int(role));
    while (panel->roleCombo->currentIndex() != index)
        QTest::keyClick(panel->roleCombo, panel->roleCombo->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
}

// Clearing first makes the keys replace the old text rather than add to it. keyClicks sends real
// key events, so any per-key handling in the box runs, unlike setText.
void type(TextBox *edit, const QString &text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
}

// Reads the report file stored for the run's data file d.zel and keeps only its parsed contents,
// not the status of the read.
ReportFile sideFile(RecordPageRun &run)
{
    return ReportStore::read(run.env.path(u"d.zel"_s)).file;
}
} // namespace

// These declarations let QTest::addColumn and QFETCH carry ServiceRole and std::optional<int>
// through the data tables below.
Q_DECLARE_METATYPE(ServiceRole)
Q_DECLARE_METATYPE(std::optional<int>)

class SettingsPanelTest : public QObject
{
    Q_OBJECT

private slots:
    // Opening the panel still shows 840 in the year box after the goals file is gone. OK must then
    // write the typed 1000 and 90, leave the graph scale at 35, and store start-page index 1 in
    // the separate settings file.
    void goalsTypedAreStoredByOk()
    {
        // A data file without a goals file yet: the goals typed are stored, not the defaults.
        RecordPageRun run(OneDay);
        RecordPage *page = run.start();
        // Removed after start(), so the page has already loaded. The later check then proves that
        // OK writes a new goals file.
        QVERIFY(QFile::remove(run.env.path(u"d.ini"_s)));
        SettingsPanel *panel = openSettings(page);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->yearGoalEdit->text(), u"840"_s);
        panel->yearGoalEdit->clear();
        QTest::keyClicks(panel->yearGoalEdit, u"1000"_s);
        panel->monthGoalEdit->clear();
        QTest::keyClicks(panel->monthGoalEdit, u"90"_s);
        panel->startPageCombo->setCurrentIndex(1);
        QTest::mouseClick(panel->okButton, Qt::LeftButton);
        QVERIFY(panel->isHidden());
        QCOMPARE(run.state().yearGoalHours, qint16(1000));
        QCOMPARE(run.state().monthGoalHours, qint16(90));
        QCOMPARE(run.state().graphScale, qint16(35));
        QVERIFY(run.env.read(u"d.ini"_s).contains("i114= 1000 \r\n"));
        QVERIFY(run.env.read(u"zel設定.ini"_s).endsWith("i116= 1 \r\n"));
    }

    // The start page goes to zel設定.ini and the goals go to d.ini. A failure to write the first
    // must be reported without stopping the second.
    void okTellsThatTheStartPageWasNotStored()
    {
        RecordPageRun run(OneDay);
        RecordPage *page = run.start();
        // The settings file cannot be written, and that was told earlier in the run.
        QVERIFY(QFile::remove(run.env.path(u"zel設定.ini"_s)));
        // A folder with the file's name makes writing the settings file fail.
        QVERIFY(QDir(run.env.folder.path()).mkdir(u"zel設定.ini"_s));
        run.state().appSettingsFailureTold = true;
        SettingsPanel *panel = openSettings(page);
        panel->startPageCombo->setCurrentIndex(1);
        // A single Ok answer is queued because the check below expects exactly one message.
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        QTest::mouseClick(panel->okButton, Qt::LeftButton);
        QCOMPARE(run.env.dialogs.messages.size(), 1);
        QVERIFY(run.env.dialogs.messages[0].text.contains(u"起動初期画面を保存できませんでした。"_s));
        QVERIFY(run.env.read(u"d.ini"_s).contains("i114= 840 \r\n")); // the goals are still stored
    }

    // answer is the reply queued for the one question, and left is what the year box must hold
    // once the check has run. For example, 2001 asks and is kept on OK, 2500 is emptied on Cancel,
    // and 40000 is emptied although an OK is queued.
    void goalCheckAsksAndRefuses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answer"); // 0 OK, 1 Cancel, -1 no question
        QTest::addColumn<QString>("left");
        QTest::newRow("large year goal kept") << u"2001"_s << 0 << u"2001"_s;
        QTest::newRow("large year goal cancelled") << u"2500"_s << 1 << QString();
        QTest::newRow("letters refused") << u"12a"_s << 0 << QString();
        QTest::newRow("beyond 16 bits refused") << u"40000"_s << 0 << QString();
        QTest::newRow("leading zero dropped") << u"0840"_s << -1 << u"840"_s;
        QTest::newRow("full-width digits taken as half-width") << u"９００"_s << -1 << u"900"_s;
    }
    void goalCheckAsksAndRefuses()
    {
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(QString, left);
        RecordPageRun run(OneDay);
        SettingsPanel *panel = openSettings(run.start());
        // Rows with -1 queue nothing, since no question is expected for them.
        if (answer >= 0)
            run.env.dialogs.answers = {answer == 0 ? Dialogs::Answer::Ok : Dialogs::Answer::Cancel};
        panel->yearGoalEdit->setText(typed);
        // setText alone triggers the check, so the text is already corrected, kept or emptied
        // here.
        QCOMPARE(panel->yearGoalEdit->text(), left);
        QCOMPARE(run.env.dialogs.messages.size(), answer >= 0 ? 1 : 0); // asked once
    }

    // installSibling puts devuzu.exe beside the data. Without it, the lists and entry boxes are
    // disabled, as withoutTheReturnVisitProgramTheListsAreGreyed shows.
    void territoryAndPurposeRegisteredAndDeleted()
    {
        RecordPageRun run(OneDay);
        run.env.installSibling(u"devuzu.exe"_s);
        SettingsPanel *panel = openSettings(run.start());
        QVERIFY(panel->territoryList->isEnabled());
        panel->newTerritoryEdit->setText(u"5"_s);
        panel->newPurposeEdit->setText(u"再訪"_s);
        // Return in the purpose box registers both typed entries together: territory 5 and purpose
        // 再訪.
        QTest::keyClick(panel->newPurposeEdit, Qt::Key_Return);
        QCOMPARE(panel->territoryList->list(0), u"5"_s);
        QCOMPARE(panel->purposeList->list(0), u"再訪"_s);
        // After a registration, the purpose box shows the 新規登録 placeholder again.
        QCOMPARE(panel->newPurposeEdit->text(), u"新規登録"_s);
        // The registration file ends, after its closing bracket, with a '+' line for the purpose,
        // a '*5' line for the territory and an empty line.
        QVERIFY(run.env.read(u"zel登録"_s).endsWith("]\r\n+\x8d\xc4\x96K\r\n*5\r\n\r\n"));

        // One selection across the two lists: the purpose pressed last is deleted.
        QTest::mouseClick(panel->territoryList->viewport(), Qt::LeftButton, {},
                          panel->territoryList->visualItemRect(panel->territoryList->item(0)).center());
        QTest::mouseClick(panel->purposeList->viewport(), Qt::LeftButton, {},
                          panel->purposeList->visualItemRect(panel->purposeList->item(0)).center());
        // Pressing a purpose clears the territory selection, so F2 can only mean the purpose.
        QCOMPARE(panel->territoryList->listIndex(), -1);
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        // F2 is sent to whichever widget has the keys after the clicks. The queued Ok confirms the
        // deletion, so only the purpose list loses its entry.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QCOMPARE(run.env.dialogs.messages.at(0).text, u"[再訪]を削除します。よろしいですか？"_s);
        QCOMPARE(panel->purposeList->listCount(), 0);
        QCOMPARE(panel->territoryList->listCount(), 1);
    }

    // unwritable puts a folder at zel登録 so that saving fails. Rows with a snowman test text that
    // CP932 cannot hold. mended is the objectName of the box expected to take the focus
    // afterwards.
    void refusedRegistrationKeepsWhatWasTyped_data()
    {
        QTest::addColumn<QString>("territory");
        QTest::addColumn<QString>("purpose");
        QTest::addColumn<bool>("unwritable"); // a folder where the file belongs
        QTest::addColumn<bool>("enterInTerritory"); // else the 登録 button
        QTest::addColumn<QString>("mended");        // the box that takes the focus
        QTest::newRow("file not written: the purpose box")
            << u"5"_s << u"再訪"_s << true << false << u"newPurposeEdit"_s;
        QTest::newRow("file not written after Enter: the box of the Enter")
            << u"5"_s << u"再訪"_s << true << true << u"newTerritoryEdit"_s;
        QTest::newRow("territory CP932 cannot hold: its box")
            << u"☃"_s << u"再訪"_s << false << false << u"newTerritoryEdit"_s;
        QTest::newRow("purpose CP932 cannot hold: its box")
            << u"5"_s << u"☃"_s << false << true << u"newPurposeEdit"_s;
    }
    void refusedRegistrationKeepsWhatWasTyped()
    {
        QFETCH(QString, territory);
        QFETCH(QString, purpose);
        QFETCH(bool, unwritable);
        QFETCH(bool, enterInTerritory);
        QFETCH(QString, mended);
        RecordPageRun run(OneDay);
        run.env.installSibling(u"devuzu.exe"_s);
        // This folder has to exist before start(), at the path the registration file would take.
        if (unwritable)
            QVERIFY(QDir(run.env.folder.path()).mkdir(u"zel登録"_s));
        SettingsPanel *panel = openSettings(run.start());
        panel->newTerritoryEdit->setText(territory);
        panel->newPurposeEdit->setText(purpose);
        // One Ok answers the single ご報告 message each row expects.
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        if (enterInTerritory)
            QTest::keyClick(panel->newTerritoryEdit, Qt::Key_Return);
        else
            QTest::mouseClick(panel->registerButton, Qt::LeftButton);

        QCOMPARE(run.env.dialogs.messages.size(), 1);
        QCOMPARE(run.env.dialogs.messages.at(0).title, u"ご報告"_s);
        QCOMPARE(panel->newTerritoryEdit->text(), territory);
        QCOMPARE(panel->newPurposeEdit->text(), purpose);
        // The expected box is found by its objectName, so the row names must match the panel's
        // object names.
        auto *box = panel->findChild<TextBox *>(mended);
        QVERIFY(box->hasFocus());
        // The whole text is selected, so the next thing typed replaces it.
        QCOMPARE(box->selectedText(), box->text());
        // A refused registration adds nothing to the list, whether the file could not be written
        // or the text could not be encoded.
        QCOMPARE(panel->territoryList->listCount(), 0);
    }

    // Enter in an empty territory box registers nothing. The placeholder comes back selected in
    // the focused box, and no registration file is created.
    void enterWithNothingTypedSelectsThePlaceholder()
    {
        RecordPageRun run(OneDay);
        run.env.installSibling(u"devuzu.exe"_s);
        SettingsPanel *panel = openSettings(run.start());
        panel->newTerritoryEdit->clear();
        QTest::keyClick(panel->newTerritoryEdit, Qt::Key_Return);
        QCOMPARE(panel->newTerritoryEdit->text(), u"新規登録"_s);
        QVERIFY(panel->newTerritoryEdit->hasFocus());
        QCOMPARE(panel->newTerritoryEdit->selectedText(), u"新規登録"_s);
        QVERIFY(!QFile::exists(run.env.path(u"zel登録"_s)));
    }

    void otherInputMethodFormsAreRegistered()
    {
        // 〜 as input methods outside Windows type it: stored as the CP932 code of ～.
        RecordPageRun run(OneDay);
        run.env.installSibling(u"devuzu.exe"_s);
        SettingsPanel *panel = openSettings(run.start());
        panel->newTerritoryEdit->clear();
        // The text is committed as an input method would commit it, not as key presses, so it
        // arrives as one string holding U+301C.
        commitFromInputMethod(panel->newTerritoryEdit, u"1\u301C3"_s);
        QTest::mouseClick(panel->registerButton, Qt::LeftButton);
        // No message appears, so the character is accepted after conversion instead of being
        // refused like the snowman.
        QVERIFY(run.env.dialogs.messages.isEmpty());
        // The list shows the converted full-width tilde, U+FF5E, not the character that was typed.
        QCOMPARE(panel->territoryList->list(0), u"1\uFF5E3"_s);
        QVERIFY(run.env.read(u"zel登録"_s).contains("\r\n*1\x81\x60" "3\r\n"));
    }

    void newEntryEditsShowTheSystemFieldColours()
    {
        // The panel is navy; the two entry fields take the system's own colours.
        const QPalette before = QApplication::palette();
        // Base and Text get colours no theme would use, so a match can only come from the
        // application palette.
        QPalette system = before;
        system.setColor(QPalette::Base, QColor(10, 200, 30));
        system.setColor(QPalette::Text, QColor(200, 10, 150));
        QApplication::setPalette(system);
        // The scope guard puts the original palette back even when a QCOMPARE fails and returns
        // early.
        const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
        RecordPageRun run(OneDay);
        SettingsPanel *panel = openSettings(run.start());
        for (TextBox *edit : {panel->newTerritoryEdit, panel->newPurposeEdit}) {
            // As enabled; disabled, as here without the return-visit program, dimmed.
            QCOMPARE(edit->palette().color(QPalette::Active, QPalette::Base), QColor(10, 200, 30));
            QCOMPARE(edit->palette().color(QPalette::Active, QPalette::Text), QColor(200, 10, 150));
        }
        // The goal boxes keep their own fixed light-yellow base, whatever the system palette is.
        QCOMPARE(panel->yearGoalEdit->palette().color(QPalette::Base), QColor(255, 255, 192));
    }

    // An entry is focused to a screen reader only in the list that has the keys.
    void onlyTheListWithTheKeysHasAFocusedEntry()
    {
        RecordPageRun run(OneDay);
        run.env.installSibling(u"devuzu.exe"_s);
        // Written before start(), so the panel loads two territories, 12 and 14, and one purpose,
        // a.
        run.env.write(u"zel登録"_s, "*12\r\n*14\r\n+a\r\n");
        SettingsPanel *panel = openSettings(run.start());
        // This selects 14 without moving the focus, so selection and focus can be checked apart.
        panel->territoryList->setListIndex(1);
        QAccessibleInterface *territories = QAccessible::queryAccessibleInterface(panel->territoryList);
        QCOMPARE(territories->childCount(), 2);
        QAccessibleInterface *fourteen = territories->child(1);
        QCOMPARE(fourteen->role(), QAccessible::ListItem);
        QCOMPARE(fourteen->text(QAccessible::Name), u"14"_s);
        // The list's accessible Value is the text of its selected entry.
        QCOMPARE(territories->text(QAccessible::Value), u"14"_s);
        QVERIFY(fourteen->state().selected);
        QVERIFY(!fourteen->state().focused);
        QVERIFY(!territories->focusChild());
        // Once the list has the focus, the selected entry reports the focus and becomes
        // focusChild, while entry 0 stays unfocused.
        panel->territoryList->setFocus();
        QVERIFY(fourteen->state().focused);
        QCOMPARE(territories->focusChild(), fourteen);
        QVERIFY(!territories->child(0)->state().focused);
    }

    void withoutTheReturnVisitProgramTheListsAreGreyed()
    {
        RecordPageRun run(OneDay);
        RecordPage *page = run.start();
        // Set after start() but before the panel opens, so the panel reads a start page that it
        // cannot offer without the return-visit program.
        run.state().startupPage = 3;
        SettingsPanel *panel = openSettings(page);
        for (QWidget *control : std::initializer_list<QWidget *>{panel->territoryList, panel->purposeList,
                                                                 panel->newTerritoryEdit, panel->newPurposeEdit,
                                                                 panel->deleteButton, panel->registerButton})
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
        // They look it, and read it.
        QCOMPARE(QAccessible::queryAccessibleInterface(panel->registerButton)->state().disabled, true);
        QCOMPARE(QAccessible::queryAccessibleInterface(panel->territoryList)->state().disabled, true);
        // Grabbing the button disabled and then enabled shows that the disabled state really
        // changes the drawing. Re-disabling it afterwards keeps the state the rest of the test
        // expects.
        const QImage greyed = panel->registerButton->grab().toImage();
        panel->registerButton->setEnabled(true);
        QVERIFY(panel->registerButton->grab().toImage() != greyed);
        panel->registerButton->setEnabled(false);
        QCOMPARE(panel->startPageCombo->count(), 2);
        QCOMPARE(panel->startPageCombo->currentIndex(), 0); // 3 is not offered: back to the cover
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1); // finds the placeholders: nothing happens
        QVERIFY(!QFile::exists(run.env.path(u"zel登録"_s)));
        // F4 closes the panel without storing anything, as cancelDiscardsTheRole relies on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        QVERIFY(panel->isHidden());
    }

    void aboutBoxHidesThePageAndGivesItBackAsItWas()
    {
        RecordPageRun run(OneDay);
        RecordPage *page = run.start();
        SettingsPanel *panel = openSettings(page);
        // A value typed before the About box opens shows that the panel keeps its unsaved edits
        // while it is hidden.
        panel->monthGoalEdit->setText(u"55"_s);
        QTest::mouseClick(panel->aboutImage, Qt::LeftButton);
        AboutBox *about = run.app->aboutBox();
        QVERIFY(about && about->isVisible());
        QVERIFY(page->isHidden());
        QVERIFY(about->driftTimer.isEnabled());
        QCOMPARE(about->driftTimer.interval(), 200);
        QVERIFY(about->levelBars[Channel::Red]->isHidden());
        const QColor before = about->backgroundColor();
        // Emitting the timer's signal directly runs one 200 ms tick at once. After that tick, the
        // red level bar is shown and the background colour has changed.
        emit about->driftTimer.timer();
        QVERIFY(about->levelBars[Channel::Red]->isVisible());
        QVERIFY(about->backgroundColor() != before);
        QTest::mouseClick(about->okButton, Qt::LeftButton);
        QVERIFY(page->isVisible());
        QVERIFY(panel->isVisible());
        // The page and the panel come back with the typed 55 still in place, so they were only
        // hidden and not rebuilt.
        QCOMPARE(panel->monthGoalEdit->text(), u"55"_s);
    }

    void choosingARoleOffersItsGoalsAndCap_data()
    {
        QTest::addColumn<ServiceRole>("from");
        QTest::addColumn<ServiceRole>("chosen");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<std::optional<int>>("cap");
        QTest::newRow("regular pioneer") << ServiceRole::Publisher << ServiceRole::RegularPioneer << 600 << 50
                                         << std::optional(55);
        QTest::newRow("special pioneer") << ServiceRole::Publisher << ServiceRole::SpecialPioneer << 1200 << 100
                                         << std::optional<int>();
        QTest::newRow("field missionary") << ServiceRole::Publisher << ServiceRole::FieldMissionary << 1200 << 100
                                          << std::optional<int>();
        QTest::newRow("publisher keeps the goals typed")
            << ServiceRole::RegularPioneer << ServiceRole::Publisher << 1000 << 90 << std::optional(55);
    }
    void choosingARoleOffersItsGoalsAndCap()
    {
        QFETCH(ServiceRole, from);
        QFETCH(ServiceRole, chosen);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(std::optional<int>, cap);
        RecordPageRun run(OneDay);
        // The starting role is written into the side file before start(), so the panel opens
        // showing it.
        QVERIFY(ReportStore::update(run.env.path(u"d.zel"_s), std::chrono::milliseconds(500),
                                    [&](ReportFile &file) { file.setRole(from); })
                    .ok());
        SettingsPanel *panel = openSettings(run.start());
        QCOMPARE(panel->roleCombo->currentText(), roleName(from));
        // These typed values are what the role offer must replace. For example, choosing regular
        // pioneer turns 1000, 90 and 7 into 600, 50 and 55.
        type(panel->yearGoalEdit, u"1000"_s);
        type(panel->monthGoalEdit, u"90"_s);
        type(panel->creditCapEdit, u"7"_s);

        // Going back to publisher keeps 1000 and 90 but still offers a cap of 55. Special pioneer
        // and field missionary leave the cap box empty.
        chooseRole(panel, chosen);
        QCOMPARE(panel->yearGoalEdit->text(), QString::number(year));
        QCOMPARE(panel->monthGoalEdit->text(), QString::number(month));
        QCOMPARE(panel->creditCapEdit->text(), cap ? QString::number(*cap) : QString());

        // OK stores the goals in the run state and the role and cap in the side file. No dialog
        // appears for any row.
        QTest::mouseClick(panel->okButton, Qt::LeftButton);
        QVERIFY(panel->isHidden());
        QVERIFY(run.env.dialogs.messages.isEmpty());
        QCOMPARE(run.state().yearGoalHours, qint16(year));
        QCOMPARE(run.state().monthGoalHours, qint16(month));
        const ReportFile stored = sideFile(run);
        QCOMPARE(stored.role(), chosen);
        QCOMPARE(stored.creditCap(), cap);
    }

    // The role and cap go to the side file alone: the goals file holds what the same
    // goals typed by hand make of it, and an unchanged role writes no side file.
    void okStoresTheRoleBesideAnUnchangedGoalsFile()
    {
        RecordPageRun chosen(OneDay);
        SettingsPanel *panel = openSettings(chosen.start());
        QCOMPARE(panel->roleCombo->currentText(), u"伝道者"_s);
        QCOMPARE(panel->creditCapEdit->text(), u"55"_s);
        chooseRole(panel, ServiceRole::RegularPioneer);
        type(panel->creditCapEdit, u"40"_s); // the offer is only an offer
        QTest::mouseClick(panel->okButton, Qt::LeftButton);
        QVERIFY(panel->isHidden());
        QCOMPARE(sideFile(chosen).role(), ServiceRole::RegularPioneer);
        QCOMPARE(sideFile(chosen).creditCap(), std::optional(40));

        RecordPageRun typed(OneDay);
        panel = openSettings(typed.start());
        type(panel->yearGoalEdit, u"600"_s);
        type(panel->monthGoalEdit, u"50"_s);
        QTest::mouseClick(panel->okButton, Qt::LeftButton);
        QVERIFY(panel->isHidden());
        // This run keeps the publisher role and the cap of 55, so OK writes no side file even
        // though goals were typed.
        QVERIFY(!QFile::exists(ReportFile::pathFor(typed.env.path(u"d.zel"_s))));

        // Each names its own folder, in the system's own separators.
        const auto goalsFile = [](RecordPageRun &run) {
            QByteArray bytes = run.env.read(u"d.ini"_s);
            for (const QString &folder : {run.env.folder.path(), QDir::toNativeSeparators(run.env.folder.path())})
                bytes.replace(folder.toUtf8(), "<folder>");
            return bytes;
        };
        QCOMPARE(goalsFile(chosen), goalsFile(typed));
        QVERIFY(goalsFile(chosen).startsWith("[<folder>"));
        QVERIFY(goalsFile(chosen).contains("d.zel"));
        QVERIFY(goalsFile(chosen).contains("i114= 600 \r\n"));
        QCOMPARE(chosen.file(), OneDay);

        // Opened again, the page shows what was stored.
        panel = openSettings(chosen.app->recordPage());
        QCOMPARE(panel->roleCombo->currentText(), u"正規開拓者"_s);
        QCOMPARE(panel->creditCapEdit->text(), u"40"_s);
    }

    // The name goes to the side file alone, with no role line; one it cannot hold is
    // refused and the page stays open with nothing stored.
    void personNameIsKeptInTheSideFile()
    {
        RecordPageRun run(OneDay);
        SettingsPanel *panel = openSettings(run.start());
        QVERIFY(panel->personNameEdit->text().isEmpty());
        QCOMPARE(panel->personNameEdit->accessibleName(), u"氏名"_s);
        // The emoji at the end is the character that the side file cannot store.
        panel->personNameEdit->setText(u"山田 \U0001F600"_s);
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        QTest::mouseClick(panel->okButton, Qt::LeftButton);
        QCOMPARE(run.env.dialogs.messages.size(), 1);
        QVERIFY(run.env.dialogs.messages[0].text.startsWith(u"氏名に保存できない文字"_s));
        QVERIFY(panel->isVisible());
        QVERIFY(panel->personNameEdit->hasFocus());
        // The refusal leaves the panel open on the name box and writes no side file.
        QVERIFY(!QFile::exists(ReportFile::pathFor(run.env.path(u"d.zel"_s))));

        // The blanks at both ends are trimmed away, while the blank between the two names is kept.
        panel->personNameEdit->setText(u" 山田 花子 "_s);
        QTest::mouseClick(panel->okButton, Qt::LeftButton);
        QVERIFY(panel->isHidden());
        // d.rep is compared with the CP932 bytes of a header line followed by the name line only.
        QCOMPARE(run.env.read(u"d.rep"_s),
                 *Cp932::encode(u"[奉仕報告: 年月,宣教に参加,聖書研究,認められた時間,補助開拓,補助開拓の目標,送付日,備考]\r\n"
                                "氏名=山田 花子\r\n"_s));
        panel = openSettings(run.app->recordPage());
        QCOMPARE(panel->personNameEdit->text(), u"山田 花子"_s);
    }

    void cancelDiscardsTheRole()
    {
        RecordPageRun run(OneDay);
        RecordPage *page = run.start();
        SettingsPanel *panel = openSettings(page);
        // A role with different goals and a new cap are chosen, so that Cancel has something to
        // discard.
        chooseRole(panel, ServiceRole::SpecialPioneer);
        type(panel->creditCapEdit, u"30"_s);
        // F4 throws away the choices: no side file is written and the year goal stays 840.
        // Reopening the panel shows the stored role, cap and goal again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        QVERIFY(panel->isHidden());
        QVERIFY(!QFile::exists(ReportFile::pathFor(run.env.path(u"d.zel"_s))));
        QCOMPARE(run.state().yearGoalHours, qint16(840));

        panel = openSettings(page);
        QCOMPARE(panel->roleCombo->currentText(), u"伝道者"_s);
        QCOMPARE(panel->creditCapEdit->text(), u"55"_s);
        QCOMPARE(panel->yearGoalEdit->text(), u"840"_s);
    }

    // taken says whether OK accepts the typed text, and cap is what the side file must hold when
    // it does. For example, 744, typed in full-width digits, is stored, while 745 is refused with
    // a message naming 744.
    void creditCapIsAWholeNumberOfHours_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<std::optional<int>>("cap");
        QTest::newRow("empty: no cap") << QString() << true << std::optional<int>();
        QTest::newRow("zero") << u"0"_s << true << std::optional(0);
        QTest::newRow("every hour of a month, full width") << u"７４４"_s << true << std::optional(744);
        QTest::newRow("blanks around") << u" 60 "_s << true << std::optional(60);
        QTest::newRow("past a month's hours") << u"745"_s << false << std::optional<int>();
        QTest::newRow("letters") << u"5a"_s << false << std::optional<int>();
        QTest::newRow("negative") << u"-1"_s << false << std::optional<int>();
        QTest::newRow("a fraction") << u"5.5"_s << false << std::optional<int>();
    }
    void creditCapIsAWholeNumberOfHours()
    {
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        QFETCH(std::optional<int>, cap);
        RecordPageRun run(OneDay);
        SettingsPanel *panel = openSettings(run.start());
        // The goals file is saved here so the test can later prove that a refused cap leaves it
        // byte for byte unchanged.
        const QByteArray goals = run.env.read(u"d.ini"_s);
        // A changed year goal shows that a refused cap also holds back the goals.
        type(panel->yearGoalEdit, u"900"_s);
        panel->creditCapEdit->setText(typed);
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        QTest::mouseClick(panel->okButton, Qt::LeftButton);
        if (taken) {
            QVERIFY(panel->isHidden());
            QCOMPARE(sideFile(run).creditCap(), cap);
            return;
        }
        QCOMPARE(run.env.dialogs.messages.size(), 1);
        QCOMPARE(run.env.dialogs.messages[0].title, u"ご確認"_s);
        QVERIFY(run.env.dialogs.messages[0].text.contains(u"744"_s));
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->creditCapEdit->text(), typed);
        QVERIFY(panel->creditCapEdit->hasFocus());
        // The refused text stays selected in the focused cap box, ready to be typed over.
        QCOMPARE(panel->creditCapEdit->selectedText(), typed);
        // Nothing stored while the page stays open: neither the goals nor the side file.
        QCOMPARE(run.state().yearGoalHours, qint16(840));
        QCOMPARE(run.env.read(u"d.ini"_s), goals);
        QVERIFY(!QFile::exists(ReportFile::pathFor(run.env.path(u"d.zel"_s))));
    }

    void sideFileNotWrittenKeepsThePageOpen()
    {
        RecordPageRun run(OneDay);
        const QString sidePath = ReportFile::pathFor(run.env.path(u"d.zel"_s));
        // A folder at the side file's own path makes writing the side file fail.
        QVERIFY(QDir().mkdir(sidePath));
        SettingsPanel *panel = openSettings(run.start());
        chooseRole(panel, ServiceRole::RegularPioneer);
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        QTest::mouseClick(panel->okButton, Qt::LeftButton);
        QCOMPARE(run.env.dialogs.messages.size(), 1);
        const ScriptedDialogs::Message told = run.env.dialogs.messages[0];
        QCOMPARE(told.title, u"ご報告"_s);
        // The message starts with a fixed sentence, the side file's path and a CRLF, and later
        // carries a 理由 line with the reason.
        QVERIFY2(told.text.startsWith(u"役割と認定時間の上限を報告ファイルに保存できませんでした。\r\n"_s + sidePath + u"\r\n"_s),
                 qPrintable(told.text));
        QVERIFY2(told.text.contains(u"\r\n理由: "_s), qPrintable(told.text));
        QVERIFY(panel->isVisible());
        // The chosen role is still shown, so a second OK can retry without choosing it again.
        QCOMPARE(panel->roleCombo->currentText(), u"正規開拓者"_s);
        QCOMPARE(run.state().yearGoalHours, qint16(840)); // the offered goals wait too
    }

    void withoutADataFileTheRoleCannotBeSet()
    {
        // With empty data bytes, the run has no data file path, so there is no side file to hold a
        // role, cap or name.
        RecordPageRun run(QByteArray{});
        RecordPage *page = run.start();
        QVERIFY(run.state().dataFilePath.isEmpty());
        SettingsPanel *panel = openSettings(page);
        for (QWidget *box : std::initializer_list<QWidget *>{panel->roleCombo, panel->creditCapEdit, panel->personNameEdit}) {
            QVERIFY2(!box->isEnabled(), qPrintable(box->objectName()));
            // All three boxes are disabled and carry the same tooltip, which says they become
            // settable once the data file is saved.
            QCOMPARE(box->toolTip(), u"データーファイルを保存すると設定できます"_s);
        }
        QVERIFY(!panel->roleCaption->isEnabled());
        QVERIFY(!panel->creditCapCaption->isEnabled());
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        // OK still closes the panel, and no message mentions the credit-hours cap, because none
        // could be stored.
        QTest::mouseClick(panel->okButton, Qt::LeftButton);
        QVERIFY(panel->isHidden());
        for (const ScriptedDialogs::Message &message : run.env.dialogs.messages)
            QVERIFY2(!message.text.contains(u"認定時間"_s), qPrintable(message.text));
    }
};

// QTEST_MAIN creates the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(SettingsPanelTest)
#include "tst_settingspanel.moc"
