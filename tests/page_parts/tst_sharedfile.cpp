// Two notebooks on one data file, each a real process of its own: this executable,
// started again with a role.
#include "TestEnvironment.h"

#include "data/DataFile.h"
#include "data/NotebookState.h"
#include "page_parts/DataFilePrompts.h"
#include "platform/core/FileLock.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <iostream>
#include <string>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// The two roles together commit 2 × DaysEach = 80 consecutive days starting at FirstDay: parity 0
// takes the even offsets and parity 1 the odd ones, so no day belongs to both.
const QDate FirstDay(2000, 1, 1);
constexpr int DaysEach = 40;

// Commits every other day, each with i % 23 + 1 hours, once the parent says go;
// exits 0 when every commit was saved.
int commitDays(const QString &path, int parity)
{
    // Only the data file path is set, so each commitDay call reads the shared file and rewrites it
    // on its own.
    NotebookState state;
    state.dataFilePath = path;
    // "ready" goes out and is flushed before the role blocks on stdin, so the parent knows setup
    // is done. The flush matters because stdout on a pipe is fully buffered.
    std::puts("ready");
    std::fflush(stdout);
    std::string go;
    std::getline(std::cin, go);
    // Parity 0 runs i = 0, 2, …, 78, which is 40 days. Hours are i % 23 + 1, so i = 25 gives 3.
    // Each commit may wait up to 30 s for the lock, and any outcome other than Saved ends the role
    // with code 2, which the parent's exit-code check reports.
    for (int i = parity; i < 2 * DaysEach; i += 2) {
        const QString hours = QString::number(i % 23 + 1);
        const DayRecord::LineCountTexts counts{hours, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s};
        if (DataFile::commitDay(state, FirstDay.addDays(i), counts, std::chrono::seconds(30)).outcome
            != DataFile::CommitOutcome::Saved)
            return 2;
    }
    return 0;
}

// Takes the data file's commit lock and holds it until killed.
int holdLock(const QString &path)
{
    // The parent never writes to this role's stdin, so getline blocks and the lock stays held
    // until the process is killed. The kill then leaves the lock as a crashed notebook would.
    FileLock lock;
    // If the lock is not taken within 30 s the role ends without printing "held", and lockHolder
    // then aborts the run.
    if (lock.lock(path, std::chrono::seconds(30)) != FileLock::Outcome::Locked)
        return 2;
    std::puts("held");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    return 0;
}

// Starts this same executable again with a role's arguments, which main dispatches on. The role's
// stderr is forwarded to the test's own stderr, while its stdout stays on the pipe for the "ready"
// and "held" lines. A failed start aborts the whole run through qFatal.
std::unique_ptr<QProcess> startRole(const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QCoreApplication::applicationFilePath(), arguments);
    if (!process->waitForStarted())
        qFatal("cannot start a second notebook");
    return process;
}

// The role's first line, once it has written it, without its line end (CR LF on Windows).
QByteArray firstLine(QProcess &process)
{
    // Waits until a whole line is buffered, or until waitForReadyRead gives up (its default
    // timeout, or the role has ended). readLine then returns whatever is there, possibly empty,
    // and callers compare that with the line they expect.
    while (!process.canReadLine() && process.waitForReadyRead()) {
    }
    return process.readLine().trimmed();
}

// The lock held by another live process, once it says so.
std::unique_ptr<QProcess> lockHolder(const QString &path)
{
    // A holder that ended or never answered yields a line other than "held" and aborts the run, so
    // later checks never run against a free lock.
    auto holder = startRole({u"--hold-lock"_s, path});
    if (firstLine(*holder) != "held")
        qFatal("the lock holder did not take the lock");
    return holder;
}

// Only the first count is non-zero. Committed on 2000-11-06 it gives the line
// "2000,11,6,5,0,0,0,0,0,20001106".
const DayRecord::LineCountTexts FiveHours{u"5"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s};

} // namespace

class SharedFileTest : public QObject
{
    Q_OBJECT

private slots:
    // Two processes commit interleaved days at the same time; the file must end with each of the
    // 80 days exactly once.
    void twoNotebooksCommittingTogetherLoseNoDay()
    {
        // The file starts as a single empty line. The size check below requires it to be gone once
        // the days are written.
        TestEnvironment env;
        env.write(u"d.zel"_s, "\r\n");
        const QString path = env.path(u"d.zel"_s);
        auto even = startRole({u"--commit-days"_s, path, u"0"_s});
        auto odd = startRole({u"--commit-days"_s, path, u"1"_s});
        // Both set up before either begins, so that their commits overlap.
        QCOMPARE(firstLine(*even), QByteArray("ready"));
        QCOMPARE(firstLine(*odd), QByteArray("ready"));
        even->write("go\n");
        odd->write("go\n");
        QVERIFY(even->waitForBytesWritten() && odd->waitForBytesWritten());
        for (QProcess *notebook : {even.get(), odd.get()}) {
            // 120 s leaves room for 40 commits, each possibly waiting on the other process's lock.
            QVERIFY(notebook->waitForFinished(120'000));
            QCOMPARE(notebook->exitStatus(), QProcess::NormalExit);
            QCOMPARE(notebook->exitCode(), 0);
        }

        const QByteArray file = env.read(u"d.zel"_s);
        QVERIFY(file.endsWith("\r\n"));
        // chopped(2) drops the final CR LF so that split gives no trailing empty element; CR LF is
        // then turned into LF before splitting.
        const QList<QByteArray> lines = file.chopped(2).replace("\r\n", "\n").split('\n');
        QCOMPARE(lines.size(), 2 * DaysEach);
        for (int i = 0; i < 2 * DaysEach; ++i) {
            // For i = 5 the expected line is "2000,1,6,6,0,0,0,0,0,20000106". Counting exactly one
            // copy catches both a lost day and a duplicated one; the order of lines is not
            // checked.
            const QByteArray line = FirstDay.addDays(i)
                                        .toString(u"yyyy,M,d,%1,0,0,0,0,0,yyyyMMdd"_s.arg(i % 23 + 1))
                                        .toLatin1();
            QVERIFY2(lines.count(line) == 1, line.constData());
        }
    }

    void lockLeftByAKilledNotebookIsTakenOver()
    {
        TestEnvironment env;
        env.write(u"d.zel"_s, "\r\n");
        const QString path = env.path(u"d.zel"_s);
        auto holder = lockHolder(path);
        // kill ends the holder without unwinding, so whatever marks its lock stays on disk.
        holder->kill();
        QVERIFY(holder->waitForFinished());
        NotebookState state;
        state.dataFilePath = path;
        // With no wait allowed, the commit must still succeed at once: the lock's owner is dead,
        // so the lock counts as free.
        QCOMPARE(DataFile::commitDay(state, QDate(2000, 11, 6), FiveHours, {}).outcome, DataFile::CommitOutcome::Saved);
        // The initial empty line is replaced, and the lock file is expected to be removed
        // afterwards.
        QCOMPARE(env.read(u"d.zel"_s), QByteArray("2000,11,6,5,0,0,0,0,0,20001106\r\n"));
        QVERIFY(!QFile::exists(path + u".lock"_s));
    }

#ifndef Q_OS_WIN
    // Another commit may put a new file in the name between this one's opening the
    // file and locking it: a lock on the file replaced would exclude no one.
    void lockIsTakenOnTheFileThatReplacedTheOneOpened()
    {
        TestEnvironment env;
        env.write(u"d.zel"_s, "old\r\n");
        env.write(u"new.zel"_s, "new\r\n");
        const QByteArray path = QFile::encodeName(env.path(u"d.zel"_s));
        int opened = 0;
        int replaced = -1;
        // The hook runs after each opening of the file. On the first run it renames new.zel over
        // d.zel, so the file that lock opened is no longer the one at the name. opened == 2 then
        // shows that lock opened the name again.
        FileLock lock([&] {
            if (opened++ == 0)
                replaced = ::rename(QFile::encodeName(env.path(u"new.zel"_s)).constData(), path.constData());
        });
        QCOMPARE(lock.lock(env.path(u"d.zel"_s), std::chrono::seconds(5)), FileLock::Outcome::Locked);
        QCOMPARE(replaced, 0);
        QCOMPARE(opened, 2);
        // A separate open of the path reaches the replacing file. A non-blocking exclusive flock
        // on it fails only if that file is already locked, which is what taken records.
        const int other = ::open(path.constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(other >= 0);
        const bool taken = ::flock(other, LOCK_EX | LOCK_NB) != 0;
        ::close(other);
        QVERIFY(taken);
    }
#endif

    void lockHeldTooLongIsToldAndTheDayKept()
    {
        TestEnvironment env;
        env.write(u"d.zel"_s, "2000,1,1,1,0,0,0,0,0,20000101\r\n");
        const QString path = env.path(u"d.zel"_s);
        auto holder = lockHolder(path);

        NotebookState state;
        state.dataFilePath = path;
        // A zero wait makes the commit give up at once against the live holder.
        env.services.dataFileLockWait = {};
        // One Ok answer is queued for the single report the prompt is expected to show.
        env.dialogs.answers = {Dialogs::Answer::Ok};
        const auto saving = DataFilePrompts(state, env.services, nullptr).commitDay(QDate(2000, 11, 6), FiveHours);
        // The holder is killed only after commitDay has returned, so the lock was held for the
        // whole attempt.
        holder->kill();
        holder->waitForFinished();

        QCOMPARE(saving, DataFilePrompts::Saving::Failed);
        // The day already in the file is kept byte for byte, and the new day is not written.
        QCOMPARE(env.read(u"d.zel"_s), QByteArray("2000,1,1,1,0,0,0,0,0,20000101\r\n"));
        QCOMPARE(env.dialogs.messages.size(), 1);
        QCOMPARE(env.dialogs.messages[0].text,
                 u"データーファイルを他で使用中のため、この日の記録を保存できませんでした。\r\n"_s + path
                     + u"\r\n入力した内容は画面に残っています。"_s);
        QCOMPARE(env.dialogs.messages[0].title, u"ご報告"_s);
    }
};

// Dispatches on the arguments: four ("--commit-days", path, parity) run a committing role, three
// ("--hold-lock", path) run the lock holder, and anything else runs the tests. QCoreApplication is
// made first so that applicationFilePath works in every role.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 4 && arguments[1] == u"--commit-days"_s)
        return commitDays(arguments[2], arguments[3].toInt());
    if (arguments.size() == 3 && arguments[1] == u"--hold-lock"_s)
        return holdLock(arguments[2]);
    SharedFileTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sharedfile.moc"
