// The day's copy of a data file before its first change.
#include "TestEnvironment.h"

#include "data/DatedCopy.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
const QDate Dec1(2026, 12, 1);

struct Fixture
{
    TestEnvironment env;
    QString data = env.path(u"d.zel"_s);

    DatedCopy::Outcome change(const QDate &today, const QByteArray &after)
    {
        const auto outcome = DatedCopy::keepBeforeChange(data, env.folder.path(), today);
        env.write(u"d.zel"_s, after);
        return outcome;
    }
    QStringList copies() const
    {
        return QDir(DatedCopy::folderIn(env.folder.path())).entryList(QDir::Files, QDir::Name);
    }
    QByteArray copy(const QDate &day) const
    {
        return env.read(u"backups/"_s + DatedCopy::copyName(data, day));
    }
};
} // namespace

class DatedCopyTest : public QObject
{
    Q_OBJECT

private slots:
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
        QCOMPARE(f.copies(), QStringList({u"d-2026-12-01.zel"_s, u"d-2026-12-02.zel"_s}));
        // A copy the user removed is made again at the next change.
        QVERIFY(QFile::remove(f.env.path(u"backups/d-2026-12-02.zel"_s)));
        QCOMPARE(f.change(Dec1.addDays(1), "e\r\n"), O::Kept);
        QCOMPARE(f.copy(Dec1.addDays(1)), "d\r\n");
    }

    void theNewestThirtyOfEachFileStay()
    {
        Fixture f;
        f.env.write(u"d.zel"_s, "x\r\n");
        // Another file whose name begins the same, and a file that is no copy.
        QVERIFY(QDir(f.env.folder.path()).mkdir(u"backups"_s));
        f.env.write(u"backups/d-1-2026-01-01.zel"_s, "other\r\n");
        f.env.write(u"backups/d-notes.zel"_s, "mine\r\n");
        for (int day = 0; day < 31; ++day)
            QCOMPARE(f.change(Dec1.addDays(day), QByteArray::number(day) + "\r\n"), DatedCopy::Outcome::Kept);
        const QStringList left = f.copies();
        QCOMPARE(left.size(), 30 + 2);
        QVERIFY(!left.contains(u"d-2026-12-01.zel"_s)); // the oldest went
        QVERIFY(left.contains(u"d-2026-12-02.zel"_s));
        QVERIFY(left.contains(u"d-2026-12-31.zel"_s));
        QVERIFY(left.contains(u"d-1-2026-01-01.zel"_s));
        QVERIFY(left.contains(u"d-notes.zel"_s));
        QCOMPARE(f.copy(Dec1.addDays(30)), "29\r\n");
    }

    void aCopyThatCannotBeWrittenFails()
    {
        Fixture f;
        f.env.write(u"d.zel"_s, "x\r\n");
        f.env.write(u"backups"_s, "a file where the folder would be");
        QCOMPARE(f.change(Dec1, "y\r\n"), DatedCopy::Outcome::Failed);
        QCOMPARE(f.env.read(u"backups"_s), "a file where the folder would be");

        // A folder where the copy would be is no copy.
        QVERIFY(QFile::remove(f.env.path(u"backups"_s)));
        QVERIFY(QDir(f.env.folder.path()).mkpath(u"backups/d-2026-12-01.zel"_s));
        QCOMPARE(f.change(Dec1, "z\r\n"), DatedCopy::Outcome::Failed);
    }
};

QTEST_GUILESS_MAIN(DatedCopyTest)
#include "tst_datedcopy.moc"
