#include "record_page/RecordPageRun.h"

#include "data/ReportFile.h"
#include "page_parts/NavigationBar.h"
#include "platform/ui/ImageControl.h"
#include "record_page/ReportReminderLine.h"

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

    // Its place on the record page lies clear of every control there, which stays
    // where it was.
    void placeOnTheRecordPageIsFree()
    {
        RecordPageRun run("2026,12,1,1,0,0,0,0,0,20261201\r\n"_ba);
        run.env.clock.day = QDate(2026, 12, 1);
        RecordPage *page = run.start();
        QVERIFY(page);
        const QList<QWidget *> before = page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        QList<QRect> places;
        for (QWidget *control : before)
            places << control->geometry();
        auto *reminder = new ReportReminderLine(page);
        reminder->refresh(run.env.clock.today(), ReportFile());
        QVERIFY(reminder->isVisible());
        for (qsizetype i = 0; i < before.size(); ++i) {
            QWidget *control = before[i];
            QCOMPARE(control->geometry(), places[i]);
            if (control == page->backgroundImage || !control->isVisible())
                continue;
            QVERIFY2(!control->geometry().intersects(reminder->geometry()), qPrintable(control->objectName()));
        }
    }
};

QTEST_MAIN(ReportReminderLineTest)
#include "tst_reportreminderline.moc"
