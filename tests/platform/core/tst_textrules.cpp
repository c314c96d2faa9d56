/*
 * Checks the text and file rules the data files rest on. These are reading a leading or a whole
 * plain number, rounding to 16 bits, the spaced number form and CP932 conversion. They also cover
 * TextFile's reads, rereads, line splitting, all-or-nothing writes and failure reasons. Most tests
 * are pairs: a _data slot lists rows and its partner fetches each row and compares. File tests
 * work in a QTemporaryDir. Size-limit cases rely on FileSizeLimit and skip where it is
 * unavailable, and one forks a child so that a size-limit signal cannot end the test run itself.
 */
#include "platform/core/AppFolder.h"
#include "platform/core/Cp932.h"
#include "platform/core/NumericText.h"
#include "platform/core/TextFile.h"

#include "FileSizeLimit.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

class TextRulesTest : public QObject
{
    Q_OBJECT

private slots:
    // leadingNumber reads the number at the start after blanks and ignores what follows. "3e"
    // stops before the bare e and gives 3, and full-width digits are not taken as digits.
    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << u"42"_s << true << 42.0;
        QTest::newRow("blanks around") << u"  7 "_s << true << 7.0;
        QTest::newRow("number form") << u" 840 "_s << true << 840.0;
        QTest::newRow("negative") << u"-5 "_s << true << -5.0;
        QTest::newRow("digits then letters") << u"12abc"_s << true << 12.0;
        QTest::newRow("fraction") << u"2.5x"_s << true << 2.5;
        QTest::newRow("plus and leading zeros") << u"+007,"_s << true << 7.0;
        QTest::newRow("fifteen digits") << u"999999999999999"_s << true << 999999999999999.0;
        // Seventeen digits still parse; the expected value is the same double literal, so any
        // precision lost is lost alike on both sides.
        QTest::newRow("sixteen digits") << u"-12345678901234567"_s << true << -12345678901234567.0;
        QTest::newRow("point without fraction") << u"12."_s << true << 12.0;
        QTest::newRow("exponent") << u"1e3"_s << true << 1000.0;
        QTest::newRow("bare e is not an exponent") << u"3e"_s << true << 3.0;
        QTest::newRow("letters") << u"abc"_s << false << 0.0;
        QTest::newRow("nothing") << QString() << false << 0.0;
        QTest::newRow("sign alone") << u"-"_s << false << 0.0;
        QTest::newRow("full-width digits are not digits") << u"１２"_s << false << 0.0;
    }
    // The value is compared only when a number was found, since the data rows hold 0 as a
    // placeholder otherwise.
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, found);
        QFETCH(double, value);
        const auto result = NumericText::leadingNumber(text);
        QCOMPARE(result.has_value(), found);
        if (found)
            QCOMPARE(*result, value);
    }

    // A goal must be a number whole and plain: no letters after it, no exponent.
    void plainNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        QTest::addColumn<double>("value");
        QTest::newRow("digits") << u"840"_s << true << 840.0;
        QTest::newRow("blanks around") << u" 70 "_s << true << 70.0;
        QTest::newRow("point without fraction") << u"12."_s << true << 12.0;
        QTest::newRow("fraction alone") << u".5"_s << true << 0.5;
        QTest::newRow("negative") << u"-3"_s << true << -3.0;
        QTest::newRow("letters after") << u"12abc"_s << false << 0.0;
        QTest::newRow("an exponent") << u"1e3"_s << false << 0.0;
        QTest::newRow("two points") << u"1.5.3"_s << false << 0.0;
        QTest::newRow("sign alone") << u"-"_s << false << 0.0;
        QTest::newRow("nothing") << QString() << false << 0.0;
    }
    void plainNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, found);
        QFETCH(double, value);
        const auto result = NumericText::plainNumber(text);
        QCOMPARE(result.has_value(), found);
        if (found)
            QCOMPARE(*result, value);
    }

    // toInt16 rounds half to even (2.5 → 2, 3.5 → 4, −0.5 → 0) and then refuses anything outside
    // −32768..32767. 32767.5 rounds to 32768, which is why it fails.
    void toInt16_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected"); // -99999: does not fit
        QTest::newRow("half to even, down") << 2.5 << 2;
        QTest::newRow("half to even, up") << 3.5 << 4;
        QTest::newRow("negative half") << -0.5 << 0;
        QTest::newRow("top") << 32767.0 << 32767;
        QTest::newRow("bottom") << -32768.0 << -32768;
        QTest::newRow("over") << 32767.5 << -99999;
        QTest::newRow("under") << -32769.0 << -99999;
    }
    void toInt16()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        const auto result = NumericText::toInt16(value);
        if (expected == -99999)
            QVERIFY(!result);
        else
            QCOMPARE(int(result.value_or(-1)), expected);
    }

    // Zero and positive numbers get a leading space; every number gets a trailing one. So 840
    // gives " 840 " and −5 gives "-5 ".
    void numberForm()
    {
        QCOMPARE(NumericText::numberForm(0), u" 0 "_s);
        QCOMPARE(NumericText::numberForm(840), u" 840 "_s);
        QCOMPARE(NumericText::numberForm(-5), u"-5 "_s);
        QCOMPARE(NumericText::numberForm(-32768), u"-32768 "_s);
    }

    void cp932MapsLikeWindows()
    {
        // The dash and the wave dash are the two places where code page tables differ.
        QCOMPARE(Cp932::encode(u"―～"_s).value_or("no form"), QByteArray("\x81\x5c\x81\x60"));
        QCOMPARE(Cp932::decode("\x81\x5c\x81\x60"), u"―～"_s);
        // One character without a code makes the whole encode empty rather than partly converted.
        QVERIFY(!Cp932::encode(u"café ☃"_s)); // no form: nothing half-converted
        QCOMPARE(Cp932::decode("ab\x82"), u"ab\x1a"_s); // a lead byte left alone at the end
        QCOMPARE(Cp932::decode("\x82\xa0"), u"あ"_s); // and not carried into the next text
    }

    void cp932TakesOtherInputMethodForms_data()
    {
        // Input methods outside Windows give the first form; CP932 has one code for both.
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("windows");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("wave dash") << u"\u301C"_s << u"\uFF5E"_s << QByteArray("\x81\x60");
        QTest::newRow("minus sign") << u"\u2212"_s << u"\uFF0D"_s << QByteArray("\x81\x7c");
        QTest::newRow("double vertical line") << u"\u2016"_s << u"\u2225"_s << QByteArray("\x81\x61");
        QTest::newRow("cent sign") << u"\u00A2"_s << u"\uFFE0"_s << QByteArray("\x81\x91");
        QTest::newRow("pound sign") << u"\u00A3"_s << u"\uFFE1"_s << QByteArray("\x81\x92");
        QTest::newRow("not sign") << u"\u00AC"_s << u"\uFFE2"_s << QByteArray("\x81\xca");
        QTest::newRow("em dash") << u"\u2014"_s << u"\u2015"_s << QByteArray("\x81\x5c");
        QTest::newRow("broken bar") << u"\u00A6"_s << u"\uFFE4"_s << QByteArray("\xfa\x55");
    }
    void cp932TakesOtherInputMethodForms()
    {
        QFETCH(QString, other);
        QFETCH(QString, windows);
        QFETCH(QByteArray, bytes);
        // The other form is also accepted between ASCII characters, giving the same bytes as the
        // Windows form with the ASCII bytes unchanged around it.
        QCOMPARE(Cp932::encode(u"1"_s + other + u"3"_s).value_or("no form"), "1" + bytes + "3");
        QCOMPARE(Cp932::encode(windows).value_or("no form"), bytes);
        QCOMPARE(Cp932::decode(bytes), windows); // reading is unchanged
        // toWindowsForms replaces the other form with the Windows one, while encodeExactly refuses
        // it below.
        QCOMPARE(Cp932::toWindowsForms(other), windows);
        // A path is stored only as itself: the other form would read back as another file.
        QCOMPARE(Cp932::encodeExactly(windows).value_or("no form"), bytes);
        QVERIFY(!Cp932::encodeExactly(other));
    }

    void cp932AsciiIsItself_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // One row per byte 0x00..0x7f, each named by its hex value.
        for (int code = 0; code < 0x80; ++code)
            QTest::addRow("byte %02x", code) << QByteArray(1, char(code));
        QTest::newRow("a data line") << QByteArray("2000,11,6,2,30,1,0,4,1,20001106");
        QTest::newRow("backslash and tilde") << QByteArray("C:\\x~");
        QTest::newRow("control codes beside a character") << QByteArray("\x1a\x1c\x7f\x82\xa0\x1a");
    }
    void cp932AsciiIsItself()
    {
        // Control codes too, which some converters swap: the same bytes on every system.
        QFETCH(QByteArray, bytes);
        const QString text = Cp932::decode(bytes);
        // Only the leading ASCII bytes are compared position by position. In the last row the loop
        // stops at 0x82, after which text positions and byte positions no longer line up.
        for (qsizetype k = 0; k < bytes.size() && uchar(bytes[k]) < 0x80; ++k)
            QCOMPARE(text[k].unicode(), char16_t(uchar(bytes[k])));
        // The decoded text must encode back to exactly the original bytes, the two-byte character
        // included.
        QCOMPARE(Cp932::encode(text).value_or("no form"), bytes);
    }

    void readIntoGivesTheFileAndNothingElse_data()
    {
        QTest::addColumn<QByteArray>("before"); // what the buffer held
        QTest::addColumn<bool>("shared");       // another holder shares it
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("empty buffer") << QByteArray() << false << QByteArray("a\r\nb\r\n");
        QTest::newRow("longer old bytes go") << QByteArray(500, 'x') << false << QByteArray("a\r\n");
        QTest::newRow("a sharer keeps its bytes") << QByteArray(500, 'x') << true << QByteArray("a\r\n");
        QTest::newRow("empty file") << QByteArray("old") << true << QByteArray();
    }
    void readIntoGivesTheFileAndNothingElse()
    {
        QFETCH(QByteArray, before);
        QFETCH(bool, shared);
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"f.zel"_s);
        QVERIFY(TextFile::writeBytes(path, file));
        QByteArray buffer = before;
        // detach gives buffer storage of its own, taken from the fetched row. A sharer made next
        // shares only with buffer, so a readInto that wrote into shared storage would show in
        // sharer.
        buffer.detach();
        const QByteArray sharer = shared ? buffer : QByteArray();
        QVERIFY(TextFile::readInto(path, buffer, 64));
        QCOMPARE(buffer, file);
        if (shared)
            QCOMPARE(sharer, before);
        // A missing file makes readInto return false.
        QVERIFY(!TextFile::readInto(dir.filePath(u"missing.zel"_s), buffer));
    }

    void rereadCopiesOnlyAChangedFile_data()
    {
        QTest::addColumn<QByteArray>("known");
        QTest::addColumn<QByteArray>("file");
        // Longer than one piece read at a time, so that a change can lie in a later one.
        QByteArray long_;
        // Lines "0", "1", … each followed by CR LF, until the text reaches 150,000 bytes.
        for (int i = 0; long_.size() < 150'000; ++i)
            long_ += QByteArray::number(i) + "\r\n";
        // Copies long_ and replaces the single byte at position at with 'x'.
        const auto changedAt = [&](qsizetype at) { return QByteArray(long_).replace(at, 1, "x"); };
        QTest::newRow("the same") << long_ << long_;
        QTest::newRow("first byte changed") << long_ << changedAt(0);
        QTest::newRow("changed in a later piece") << long_ << changedAt(100'000);
        QTest::newRow("last byte changed") << long_ << changedAt(long_.size() - 1);
        QTest::newRow("grown") << long_ << long_ + "x";
        QTest::newRow("cut short") << long_ << long_.chopped(1);
        QTest::newRow("emptied") << long_ << QByteArray();
        QTest::newRow("empty, known empty") << QByteArray() << QByteArray();
        // Ending where a piece does, the end is told by one more read.
        const QByteArray twoPieces = long_.left(2 * 64 * 1024);
        QTest::newRow("two whole pieces") << twoPieces << twoPieces;
        QTest::newRow("two whole pieces, grown") << twoPieces << twoPieces + "x";
        QTest::newRow("two whole pieces, cut short") << twoPieces << twoPieces.chopped(1);
    }
    void rereadCopiesOnlyAChangedFile()
    {
        QFETCH(QByteArray, known);
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"f.zel"_s);
        QVERIFY(TextFile::writeBytes(path, file));
        // rereadInto must leave known untouched and copy into buffer only when the file differs.
        const QByteArray knownBefore = known;
        QByteArray buffer("old");
        const TextFile::Reread outcome = TextFile::rereadInto(path, known, buffer, 64);
        QCOMPARE(known, knownBefore);
        // An empty file always counts as read, even when known is empty too; the "empty, known
        // empty" row therefore expects Read and an empty buffer.
        if (!file.isEmpty() && file == known) {
            QCOMPARE(outcome, TextFile::Reread::Same);
            QCOMPARE(buffer, "old");
        } else {
            QCOMPARE(outcome, TextFile::Reread::Read);
            QCOMPARE(buffer, file);
        }
        // Called without its last argument, a missing file gives Failed.
        QCOMPARE(TextFile::rereadInto(dir.filePath(u"missing.zel"_s), known, buffer), TextFile::Reread::Failed);
    }

    void readLinesAcceptsEveryEnding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<QByteArray>>("lines");
        using L = QList<QByteArray>;
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << L{"a", "b"};
        QTest::newRow("LF only") << QByteArray("a\nb\n") << L{"a", "b"};
        QTest::newRow("no final end") << QByteArray("a\r\nb") << L{"a", "b"};
        QTest::newRow("one empty line") << QByteArray("\r\n") << L{""};
        QTest::newRow("empty file") << QByteArray() << L{};
        // Bytes that are not valid CP932 come back unchanged rather than decoded.
        QTest::newRow("not CP932 kept raw") << QByteArray("\xff\x80,1\r\n") << L{"\xff\x80,1"};
        QTest::newRow("CR only, as older editors write") << QByteArray("a\rb\r") << L{"a", "b"};
        QTest::newRow("every end mixed") << QByteArray("a\r\nb\nc\rd") << L{"a", "b", "c", "d"};
        // In "\r\r\n" the lone CR ends "a", and the CR LF after it ends an empty line.
        QTest::newRow("lone CR before CR LF is an empty line") << QByteArray("a\r\r\nb") << L{"a", "", "b"};
    }
    void readLinesAcceptsEveryEnding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<QByteArray>, lines);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"f.txt"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // value_or with a "unread" marker keeps a failed read apart from an empty list of lines.
        QCOMPARE(TextFile::readLines(path).value_or(QList<QByteArray>{"unread"}), lines);
    }

    void writeIsAllOrNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"f.txt"_s);
        QVERIFY(TextFile::writeLines(path, {u"一"_s, u"two"_s}));
        QCOMPARE(TextFile::readLines(path).value_or(QList<QByteArray>{"unread"}), (QList<QByteArray>{"\x88\xea", "two"}));

        // A line that CP932 cannot hold leaves the old file as it was.
        QVERIFY(!TextFile::writeLines(path, {u"ok"_s, u"☃"_s}));
        QCOMPARE(TextFile::readLines(path).value_or(QList<QByteArray>{"unread"}), (QList<QByteArray>{"\x88\xea", "two"}));

        // A read-only file is not renamed over.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser);
        QVERIFY(!TextFile::writeBytes(path, "x"));
        QCOMPARE(TextFile::readLines(path).value_or(QList<QByteArray>{"unread"}).size(), 2);

        QVERIFY(!TextFile::writeBytes(dir.filePath(u"no/such/folder/f.txt"_s), "x"));
        QVERIFY(!TextFile::readLines(dir.filePath(u"missing.txt"_s)));
    }

    // Each failure as the system gives it, on the real file system, with its reason.
    void failuresSayWhy_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<FailureReason>("reason");
        QTest::newRow("write into a folder that is not there") << u"no folder"_s << FailureReason::Gone;
        QTest::newRow("write over a folder") << u"folder"_s << FailureReason::NotRegular;
        QTest::newRow("write over a read-only file") << u"read-only"_s << FailureReason::ReadOnlyFile;
        QTest::newRow("write a name too long for the file system") << u"long name"_s << FailureReason::BadName;
        QTest::newRow("write past the size limit") << u"size limit"_s << FailureReason::TooLarge;
        QTest::newRow("read a file that is not there") << u"read missing"_s << FailureReason::Gone;
        QTest::newRow("read a folder") << u"read folder"_s << FailureReason::NotRegular;
        QTest::newRow("read a pipe") << u"read pipe"_s << FailureReason::NotRegular;
        QTest::newRow("make a file where one is") << u"new over old"_s << FailureReason::Exists;
    }
    void failuresSayWhy()
    {
        // The failure text picks which branch sets up the case; each row names its expected
        // reason.
        QFETCH(QString, failure);
        QFETCH(FailureReason, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"f.zel"_s);
        QByteArray buffer;
        FileResult result;
        if (failure == u"no folder"_s) {
            result = TextFile::writeBytes(dir.filePath(u"none/f.zel"_s), "x");
        } else if (failure == u"folder"_s) {
            QVERIFY(QDir(dir.path()).mkdir(u"f.zel"_s));
            result = TextFile::writeBytes(path, "x");
        } else if (failure == u"read-only"_s) {
            QVERIFY(TextFile::writeBytes(path, "old"));
            QFile::setPermissions(path, QFileDevice::ReadOwner);
            result = TextFile::writeBytes(path, "x");
        } else if (failure == u"long name"_s) {
            // A 300-character name is longer than the 255-byte name limit of common file systems.
            result = TextFile::writeBytes(dir.filePath(QString(300, u'x')), "x");
        } else if (failure == u"size limit"_s) {
            if (!FileSizeLimit::available())
                QSKIP("no per-process file-size limit here");
            // The limit lasts until the end of this branch, so the 2-byte write goes past a 1-byte
            // limit.
            FileSizeLimit full(1);
            result = TextFile::writeBytes(path, "xx");
        } else if (failure == u"read missing"_s) {
            result = TextFile::readInto(path, buffer);
        } else if (failure == u"read folder"_s) {
            QVERIFY(QDir(dir.path()).mkdir(u"f.zel"_s));
            result = TextFile::readInto(path, buffer);
        } else if (failure == u"read pipe"_s) {
#ifdef Q_OS_WIN
            QSKIP("no pipes among the files here");
#else
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            result = TextFile::readInto(path, buffer);
            QCOMPARE(TextFile::checkRegularFile(path).reason, FailureReason::NotRegular);
#endif
        } else {
            // The last branch is "new over old": createNew must refuse an existing file and leave
            // "old" in it.
            QVERIFY(TextFile::writeBytes(path, "old"));
            result = TextFile::createNew(path, "\r\n");
            QFile kept(path);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), "old");
        }
        QCOMPARE(result.reason, reason);
        QVERIFY(!result.ok());
    }

    void createNewMakesOnlyANewFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"n.zel"_s);
        // After the write, the folder must hold only the new file, with no temporary beside it.
        QVERIFY(TextFile::createNew(path, "\r\n"));
        QCOMPARE(TextFile::readAll(path).value_or("unread"), "\r\n");
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"n.zel"_s});
    }

    // A write killed between naming its temporary and renaming it left the temporary;
    // the next write of the same file removes it, and nothing of another file's, nor
    // one written a moment ago, which may be another notebook's write going on.
    void anInterruptedWritesTemporaryGoesAtTheNextWrite()
    {
        QTemporaryDir dir;
        // Only this name is to be removed. The kept names differ from it in the last suffix
        // character, in having a seventh suffix character, in the base name, or in being fresh.
        const QStringList stale = {u"zel設定.ini.AbCdEf"_s};
        const QStringList kept = {u"zel設定.ini.AbCdE1"_s, u"zel設定.ini.AbCdEfg"_s, u"d.ini.AbCdEf"_s,
                                  u"zel設定.ini.QwErTy"_s};
        for (const QString &name : stale + kept) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("part");
            file.flush();
            // Every file except the QwErTy one is dated an hour back, so only that one counts as
            // written a moment ago.
            if (name != u"zel設定.ini.QwErTy"_s)
                QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        // Writing zel設定.ini is what should remove its stale temporary.
        QVERIFY(TextFile::writeBytes(dir.filePath(u"zel設定.ini"_s), "s201=\r\n"));
        QStringList expected = kept + QStringList{u"zel設定.ini"_s};
        expected.sort();
        QStringList left = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
        left.sort();
        QCOMPARE(left, expected);
    }

    void fullDiskNeverReplacesAFile_data()
    {
        QTest::addColumn<int>("limit");  // bytes any file may grow to
        QTest::addColumn<int>("size");   // bytes meant to be written
        QTest::addColumn<bool>("written");
        // A write fails whenever the bytes exceed the limit, even by one (20001 against 20000),
        // and succeeds at exactly the limit.
        QTest::newRow("small file, no room at all") << 0 << 40 << false;
        QTest::newRow("small file, part of it fits") << 16 << 40 << false;
        QTest::newRow("one byte over the limit") << 20000 << 20001 << false;
        QTest::newRow("exactly at the limit") << 20000 << 20000 << true;
    }
    void fullDiskNeverReplacesAFile()
    {
        QFETCH(int, limit);
        QFETCH(int, size);
        QFETCH(bool, written);
        if (!FileSizeLimit::available())
            QSKIP("no per-process file-size limit here");
        QTemporaryDir dir;
        const QString path = dir.filePath(u"f.zel"_s);
        const QByteArray old = "2000,11,6,2,30,1,0,4,1,20001106\r\n";
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        }
        const QByteArray meant(size, 'x');
        FileResult result;
        {
            // The limit is scoped to the write, so reading the file back afterwards is unaffected.
            FileSizeLimit full(limit);
            result = TextFile::writeBytes(path, meant);
        }
        QCOMPARE(result.ok(), written);
        QCOMPARE(result.reason, written ? FailureReason::None : FailureReason::TooLarge);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // On failure the old content survives whole; on success the file holds exactly the meant
        // bytes.
        QCOMPARE(file.readAll(), written ? meant : old);
        // Nothing half-written is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"f.zel"_s});
    }

    void sizeLimitIsAWriteFailureNotTheEnd()
    {
#ifdef Q_OS_WIN
        QSKIP("no per-process file-size limit here");
#else
        QTemporaryDir dir;
        const QString path = dir.filePath(u"f.zel"_s);
        // The child restores the default SIGXFSZ action, which ends a process. It calls
        // failWritesPastSizeLimit only after that, so that call is what must turn the oversize
        // write into a failure. The child exits 0 when the write failed and 1 when it succeeded,
        // and _exit skips the test framework's exit handlers in the child.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // As a fresh program starts: the signal would end it.
            std::signal(SIGXFSZ, SIG_DFL);
            TextFile::failWritesPastSizeLimit();
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            // A soft limit of 10 bytes, far below the 100 bytes written.
            limit.rlim_cur = 10;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            const bool written = TextFile::writeBytes(path, QByteArray(100, 'x')).ok();
            ::_exit(written ? 1 : 0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY2(!WIFSIGNALED(status), "the write past the limit ended the process");
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        // A refused write must leave no file at the path.
        QVERIFY(!QFile::exists(path));
#endif
    }

    // join adds a separator only when the folder does not already end in one: "/" and "a.ini" give
    // "/a.ini".
    void joinPutsOneSeparator()
    {
        // QDir::separator is the native one, so the expected text differs between systems.
        QCOMPARE(AppFolder::join(u"/opt/zel"_s, u"a.ini"_s), u"/opt/zel"_s + QDir::separator() + u"a.ini"_s);
        QCOMPARE(AppFolder::join(u"/"_s, u"a.ini"_s), u"/a.ini"_s);
#ifdef Q_OS_WIN
        QCOMPARE(AppFolder::join(u"C:\\"_s, u"a.ini"_s), u"C:\\a.ini"_s);
#else
        // A backslash is an ordinary character of a name here.
        QCOMPARE(AppFolder::join(u"/opt/a\\"_s, u"b.ini"_s), u"/opt/a\\/b.ini"_s);
#endif
    }
};

QTEST_GUILESS_MAIN(TextRulesTest)
#include "tst_textrules.moc"
