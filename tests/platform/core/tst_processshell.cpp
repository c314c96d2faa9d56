// Sibling programs started for real: this test executable is started again as one.
#include "platform/core/ProcessShell.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Where a started copy writes the window style it was asked for, then ends.
const char *const MarkerVariable = "ZEL_TEST_SIBLING_MARKER";
}

class ProcessShellTest : public QObject
{
    Q_OBJECT

private slots:
    void siblingIsStartedWithItsStyle_data()
    {
        QTest::addColumn<Shell::WindowStyle>("style");
        QTest::addColumn<QByteArray>("told");
        QTest::newRow("maximised") << Shell::WindowStyle::MaximizedFocus << QByteArray("maximized");
        QTest::newRow("minimised") << Shell::WindowStyle::MinimizedFocus << QByteArray("minimized");
    }
    void siblingIsStartedWithItsStyle()
    {
        QFETCH(Shell::WindowStyle, style);
        QFETCH(QByteArray, told);
        QTemporaryDir folder;
        const QString marker = folder.filePath(u"started"_s);
        qputenv(MarkerVariable, QFile::encodeName(marker));
        ProcessShell shell;
        QVERIFY(shell.start(QCoreApplication::applicationFilePath(), style) > 0);
        qunsetenv(MarkerVariable);
        // Renamed into place once written, so that it is read whole or not at all.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 30'000);
        QFile file(marker);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), told);
    }

    void nothingStartsWhatIsNotAProgram()
    {
        QTemporaryDir folder;
        const QString text = folder.filePath(u"devuzu.txt"_s);
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        ProcessShell shell;
        QCOMPARE(shell.start(folder.filePath(u"zodire.exe"_s), Shell::WindowStyle::MaximizedFocus), 0);
        QCOMPARE(shell.start(text, Shell::WindowStyle::MaximizedFocus), 0);
        QCOMPARE(shell.start(folder.path(), Shell::WindowStyle::MaximizedFocus), 0);
    }
};

int main(int argc, char *argv[])
{
    // Started as a sibling: say how, and end.
    if (qEnvironmentVariableIsSet(MarkerVariable)) {
        const QString marker = qEnvironmentVariable(MarkerVariable);
        QFile part(marker + u".part"_s);
        if (!part.open(QIODevice::WriteOnly) || part.write(qgetenv("ZEL_WINDOW_STYLE")) < 0)
            return 2;
        part.close();
        return part.rename(marker) ? 0 : 2;
    }
    QCoreApplication app(argc, argv);
    ProcessShellTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_processshell.moc"
