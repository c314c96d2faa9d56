#include "record_page/RecordPageRun.h"

#include "data/ReportFile.h"
#include "page_parts/NavigationBar.h"
#include "platform/ui/ImageControl.h"
#include "record_page/ReportReminderLine.h"
#include "report_page/ReportPage.h"

#include <QApplication>
#include <QCheckBox>

#include <QAccessible>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// The side file with the month of `sentMonth` marked sent; none without a date.
ReportFile reportsWithSent(const QDate &sentMonth)
{
    ReportFile reports;
    if (!sentMonth.isValid())
        return reports;
    MonthEntry entry;
    entry.year = sentMonth.year();
    entry.month = sentMonth.month();
    entry.sent = sentMonth.addMonths(1);
    reports.setMonth(entry);
    return reports;
}

} // namespace

class ReportReminderLineTest : public QObject
{
    Q_OBJECT

private slots:
    // Refreshed day after day: shown while last month's report is due, under the
    // same name for a screen reader, gone once that month is marked sent.
    void showsWhileDueHidesOnceSent_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("sentMonth");
        QTest::addColumn<QString>("line"); // empty: hidden
        QTest::newRow("due") << QDate(2026, 12, 1) << QDate()
                             << u"2026年11月の奉仕報告がまだ送られていません（F9で報告）"_s;
        QTest::newRow("sent") << QDate(2026, 12, 1) << QDate(2026, 11, 1) << QString();
    }
    void showsWhileDueHidesOnceSent()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, sentMonth);
        QFETCH(QString, line);
        QWidget page;
        auto *reminder = new ReportReminderLine(&page);
        page.show();
        QVERIFY(reminder->isHidden());
        // Shown first with another month's line, so that the refresh must change both.
        reminder->refresh(QDate(2026, 6, 15), ReportFile());
        QVERIFY(reminder->isVisible());
        reminder->refresh(today, reportsWithSent(sentMonth));
        QCOMPARE(reminder->isVisible(), !line.isEmpty());
        if (line.isEmpty())
            return;
        QCOMPARE(reminder->caption(), line);
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(reminder);
        QVERIFY(read);
        QCOMPARE(read->text(QAccessible::Name), line);
        QVERIFY(!read->state().focusable);
        QCOMPARE(reminder->focusPolicy(), Qt::NoFocus);
    }

    // On the record page, shown while last month's report is due, and clear of
    // every other control there.
    void placeOnTheRecordPageIsFree()
    {
        RecordPageRun run("2026,12,1,1,0,0,0,0,0,20261201\r\n"_ba);
        run.env.clock.day = QDate(2026, 12, 1);
        RecordPage *page = run.start();
        QVERIFY(page);
        auto *reminder = page->findChild<ReportReminderLine *>();
        QVERIFY(reminder && reminder->isVisible());
        QCOMPARE(reminder->caption(), u"2026年11月の奉仕報告がまだ送られていません（F9で報告）"_s);
        for (QWidget *control : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (control == reminder || control == page->backgroundImage || !control->isVisible())
                continue;
            QVERIFY2(!control->geometry().intersects(reminder->geometry()), qPrintable(control->objectName()));
        }
    }

    // Marked sent on the report page, the line is gone when the record page is back.
    void goesOnceMarkedSent()
    {
        RecordPageRun run("2026,11,2,1,0,0,0,0,0,20261102\r\n"_ba);
        run.env.clock.day = QDate(2026, 12, 1);
        RecordPage *page = run.start();
        QVERIFY(page);
        QVERIFY(page->findChild<ReportReminderLine *>()->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        ReportPage *report = run.app->reportPage();
        QVERIFY(report);
        QVERIFY(QTest::qWaitForWindowActive(report));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
        report->sentCheck->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QTRY_VERIFY(run.app->recordPage() && run.app->recordPage()->isVisible());
        QVERIFY(run.app->recordPage()->findChild<ReportReminderLine *>()->isHidden());
    }
};

QTEST_MAIN(ReportReminderLineTest)
#include "tst_reportreminderline.moc"
