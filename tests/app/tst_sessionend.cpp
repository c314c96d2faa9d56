// The day on screen when the session ends without a question: a log-out's signal to
// a real notebook process (this executable, started again as the notebook), and the
// session manager's request; what cannot be saved then comes back at the next start.
#include "TestEnvironment.h"
#include "record_page/RecordPageRun.h"

#include "app/Application.h"
#include "app/NotebookRun.h"
#include "data/DayModel.h"
#include "data/RecoveryFile.h"
#include "record_page/DateRow.h"
#include "record_page/RecordPage.h"
#include "platform/ui/Label.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/types.h>
#endif

using namespace Qt::StringLiterals;

namespace {

const QByteArray Nov1 = "2000,11,1,1,0,0,0,0,0,20001101";

// The notebook as its executable runs it; once the record page is painted, three
// books entered on the day shown, as the number pad enters them, and "ready" said.
int runAsNotebook(int argc, char *argv[])
{
    // The role's own argument is no data file for the notebook.
    argv[1] = argv[0];
    int count = argc - 1;
    return runNotebook(count, argv + 1, [](Application &application) {
        QObject::connect(&application, &Application::recordPagePainted, &application, [&application] {
            application.recordPage()->day()->setCount(Counter::Books, 3);
            std::puts("ready");
            std::fflush(stdout);
        });
    });
}

const DayRecord::LineCountTexts ThreeBooks{u"0"_s, u"0"_s, u"3"_s, u"0"_s, u"0"_s, u"0"_s};

} // namespace

class SessionEndTest : public QObject
{
    Q_OBJECT

private slots:
    void aSignalSavesTheDayOnScreenFirst_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<bool>("writable");
#ifndef Q_OS_WIN
        QTest::newRow("SIGTERM, as at log-out and shutdown") << int(SIGTERM) << true;
        QTest::newRow("SIGHUP, a terminal closed") << int(SIGHUP) << true;
        QTest::newRow("SIGINT, Ctrl+C") << int(SIGINT) << true;
        QTest::newRow("SIGTERM with the file read-only: kept for the next start") << int(SIGTERM) << false;
#endif
    }
    void aSignalSavesTheDayOnScreenFirst()
    {
#ifdef Q_OS_WIN
        QSKIP("no such signals here");
#else
        QFETCH(int, signalNumber);
        QFETCH(bool, writable);
        QTemporaryDir home;
        // A program in a build tree keeps its files in the user's data folder.
        const QString appFolder = home.filePath(u"data/zel"_s);
        QVERIFY(QDir().mkpath(appFolder));
        const QString data = home.filePath(u"d.zel"_s);
        QFile file(data);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Nov1 + "\r\n");
        file.close();
        if (!writable)
            QVERIFY(QFile::setPermissions(data, QFileDevice::ReadOwner));
        QFile settings(appFolder + u"/zel設定.ini"_s);
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("s201=" + QFile::encodeName(data) + "\r\ni116= 1 \r\n");
        settings.close();

        QProcess notebook;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        notebook.setProcessEnvironment(environment);
        notebook.start(QCoreApplication::applicationFilePath(), {u"--notebook"_s});
        QVERIFY(notebook.waitForStarted());
        QVERIFY2(notebook.waitForReadyRead(60000), "the notebook did not come up");
        QCOMPARE(notebook.readAllStandardOutput().trimmed(), QByteArray("ready"));

        QCOMPARE(::kill(pid_t(notebook.processId()), signalNumber), 0);
        QVERIFY(notebook.waitForFinished(60000));
        QCOMPARE(notebook.exitStatus(), QProcess::NormalExit);
        QCOMPARE(notebook.exitCode(), 0);

        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray after = file.readAll();
        const QDate today = QDate::currentDate();
        const QByteArray dayLine = DayRecord::build(today, ThreeBooks).toLatin1();
        if (writable) {
            QCOMPARE(after, Nov1 + "\r\n" + dayLine + "\r\n");
            QVERIFY(!QFile::exists(RecoveryFile::pathIn(appFolder)));
        } else {
            QCOMPARE(after, Nov1 + "\r\n");
            const auto left = RecoveryFile::read(appFolder);
            QVERIFY(left);
            QCOMPARE(left->dataFilePath, data);
            QCOMPARE(left->dayLine.value_or(QString()), QString::fromLatin1(dayLine));
        }
#endif
    }

    void theSessionManagersRequestSavesTheDay()
    {
        RecordPageRun run(Nov1 + "\r\n");
        RecordPage *page = run.start();
        run.app->recordPage()->day()->setCount(Counter::Books, 3);
        run.app->saveBeforeSessionEnds();
        QCOMPARE(run.file(), Nov1 + "\r\n" + DayRecord::build(run.env.clock.today(), ThreeBooks).toLatin1() + "\r\n");
        QVERIFY(!page->day()->isUnsaved());
        QVERIFY(!QFile::exists(RecoveryFile::pathIn(run.env.services.appFolder)));
        QVERIFY(run.env.dialogs.messages.isEmpty());
    }

    // A day the session's end could not write comes back on its date at the next start,
    // to be saved as any changed day is; and the days held only in memory with it.
    void whatCouldNotBeSavedComesBackAtTheNextStart_data()
    {
        QTest::addColumn<bool>("fileGone");
        QTest::newRow("a read-only file") << false;
        QTest::newRow("a file gone, its days held only in memory") << true;
    }
    void whatCouldNotBeSavedComesBackAtTheNextStart()
    {
        QFETCH(bool, fileGone);
        RecordPageRun run(Nov1 + "\r\n");
        run.start();
        const QDate today = run.env.clock.today();
        run.app->recordPage()->day()->setCount(Counter::Books, 3);
        if (fileGone)
            QVERIFY(QFile::remove(run.env.path(u"d.zel"_s)));
        else
            QVERIFY(QFile::setPermissions(run.env.path(u"d.zel"_s), QFileDevice::ReadOwner));
        run.app->saveBeforeSessionEnds();
        QVERIFY(run.env.dialogs.messages.isEmpty());
        QVERIFY(QFile::exists(RecoveryFile::pathIn(run.env.services.appFolder)));
        run.app.reset(); // the session ends the process

        run.env.dialogs.answers = {Dialogs::Answer::Ok};
        RecordPage *page = run.start();
        QCOMPARE(run.env.dialogs.messages.size(), 1);
        const QString told = run.env.dialogs.messages[0].text;
        QVERIFY2(told.startsWith(u"前回の終了時に保存できなかった記録があります。\r\n"_s + run.env.path(u"d.zel"_s)),
                 qPrintable(told));
        QVERIFY(told.contains(DayRecord::dateLabel(today) + u"の記録を画面に戻しました。"_s));
        QCOMPARE(page->dateRow->dateLabel->caption(), DayRecord::dateLabel(today));
        QCOMPARE(page->dayEntry->countLabels[Counter::Books]->caption(), u"3"_s);
        QVERIFY(page->day()->isUnsaved());
        QVERIFY(!QFile::exists(RecoveryFile::pathIn(run.env.services.appFolder)));

        const QByteArray saved = Nov1 + "\r\n" + DayRecord::build(today, ThreeBooks).toLatin1() + "\r\n";
        if (fileGone) {
            // Leaving the day asks where the days go, as with no file.
            run.env.dialogs.answers = {Dialogs::Answer::Ok};
            run.env.dialogs.chosenPaths = {run.env.path(u"again.zel"_s)};
            QVERIFY(run.app->recordPage()->commitChangedDay());
            QCOMPARE(run.env.read(u"again.zel"_s), saved);
        } else {
            QVERIFY(QFile::setPermissions(run.env.path(u"d.zel"_s), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            QVERIFY(run.app->recordPage()->commitChangedDay());
            QCOMPARE(run.file(), saved);
        }
    }
};

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--notebook") == 0)
        return runAsNotebook(argc, argv);
    QApplication app(argc, argv);
    SessionEndTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sessionend.moc"
