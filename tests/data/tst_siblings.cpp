/*
 * Uses a fake shell and a temporary program folder to check where the sibling program is found and
 * started. It is looked for beside the executable before the data folder. When it is in neither
 * place, starting is still tried once, at the path beside the executable.
 */
#include "TestEnvironment.h"

#include "data/Siblings.h"
#include "platform/core/AppFolder.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

// Where the sibling programs are looked for: beside the executable first, as the
// zip's README tells the user to put them, then in the folder that holds the data.
class SiblingsTest : public QObject
{
    Q_OBJECT

private slots:
    void lookedForBesideTheExecutableFirst_data()
    {
        QTest::addColumn<bool>("besideExecutable");
        QTest::addColumn<bool>("inDataFolder");
        QTest::addColumn<QString>("startedFrom"); // "program" or "data"
        QTest::addColumn<bool>("present");
        QTest::newRow("beside the executable only") << true << false << u"program"_s << true;
        QTest::newRow("in the data folder only") << false << true << u"data"_s << true;
        QTest::newRow("in both: the executable's") << true << true << u"program"_s << true;
        // With no file anywhere, the start is still tried once at the executable's path and
        // reports failure.
        QTest::newRow("in neither: asked for beside the executable")
            << false << false << u"program"_s << false;
    }
    void lookedForBesideTheExecutableFirst()
    {
        QFETCH(bool, besideExecutable);
        QFETCH(bool, inDataFolder);
        QFETCH(QString, startedFrom);
        QFETCH(bool, present);

        TestEnvironment env;
        QTemporaryDir program;
        env.services.programFolder = QDir::toNativeSeparators(program.path());
        // Creates an empty file and marks the same path startable in the fake shell, so presence
        // and starting agree.
        const auto place = [&env](const QString &folder) {
            const QString path = AppFolder::join(folder, ReturnVisitProgram);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            env.shell.startable.insert(path);
        };
        if (besideExecutable)
            place(env.services.programFolder);
        if (inDataFolder)
            place(env.services.appFolder);

        const QString expected = AppFolder::join(
            startedFrom == u"program" ? env.services.programFolder : env.services.appFolder,
            ReturnVisitProgram);
        QCOMPARE(isSiblingPresent(env.services, ReturnVisitProgram), present);
        // ContentsProgram is never placed, so every row must see it as absent.
        QVERIFY(!isSiblingPresent(env.services, ContentsProgram));
        QCOMPARE(startSibling(env.services, ReturnVisitProgram, Shell::WindowStyle::MaximizedFocus), present);
        // Every row makes exactly one start attempt, including the row where nothing is found.
        QCOMPARE(env.shell.calls.size(), 1);
        QCOMPARE(env.shell.calls[0].program, expected);
    }
};

QTEST_GUILESS_MAIN(SiblingsTest)
#include "tst_siblings.moc"
