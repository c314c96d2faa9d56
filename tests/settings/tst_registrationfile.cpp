/*
 * Checks the registration file, which holds territory and purpose entries. The tests cover
 * building its path, reading it into two lists, and adding or deleting entries. Each Step stands
 * for one press; changes runs the steps in order on one file and compares the resulting bytes with
 * a golden file. Failure rows check the reported change and reason, and check that the file's
 * existence and bytes are unchanged. TestEnvironment supplies a scratch folder whose files are
 * read and written by name.
 */
#include "TestEnvironment.h"

#include "data/RegistrationFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One press of 登録 or 削除 on the settings page.
struct Step
{
    // Either field may be empty when an add gives an entry to only one list.
    std::optional<QString> territory;
    std::optional<QString> purpose;
    // When set, run deletes this text and ignores the other two fields.
    std::optional<QString> deleted;

    RegistrationOutcome run(const QString &path) const
    {
        // Each call opens the file at path afresh, so a step sees the writes of the steps before
        // it.
        return deleted ? deleteRegistrationEntry(path, *deleted)
                       : addRegistrationEntries(path, territory, purpose);
    }
};
using Steps = QList<Step>;

Step addEntries(std::optional<QString> territory, std::optional<QString> purpose)
{
    return {std::move(territory), std::move(purpose), std::nullopt};
}
Step deleteEntry(const QString &text)
{
    return {std::nullopt, std::nullopt, text};
}

} // namespace

class RegistrationFileTest : public QObject
{
    Q_OBJECT

    const QString m_name = u"zel登録"_s;

private slots:
    void pathKeepsOneSeparator_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("path");
        QTest::newRow("folder") << u"/opt/zel"_s << u"/opt/zel/zel登録"_s;
        // At the root the result is /zel登録 with a single slash.
        QTest::newRow("root") << u"/"_s << u"/zel登録"_s;
    }
    void pathKeepsOneSeparator()
    {
        QFETCH(QString, folder);
        QFETCH(QString, path);
        QCOMPARE(QDir::fromNativeSeparators(registrationFilePath(folder)), path);
    }

    void lists_data()
    {
        QTest::addColumn<QString>("start"); // golden file; empty: no file
        QTest::addColumn<QStringList>("territories");
        QTest::addColumn<QStringList>("purposes");
        QTest::newRow("no file") << QString() << QStringList() << QStringList();
        QTest::newRow("as first written") << u"registration_new"_s << QStringList{u"5"_s}
                                          << QStringList{u"再訪"_s};
        // A marker alone yields an empty territory, and the same text 12 can sit in both lists.
        QTest::newRow("mixed ends, foreign and comment lines, marker alone")
            << u"registration_mixed"_s << QStringList{u"12"_s, QString()}
            << QStringList{u"12"_s, u"再訪"_s};
    }
    void lists()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, territories);
        QFETCH(QStringList, purposes);
        TestEnvironment env;
        if (!start.isEmpty())
            env.write(m_name, goldenFile(start));
        const RegistrationLists lists = loadRegistrationLists(env.path(m_name));
        QCOMPARE(lists.territories, territories);
        QCOMPARE(lists.purposes, purposes);
    }

    void changes_data()
    {
        QTest::addColumn<QString>("start"); // golden file; empty: no file
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QString>("expected");
        // Adding to a missing file creates it.
        QTest::newRow("5 and 再訪 into no file end with an empty line")
            << QString() << Steps{addEntries(u"5"_s, u"再訪"_s)} << u"registration_new"_s;
        QTest::newRow("7 alone goes above the earlier entries, no empty line")
            << u"registration_new"_s << Steps{addEntries(u"7"_s, {})} << u"registration_seven_added"_s;
        // A single deletion of 5 removes every entry holding that text, whichever list it is in.
        QTest::newRow("the same text twice, one deletion takes both and the purpose")
            << u"registration_new"_s << Steps{addEntries(u"5"_s, {}), addEntries({}, u"5"_s), deleteEntry(u"5"_s)}
            << u"registration_visit_only"_s;
        // Deleting the last entries leaves a file holding one empty line; the file stays in place.
        QTest::newRow("the last deletion leaves one empty line")
            << u"registration_new"_s << Steps{deleteEntry(u"5"_s), deleteEntry(u"再訪"_s)}
            << u"registration_empty"_s;
        QTest::newRow("add keeps foreign lines in place, drops comments and empty lines")
            << u"registration_mixed"_s << Steps{addEntries(u"7"_s, {})} << u"registration_mixed_added"_s;
        QTest::newRow("delete keeps foreign lines, even one that reads as the text")
            << u"registration_mixed"_s << Steps{deleteEntry(u"12"_s)} << u"registration_mixed_deleted"_s;
    }
    void changes()
    {
        QFETCH(QString, start);
        QFETCH(Steps, steps);
        QFETCH(QString, expected);
        TestEnvironment env;
        if (!start.isEmpty())
            env.write(m_name, goldenFile(start));
        for (const Step &step : steps)
            QCOMPARE(step.run(env.path(m_name)).change, RegistrationChange::Done);
        QCOMPARE(env.read(m_name), goldenFile(expected));
    }

    void failuresLeaveTheFileAlone_data()
    {
        QTest::addColumn<QString>("start"); // golden file; empty: no file
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<Step>("step");
        QTest::addColumn<RegistrationChange>("change");
        QTest::addColumn<FailureReason>("reason");
        // A delete needs the file the lists were read from; when that file is gone, nothing is
        // created.
        QTest::newRow("delete from a file gone since the lists were read")
            << QString() << false << deleteEntry(u"5"_s) << RegistrationChange::ReadFailed << FailureReason::Gone;
        QTest::newRow("add to a read-only file")
            << u"registration_new"_s << true << addEntries(u"7"_s, {}) << RegistrationChange::WriteFailed
            << FailureReason::ReadOnlyFile;
        QTest::newRow("delete in a read-only file")
            << u"registration_new"_s << true << deleteEntry(u"5"_s) << RegistrationChange::WriteFailed
            << FailureReason::ReadOnlyFile;
        // When one text cannot be stored the whole add is refused, so the good purpose is not
        // written either.
        QTest::newRow("territory CP932 cannot hold, beside a good purpose")
            << u"registration_new"_s << false << addEntries(u"☃"_s, u"再訪"_s)
            << RegistrationChange::TextNotStorable << FailureReason::None;
        QTest::newRow("CP932 cannot hold it, no file made")
            << QString() << false << addEntries({}, u"☃"_s) << RegistrationChange::TextNotStorable
            << FailureReason::None;
        // A line end inside a text would start a new line that reads as an entry, so such text
        // cannot be stored.
        QTest::newRow("purpose with a line end that would forge an entry")
            << u"registration_new"_s << false << addEntries({}, u"a\r\n*b"_s)
            << RegistrationChange::TextNotStorable << FailureReason::None;
    }
    void failuresLeaveTheFileAlone()
    {
        QFETCH(QString, start);
        QFETCH(bool, readOnly);
        QFETCH(Step, step);
        QFETCH(RegistrationChange, change);
        QFETCH(FailureReason, reason);
        TestEnvironment env;
        const QString path = env.path(m_name);
        if (!start.isEmpty())
            env.write(m_name, goldenFile(start));
        if (readOnly)
            QFile::setPermissions(path, QFileDevice::ReadOwner);
        const QByteArray before = env.read(m_name);

        const RegistrationOutcome outcome = step.run(path);
        QCOMPARE(outcome.change, change);
        QCOMPARE(outcome.failure.reason, reason);
        // No failure may create a file that was not there before.
        QCOMPARE(QFileInfo::exists(path), !start.isEmpty());
        QCOMPARE(env.read(m_name), before);
    }

    void folderInPlaceOfTheFileIsAWriteFailure()
    {
        TestEnvironment env;
        // A folder with the file's name makes the path exist, but not as a regular file.
        QVERIFY(QDir(env.folder.path()).mkdir(m_name));
        const RegistrationOutcome added = addRegistrationEntries(env.path(m_name), u"7"_s, {});
        // For the same folder, the add reports a write failure and the delete reports a read
        // failure.
        QCOMPARE(added.change, RegistrationChange::WriteFailed);
        QCOMPARE(added.failure.reason, FailureReason::NotRegular);
        const RegistrationOutcome deleted = deleteRegistrationEntry(env.path(m_name), u"7"_s);
        QCOMPARE(deleted.change, RegistrationChange::ReadFailed);
        QCOMPARE(deleted.failure.reason, FailureReason::NotRegular);
        QVERIFY(QFileInfo(env.path(m_name)).isDir());
    }

    void unreadableFileIsNotReplacedByTheNewEntries()
    {
        // A file that is there but fails every read; mode bits do not stop the
        // administrator the tests run as.
        const QString unreadable = u"/proc/self/mem"_s;
        // Where this path is not a file, the test is skipped.
        if (!QFileInfo(unreadable).isFile())
            QSKIP("no file here that exists and cannot be read");
        // An add reads the file first; when that read fails it reports ReadFailed instead of
        // writing a file holding only the new entries.
        QCOMPARE(addRegistrationEntries(unreadable, u"7"_s, {}).change, RegistrationChange::ReadFailed);
    }
};

QTEST_GUILESS_MAIN(RegistrationFileTest)
#include "tst_registrationfile.moc"
