#include "record_page/RecordPageRun.h"

#include "app/AboutBox.h"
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
const QByteArray OneDay = "2000,11,1,1,0,0,0,0,0,20001101\r\n";

SettingsPanel *openSettings(RecordPage *page)
{
    QTest::mouseClick(page->navigationBar->navLabels[NavEntry::Settings], Qt::LeftButton);
    return page->settingsPanel;
}
} // namespace

class SettingsPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void goalsTypedAreStoredByOk()
    {
        // A data file without a goals file yet: the goals typed are stored, not the defaults.
        RecordPageRun run(OneDay);
        RecordPage *page = run.start();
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

    void okTellsThatTheStartPageWasNotStored()
    {
        RecordPageRun run(OneDay);
        RecordPage *page = run.start();
        // The settings file cannot be written, and that was told earlier in the run.
        QVERIFY(QFile::remove(run.env.path(u"zel設定.ini"_s)));
        QVERIFY(QDir(run.env.folder.path()).mkdir(u"zel設定.ini"_s));
        run.state().appSettingsFailureTold = true;
        SettingsPanel *panel = openSettings(page);
        panel->startPageCombo->setCurrentIndex(1);
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        QTest::mouseClick(panel->okButton, Qt::LeftButton);
        QCOMPARE(run.env.dialogs.messages.size(), 1);
        QVERIFY(run.env.dialogs.messages[0].text.contains(u"起動初期画面を保存できませんでした。"_s));
        QVERIFY(run.env.read(u"d.ini"_s).contains("i114= 840 \r\n")); // the goals are still stored
    }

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
        if (answer >= 0)
            run.env.dialogs.answers = {answer == 0 ? Dialogs::Answer::Ok : Dialogs::Answer::Cancel};
        panel->yearGoalEdit->setText(typed);
        QCOMPARE(panel->yearGoalEdit->text(), left);
        QCOMPARE(run.env.dialogs.messages.size(), answer >= 0 ? 1 : 0); // asked once
    }

    void territoryAndPurposeRegisteredAndDeleted()
    {
        RecordPageRun run(OneDay);
        run.env.installSibling(u"devuzu.exe"_s);
        SettingsPanel *panel = openSettings(run.start());
        QVERIFY(panel->territoryList->isEnabled());
        panel->newTerritoryEdit->setText(u"5"_s);
        panel->newPurposeEdit->setText(u"再訪"_s);
        QTest::keyClick(panel->newPurposeEdit, Qt::Key_Return);
        QCOMPARE(panel->territoryList->list(0), u"5"_s);
        QCOMPARE(panel->purposeList->list(0), u"再訪"_s);
        QCOMPARE(panel->newPurposeEdit->text(), u"新規登録"_s);
        QVERIFY(run.env.read(u"zel登録"_s).endsWith("]\r\n+\x8d\xc4\x96K\r\n*5\r\n\r\n"));

        // One selection across the two lists: the purpose pressed last is deleted.
        QTest::mouseClick(panel->territoryList->viewport(), Qt::LeftButton, {},
                          panel->territoryList->visualItemRect(panel->territoryList->item(0)).center());
        QTest::mouseClick(panel->purposeList->viewport(), Qt::LeftButton, {},
                          panel->purposeList->visualItemRect(panel->purposeList->item(0)).center());
        QCOMPARE(panel->territoryList->listIndex(), -1);
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QCOMPARE(run.env.dialogs.messages.at(0).text, u"[再訪]を削除します。よろしいですか？"_s);
        QCOMPARE(panel->purposeList->listCount(), 0);
        QCOMPARE(panel->territoryList->listCount(), 1);
    }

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
        if (unwritable)
            QVERIFY(QDir(run.env.folder.path()).mkdir(u"zel登録"_s));
        SettingsPanel *panel = openSettings(run.start());
        panel->newTerritoryEdit->setText(territory);
        panel->newPurposeEdit->setText(purpose);
        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        if (enterInTerritory)
            QTest::keyClick(panel->newTerritoryEdit, Qt::Key_Return);
        else
            QTest::mouseClick(panel->registerButton, Qt::LeftButton);

        QCOMPARE(run.env.dialogs.messages.size(), 1);
        QCOMPARE(run.env.dialogs.messages.at(0).title, u"ご報告"_s);
        QCOMPARE(panel->newTerritoryEdit->text(), territory);
        QCOMPARE(panel->newPurposeEdit->text(), purpose);
        auto *box = panel->findChild<TextBox *>(mended);
        QVERIFY(box->hasFocus());
        QCOMPARE(box->selectedText(), box->text());
        QCOMPARE(panel->territoryList->listCount(), 0);
    }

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
        commitFromInputMethod(panel->newTerritoryEdit, u"1\u301C3"_s);
        QTest::mouseClick(panel->registerButton, Qt::LeftButton);
        QVERIFY(run.env.dialogs.messages.isEmpty());
        QCOMPARE(panel->territoryList->list(0), u"1\uFF5E3"_s);
        QVERIFY(run.env.read(u"zel登録"_s).contains("\r\n*1\x81\x60" "3\r\n"));
    }

    void newEntryEditsShowTheSystemFieldColours()
    {
        // The panel is navy; the two entry fields take the system's own colours.
        const QPalette before = QApplication::palette();
        QPalette system = before;
        system.setColor(QPalette::Base, QColor(10, 200, 30));
        system.setColor(QPalette::Text, QColor(200, 10, 150));
        QApplication::setPalette(system);
        const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
        RecordPageRun run(OneDay);
        SettingsPanel *panel = openSettings(run.start());
        for (TextBox *edit : {panel->newTerritoryEdit, panel->newPurposeEdit}) {
            // As enabled; disabled, as here without the return-visit program, dimmed.
            QCOMPARE(edit->palette().color(QPalette::Active, QPalette::Base), QColor(10, 200, 30));
            QCOMPARE(edit->palette().color(QPalette::Active, QPalette::Text), QColor(200, 10, 150));
        }
        QCOMPARE(panel->yearGoalEdit->palette().color(QPalette::Base), QColor(255, 255, 192));
    }

    // An entry is focused to a screen reader only in the list that has the keys.
    void onlyTheListWithTheKeysHasAFocusedEntry()
    {
        RecordPageRun run(OneDay);
        run.env.installSibling(u"devuzu.exe"_s);
        run.env.write(u"zel登録"_s, "*12\r\n*14\r\n+a\r\n");
        SettingsPanel *panel = openSettings(run.start());
        panel->territoryList->setListIndex(1);
        QAccessibleInterface *territories = QAccessible::queryAccessibleInterface(panel->territoryList);
        QCOMPARE(territories->childCount(), 2);
        QAccessibleInterface *fourteen = territories->child(1);
        QCOMPARE(fourteen->role(), QAccessible::ListItem);
        QCOMPARE(fourteen->text(QAccessible::Name), u"14"_s);
        QCOMPARE(territories->text(QAccessible::Value), u"14"_s);
        QVERIFY(fourteen->state().selected);
        QVERIFY(!fourteen->state().focused);
        QVERIFY(!territories->focusChild());
        panel->territoryList->setFocus();
        QVERIFY(fourteen->state().focused);
        QCOMPARE(territories->focusChild(), fourteen);
        QVERIFY(!territories->child(0)->state().focused);
    }

    void withoutTheReturnVisitProgramTheListsAreGreyed()
    {
        RecordPageRun run(OneDay);
        RecordPage *page = run.start();
        run.state().startupPage = 3;
        SettingsPanel *panel = openSettings(page);
        for (QWidget *control : std::initializer_list<QWidget *>{panel->territoryList, panel->purposeList,
                                                                 panel->newTerritoryEdit, panel->newPurposeEdit,
                                                                 panel->deleteButton, panel->registerButton})
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
        // They look it, and read it.
        QCOMPARE(QAccessible::queryAccessibleInterface(panel->registerButton)->state().disabled, true);
        QCOMPARE(QAccessible::queryAccessibleInterface(panel->territoryList)->state().disabled, true);
        const QImage greyed = panel->registerButton->grab().toImage();
        panel->registerButton->setEnabled(true);
        QVERIFY(panel->registerButton->grab().toImage() != greyed);
        panel->registerButton->setEnabled(false);
        QCOMPARE(panel->startPageCombo->count(), 2);
        QCOMPARE(panel->startPageCombo->currentIndex(), 0); // 3 is not offered: back to the cover
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1); // finds the placeholders: nothing happens
        QVERIFY(!QFile::exists(run.env.path(u"zel登録"_s)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        QVERIFY(panel->isHidden());
    }

    void aboutBoxHidesThePageAndGivesItBackAsItWas()
    {
        RecordPageRun run(OneDay);
        RecordPage *page = run.start();
        SettingsPanel *panel = openSettings(page);
        panel->monthGoalEdit->setText(u"55"_s);
        QTest::mouseClick(panel->aboutImage, Qt::LeftButton);
        AboutBox *about = run.app->aboutBox();
        QVERIFY(about && about->isVisible());
        QVERIFY(page->isHidden());
        QVERIFY(about->driftTimer.isEnabled());
        QCOMPARE(about->driftTimer.interval(), 200);
        QVERIFY(about->levelBars[Channel::Red]->isHidden());
        const QColor before = about->backgroundColor();
        emit about->driftTimer.timer();
        QVERIFY(about->levelBars[Channel::Red]->isVisible());
        QVERIFY(about->backgroundColor() != before);
        QTest::mouseClick(about->okButton, Qt::LeftButton);
        QVERIFY(page->isVisible());
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->monthGoalEdit->text(), u"55"_s);
    }
};

QTEST_MAIN(SettingsPanelTest)
#include "tst_settingspanel.moc"
