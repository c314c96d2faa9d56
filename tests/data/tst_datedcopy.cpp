// The day's copy of a data file before its first change, and which copies go.
#include "FileSizeLimit.h"
#include "TestEnvironment.h"

#include "data/DatedCopy.h"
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
// A fixed day keeps every copy's name predictable: Dec1 is 2026-12-01, so Dec1.addDays(1) gives
// the "d-2026-12-02-" name expected below.
const QDate Dec1(2026, 12, 1);

// Each test makes its own Fixture, so each works in its own TestEnvironment folder; the copy
// folder and the data file both live inside it.
struct Fixture
{
    TestEnvironment env;
    // This depends on env being declared above it, because members are built in declaration order
    // and env.path needs a built env.
    QString data = env.path(u"d.zel"_s);

    // A commit as the notebook makes it: the change first, then the copy of the
    // bytes before it, when the day's copy is still to be made.
    DatedCopy::Outcome change(const QDate &today, const QByteArray &after, const QString &which = QString())
    {
        // An empty which means the fixture's own d.zel; the other tests pass another file's path
        // to give it copies of its own.
        const QString path = which.isEmpty() ? data : which;
        // isDue is asked before the file is written, so its answer reflects the folder as it was
        // before this change.
        const bool due = DatedCopy::isDue(path, env.folder.path(), today);
        QFile file(path);
        // A file that will not open counts as new: before stays empty and the change ends as
        // NoFile, as the first change in the next test expects.
        const bool existed = file.open(QIODevice::ReadOnly);
        const QByteArray before = file.readAll();
        file.close();
        // The change is written first; if that fails, no copy is tried and the result is Failed.
        if (!TextFile::writeBytes(path, after))
            return DatedCopy::Outcome::Failed;
        if (!existed)
            return DatedCopy::Outcome::NoFile;
        if (!due)
            return DatedCopy::Outcome::AlreadyKept;
        // keep is only reached for an existing file on a due day, and it gets the bytes read
        // before the write, so the copy holds the file's old text.
        return DatedCopy::keep(path, before, env.folder.path(), today).outcome;
    }
    QStringList copies() const
    {
        // Names come back sorted, so whole lists can be compared. copies.txt is dropped because it
        // is not a copy, which keeps the counts to copies alone.
        QStringList names = QDir(DatedCopy::folderIn(env.folder.path())).entryList(QDir::Files, QDir::Name);
        names.removeAll(u"copies.txt"_s);
        return names;
    }
    QString copyPath(const QDate &day, const QString &file = QString()) const
    {
        // This is the path keep gives the copy of that file for that day; it is built from
        // copyName, not from a listing, so it also names a copy that is not there.
        return AppFolderPath(DatedCopy::copyName(file.isEmpty() ? data : file, day));
    }
    QString AppFolderPath(const QString &name) const { return DatedCopy::folderIn(env.folder.path()) + u'/' + name; }
    QByteArray copy(const QDate &day, const QString &file = QString()) const
    {
        QFile f(copyPath(day, file));
        // A missing copy reads as "no copy", so a failed comparison shows that word rather than an
        // empty value.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("no copy");
    }
};
} // namespace

class DatedCopyTest : public QObject
{
    Q_OBJECT

private slots:
    // Trace: "a" makes a new file (NoFile); "b" keeps "a" (Kept); "c" finds the day's copy made
    // (AlreadyKept). The next day, "d" keeps "c".
    void theFirstChangeOfADayKeepsTheFileAsItWas()
    {
        Fixture f;
        using O = DatedCopy::Outcome;
        QCOMPARE(f.change(Dec1, "a\r\n"), O::NoFile); // a new file has nothing to keep
        QCOMPARE(f.change(Dec1, "b\r\n"), O::Kept);
        QCOMPARE(f.change(Dec1, "c\r\n"), O::AlreadyKept);
        QCOMPARE(f.copy(Dec1), "a\r\n"); // as it was before that day's first change
        QCOMPARE(f.change(Dec1.addDays(1), "d\r\n"), O::Kept);
        QCOMPARE(f.copy(Dec1.addDays(1)), "c\r\n");
        // The tag comes from the file's path and is 8 characters. Names read stem, date, tag,
        // extension.
        const QString tag = DatedCopy::ownerTag(f.data);
        QCOMPARE(tag.size(), 8);
        QCOMPARE(f.copies(), QStringList({u"d-2026-12-01-"_s + tag + u".zel"_s, u"d-2026-12-02-"_s + tag + u".zel"_s}));
        // A copy the user removed is made again at the next change.
        QVERIFY(QFile::remove(f.copyPath(Dec1.addDays(1))));
        // Once the copy is removed, the day is due again, so the copy now holds "d", the text just
        // before "e", not the day's first text "c".
        QCOMPARE(f.change(Dec1.addDays(1), "e\r\n"), O::Kept);
        QCOMPARE(f.copy(Dec1.addDays(1)), "d\r\n");
    }

    void twoFilesOfOneNameKeepTheirOwnCopies()
    {
        Fixture f;
        // b/d.zel shares the name d.zel in another folder, and d.txt shares the stem with another
        // extension; each must get a copy of its own.
        QVERIFY(QDir(f.env.folder.path()).mkdir(u"b"_s));
        const QString other = f.env.path(u"b/d.zel"_s);
        const QString text = f.env.path(u"d.txt"_s);
        f.env.write(u"d.zel"_s, "a's\r\n");
        f.env.write(u"b/d.zel"_s, "b's\r\n");
        f.env.write(u"d.txt"_s, "txt's\r\n");
        QCOMPARE(f.change(Dec1, "x\r\n"), DatedCopy::Outcome::Kept);
        QCOMPARE(f.change(Dec1, "y\r\n", other), DatedCopy::Outcome::Kept);
        QCOMPARE(f.change(Dec1, "z\r\n", text), DatedCopy::Outcome::Kept);
        QCOMPARE(f.copy(Dec1), "a's\r\n");
        QCOMPARE(f.copy(Dec1, other), "b's\r\n");
        QCOMPARE(f.copy(Dec1, text), "txt's\r\n");
        // Three distinct names, one per file, though all three share the day and the stem d.
        QCOMPARE(f.copies().size(), 3);
    }

    // Only copies the notebook made of that very file, unchanged since, ever go: not
    // a copy opened as a data file or changed, another file's, a file named like a
    // copy, nor a copy of the older kind without a tag.
    void rotationRemovesOnlyItsOwnUnchangedCopies()
    {
        Fixture f;
        f.env.write(u"d.zel"_s, "0\r\n");
        QVERIFY(QDir(f.env.folder.path()).mkdir(u"other"_s));
        const QString other = f.env.path(u"other/d.zel"_s);
        f.env.write(u"other/d.zel"_s, "other\r\n");
        // The other file's copy shares the day and stem with d.zel's copies; it must outlive
        // d.zel's rotation.
        QCOMPARE(f.change(Dec1, "1\r\n", other), DatedCopy::Outcome::Kept);

        QCOMPARE(f.change(Dec1, "1\r\n"), DatedCopy::Outcome::Kept);
        QCOMPARE(f.change(Dec1.addDays(1), "2\r\n"), DatedCopy::Outcome::Kept);
        QCOMPARE(f.change(Dec1.addDays(2), "3\r\n"), DatedCopy::Outcome::Kept);
        // Dec 1's copy is opened as a data file; Dec 2's is changed in an editor, its
        // size kept; Dec 3's is left alone.
        DatedCopy::release(f.copyPath(Dec1), f.env.folder.path());
        QFile edited(f.copyPath(Dec1.addDays(1)));
        QVERIFY(edited.open(QIODevice::WriteOnly));
        edited.write("X\r\n");
        edited.close();
        // The lookalike has the right date form and d.zel's own tag, but it is written straight
        // into the folder, not through keep.
        const QString lookalike = u"d-2026-11-30-"_s + DatedCopy::ownerTag(f.data) + u".zel"_s;
        f.env.write(u"backups/"_s + lookalike, "mine\r\n");
        // A name with no tag, the older kind, which rotation must leave in place.
        f.env.write(u"backups/d-2026-11-29.zel"_s, "an older kind\r\n");

        // Kept more copies of d.zel, from Dec 4 on. With Dec 3's untouched copy, that is one more
        // removable copy than Kept, so exactly one must go.
        for (int day = 3; day < 3 + DatedCopy::Kept; ++day)
            QCOMPARE(f.change(Dec1.addDays(day), QByteArray::number(day + 1) + "\r\n"), DatedCopy::Outcome::Kept);

        const QStringList left = f.copies();
        QVERIFY(!left.contains(DatedCopy::copyName(f.data, Dec1.addDays(2)))); // the oldest of its own went
        for (int day = 3; day < 3 + DatedCopy::Kept; ++day)
            QVERIFY2(left.contains(DatedCopy::copyName(f.data, Dec1.addDays(day))), qPrintable(QString::number(day)));
        QCOMPARE(f.copy(Dec1), "0\r\n");
        QCOMPARE(f.copy(Dec1.addDays(1)), "X\r\n");
        QCOMPARE(f.copy(Dec1, other), "other\r\n");
        QVERIFY(left.contains(lookalike));
        QVERIFY(left.contains(u"d-2026-11-29.zel"_s));
        // Tally: Kept newer copies, plus Dec 1 released, Dec 2 edited, the other file's copy, the
        // lookalike and the untagged one, which makes Kept + 5.
        QCOMPARE(left.size(), DatedCopy::Kept + 5);
    }

    void aClockGoneBackStillKeepsTodaysCopy()
    {
        Fixture f;
        f.env.write(u"d.zel"_s, "start\r\n");
        // All copies are dated forty days ahead, so Dec1 sorts before every one of them by name.
        const QDate later = Dec1.addDays(40);
        for (int day = 0; day < DatedCopy::Kept; ++day)
            QCOMPARE(f.change(later.addDays(day), QByteArray::number(day) + "\r\n"), DatedCopy::Outcome::Kept);
        // Today is earlier than every copy's name: made last, it is the newest.
        QCOMPARE(f.change(Dec1, "back\r\n"), DatedCopy::Outcome::Kept);
        // The last loop day wrote Kept - 1, and that is the text Dec1's change keeps.
        QCOMPARE(f.copy(Dec1), QByteArray::number(DatedCopy::Kept - 1) + "\r\n");
        QCOMPARE(f.copies().size(), DatedCopy::Kept);
        // The count stays Kept: the copy dated later, made first, is removed, not Dec1's, although
        // Dec1's name holds the earliest date.
        QVERIFY(!f.copies().contains(DatedCopy::copyName(f.data, later))); // the first made went
    }

    void aCopyThatCannotBeWrittenFails()
    {
        Fixture f;
        f.env.write(u"d.zel"_s, "x\r\n");
        // A plain file named backups stands where the copy folder must be made, so the copy cannot
        // be written.
        f.env.write(u"backups"_s, "a file where the folder would be");
        QCOMPARE(f.change(Dec1, "y\r\n"), DatedCopy::Outcome::Failed);
        // The failed copy leaves the blocking file's bytes as they were.
        QCOMPARE(f.env.read(u"backups"_s), "a file where the folder would be");

        // A folder where the copy would be is no copy.
        QVERIFY(QFile::remove(f.env.path(u"backups"_s)));
        // mkpath makes backups and a directory with the copy's own name inside it.
        QVERIFY(QDir(f.env.folder.path()).mkpath(u"backups/"_s + DatedCopy::copyName(f.data, Dec1)));
        // keep is called directly, without isDue, so the directory alone is what makes it fail.
        const DatedCopy::Result kept = DatedCopy::keep(f.data, "z\r\n", f.env.folder.path(), Dec1);
        QCOMPARE(kept.outcome, DatedCopy::Outcome::Failed);
        QCOMPARE(kept.failure.reason, FailureReason::NotRegular);
    }

    void aFailedCopyLeavesNoFolderAndSaysWhy()
    {
        if (!FileSizeLimit::available())
            QSKIP("no per-process file-size limit here");
        Fixture f;
        // The text is 14 bytes, more than the 4-byte limit below, so writing the copy must exceed
        // it.
        f.env.write(u"d.zel"_s, "a day's line\r\n");
        DatedCopy::Result kept;
        {
            // The limit object lives only inside these braces, around the one keep call.
            FileSizeLimit full(4);
            kept = DatedCopy::keep(f.data, "a day's line\r\n", f.env.folder.path(), Dec1);
        }
        QCOMPARE(kept.outcome, DatedCopy::Outcome::Failed);
        QCOMPARE(kept.failure.reason, FailureReason::TooLarge);
        // Even the copy folder, which keep would create, is absent afterwards.
        QVERIFY(!QFileInfo::exists(DatedCopy::folderIn(f.env.folder.path())));
    }

    void anInterruptedCopysTemporaryGoesAtTheNextCopy()
    {
        Fixture f;
        f.env.write(u"d.zel"_s, "x\r\n");
        QVERIFY(QDir(f.env.folder.path()).mkdir(u"backups"_s));
        const QString tag = DatedCopy::ownerTag(f.data);
        // The stale name is the copy's name plus a dot and six letters; it is older than a moment
        // and carries d.zel's own tag.
        const QStringList stale = {u"d-2026-11-30-"_s + tag + u".zel.AbCdEf"_s};
        // Each kept name misses one condition: a digit in the suffix, another stem, or a recent
        // time.
        const QStringList kept = {
            u"d-2026-11-30-"_s + tag + u".zel.Ab1dEf"_s,         // not the pattern
            u"e-2026-11-30-00000000.zel.AbCdEf"_s,                // another file's
            u"d-2026-11-29-"_s + tag + u".zel.XyZxYz"_s,         // written a moment ago
        };
        for (const QString &name : stale + kept)
            f.env.write(u"backups/"_s + name, "part");
        // One hour back, so these files read as left over, not as in the middle of being written.
        const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
        // first(2) ages only the first two kept names; the third keeps its fresh time.
        for (const QString &name : stale + kept.first(2)) {
            QFile file(f.env.path(u"backups/"_s + name));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
        // Only a copy being made clears temporaries, so this change must be Kept for the checks
        // below to mean anything.
        QCOMPARE(f.change(Dec1, "y\r\n"), DatedCopy::Outcome::Kept);
        for (const QString &name : stale)
            QVERIFY2(!QFile::exists(f.env.path(u"backups/"_s + name)), qPrintable(name));
        for (const QString &name : kept)
            QVERIFY2(QFile::exists(f.env.path(u"backups/"_s + name)), qPrintable(name));
    }

    void aCopyIsNoMoreOpenThanItsFile()
    {
#ifdef Q_OS_WIN
        QSKIP("a file's rights on Windows are its access list");
#else
        Fixture f;
        QVERIFY(QDir(f.env.folder.path()).mkdir(u"private"_s));
        const QString data = f.env.path(u"private/d.zel"_s);
        f.env.write(u"private/d.zel"_s, "x\r\n");
        // The file is 0600 and its folder 0700, while umask 022 alone would leave new files 0644
        // and folders 0755.
        QVERIFY(::chmod(QFile::encodeName(data).constData(), 0600) == 0);
        QVERIFY(::chmod(QFile::encodeName(f.env.path(u"private"_s)).constData(), 0700) == 0);
        // The old mask is saved and restored right after the change, so later code keeps the
        // process's usual mask.
        const mode_t mask = ::umask(022);
        QCOMPARE(f.change(Dec1, "y\r\n", data), DatedCopy::Outcome::Kept);
        ::umask(mask);
        struct stat copy, folder;
        QCOMPARE(::stat(QFile::encodeName(f.copyPath(Dec1, data)).constData(), &copy), 0);
        QCOMPARE(::stat(QFile::encodeName(DatedCopy::folderIn(f.env.folder.path())).constData(), &folder), 0);
        // The copy takes no more than the file's own 0600 rights, and the copy folder gets 0700,
        // not the 0755 umask 022 would give.
        QCOMPARE(copy.st_mode & 0777, mode_t(0600));
        QCOMPARE(folder.st_mode & 0777, mode_t(0700));
#endif
    }
};

// QTEST_GUILESS_MAIN gives the test a main with a QCoreApplication, as nothing here needs widgets.
QTEST_GUILESS_MAIN(DatedCopyTest)
#include "tst_datedcopy.moc"
