// Keys never change a count that lies out of sight: under the settings page, the
// calendar or another counter's pad.
#include "record_page/RecordPageRun.h"

#include "data/Siblings.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PictureButton.h"
#include "record_page/DateRow.h"
#include "record_page/SettingsPanel.h"

#include <QApplication>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Qt::Key)

namespace {
const QByteArray ThreeHours = "2000,11,6,3,0,0,0,0,0,20001106\r\n";

// The control the next key goes to.
QWidget *focused()
{
    return QApplication::focusWidget();
}
} // namespace

class CoveredDayTest : public QObject
{
    Q_OBJECT

private slots:
    void keysOnTheSettingsNeverReachTheDay_data()
    {
        QTest::addColumn<bool>("returnVisits");
        QTest::addColumn<Qt::Key>("key");
        const std::pair<const char *, Qt::Key> keys[] = {
            {"Up", Qt::Key_Up},           {"Down", Qt::Key_Down},         {"Left", Qt::Key_Left},
            {"Right", Qt::Key_Right},     {"Page Up", Qt::Key_PageUp},    {"Page Down", Qt::Key_PageDown},
            {"Home", Qt::Key_Home},       {"End", Qt::Key_End},           {"Enter", Qt::Key_Return},
            {"Tab", Qt::Key_Tab},         {"Shift+Tab", Qt::Key_Backtab},
        };
        for (const bool returnVisits : {false, true})
            for (const auto &[name, key] : keys)
                QTest::addRow("%s, %s", returnVisits ? "return-visit program" : "no sibling", name)
                    << returnVisits << key;
    }
    void keysOnTheSettingsNeverReachTheDay()
    {
        QFETCH(bool, returnVisits);
        QFETCH(Qt::Key, key);
        RecordPageRun run(ThreeHours);
        if (returnVisits)
            run.env.installSibling(ReturnVisitProgram);
        RecordPage *page = run.start();
        // The hours marked, as Enter three times from the date leaves them.
        page->dayEntry->countSpins[Counter::Hours]->setFocus();
        QTest::keyClick(focused(), Qt::Key_F5);
        QVERIFY(page->settingsPanel->isVisible());

        // Each key pressed often enough to run round every control the panel offers.
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(focused(), key);
            QVERIFY(focused());
            QVERIFY2(page->settingsPanel->isAncestorOf(focused()), qPrintable(focused()->objectName()));
        }
        QCOMPARE(counts(page), u"0 0 3 0 0 0"_s);
        QVERIFY(!run.app->recordPage()->day()->isUnsaved());

        QTest::keyClick(focused(), Qt::Key_F4);
        QVERIFY(page->settingsPanel->isHidden());
        // Back on the day, the keys reach it again.
        QVERIFY(focused() && focused()->isVisible());
        keyOn(page->dayEntry->countSpins[Counter::Hours], Qt::Key_Up);
        QCOMPARE(counts(page), u"0 0 4 0 0 0"_s);
        keyOn(page->dayEntry->countSpins[Counter::Hours], Qt::Key_Down);

        QSignalSpy ended(run.app.get(), &Application::runEnded);
        QTest::keyClick(focused(), Qt::Key_F6);
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(run.file(), ThreeHours);
    }

    void f4OnTheStartPageListCancels()
    {
        RecordPageRun run(ThreeHours);
        RecordPage *page = run.start();
        QTest::keyClick(focused(), Qt::Key_F5);
        page->settingsPanel->startPageCombo->setFocus();
        QTest::keyClick(focused(), Qt::Key_F4);
        QVERIFY(page->settingsPanel->isHidden());
        QVERIFY(!QApplication::activePopupWidget());
    }

    void aCounterTakingTheFocusComesOutFromUnderADropDown()
    {
        RecordPageRun run(ThreeHours);
        RecordPage *page = run.start();
        DayEntry *entry = page->dayEntry;

        // The calendar lies over the books and brochures: Enter from the date closes it.
        QTest::mouseClick(page->dateRow->calendarButton, Qt::LeftButton);
        QVERIFY(page->dateRow->calendarPanel->isVisible());
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(entry->countSpins[Counter::Books]->hasFocus());
        QVERIFY(page->dateRow->calendarPanel->isHidden());

        // The books pad lies over the brochures: Enter to them closes it.
        QTest::mouseClick(entry->padButtons[Counter::Books], Qt::LeftButton);
        QVERIFY(entry->padPanel->isVisible());
        QVERIFY(entry->padPanel->geometry().intersects(entry->countSpins[Counter::Brochures]->geometry()));
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(entry->countSpins[Counter::Brochures]->hasFocus());
        QVERIFY(entry->padPanel->isHidden());

        // A pad over nothing that takes the focus stays open.
        QTest::mouseClick(entry->padButtons[Counter::ReturnVisits], Qt::LeftButton);
        QVERIFY(entry->padPanel->isVisible());
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(page->dateRow->dateSpin->hasFocus());
        QVERIFY(entry->padPanel->isVisible());
    }
};

QTEST_MAIN(CoveredDayTest)
#include "tst_coveredday.moc"
