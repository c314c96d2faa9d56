/*
 * Checks LineScan's two walks, Portable and Vector, against a plain reading of the file line by
 * line. A key is the last KeySize bytes of a line at least that long, and is given as its offset
 * and its line's start. Each walk must find the same keys, keep the same ones under a KeyTest and
 * give the same lone-line-end answer. lastKey must match the reference too. DayLineTable built by
 * either scan or from a DayLineIndex must place every month and day the same.
 * DayLineIndex::lastKeyAt must find each key's last occurrence, and lineNumber must count every
 * kind of line end.
 */
#include "data/DayLineIndex.h"
#include "data/DayLineTable.h"
#include "data/LineScan.h"

#include <QDate>
#include <QHash>
#include <QTest>

#include <tuple>
#include <vector>

using LineScan::Scan;

namespace {

using Keys = std::vector<std::pair<qsizetype, qsizetype>>; // where each key and its line start

// What the walk must find, from the lines one by one.
Keys keysOfEveryLine(QByteArrayView file)
{
    Keys keys;
    LineScan::forEachLine(file, [&](qsizetype start, qsizetype end) {
        // A line shorter than KeySize has no key; otherwise the key ends where the line's end
        // bytes begin.
        if (end - start >= LineScan::KeySize)
            keys.emplace_back(end - LineScan::KeySize, start);
    });
    return keys;
}

Keys walk(QByteArrayView file, const LineScan::KeyTest &test, Scan scan)
{
    Keys keys;
    // The callback gets the key's offset first, then its line's start, the same order as in
    // keysOfEveryLine.
    LineScan::forEachKey(file, test, [&](qsizetype at, qsizetype start) { keys.emplace_back(at, start); }, scan);
    return keys;
}

// The first difference of two lists of keys, for a failure's message; empty when alike.
QByteArray firstDifference(const Keys &actual, const Keys &expected)
{
    // Runs to the longer list's length, so a missing or extra key shows up as "none".
    for (std::size_t i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        const auto text = [i](const Keys &keys) {
            return i < keys.size() ? QByteArray::number(keys[i].first) + "/" + QByteArray::number(keys[i].second)
                                   : QByteArray("none");
        };
        if (text(actual) != text(expected))
            return "key " + QByteArray::number(qulonglong(i)) + ": " + text(actual) + " where " + text(expected);
    }
    return {};
}

bool hasLoneLineEnd(QByteArrayView file)
{
    // True when loneLineEndAt holds at any byte; forEachKey<true> below must return the opposite
    // of this.
    for (qsizetype i = 0; i < file.size(); ++i)
        if (LineScan::loneLineEndAt(file, i))
            return true;
    return false;
}

} // namespace

class LineScanTest : public QObject
{
    Q_OBJECT

private slots:
    // Long files of every kind of line, at every distance from a sixteen-byte
    // boundary: both walks answer as the lines read one by one do.
    void bothWalksAnswerAsTheLines_data()
    {
        QTest::addColumn<QByteArray>("file");
        // Among the kinds are lines with no key, impossible dates such as February 30, a
        // seven-digit tail and non-ASCII bytes.
        const QList<QByteArray> kinds{"2000,11,6,1,0,0,0,0,0,20001106", "1999,12,31,2,0,0,0,0,0,19991231",
                                      "20001130", "", "x20001106", "20001106,", "\xff\x81\x40,",
                                      "2000,2,30,1,0,0,0,0,0,20000230", "2000,1,1,1,0,0,0,0,0,2000010",
                                      "1990,11,6,1,0,0,0,0,0,19901106"};
        const QList<QByteArray> ends{"\r\n", "\n", "\r", "\r\n", "\r\n", "\n\r"};
        for (int variant = 0; variant < 4; ++variant) {
            QByteArray file;
            for (int i = 0; i < 3000; ++i) {
                // The steps 7 and 5 vary which kind meets which ending from one line to the next.
                file += kinds[(i * 7 + variant) % kinds.size()];
                // Variant 0 keeps CR LF throughout, as the program writes.
                file += variant == 0 ? QByteArray("\r\n") : ends[(i * 5 + variant) % ends.size()];
                // Every eleventh line gets a run of 0 to 5 bytes: 'z', or bare CRs on even lines
                // of variants 1 to 3. Variant 0 never gets CRs, so it stays CR LF only.
                if (i % 11 == variant)
                    file += QByteArray(i % 6, i % 2 || variant == 0 ? 'z' : '\r');
            }
            QTest::addRow("variant %d", variant) << file;
            // chopped(5) ends the file partway through a line that has no end.
            QTest::addRow("variant %d, cut in a line", variant) << file.chopped(5);
            // 13 to 16 bytes, shorter than one vector step plus room for a key.
            QTest::addRow("variant %d, short", variant) << file.left(13 + variant);
        }
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("only a key") << QByteArray("20001106");
    }

    void bothWalksAnswerAsTheLines()
    {
        QFETCH(QByteArray, file);
        const Keys all = keysOfEveryLine(file);
        for (const Scan scan : {Scan::Portable, Scan::Vector}) {
            // KeyTest::any() must yield every line's key, with the same offsets and starts.
            QCOMPARE(firstDifference(walk(file, LineScan::KeyTest::any(), scan), all), QByteArray());

            Keys wanted;
            for (const auto &key : all)
                if (file.sliced(key.first, LineScan::KeySize) == "20001106")
                    wanted.push_back(key);
            Keys tested;
            // The walk under a test may yield keys the test does not match; only those equal to
            // "20001106" are compared, so none of them may be missed.
            for (const auto &key : walk(file, LineScan::KeyTest::of("20001106"), scan))
                if (file.sliced(key.first, LineScan::KeySize) == "20001106")
                    tested.push_back(key);
            QCOMPARE(firstDifference(tested, wanted), QByteArray());

            const bool crLfOnly = LineScan::forEachKey<true>(file, LineScan::KeyTest::any(), [](qsizetype, qsizetype) {}, scan);
            QCOMPARE(crLfOnly, !hasLoneLineEnd(file));

            // -1 stands for no key, both as expected here and as returned by lastKey.
            const qsizetype last = wanted.empty() ? -1 : wanted.back().first;
            QCOMPARE(LineScan::lastKey(file, "20001106", file.size() - LineScan::KeySize, 0, scan), last);
        }
        // A month and a run of months over a year's end, as the overview reads them.
        for (const auto &[year, month, months] : {std::tuple(2000, 11, 1), std::tuple(1999, 6, 12)}) {
            const DayLineTable portable(file, year, month, months, nullptr, Scan::Portable);
            const DayLineTable vector(file, year, month, months, nullptr, Scan::Vector);
            DayLineIndex index;
            index.standFor(file);
            // The indexed table gets no scan argument; it must match the Portable one all the
            // same.
            const DayLineTable indexed(file, year, month, months, &index);
            int found = 0;
            for (int m = 0; m < months; ++m) {
                for (int day = 1; day <= 31; ++day) {
                    for (const DayLineTable *table : {&vector, &indexed}) {
                        // Every day 1 to 31 is checked in each month, even days the month lacks.
                        QCOMPARE(table->place(m, day).start, portable.place(m, day).start);
                        QCOMPARE(table->place(m, day).size, portable.place(m, day).size);
                    }
                    found += portable.place(m, day).found();
                }
            }
            // A long file must place at least one day; short rows may place none.
            QVERIFY(file.size() < 1000 || found > 0);
        }
    }

    // Days in runs, days far apart that share the index's slots, days twice over and
    // keys of no date: the index finds every key's last line, and none for a key that
    // ends no line.
    void indexFindsEveryKeyOnItsLastLine_data()
    {
        QTest::addColumn<QByteArray>("file");
        const auto line = [](const QDate &day, int n) {
            // Each line ends in an 8-digit date before CR LF, so its key is that date.
            return QByteArray::number(n) + ',' + day.toString(u"yyyyMMdd").toLatin1() + "\r\n";
        };
        QByteArray years;
        for (QDate day(1980, 1, 1); day < QDate(2020, 1, 1); day = day.addDays(1))
            years += line(day, 1);
        QTest::newRow("forty years of days") << years;
        QByteArray apart;
        for (int i = 0; i < 3000; ++i)
            apart += line(QDate(1900, 1, 1).addDays(i * 97), i);
        QTest::newRow("days far apart") << apart;
        QByteArray mixed;
        for (int i = 0; i < 2000; ++i) {
            // i % 700 brings each day back at i + 700 and i + 1400, so only its last line may be
            // found.
            mixed += line(QDate(2000, 2, 1).addDays(i % 700), i);
            if (i % 3 == 0)
                mixed += "7," + QByteArray::number(i * 7919, 36).rightJustified(8, '0') + "\r\n";
        }
        QTest::newRow("days twice, and keys of no date") << mixed;
    }

    void indexFindsEveryKeyOnItsLastLine()
    {
        QFETCH(QByteArray, file);
        QHash<QByteArray, qsizetype> last;
        QDate first, end;
        for (const auto &[at, start] : keysOfEveryLine(file)) {
            const QByteArray key = file.sliced(at, LineScan::KeySize);
            // Later lines overwrite earlier ones, which leaves each key's last offset.
            last[key] = at;
            const QDate day = QDate::fromString(QString::fromLatin1(key), u"yyyyMMdd");
            if (day.isValid()) {
                first = first.isValid() ? std::min(first, day) : day;
                end = std::max(end, day);
            }
        }
        DayLineIndex index;
        index.standFor(file);
        QList<QByteArray> asked = last.keys();
        // Every day from 400 before the first date to 400 after the last is asked, so most answers
        // must be -1.
        for (QDate day = first.addDays(-400); day <= end.addDays(400); day = day.addDays(1))
            asked += day.toString(u"yyyyMMdd").toLatin1();
        // Keys at the limits, plus ones with letters, none of which ends a line here.
        asked += {"00000000", "99999999", "2000013a", "zzzzzzzz"};
        for (const QByteArray &key : asked)
            QCOMPARE(index.lastKeyAt(key), last.value(key, -1));
    }

    // Short random files of digits, commas and line ends of every kind, against random
    // tests: the walks agree on the answer and, where it is true, on every key.
    void bothWalksAgreeOnRandomFiles()
    {
        // A fixed seed makes each run use the same 40,000 files, so a failure repeats.
        quint32 seed = 7;
        const auto next = [&seed](quint32 below) {
            seed = seed * 1664525u + 1013904223u;
            return (seed >> 8) % below;
        };
        const char alphabet[] = {'0', '1', '2', ',', '\r', '\n', '9', '0'};
        int stopped = 0;
        for (int round = 0; round < 40'000; ++round) {
            // A length from 0 to 89 bytes.
            QByteArray file(qsizetype(next(90)), Qt::Uninitialized);
            // Mostly digits, so that keys are many; line ends now and then.
            for (char &c : file)
                c = next(6) == 0 ? alphabet[3 + next(3)] : alphabet[next(3)];
            LineScan::KeyTest test = LineScan::KeyTest::any();
            if (next(2)) {
                // One or two entries, each a position within the key and two bytes taken from '0',
                // '1' and '2'.
                test.count = 1 + int(next(2));
                for (int i = 0; i < test.count; ++i)
                    test.bytes[i] = {int(next(LineScan::KeySize)), alphabet[next(3)], alphabet[next(3)]};
            }
            const bool stopAtLoneEnd = next(2);
            bool answers[2];
            Keys keys[2];
            for (const Scan scan : {Scan::Portable, Scan::Vector}) {
                // Index 0 holds the Portable walk's results and index 1 the Vector walk's.
                const int i = scan == Scan::Vector;
                const auto take = [&](qsizetype at, qsizetype start) { keys[i].emplace_back(at, start); };
                answers[i] = stopAtLoneEnd ? LineScan::forEachKey<true>(file, test, take, scan)
                                           : LineScan::forEachKey(file, test, take, scan);
            }
            QVERIFY2(answers[0] == answers[1], file.toPercentEncoding().constData());
            stopped += !answers[0];
            // Keys are only compared when the walks return true.
            if (answers[0])
                QVERIFY2(firstDifference(keys[1], keys[0]).isEmpty(), file.toPercentEncoding().constData());
        }
        // At least 1000 rounds must return false, so both answers get exercised.
        QVERIFY(stopped > 1000);
    }

    void lineNumbersCountEveryKindOfEnd()
    {
        // Lines start at 0, 3, 5, 7, 9 and 11: CR LF, LF and a lone CR each end a line, and
        // "\r\r\n" is a lone CR and then a CR LF, with an empty line between.
        const QByteArray file = "a\r\nb\nc\rd\r\r\ne";
        const QList<qsizetype> starts{0, 3, 5, 7, 9, 11};
        const QList<int> numbers{1, 2, 3, 4, 5, 6};
        for (qsizetype i = 0; i < starts.size(); ++i)
            QCOMPARE(LineScan::lineNumber(file, starts[i]), numbers[i]);
    }
};

// QTEST_APPLESS_MAIN builds no application object; nothing here needs one.
QTEST_APPLESS_MAIN(LineScanTest)
#include "tst_linescan.moc"
