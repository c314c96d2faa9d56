/*
 * Tests how the notebook's data file is searched, edited and committed, where each day is a line
 * that ends in its eight-digit date key. The helpers work out the expected file on their own, as
 * the other lines plus the day's line, and checkCommitEdit holds CommitEdit's parts, its in-place
 * apply and CommittedDay's remembered re-edit to that result. Fixture writes d.zel into a
 * TestEnvironment and points a NotebookState at it. The tests then drive DataFile reads, commits
 * and saves, and check the bytes on disk, the state's cached bytes, the day-line index, held
 * unsaved days and the outcome codes. The Portable and Vector scans, and the index, are run side
 * by side on the same bytes and must answer alike.
 */
#include "FileSizeLimit.h"
#include "TestEnvironment.h"

#include "data/AppSettings.h"
#include "data/DataFile.h"
#include "data/CommitEdit.h"
#include "data/DayLineIndex.h"
#include "data/LineScan.h"
#include "data/MonthList.h"
#include "data/NotebookState.h"
#include "platform/core/TextFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

namespace {
// Every line but the day's, byte for byte, joined by CR LF with none after the last.
QByteArray otherLines(QByteArray file, QByteArrayView key, DayLineSearch::Scan scan)
{
    // Ranges of every line of the day, in file order; four fit without a heap allocation.
    QVarLengthArray<DayLineSearch::LineRange, 4> dayLines;
    // Where the search gives no ranges, DayLineSearch builds the other lines itself; the LF-only
    // and CR-only rows expect CR LF joins back from it.
    if (!DayLineSearch::findDayLines(file, key, scan, dayLines))
        return DayLineSearch::rebuiltOtherLines(file, key);
    // Removing back to front keeps the earlier ranges' offsets valid: with ranges [0,10) and
    // [20,30), cutting [20,30) first leaves [0,10) where it was.
    for (qsizetype i = dayLines.size() - 1; i >= 0; --i)
        file.remove(dayLines[i].start, dayLines[i].end - dayLines[i].start);
    // Only one trailing CR LF is dropped; the row "\r\n" therefore gives an empty result.
    if (file.endsWith("\r\n"))
        file.chop(2);
    return file;
}

// The file a commit writes, as the other lines and the day's line make it.
QByteArray committed(const QByteArray &file, const char *key, const std::optional<QByteArray> &dayLine)
{
    // The Portable scan serves as the reference for every expected file.
    QByteArray lines = otherLines(file, key, DayLineSearch::Scan::Portable);
    if (dayLine) {
        // The day's line always goes last, after the other lines.
        lines += "\r\n" + *dayLine;
        // With no other lines, or others that begin with an empty line, the leading CR LF goes:
        // others "\r\n"+a become a, CR LF, day. So a file that begins with a line end loses it on
        // commit.
        if (lines.startsWith("\r\n"))
            lines.remove(0, 2);
    }
    // Every committed file ends in CR LF; with neither others nor a day line it is "\r\n" alone,
    // as commitAppendsLastAndRemovesEmptyDays expects.
    return lines + "\r\n";
}

// The edit, written from its parts and applied in place, against that file; then
// the same day committed again over what the first commit made, as the commit
// remembers it, against a search of those bytes.
void checkCommitEdit(const QByteArray &file, const char *key)
{
    using DayLine = std::optional<QByteArray>;
    // The view refers to the bytes held in the lines array, which outlives every use below.
    const auto view = [](const DayLine &line) { return line ? std::optional<QByteArrayView>(*line) : std::nullopt; };
    // Two cases: the day emptied, so it has no line, and a fixed line written for the day.
    const DayLine lines[] = {DayLine(), DayLine("2000,11,6,5,0,0,0,0,0,20001106")};
    for (const DayLine &dayLine : lines) {
        const QByteArray expected = committed(file, key, dayLine);
        const auto edit = CommitEdit::of(file, key, view(dayLine));
        QByteArray written;
        // Joining the parts gives the bytes a whole-file write would produce.
        for (QByteArrayView part : edit.parts(file))
            written += part;
        QCOMPARE(written, expected);
        QByteArray inPlace = file;
        // The in-place edit must give the same bytes as the parts.
        edit.apply(inPlace);
        QCOMPARE(inPlace, expected);

        CommittedDay last;
        // The commit is remembered against the buffer it produced and the key.
        last.remember(inPlace, key);
        // A separate buffer with equal content gives no edit, so the remembered state is tied to
        // that buffer and not only to its bytes.
        QVERIFY(!last.edit(QByteArray(inPlace.constData(), inPlace.size()), key, std::nullopt));
        // Another key also gives none; the ternary picks whichever of two keys differs from the
        // one under test.
        QVERIFY(!last.edit(inPlace, QByteArray(key) == "19990101" ? "19990102" : "19990101", std::nullopt));
        for (const DayLine &again : lines) {
            const auto known = last.edit(inPlace, key, view(again));
            QVERIFY(known);
            QByteArray twice = inPlace;
            // The remembered edit, applied to the bytes of the first commit, must equal a fresh
            // commit over those bytes.
            known->apply(twice);
            QCOMPARE(twice, committed(inPlace, key, again));
        }
    }
}

// Six count texts; the first lands in the fourth CSV field, so TwoHours on Nov6 writes
// "2000,11,6,2,0,0,0,0,0,20001106".
const DayRecord::LineCountTexts TwoHours{u"2"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s};
// All-zero counts; committing them removes the day's line.
const DayRecord::LineCountTexts Nothing{u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s};
const QDate Nov6(2000, 11, 6);

using DataFile::CommitOutcome;

// The day's line in January 1990's list, read as the overview reads it.
QByteArray monthListDayLine(NotebookState &state, int day)
{
    // The strings "not read" and "no list" are sentinels that callers compare against.
    const DataFile::SumsRead read = DataFile::readForSums(state);
    if (read.outcome != DataFile::SumsRead::Outcome::Read || !read.index)
        return "not read";
    // The month list is built from the read's bytes together with its index, so a stale index
    // would show up as a wrong day line.
    const auto list = MonthList::fromDataFile(read.bytes, 1990, 1, read.index);
    return list ? list->dayLine(day) : "no list";
}

struct Fixture
{
    TestEnvironment env;
    NotebookState state;

    // A null array writes no file and leaves dataFilePath empty; an empty but non-null array would
    // still write an empty d.zel.
    explicit Fixture(const QByteArray &file = QByteArray())
    {
        if (!file.isNull()) {
            env.write(u"d.zel"_s, file);
            state.dataFilePath = env.path(u"d.zel"_s);
        }
    }
    // Reads the bytes on disk, not the state's cached copy.
    QByteArray file() const { return env.read(u"d.zel"_s); }
    CommitOutcome commit(const QDate &date, const DayRecord::LineCountTexts &counts)
    {
        // The fourth argument is left empty, and only the outcome is kept.
        return DataFile::commitDay(state, date, counts, {}).outcome;
    }
    std::optional<QString> dayLine(const QDate &date)
    {
        const DataFile::DayRead read = DataFile::readDay(state, date);
        // Records a failure in the running test and still returns the line.
        if (!read.read)
            QTest::qFail("the data file was not read", __FILE__, __LINE__);
        return read.line;
    }
};
} // namespace

// The Qt test class; each private slot is a test, and a slot named with _data supplies its rows.
class DataFileTest : public QObject
{
    Q_OBJECT

private slots:
    void dayLines_data()
    {
        // Columns are the file, the day line expected for key 20001106 (empty when none), and the
        // other lines as otherLines should give them.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("day");
        QTest::addColumn<QByteArray>("others");
        const QByteArray a = "2000,1,1,1,0,0,0,0,0,20000101";
        const QByteArray b = "2000,11,6,2,30,1,0,4,1,20001106";
        const QByteArray b2 = "2000,11,6,9,0,0,0,0,0,20001106";
        QTest::newRow("day in the middle") << a + "\r\n" + b + "\r\nxyz\r\n" << b << a + "\r\nxyz";
        QTest::newRow("no such day") << a + "\r\n" << QByteArray() << a;
        // Both lines of the date are removed, and b, the later one, is the one returned.
        QTest::newRow("two lines of one date: the last wins, neither stays")
            << b2 + "\r\n" + a + "\r\n" + b + "\r\n" << b << a;
        // LF ends are accepted, and the other lines come back joined by CR LF.
        QTest::newRow("LF only and no final end") << a + "\n" + b + "\ngarbage" << b << a + "\r\ngarbage";
        // A lone CR ends a line just as CR LF does.
        QTest::newRow("CR only, as older editors write") << a + "\r" + b + "\r" + a + "\r" << b
                                                         << a + "\r\n" + a;
        QTest::newRow("empty file of one line") << QByteArray("\r\n") << QByteArray() << QByteArray();
        QTest::newRow("foreign bytes pass through")
            << QByteArray("\xff\xfe\x81,\r\n") + b + "\r\n" << b << QByteArray("\xff\xfe\x81,");
        QTest::newRow("day last without a final end") << a + "\r\n" + b << b << a;
        QTest::newRow("day first, two others") << b + "\r\n" + a + "\r\n" + a + "\r\n" << b
                                               << a + "\r\n" + a;
        // A trailing CR counts as the end of the day's line, so nothing is left after a.
        QTest::newRow("stray CR at the very end") << a + "\r\n" + b + "\r" << b << a;
        QTest::newRow("a lone CR inside ends a line") << QByteArray("x\ry\r\n") + b + "\r\n" << b
                                                      << QByteArray("x\r\ny");
        // A line that is only the key matches, so the key need not follow a comma.
        QTest::newRow("a line that is only the key, first") << "20001106\r\n" + a + "\r\n"
                                                            << QByteArray("20001106") << a;
        // The key must end the line: at the start, followed by other fields, it does not match.
        QTest::newRow("key found only at the start") << QByteArray("20001106,1,1\r\n") << QByteArray()
                                                     << QByteArray("20001106,1,1");
        // Nor does a key with a byte after it inside a longer line.
        QTest::newRow("key that a line only contains") << a + "20001106x\r\n" << QByteArray()
                                                       << a + "20001106x";
    }
    void dayLines()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, day);
        QFETCH(QByteArray, others);
        // Every row must give the same results with both scans.
        for (const auto scan : {DayLineSearch::Scan::Portable, DayLineSearch::Scan::Vector}) {
            const auto found = DayLineSearch::lastDayLine(file, "20001106", scan);
            // value_or turns a missing day into an empty array, which compares equal to the null
            // QByteArray() of the rows.
            QCOMPARE(found.value_or(QByteArrayView()).toByteArray(), day);
            QCOMPARE(otherLines(file, "20001106", scan), others);
        }
    }

    void commitEditWritesWhatTheLinesMake_data()
    {
        // Reuses every dayLines row, of which only the file column is read here, and adds cases
        // that concern commits.
        dayLines_data();
        const QByteArray a = "2000,1,1,1,0,0,0,0,0,20000101";
        const QByteArray b = "2000,11,6,2,30,1,0,4,1,20001106";
        // The expected commit drops this leading empty line, as committed shows.
        QTest::newRow("an empty first line") << "\r\n" + a + "\r\n" + b + "\r\n" << b << "\r\n" + a;
        QTest::newRow("an empty line is all that is left") << "\r\n" + b + "\r\n" << b << QByteArray();
        QTest::newRow("only the day") << b + "\r\n" << b << QByteArray();
        QTest::newRow("the day between, the last line without an end") << a + "\r\n" + b + "\r\n" + a << b
                                                                         << a + "\r\n" + a;
        QTest::newRow("empty file") << QByteArray() << QByteArray() << QByteArray();
    }
    void commitEditWritesWhatTheLinesMake()
    {
        QFETCH(QByteArray, file);
        checkCommitEdit(file, "20001106");
    }

    void bothScansAgreeOnLongFiles_data()
    {
        // Long files place each kind of line at many offsets, so the Vector scan's blocks and the
        // Portable scan meet the same bytes.
        QTest::addColumn<QByteArray>("file");
        // Every kind of line, at every distance from a sixteen-byte boundary.
        const QList<QByteArray> kinds{"2000,11,6,1,0,0,0,0,0,20001106", "2000,1,1,1,0,0,0,0,0,20000101",
                                      "20001106", "", "x20001106", "20001106,", "\xff\x81\x40,",
                                      "2000,11,6,1,0,0,0,0,0,2000110"};
        // CR LF appears three times in five, so it stays the most common end.
        const QList<QByteArray> ends{"\r\n", "\n", "\r", "\r\n", "\r\n"};
        for (int variant = 0; variant < 3; ++variant) {
            QByteArray file;
            for (int i = 0; i < 4000; ++i) {
                // Seven and eight share no factor, so across eight lines each of the eight kinds
                // appears once.
                file += kinds[(i * 7 + variant) % kinds.size()];
                // Variant 0 keeps CR LF throughout, as the program writes.
                file += variant == 0 ? QByteArray("\r\n") : ends[(i * 3 + variant) % ends.size()];
                // On every thirteenth line, 0 to 4 extra z bytes shift what follows against the
                // sixteen-byte boundaries.
                if (i % 13 == variant)
                    file += QByteArray(i % 5, 'z');
            }
            QTest::addRow("variant %d", variant) << file;
            // Only the last byte is dropped, so a CR LF end leaves a trailing CR.
            QTest::addRow("variant %d without a final end", variant) << file.chopped(1);
        }
    }
    void bothScansAgreeOnLongFiles()
    {
        QFETCH(QByteArray, file);
        using DayLineSearch::Scan;
        // Two keys the kinds hold and one they never do.
        for (const char *key : {"20001106", "20000101", "19990101"}) {
            // Cuts: the whole file, seven bytes short so that the last line is cut, and just past
            // half, at an offset the line lengths do not line up with.
            for (qsizetype cut : {file.size(), file.size() - 7, file.size() / 2 + 3}) {
                const QByteArray part = file.left(cut);
                // A missing line compares as empty in both scans.
                QCOMPARE(DayLineSearch::lastDayLine(part, key, Scan::Vector).value_or(QByteArrayView()).toByteArray(),
                         DayLineSearch::lastDayLine(part, key, Scan::Portable).value_or(QByteArrayView()).toByteArray());
                QCOMPARE(otherLines(part, key, Scan::Vector),
                         otherLines(part, key, Scan::Portable));
                // Each cut is also committed for each key, checking CommitEdit and CommittedDay on
                // long inputs.
                checkCommitEdit(part, key);
            }
        }
    }

    void indexAnswersAsTheScan_data() { bothScansAgreeOnLongFiles_data(); }
    void indexAnswersAsTheScan()
    {
        QFETCH(QByteArray, file);
        // The index is built at the first day it cannot find near the end, and answers
        // every later one.
        DayLineIndex index;
        // The keys include ones with line-end bytes inside. The first key, repeated at the end, is
        // asked again once the index exists.
        for (const char *key : {"19990101", "20001106", "20000101", "2000110\r", "0101\r\n20", "19990101"}) {
            QCOMPARE(index.lastDayLine(file, key).value_or(QByteArrayView()).toByteArray(),
                     DayLineSearch::lastDayLine(file, key).value_or(QByteArrayView()).toByteArray());
        }
        // After these queries the index must describe exactly these bytes.
        QVERIFY(index.standsFor(file));
    }

    // The notebook's own commits, of days old and new, added, changed and emptied,
    // carry the index over: it answers as a search of the bytes each commit made.
    // A file of other line ends is rewritten whole by its first commit, and a file
    // beginning with a line end loses it; neither may leave an index astray.
    void indexFollowsTheNotebooksCommits_data()
    {
        QTest::addColumn<QByteArray>("file");
        QByteArray days;
        // Consecutive days from 1990-01-01 until 150,000 bytes; at over 30 bytes a line that is
        // fewer than 5,000 days.
        for (QDate day(1990, 1, 1); days.size() < 150'000; day = day.addDays(1))
            days += day.toString(u"yyyy,M,d,1,0,0,0,0,0,yyyyMMdd\r\n"_s).toLatin1();
        QTest::newRow("CR LF") << days;
        // Starts with an empty line and has no final end, so the first commit changes the file's
        // start.
        QTest::newRow("a line end first, none last") << "\r\n" + days.chopped(2);
        // Every date twice, so each day's last line lies in the second half.
        QTest::newRow("twice over") << days + days;
        QByteArray lf = days;
        // One LF among CR LF ends, which the first commit rewrites.
        lf.replace(40, 2, "\n");
        QTest::newRow("one LF") << lf;
    }

    void indexFollowsTheNotebooksCommits()
    {
        QFETCH(QByteArray, file);
        Fixture f(file);
        // The first read for sums builds the index over the state's bytes.
        QVERIFY(monthListDayLine(f.state, 1) != "not read");
        QVERIFY(f.state.dayLineIndex.holds(f.state.dataFileBytes));
        // A fixed seed makes every run choose the same days and counts.
        quint32 seed = 12345;
        const auto next = [&seed](quint32 below) {
            seed = seed * 1103515245u + 12345u;
            // The low eight bits of the seed are dropped before the modulo.
            return (seed >> 8) % below;
        };
        int carried = 0;
        for (int commit = 0; commit < 150; ++commit) {
            const bool heldBefore = f.state.dayLineIndex.holds(f.state.dataFileBytes);
            // Mostly days the file holds, some past its end, one day often again.
            const QDate day = next(4) == 0 ? QDate(1990, 3, 3) : QDate(1990, 1, 1).addDays(next(7000));
            DayRecord::LineCountTexts counts = Nothing;
            // Four commits in five set the first count to 0 to 11; the rest commit all zeros.
            if (next(5) != 0)
                counts[0] = QString::number(next(12));
            QCOMPARE(f.commit(day, counts), CommitOutcome::Saved);
            // The state's cached bytes must match the disk after every commit.
            QCOMPARE(f.file(), f.state.dataFileBytes);
            const DayLineIndex &index = f.state.dayLineIndex;
            // An index that no longer holds the bytes is rebuilt through a month-list read, and
            // the loop skips probing it.
            if (!index.holds(f.state.dataFileBytes)) {
                // Let go of: built again, as the overview would, and followed on.
                QVERIFY(monthListDayLine(f.state, 1) != "not read");
                continue;
            }
            // Counts the commits where an index held before the commit still holds after it.
            carried += heldBefore;
            const QByteArray &bytes = f.state.dataFileBytes;
            for (int probe = 0; probe < 40; ++probe) {
                // The first probe asks for the day just committed; the rest ask for random days,
                // some past the end.
                const QDate asked = probe == 0 ? day : QDate(1990, 1, 1).addDays(next(7100));
                const QByteArray key = asked.toString(u"yyyyMMdd"_s).toLatin1();
                // Reference answer: the plain LineScan search back from the last place a key can
                // start, down to offset 0.
                const qsizetype plain = LineScan::lastKey(bytes, key.constData(), bytes.size() - LineScan::KeySize,
                                                          0, LineScan::Scan::Portable);
                QCOMPARE(index.lastKeyAt(key), plain);
            }
        }
        // Most commits were followed, not built over.
        QVERIFY2(carried > 100, qPrintable(QString::number(carried)));
    }

    void changedFileIsNeverServedFromAStaleIndex()
    {
        // Files larger than the part searched before an index is built, each with
        // its first day's line again further on, of the same length.
        QByteArray lines;
        // Over 200,000 bytes, which is the size the comment above calls larger than the search
        // done before an index is built.
        for (QDate day(1990, 1, 1); lines.size() < 200'000; day = day.addDays(1))
            lines += day.toString(u"yyyy,M,d,1,0,0,0,0,0,yyyyMMdd\r\n"_s).toLatin1();
        // first and again are both the 19900101 line and differ only in the hours; other is the
        // second line and has the same length.
        const QByteArray first = "1990,1,1,1,0,0,0,0,0,19900101";
        const QByteArray again = "1990,1,1,7,0,0,0,0,0,19900101";
        const QByteArray other = "1990,1,2,1,0,0,0,0,0,19900102";
        QVERIFY(lines.startsWith(first));
        // Rewritten in place with its times put back, as copy and sync tools do, or
        // replaced whole: either way the file's size and times may tell nothing.
        for (const bool inPlace : {true, false}) {
            Fixture f(lines);
            // Bytes met for the first time are searched; looked in again, indexed.
            QCOMPARE(f.dayLine(QDate(1990, 1, 1)), QString::fromLatin1(first));
            // Bytes met for the first time are only searched, so no index stands for them yet.
            QVERIFY(!f.state.dayLineIndex.standsFor(lines));
            QCOMPARE(f.dayLine(QDate(1990, 1, 1)), QString::fromLatin1(first));
            // The second read builds the index.
            QVERIFY(f.state.dayLineIndex.standsFor(lines));
            QCOMPARE(monthListDayLine(f.state, 1), first);

            // The day's line again at the second line's place: the last line of the day wins.
            QByteArray changed = lines;
            // The second line is replaced by again at its own offset, one line plus CR LF in. The
            // file size does not change, and 19900101's last line is now again.
            changed.replace(first.size() + 2, other.size(), again);
            QFile file(f.state.dataFilePath);
            if (inPlace) {
                // The modification time is put back after the write, so neither size nor time
                // shows the change.
                const QDateTime modified = QFileInfo(file).lastModified();
                QVERIFY(file.open(QIODevice::ReadWrite));
                QVERIFY(file.write(changed) == changed.size());
                QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
                file.close();
                QCOMPARE(QFileInfo(file).lastModified(), modified);
            } else {
                // Replaced whole through TextFile, which may change the time but not the size.
                QVERIFY(TextFile::writeBytes(f.state.dataFilePath, changed));
            }
            // The month list first, and then the selection, each the first to read the change.
            QVERIFY2(monthListDayLine(f.state, 1) == again, inPlace ? "in place" : "replaced");
            // Flipping the file back and forth: the selection must each time read what is on disk.
            QVERIFY(TextFile::writeBytes(f.state.dataFilePath, lines));
            QCOMPARE(f.dayLine(QDate(1990, 1, 1)), QString::fromLatin1(first));
            QVERIFY(TextFile::writeBytes(f.state.dataFilePath, changed));
            QVERIFY2(f.dayLine(QDate(1990, 1, 1)) == QString::fromLatin1(again), inPlace ? "in place" : "replaced");
            QCOMPARE(monthListDayLine(f.state, 1), again);
        }
    }

    void extensions_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // A bare name gets .zel and .csv and .txt are kept; the check is case-sensitive, so .ZEL
        // gets .zel added.
        QTest::newRow("none") << u"abc"_s << u"abc.zel"_s;
        QTest::newRow("csv kept") << u"abc.csv"_s << u"abc.csv"_s;
        QTest::newRow("txt kept") << u"abc.txt"_s << u"abc.txt"_s;
        QTest::newRow("case matters") << u"ABC.ZEL"_s << u"ABC.ZEL.zel"_s;
    }
    void extensions()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QCOMPARE(DataFile::withDataExtension(typed), stored);
    }

    void pipesAndDevicesAreRefusedWithoutWaiting()
    {
        // A real data file, so the readDay failures below come from the path and not from a
        // missing file.
        Fixture f("2000,1,1,1,0,0,0,0,0,20000101\r\n");
#ifdef Q_OS_WIN
        // Device names, which Windows finds in every folder.
        for (const QString &path : {u"NUL"_s, u"CON"_s, f.env.path(u"NUL"_s), u"\\\\.\\NUL"_s}) {
            // Device names must count as not existing and must read nothing.
            QVERIFY2(!TextFile::exists(path), qPrintable(path));
            QByteArray bytes;
            QVERIFY2(!TextFile::readInto(path, bytes), qPrintable(path));
        }
        f.state.dataFilePath = u"NUL"_s;
        QVERIFY(!DataFile::readDay(f.state, QDate(2000, 1, 1)).read);
#else
        const QString pipe = f.env.path(u"pipe.zel"_s);
        const QString zero = f.env.path(u"zero.zel"_s);
        // A FIFO with no writer would block an open for reading, and /dev/zero never reaches end
        // of file, so both must be refused before any read.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QVERIFY(QFile::link(u"/dev/zero"_s, zero));
        for (const QString &path : {pipe, zero}) {
            QVERIFY(!TextFile::exists(path));
            QByteArray bytes;
            QVERIFY(!TextFile::readInto(path, bytes));
        }

        // The data file swapped for a pipe while in use: a selection reads nothing.
        QVERIFY(QFile::remove(f.state.dataFilePath));
        // The data file's own path now names a FIFO; readDay must fail rather than wait.
        QCOMPARE(::mkfifo(QFile::encodeName(f.state.dataFilePath).constData(), 0600), 0);
        QVERIFY(!DataFile::readDay(f.state, QDate(2000, 1, 1)).read);
#endif
    }

    void readSplitsTheSelectedDayAndReadsTheGoals()
    {
        // The first read of the file loads the cache and the goals.
        Fixture f("2000,1,1,1,0,0,0,0,0,20000101\r\n2000,11,6,2,30,1,0,4,1,20001106\r\n");
        QCOMPARE(f.dayLine(Nov6), u"2000,11,6,2,30,1,0,4,1,20001106"_s);
        QCOMPARE(f.state.dataFileBytes, f.file());
        // The month goal read with the file, here 70.
        QCOMPARE(f.state.monthGoalHours, qint16(70));
        // A d.ini beside d.zel is expected after the read.
        QVERIFY(QFile::exists(f.env.path(u"d.ini"_s)));
        // A date with no line gives no line, not an empty string.
        QCOMPARE(f.dayLine(QDate(2000, 11, 7)), std::nullopt);
    }

    void commitAfterACommitSeesTheFileChangedBetween_data()
    {
        // Columns are what another program writes between two commits, and the other lines
        // expected after the second commit.
        QTest::addColumn<QByteArray>("between");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray a = "2000,1,1,1,0,0,0,0,0,20000101\r\n";
        // Another program's line of the day, in place of one of the same length: the
        // size alone tells nothing.
        QTest::newRow("a line made the day's, same size")
            << QByteArray("2000,11,6,10,0,0,0,0,20001106\r\n2000,11,6,2,0,0,0,0,0,20001106\r\n") << QByteArray();
        // Both day lines around the added one are removed; the two a lines stay.
        QTest::newRow("the day's line added") << a + "2000,11,6,9,0,0,0,0,0,20001106\r\n"
                                                       + "2000,11,6,2,0,0,0,0,0,20001106\r\n" + a
                                              << a + a;
        // An LF-only file is rewritten with CR LF, and the old day line goes.
        QTest::newRow("LF only") << QByteArray("2000,1,1,1,0,0,0,0,0,20000101\n2000,11,6,2,0,0,0,0,0,20001106\n")
                                 << a;
    }
    void commitAfterACommitSeesTheFileChangedBetween()
    {
        QFETCH(QByteArray, between);
        QFETCH(QByteArray, expected);
        Fixture f("2000,1,1,1,0,0,0,0,0,20000101\r\n");
        // The first commit appends the day after the existing line.
        QCOMPARE(f.commit(Nov6, TwoHours), CommitOutcome::Saved);
        QCOMPARE(f.file(), QByteArray("2000,1,1,1,0,0,0,0,0,20000101\r\n2000,11,6,2,0,0,0,0,0,20001106\r\n"));
        // Another program's write, between the two commits.
        f.env.write(u"d.zel"_s, between);
        const DayRecord::LineCountTexts threeHours{u"3"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s};
        // The second commit must work from the bytes now on disk, not from those the first commit
        // remembers.
        QCOMPARE(f.commit(Nov6, threeHours), CommitOutcome::Saved);
        QCOMPARE(f.file(), expected + "2000,11,6,3,0,0,0,0,0,20001106\r\n");
    }

    void commitAppendsLastAndRemovesEmptyDays()
    {
        Fixture f("2000,11,6,1,0,0,0,0,0,20001106\r\n2000,1,1,1,0,0,0,0,0,20000101\r\n");
        // The existing Nov6 line at the top is removed, and the new one goes last.
        QCOMPARE(f.commit(Nov6, TwoHours), CommitOutcome::Saved);
        QCOMPARE(f.file(), QByteArray("2000,1,1,1,0,0,0,0,0,20000101\r\n2000,11,6,2,0,0,0,0,0,20001106\r\n"));

        // All-zero counts remove the day's line.
        QCOMPARE(f.commit(QDate(2000, 1, 1), Nothing), CommitOutcome::Saved);
        QCOMPARE(f.file(), QByteArray("2000,11,6,2,0,0,0,0,0,20001106\r\n"));
        QCOMPARE(f.commit(Nov6, Nothing), CommitOutcome::Saved);
        // With every line gone the file is a single CR LF.
        QCOMPARE(f.file(), QByteArray("\r\n"));
        QCOMPARE(f.commit(QDate(2000, 3, 5), TwoHours), CommitOutcome::Saved);
        // Committing onto "\r\n" leaves no empty first line.
        QCOMPARE(f.file(), QByteArray("2000,3,5,2,0,0,0,0,0,20000305\r\n"));
    }

    void commitKeepsForeignLinesByteForByte()
    {
        // Lines of other programs, other line ends, two lines of one date, no final end.
        Fixture f(goldenFile(u"data_file_mixed.zel"_s));
        // The file holds two Nov6 lines, and the later one is read.
        QCOMPARE(f.dayLine(Nov6), u"2000,11,6,3,0,0,0,0,0,20001106"_s); // the later line
        const DayRecord::LineCountTexts counts{u"2"_s, u"30"_s, u"1"_s, u"0"_s, u"4"_s, u"1"_s};
        QCOMPARE(f.commit(Nov6, counts), CommitOutcome::Saved);
        // Every other line, whatever its line end, must match the expected golden bytes.
        QCOMPARE(f.file(), goldenFile(u"data_file_mixed_committed.zel"_s));
    }

    void withoutAFileTheDayGoesWhereChosenOnce()
    {
        // Without a data file the days held are never refreshed between commits.
        Fixture f;
        // Without a path, commit reports NoFile and keeps no bytes.
        QCOMPARE(f.commit(Nov6, TwoHours), CommitOutcome::NoFile);
        QVERIFY(f.state.dataFileBytes.isEmpty());
        // The first save adopts the chosen path.
        QVERIFY(DataFile::saveDayTo(f.state, f.env.path(u"abc.zel"_s), Nov6, TwoHours));
        QCOMPARE(f.state.dataFilePath, f.env.path(u"abc.zel"_s));
        f.state.dataFilePath.clear();
        // With the path cleared, a second save to the same file writes the Nov6 line once, not
        // twice.
        QVERIFY(DataFile::saveDayTo(f.state, f.env.path(u"abc.zel"_s), Nov6, TwoHours));
        QCOMPARE(f.env.read(u"abc.zel"_s), QByteArray("2000,11,6,2,0,0,0,0,0,20001106\r\n"));
    }

    void failedWriteKeepsTheOldFile()
    {
        Fixture f("2000,1,1,1,0,0,0,0,0,20000101\r\n");
        // Read-only for its owner, so the commit's write fails.
        QFile::setPermissions(f.state.dataFilePath, QFileDevice::ReadOwner);
        QCOMPARE(f.commit(Nov6, TwoHours), CommitOutcome::WriteFailed);
        // The failed write leaves the old bytes untouched.
        QCOMPARE(f.file(), QByteArray("2000,1,1,1,0,0,0,0,0,20000101\r\n"));

        // With write permission back, the same commit succeeds.
        QFile::setPermissions(f.state.dataFilePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(f.commit(Nov6, TwoHours), CommitOutcome::Saved);
        QCOMPARE(f.file(), QByteArray("2000,1,1,1,0,0,0,0,0,20000101\r\n2000,11,6,2,0,0,0,0,0,20001106\r\n"));
    }

    void vanishedFileGivesEveryLineToTheNewOne_data()
    {
        QTest::addColumn<bool>("folderInItsPlace");
        QTest::newRow("removed") << false;
        QTest::newRow("replaced by a folder") << true;
    }
    void vanishedFileGivesEveryLineToTheNewOne()
    {
        QFETCH(bool, folderInItsPlace);
        const QByteArray lines = "2000,1,1,1,0,0,0,0,0,20000101\r\n#foreign \xff line\r\n"
                                 "2000,11,6,1,0,0,0,0,0,20001106\r\n";
        Fixture f(lines);
        // The read fills the state's bytes, including the foreign line.
        f.dayLine(Nov6);
        // The file disappears; in one row a folder then takes its name.
        QVERIFY(QFile::remove(f.state.dataFilePath));
        if (folderInItsPlace)
            QVERIFY(QDir(f.env.folder.path()).mkdir(u"d.zel"_s));
        // A selection meanwhile cannot read it and forgets nothing.
        QVERIFY(!DataFile::readDay(f.state, QDate(2000, 11, 7)).read);

        // FileGone clears the path and keeps the days in memory as unsaved.
        QCOMPARE(f.commit(Nov6, TwoHours), CommitOutcome::FileGone);
        QVERIFY(f.state.dataFilePath.isEmpty());
        QVERIFY(DataFile::holdsUnsavedDays(f.state));
        // Saving to a new path writes every held line, the foreign bytes included, with Nov6
        // changed to two hours.
        QVERIFY(DataFile::saveDayTo(f.state, f.env.path(u"again.zel"_s), Nov6, TwoHours));
        QCOMPARE(f.env.read(u"again.zel"_s), QByteArray("2000,1,1,1,0,0,0,0,0,20000101\r\n#foreign \xff line\r\n"
                                                        "2000,11,6,2,0,0,0,0,0,20001106\r\n"));
        QCOMPARE(f.state.dataFilePath, f.env.path(u"again.zel"_s));
        QVERIFY(!DataFile::holdsUnsavedDays(f.state));
    }

    void heldDayGoesWithTheNextSave_data()
    {
        QTest::addColumn<bool>("hadFile");
        QTest::newRow("its file vanished") << true;
        QTest::newRow("never a file") << false;
    }
    void heldDayGoesWithTheNextSave()
    {
        // A day whose save the user declined stays in memory, as entered: the next
        // save writes it with the day then entered, and quitting offers to save it.
        QFETCH(bool, hadFile);
        Fixture f(hadFile ? QByteArray("2000,1,1,1,0,0,0,0,0,20000101\r\n2000,11,6,1,0,0,0,0,0,20001106\r\n")
                          : QByteArray());
        if (hadFile) {
            // Reading first puts the file's lines in memory before it disappears.
            f.dayLine(Nov6);
            QVERIFY(QFile::remove(f.state.dataFilePath));
            QCOMPARE(f.commit(Nov6, TwoHours), CommitOutcome::FileGone);
        }
        // Holding the day keeps it in memory, as entered, without a file.
        QVERIFY(DataFile::holdDay(f.state, Nov6, TwoHours));
        QVERIFY(DataFile::holdsUnsavedDays(f.state));

        // The third count lands in the sixth CSV field: "2000,11,7,0,0,3,...".
        const DayRecord::LineCountTexts threeBooks{u"0"_s, u"0"_s, u"3"_s, u"0"_s, u"0"_s, u"0"_s};
        QVERIFY(DataFile::saveDayTo(f.state, f.env.path(u"new.zel"_s), QDate(2000, 11, 7), threeBooks));
        // The held Nov6 line and the Nov7 save are written together; lines from the vanished file
        // come first.
        QCOMPARE(f.env.read(u"new.zel"_s), QByteArray(hadFile ? "2000,1,1,1,0,0,0,0,0,20000101\r\n" : "")
                                               + "2000,11,6,2,0,0,0,0,0,20001106\r\n"
                                                 "2000,11,7,0,0,3,0,0,0,20001107\r\n");
        QVERIFY(!DataFile::holdsUnsavedDays(f.state));
    }

    void heldDaysAreSavedWhole()
    {
        // The last line has no final end.
        Fixture f("2000,1,1,1,0,0,0,0,0,20000101\r\n#no final end");
        f.dayLine(Nov6);
        QVERIFY(!DataFile::holdsUnsavedDays(f.state));
        QVERIFY(QFile::remove(f.state.dataFilePath));
        // Gone with nothing changed: found as the run ends, the file still named.
        QVERIFY(DataFile::holdsUnsavedDays(f.state));
        QCOMPARE(f.commit(Nov6, Nothing), CommitOutcome::FileGone);
        QVERIFY(DataFile::holdsUnsavedDays(f.state));
        // A folder that does not exist fails the save, and the days stay held.
        QVERIFY(!DataFile::saveHeldDaysTo(f.state, f.env.path(u"no/such/folder.zel"_s)));
        QVERIFY(DataFile::holdsUnsavedDays(f.state));
        QVERIFY(DataFile::saveHeldDaysTo(f.state, f.env.path(u"kept.zel"_s)));
        // The saved file gets a CR LF after the line that had none.
        QCOMPARE(f.env.read(u"kept.zel"_s), QByteArray("2000,1,1,1,0,0,0,0,0,20000101\r\n#no final end\r\n"));
        QCOMPARE(f.state.dataFilePath, f.env.path(u"kept.zel"_s));
    }

    void fullDiskKeepsTheFile_data()
    {
        QTest::addColumn<int>("otherDays");
        // Each other day is a line dated 1999 with a four-digit serial in its key.
        QTest::addColumn<int>("room"); // bytes over the old file's size
        QTest::newRow("a first year's small file") << 3 << 0;
        // 600 lines, with a limit 31 bytes over the old size: one byte less than the day line's 32
        // bytes.
        QTest::newRow("a file that just does not fit") << 600 << 31;
    }
    void fullDiskKeepsTheFile()
    {
        QFETCH(int, otherDays);
        QFETCH(int, room);
        // FileSizeLimit is needed to simulate a full disk.
        if (!FileSizeLimit::available())
            QSKIP("no per-process file-size limit here");
        QByteArray lines;
        for (int i = 0; i < otherDays; ++i)
            lines += QStringLiteral("1999,1,1,%1,0,0,0,0,0,1999%2\r\n").arg(i % 24).arg(i, 4, 10, QChar(u'0')).toLatin1();
        Fixture f(lines);
        {
            // The day's line is 32 bytes with its line end: one byte short of room.
            FileSizeLimit full(lines.size() + room);
            QCOMPARE(f.commit(Nov6, TwoHours), CommitOutcome::WriteFailed);
        }
        // The failed commit must leave the old file whole.
        QCOMPARE(f.file(), lines);
    }

    void nameThatCannotBeWrittenIsNotKept()
    {
        // A first save into a folder that is not there fails; nothing is taken.
        Fixture f;
        // A save into a missing folder fails and the path is not taken.
        QVERIFY(!DataFile::saveDayTo(f.state, f.env.path(u"later/x.zel"_s), Nov6, TwoHours));
        QVERIFY(f.state.dataFilePath.isEmpty());
        QVERIFY(QDir(f.env.folder.path()).mkdir(u"later"_s));
        // Once the folder exists, the same save writes the day and takes the path.
        QVERIFY(DataFile::saveDayTo(f.state, f.env.path(u"later/x.zel"_s), Nov6, TwoHours));
        QCOMPARE(f.env.read(u"later/x.zel"_s), QByteArray("2000,11,6,2,0,0,0,0,0,20001106\r\n"));
        QCOMPARE(f.state.dataFilePath, f.env.path(u"later/x.zel"_s));
    }

    void sumsReadWhatThereIs()
    {
        Fixture none;
        // With no path the outcome is NoFile, not Failed.
        QCOMPARE(DataFile::readForSums(none.state).outcome, DataFile::SumsRead::Outcome::NoFile);
        Fixture f("2000,1,1,1,0,0,0,0,0,20000101\r\n");
        const DataFile::SumsRead read = DataFile::readForSums(f.state);
        QCOMPARE(read.outcome, DataFile::SumsRead::Outcome::Read);
        // The bytes read are the bytes on disk.
        QCOMPARE(read.bytes, f.file());
        QVERIFY(QFile::remove(f.state.dataFilePath));
        // A path whose file is gone gives Failed.
        QCOMPARE(DataFile::readForSums(f.state).outcome, DataFile::SumsRead::Outcome::Failed);
    }
};

// Runs the tests without a GUI; the moc include below is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_GUILESS_MAIN(DataFileTest)
#include "tst_datafile.moc"
