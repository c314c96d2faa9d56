/*
 * Exercises serviceReportFor and the side file that ReportFile and ReportStore keep beside a data
 * file. Day lines built by dayLine are passed to serviceReportFor together with a ReportFile that
 * holds the role, the credit cap and per-month entries. The tests check the hours, the carried
 * minutes, the credit and the copied text. Other tests cover ReportFile's byte format and the
 * unknown lines it keeps, the side file's name, and how ReportStore::update behaves under a held
 * lock, a full disk and an unreadable side file.
 */
#include "SmallFileSystem.h"
#include "TestEnvironment.h"

#include "data/MonthList.h"
#include "data/ReportFile.h"
#include "data/ServiceReport.h"
#include "platform/core/Cp932.h"
#include "platform/core/FileLock.h"
#include "platform/core/TextFile.h"

#include <QFile>
#include <QTest>

#include <thread>

using namespace Qt::StringLiterals;

namespace {

// A day's line with hours and minutes, the other counts 0.
QByteArray dayLine(const QDate &day, int hours, int minutes, int books = 0)
{
    // Builds ten comma-separated fields: year, month, day, hours, minutes, books, three zeros, and
    // the date as yyyyMMdd. toLatin1 loses nothing because every field is ASCII digits. For
    // example, 2000-07-03 with 10 and 50 gives 2000,7,3,10,50,0,0,0,0,20000703 followed by CRLF.
    return u"%1,%2,%3,%4,%5,%6,0,0,0,%7\r\n"_s.arg(day.year())
        .arg(day.month())
        .arg(day.day())
        .arg(hours)
        .arg(minutes)
        .arg(books)
        .arg(day.toString(u"yyyyMMdd"_s))
        .toLatin1();
}

// Fills only the year and month, leaving every other field at its default. As sideFileFormat
// shows, setMonth treats such an entry as empty.
MonthEntry entryOf(int year, int month)
{
    MonthEntry entry;
    entry.year = year;
    entry.month = month;
    return entry;
}

} // namespace

class ServiceReportTest : public QObject
{
    Q_OBJECT

private slots:
    // Field minutes of months in a row, the role and the auxiliary months: the hours
    // reported, the minutes carried in and out, across the service year's end.
    void wholeHoursAndCarriedMinutes_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QList<int>>("auxiliaryMonths"); // months of 2000 marked auxiliary
        QTest::addColumn<int>("month");                   // of 2000
        // The three numbers are compared as one list: minutes carried in, whole field hours, and
        // minutes carried out.
        QTest::addColumn<QList<int>>("expected");        // carried in, field hours, carried out
        const int pioneer = int(ServiceRole::RegularPioneer);
        const int publisher = int(ServiceRole::Publisher);
        // The file (below): July 10:50, August 20:20, September 5:45, October nothing.
        QTest::newRow("the first month carries nothing in") << pioneer << QList<int>{} << 7 << QList<int>{0, 10, 50};
        // August has 20:00 + 0:20 + 50 carried in, which makes 21:10: 21 hours reported and 10
        // minutes out.
        QTest::newRow("August takes July's 50 minutes") << pioneer << QList<int>{} << 8 << QList<int>{50, 21, 10};
        // September has 5:45 + 10 carried in, which makes 5:55: 5 hours reported and 55 minutes
        // out.
        QTest::newRow("over the service year's end") << pioneer << QList<int>{} << 9 << QList<int>{10, 5, 55};
        // October has no lines, so the 55 minutes pass through unchanged and no hours are
        // reported.
        QTest::newRow("a month without days carries on") << pioneer << QList<int>{} << 10 << QList<int>{55, 0, 55};
        QTest::newRow("a publisher's month reports no hours") << publisher << QList<int>{} << 8 << QList<int>{0, 0, 0};
        // July was a publisher's month, so nothing is carried into the auxiliary August; its 20:20
        // gives 20 hours and 20 minutes out.
        QTest::newRow("an auxiliary month after a publisher's starts afresh")
            << publisher << QList<int>{8} << 8 << QList<int>{0, 20, 20};
        // September takes August's 20 minutes: 5:45 + 0:20 = 6:05, which gives 6 hours and 5
        // minutes out.
        QTest::newRow("auxiliary months in a row carry") << publisher << QList<int>{8, 9} << 9 << QList<int>{20, 6, 5};
    }
    void wholeHoursAndCarriedMinutes()
    {
        QFETCH(int, role);
        QFETCH(QList<int>, auxiliaryMonths);
        QFETCH(int, month);
        QFETCH(QList<int>, expected);
        // August has one line on the 1st and one on the 31st, so both ends of the month must be
        // summed.
        const QByteArray file = dayLine(QDate(2000, 7, 3), 10, 50) + dayLine(QDate(2000, 8, 1), 20, 0)
                                + dayLine(QDate(2000, 8, 31), 0, 20) + dayLine(QDate(2000, 9, 2), 5, 45);
        ReportFile reports;
        reports.setRole(ServiceRole(role));
        for (int m : auxiliaryMonths) {
            MonthEntry entry = entryOf(2000, m);
            entry.auxiliary = true;
            reports.setMonth(entry);
        }
        const ServiceReport report = serviceReportFor(file, reports, 2000, month, 70);
        // The braces around the list keep its commas from splitting the QCOMPARE macro's
        // arguments.
        QCOMPARE((QList<int>{report.carriedInMinutes, report.fieldHours, report.carriedOutMinutes}), expected);
    }

    // The minutes carried out of a month are its list's totals, however its lines are
    // written: decimals, full-width digits, counts past 16 bits, short lines.
    void carriedMinutesFollowTheMonthList_data()
    {
        QTest::addColumn<QByteArray>("july");
        // 1:25 + 0:50 = 135 minutes, so 15 minutes carry into August.
        QTest::newRow("plain") << dayLine(QDate(2000, 7, 3), 1, 25) + dayLine(QDate(2000, 7, 4), 0, 50);
        QTest::newRow("a decimal") << QByteArray("2000,7,3,1,25.5,0,0,0,0,20000703\r\n");
        QTest::newRow("full-width digits") << "2000,7,3,1," + *Cp932::encode(u"３７"_s) + ",0,0,0,0,20000703\r\n";
        QTest::newRow("a count past 16 bits") << dayLine(QDate(2000, 7, 3), 1, 25) + "2000,7,4,0,10,40000,0,0,0,20000704\r\n";
        QTest::newRow("a total past 16 bits")
            << dayLine(QDate(2000, 7, 3), 0, 20, 30000) + dayLine(QDate(2000, 7, 4), 0, 7, 3000);
        QTest::newRow("a short line") << QByteArray("2000,7,3,1,13,20000703\r\n");
        QTest::newRow("a day twice") << dayLine(QDate(2000, 7, 3), 1, 25) + dayLine(QDate(2000, 7, 3), 2, 5);
        QTest::newRow("a day twice, the later a decimal")
            << dayLine(QDate(2000, 7, 3), 1, 25) + "2000,7,3,2,5.5,0,0,0,0,20000703\r\n";
        QTest::newRow("a day twice, the earlier with a letter")
            << "2000,7,3,1,x,0,0,0,0,20000703\r\n" + dayLine(QDate(2000, 7, 3), 2, 5);
        QTest::newRow("a day twice, the later past 16 bits")
            << dayLine(QDate(2000, 7, 3), 1, 25) + "2000,7,3,0,10,40000,0,0,0,20000703\r\n";
        QTest::newRow("minutes past 16 bits in a plain month")
            << dayLine(QDate(2000, 7, 3), 0, 30000) + dayLine(QDate(2000, 7, 4), 0, 2767) + dayLine(QDate(2000, 7, 5), 0, 9);
    }
    void carriedMinutesFollowTheMonthList()
    {
        QFETCH(QByteArray, july);
        ReportFile reports;
        reports.setRole(ServiceRole::RegularPioneer);
        // MonthList parses the same July bytes and serves as the reference. serviceReportFor must
        // therefore read every odd line the same way MonthList does.
        const auto list = MonthList::fromDataFile(july, 2000, 7);
        QVERIFY(list);
        const int listed = list->totals()[0] * 60 + list->totals()[1];
        // August has no lines of its own, so its carried-in minutes are only what is left of
        // July's total after whole hours.
        QCOMPARE(serviceReportFor(july, reports, 2000, 8, 70).carriedInMinutes, listed % 60);
    }

    // Credit is counted, in whole hours, only until field and credit reach the cap.
    void creditUpToTheCap_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("fieldHours");
        QTest::addColumn<int>("creditMinutes");
        QTest::addColumn<int>("counted");
        QTest::addColumn<int>("notCounted"); // minutes
        QTest::addColumn<int>("reported");
        const int pioneer = int(ServiceRole::RegularPioneer);
        // 40 field hours + 5 credit hours stays under the cap, so all 5 hours count and 45 are
        // reported.
        QTest::newRow("under the cap") << pioneer << 40 << 5 * 60 << 5 << 0 << 45;
        // 50 field hours leave room for 5 of the 10 credit hours before reaching 55. The other 300
        // minutes are not counted.
        QTest::newRow("up to 55") << pioneer << 50 << 10 * 60 << 5 << 5 * 60 << 55;
        // Field hours are reported in full even when they pass the cap, but no credit is added.
        QTest::newRow("field past the cap counts no credit") << pioneer << 60 << 3 * 60 << 0 << 3 * 60 << 60;
        // Only whole hours of credit count: 12:30 gives 12 hours, with 30 minutes left over.
        QTest::newRow("a month with only credit") << pioneer << 0 << 12 * 60 + 30 << 12 << 30 << 12;
        QTest::newRow("a special pioneer has no cap")
            << int(ServiceRole::SpecialPioneer) << 90 << 30 * 60 << 30 << 0 << 120;
        // Nothing is reported, and all 60 credit minutes go to the not-counted figure.
        QTest::newRow("a publisher reports neither") << int(ServiceRole::Publisher) << 10 << 60 << 0 << 60 << 0;
    }
    void creditUpToTheCap()
    {
        QFETCH(int, role);
        QFETCH(int, fieldHours);
        QFETCH(int, creditMinutes);
        QFETCH(int, counted);
        QFETCH(int, notCounted);
        QFETCH(int, reported);
        // A row with no field hours uses an empty file, so the month has no day lines at all.
        const QByteArray file = fieldHours ? dayLine(QDate(2000, 10, 1), fieldHours, 0) : QByteArray();
        ReportFile reports;
        reports.setRole(ServiceRole(role));
        // The cap comes from defaultCreditCap, so these rows also pin down those defaults, for
        // example 55 for a regular pioneer.
        reports.setCreditCap(defaultCreditCap(ServiceRole(role)));
        MonthEntry entry = entryOf(2000, 10);
        entry.creditMinutes = creditMinutes;
        reports.setMonth(entry);
        const ServiceReport report = serviceReportFor(file, reports, 2000, 10, 50);
        QCOMPARE(report.creditCountedHours, counted);
        QCOMPARE(report.creditNotCountedMinutes, notCounted);
        QCOMPARE(report.reportedHours, reported);
    }

    // The text sent, for each role: the hours line only where hours are reported,
    // the comment line only when there is something to say.
    void copiedText_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("auxiliary");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("text");
        // The heading, the shared answer and the studies count start every row's text. 50 field
        // hours tick shared even with a books count of 0.
        const QString head = u"2000年10月の奉仕報告\n宣教に参加した: はい\n聖書研究: 2\n"_s;
        // A publisher's text has no hours line and no credit note, even though the month holds 2
        // hours of credit.
        QTest::newRow("publisher") << int(ServiceRole::Publisher) << false << QString() << head;
        QTest::newRow("publisher with a comment")
            << int(ServiceRole::Publisher) << false << u"病気のため"_s << head + u"備考: 病気のため\n"_s;
        // Auxiliary adds the hours line for a publisher. The 52 hours are 50 field hours plus 2
        // credit hours, and the credit is noted on the comment line.
        QTest::newRow("auxiliary pioneer") << int(ServiceRole::Publisher) << true << QString()
                                           << head + u"時間: 52 (補助開拓者)\n備考: 認められた時間 2時間\n"_s;
        // The user's comment and the credit note share one comment line, with the user's comment
        // first.
        QTest::newRow("regular pioneer") << int(ServiceRole::RegularPioneer) << false << u"大会"_s
                                         << head + u"時間: 52 (開拓者)\n備考: 大会、認められた時間 2時間\n"_s;
        QTest::newRow("special pioneer") << int(ServiceRole::SpecialPioneer) << false << QString()
                                         << head + u"時間: 52 (特別開拓者)\n備考: 認められた時間 2時間\n"_s;
        QTest::newRow("field missionary") << int(ServiceRole::FieldMissionary) << false << QString()
                                          << head + u"時間: 52 (宣教者)\n備考: 認められた時間 2時間\n"_s;
    }
    void copiedText()
    {
        QFETCH(int, role);
        QFETCH(bool, auxiliary);
        QFETCH(QString, comment);
        QFETCH(QString, text);
        ReportFile reports;
        reports.setRole(ServiceRole(role));
        MonthEntry entry = entryOf(2000, 10);
        entry.studies = 2;
        entry.auxiliary = auxiliary;
        entry.comment = comment;
        entry.creditMinutes = 2 * 60;
        reports.setMonth(entry);
        // One day with 50 field hours is October's only field time.
        const ServiceReport report = serviceReportFor(dayLine(QDate(2000, 10, 9), 50, 0), reports, 2000, 10, 70);
        QCOMPARE(report.text(), text);
    }

    // Ticked by the days' counts, or by hand for a month without any.
    void sharedTick()
    {
        ReportFile reports;
        // All of this day's time fields are zero, but its books count is 1.
        const QByteArray file = dayLine(QDate(2000, 10, 9), 0, 0, 1);
        QVERIFY(serviceReportFor(file, reports, 2000, 10, 70).shared);
        // November has no lines, so nothing ticks it until sharedTicked is set by hand.
        QVERIFY(!serviceReportFor(file, reports, 2000, 11, 70).shared);
        MonthEntry entry = entryOf(2000, 11);
        entry.sharedTicked = true;
        reports.setMonth(entry);
        QVERIFY(serviceReportFor(file, reports, 2000, 11, 70).shared);
    }

    // Golden bytes: a header, the role, the cap, the name, a month line with a comment
    // holding commas; lines it does not understand kept byte for byte where they stood.
    void sideFileFormat()
    {
        ReportFile reports;
        reports.setPersonName(u"山田 花子"_s);
        reports.setRole(ServiceRole::RegularPioneer);
        reports.setCreditCap(55);
        MonthEntry entry = entryOf(2023, 11);
        entry.sharedTicked = true;
        entry.studies = 2;
        entry.creditMinutes = 5 * 60 + 30;
        entry.sent = QDate(2023, 12, 2);
        entry.comment = u"大会, 3日間"_s;
        reports.setMonth(entry);
        // The expected bytes are CP932: a header line, key=value lines, then one line per month.
        // Each month line holds yyyymm, shared flag, studies, credit as h:mm, auxiliary flag, a 30
        // the entry never set, sent date as yyyy/MM/dd, and finally the comment. The comment comes
        // last so its own commas shift no field.
        const QByteArray expected = *Cp932::encode(
            u"[奉仕報告: 年月,宣教に参加,聖書研究,認められた時間,補助開拓,補助開拓の目標,送付日,備考]\r\n"
            "役割=1\r\n認定上限=55\r\n氏名=山田 花子\r\n202311,1,2,5:30,0,30,2023/12/02,大会, 3日間\r\n"_s);
        QCOMPARE(*reports.format(), expected);

        // A month 13, a negative credit, a hundred studies: not understood, kept.
        const QByteArray foreign = "x-unknown\r\n202313,1,0,0:00,0,30,,bad month\r\n"
                                   "202312,0,0,-5:00,0,30,,\r\n202310,0,100,0:00,0,30,,\r\n";
        // The golden bytes are parsed together with the unknown lines, and every known field must
        // come back.
        const ReportFile read = ReportFile::parse(expected + foreign);
        QCOMPARE(read.role(), ServiceRole::RegularPioneer);
        QCOMPARE(read.creditCap(), std::optional<int>(55));
        QCOMPARE(read.personName(), u"山田 花子"_s);
        QCOMPARE(read.month(2023, 11), entry);
        // Unknown lines are kept in file order without their CRLF. A month 13, a negative credit
        // and 100 studies all count as not understood.
        QCOMPARE(read.foreignLines(), (QList<QByteArray>{"x-unknown", "202313,1,0,0:00,0,30,,bad month",
                                                         "202312,0,0,-5:00,0,30,,", "202310,0,100,0:00,0,30,,"}));
        // Formatting again puts the kept lines back after the known ones, so the bytes match
        // exactly.
        QCOMPARE(*read.format(), expected + foreign);

        // Emptied, the month's line goes; the others stay.
        ReportFile emptied = read;
        // An entry holding only its year and month counts as empty, so its line is dropped rather
        // than written with zeros.
        emptied.setMonth(entryOf(2023, 11));
        QVERIFY(!emptied.format()->contains("202311"));
        QVERIFY(emptied.format()->endsWith(foreign));
        // A name taken back leaves no line.
        emptied.setPersonName(QString());
        QVERIFY(!emptied.format()->contains(*Cp932::encode(u"氏名"_s)));
        // A comment with no CP932 form is refused whole.
        MonthEntry unwritable = entry;
        // An emoji has no CP932 form, so format returns nothing rather than a file with an altered
        // comment.
        unwritable.comment = u"\U0001F600"_s;
        emptied.setMonth(unwritable);
        QVERIFY(!emptied.format());
    }

    void sideFileName()
    {
        // The data file's extension is replaced with rep.
        QCOMPARE(ReportFile::pathFor(u"/a/2024.zel"_s), u"/a/2024.rep"_s);
        // A path already ending in .rep gets a second .rep, so the side file never takes the data
        // file's own name.
        QCOMPARE(ReportFile::pathFor(u"/a/2024.rep"_s), u"/a/2024.rep.rep"_s);
        QCOMPARE(ReportFile::pathFor(QString()), QString());
    }

    // Another notebook writes its month while this one waits for the lock: this one
    // reads the file only once it holds the lock, so neither month is lost, nor a day.
    void twoNotebooksKeepBothMonths()
    {
        TestEnvironment env;
        env.write(u"d.zel"_s, dayLine(QDate(2000, 10, 1), 1, 0));
        const QString data = env.path(u"d.zel"_s);
        // Reading before any side file exists must still succeed.
        QVERIFY(ReportStore::read(data).failure.ok());
        std::thread other;
        FileResult first;
        bool wrote = false;
        {
            // The lock is taken on the data file's path. The test relies on update waiting on this
            // same lock.
            FileLock held;
            QCOMPARE(held.lock(data, std::chrono::milliseconds(1000)), FileLock::Outcome::Locked);
            other = std::thread([&] {
                // The other notebook's update waits up to 5000 ms for the lock, then changes
                // September.
                first = ReportStore::update(data, std::chrono::milliseconds(5000), [](ReportFile &file) {
                    MonthEntry entry = entryOf(2000, 9);
                    entry.studies = 3;
                    file.setMonth(entry);
                });
            });
            // The pause lets the other thread start waiting. If it has not started yet, it still
            // blocks once it reaches the lock.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ReportFile holder;
            MonthEntry entry = entryOf(2000, 10);
            entry.studies = 4;
            holder.setMonth(entry);
            // The side file is written directly while the lock is held. The waiting update must
            // read this version, not one taken before it waited.
            wrote = TextFile::writeBytes(ReportFile::pathFor(data), *holder.format()).ok();
        }
        // Leaving the block released the lock, and join waits for update to finish.
        other.join();
        QVERIFY(wrote);
        QVERIFY(first.ok());
        const ReportFile both = ReportStore::read(data).file;
        QCOMPARE(both.month(2000, 9).studies, 3);
        QCOMPARE(both.month(2000, 10).studies, 4);
        // The data file itself keeps its bytes exactly.
        QCOMPARE(env.read(u"d.zel"_s), dayLine(QDate(2000, 10, 1), 1, 0));
    }

    // A full disk: the write is refused with its reason, and the side file as it was
    // stays whole beside the data file.
    void fullDiskKeepsTheFileAsItWas()
    {
        // A 256 KiB file system of its own, so filling it touches nothing else.
        SmallFileSystem disk(256 * 1024);
        if (!disk.isMounted())
            QSKIP("a small file system needs an administrator on Linux");
        const QString data = disk.path(u"d.zel"_s);
        QVERIFY(TextFile::writeBytes(data, dayLine(QDate(2000, 10, 1), 1, 0)).ok());
        const auto write = [&](const QString &comment) {
            return ReportStore::update(data, std::chrono::milliseconds(500), [&](ReportFile &file) {
                MonthEntry entry = entryOf(2000, 10);
                entry.comment = comment;
                file.setMonth(entry);
            });
        };
        // This first small write creates the side file, giving the failing write a whole file to
        // keep.
        QVERIFY(write(u"前"_s).ok());
        const QByteArray before = *TextFile::readAll(ReportFile::pathFor(data));
        // The rest of the disk taken by another file.
        QFile filler(disk.path(u"filler"_s));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        // Writes 4096-byte blocks until a write comes up short or a flush fails, leaving little or
        // no room.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
        // A comment of the largest allowed length makes the new file much larger than the old one,
        // so it cannot fit.
        const FileResult full = write(QString(MonthEntry::CommentLimit, u'長'));
        QCOMPARE(full.reason, FailureReason::NoRoom);
        // The side file is compared with its bytes from before the filler, so any truncated or
        // emptied side file fails here.
        QCOMPARE(*TextFile::readAll(ReportFile::pathFor(data)), before);
    }

    // A side file that cannot be read is told, and never written over.
    void unreadableFileIsNotReplaced()
    {
        TestEnvironment env;
        env.write(u"d.zel"_s, QByteArray());
        const QString data = env.path(u"d.zel"_s);
        // A directory at the side file's path makes reading fail, even though the path exists.
        QVERIFY(QDir().mkdir(ReportFile::pathFor(data)));
        QVERIFY(!ReportStore::read(data).failure.ok());
        bool changed = false;
        const FileResult result =
            ReportStore::update(data, std::chrono::milliseconds(500), [&](ReportFile &) { changed = true; });
        QVERIFY(!result.ok());
        // update stopped before calling the edit, so it never wrote over the file it could not
        // read.
        QVERIFY(!changed);
    }
};

QTEST_GUILESS_MAIN(ServiceReportTest)
#include "tst_servicereport.moc"
