// What a session's end could not save, kept for the next start.
#include "TestEnvironment.h"

#include "data/RecoveryFile.h"

#include <QTest>

using namespace Qt::StringLiterals;

class RecoveryFileTest : public QObject
{
    Q_OBJECT

private slots:
    void whatIsKeptReadsBackAsItWas_data()
    {
        QTest::addColumn<RecoveryFile::Left>("left");
        const QString day = u"2026,12,14,2,30,0,0,0,1,20261214"_s;
        QTest::newRow("the day on screen") << RecoveryFile::Left{u"C:\\記録\\2026.zel"_s, day, {}};
        QTest::newRow("no file ever named") << RecoveryFile::Left{QString(), day, {}};
        // Lines of other programs pass byte for byte, even without a CP932 form.
        QTest::newRow("days held in memory, with a foreign line and no last line end")
            << RecoveryFile::Left{u"/home/u/2026.zel"_s, day, "2026,12,1,1,0,0,0,0,0,20261201\r\n#\xff\x80\r\nlast"};
        QTest::newRow("days held, no day on screen")
            << RecoveryFile::Left{u"/home/u/2026.zel"_s, std::nullopt, "2026,12,1,1,0,0,0,0,0,20261201\r\n"};
    }
    void whatIsKeptReadsBackAsItWas()
    {
        QFETCH(RecoveryFile::Left, left);
        TestEnvironment env;
        QVERIFY(RecoveryFile::write(env.folder.path(), left));
        const QByteArray bytes = env.read(u"zel未保存"_s);
        QVERIFY(bytes.endsWith("\r\n"));
        auto read = RecoveryFile::read(env.folder.path());
        QVERIFY(read);
        // A last held line gains its line end, as a data file's does when written.
        if (!left.heldDays.isEmpty() && !left.heldDays.endsWith("\r\n"))
            left.heldDays += "\r\n";
        QCOMPARE(read->dataFilePath, left.dataFilePath);
        QCOMPARE(read->dayLine, left.dayLine);
        QCOMPARE(read->heldDays, left.heldDays);
        RecoveryFile::remove(env.folder.path());
        QVERIFY(!RecoveryFile::read(env.folder.path()));
    }

    void otherBytesAreNoRecovery()
    {
        QVERIFY(!RecoveryFile::parse("2026,12,1,1,0,0,0,0,0,20261201\r\n"));
        QVERIFY(!RecoveryFile::parse(QByteArray()));
        // A path that would not read back as itself is not kept.
        QVERIFY(!RecoveryFile::format({u"☃.zel"_s, std::nullopt, "x\r\n"}));
    }
};


QTEST_GUILESS_MAIN(RecoveryFileTest)
#include "tst_recoveryfile.moc"
