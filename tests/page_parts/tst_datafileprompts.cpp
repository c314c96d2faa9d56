// What the user is asked and told around the data file and the settings file.
#include "FileSizeLimit.h"
#include "SmallFileSystem.h"
#include "TestEnvironment.h"

#include "data/AppSettings.h"
#include "data/DataFile.h"
#include "data/DatedCopy.h"
#include "data/LeftOutLines.h"
#include "data/NotebookState.h"
#include "page_parts/DataFilePrompts.h"
#include "platform/core/AppFolder.h"
#include "platform/core/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {
// Six count texts with only the first set to 2; committed for Nov6 they must give exactly
// Nov6Line, which the tests compare byte for byte.
const DayRecord::LineCountTexts TwoHours{u"2"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s};
// The day every commit here records; the dated-copy checks name Nov 6 before the test clock is
// moved, so that clock starts on this day too.
const QDate Nov6(2000, 11, 6);
// The line a commit of TwoHours for Nov6 leaves: year, month and day, the six counts in the order
// given, then the date as yyyyMMdd, ended with CR LF.
const QByteArray Nov6Line = "2000,11,6,2,0,0,0,0,0,20001106\r\n";
// Text that opens the message about an unusable file name; since it ends in CR LF, the refused
// path follows on its own line.
const QString Refusal = u"ファイル名に使えない文字が含まれています。別の名前を指定してください・・・\r\n"_s;

using Saving = DataFilePrompts::Saving;

// Gives each test a fresh environment, state and prompts; file contents passed in are written as
// d.zel and named as the data file, while the default leaves the state with no data file.
struct Fixture
{
    TestEnvironment env;
    NotebookState state;
    // The prompts are given state and env.services, and members are built in declaration order, so
    // this line must stay below both to receive built objects.
    DataFilePrompts prompts{state, env.services, nullptr};

    // The check is isNull, not isEmpty: the default null array means no file, while a non-null
    // empty array still writes an empty d.zel and names it.
    explicit Fixture(const QByteArray &file = QByteArray())
    {
        if (!file.isNull()) {
            env.write(u"d.zel"_s, file);
            // The state holds the full path under the test folder, the same form env.path returns
            // for later comparisons.
            state.dataFilePath = env.path(u"d.zel"_s);
        }
    }
    // Bytes of d.zel as they stand on disk now, for comparing after commits.
    QByteArray file() const { return env.read(u"d.zel"_s); }
    // Commits Nov6 with the given counts, TwoHours unless told otherwise, and returns the prompts'
    // outcome.
    Saving commit(const DayRecord::LineCountTexts &counts = TwoHours) { return prompts.commitDay(Nov6, counts); }
    // Texts of all messages shown so far, in the order the dialogs recorded them; titles and
    // buttons are checked separately where they matter.
    QStringList texts() const
    {
        QStringList said;
        for (const auto &message : env.dialogs.messages)
            said << message.text;
        return said;
    }
};
} // namespace

class DataFilePromptsTest : public QObject
{
    Q_OBJECT

private slots:
    // Opens a file and then cancels a save-as, then checks both chooser requests as the dialogs
    // recorded them, in call order.
    void choosersCarryTitleFolderFilterAndFlags()
    {
        Fixture f;
        f.env.write(u"a.zel"_s, "\r\n");
        // A chooser that pads its answer with NULs gives the path without them.
        f.env.dialogs.chosenPaths = {f.env.path(u"a.zel"_s) + QString(240, QChar(u'\0')), QString()};
        QCOMPARE(f.prompts.chooseFileToOpen(), f.env.path(u"a.zel"_s));
        f.env.dialogs.answers = {Dialogs::Answer::Ok};
        // With its chooser cancelled, saveDayAs reports Declined.
        QCOMPARE(f.prompts.saveDayAs(Nov6, TwoHours), Saving::Declined);

        const auto &open = f.env.dialogs.choosers.at(0);
        QVERIFY(!open.save);
        QCOMPARE(open.request.title, u"ファイルを開く"_s);
        // The open chooser starts in the application folder given by the services.
        QCOMPARE(open.request.startFolder, f.env.services.appFolder);
        // Opening offers one filter entry covering three extensions; saving offers *.zel alone.
        QCOMPARE(open.request.filters, (QList<Dialogs::FileRequest::Filter>{
                                           {u"zelkoraファイル(*.zel,*.jwc,*.csv)"_s, u"*.zel;*.jwc;*.csv"_s}}));
        QVERIFY(open.request.mustExist);
        QVERIFY(!open.request.overwritePrompt);

        // Index 1 is the save-as chooser, recorded after the open one.
        const auto &save = f.env.dialogs.choosers.at(1);
        QVERIFY(save.save);
        QCOMPARE(save.request.title, u"ファイルを保存する"_s);
        QCOMPARE(save.request.filters, (QList<Dialogs::FileRequest::Filter>{{u"zelkoraファイル(*.zel)"_s, u"*.zel"_s}}));
        QVERIFY(save.request.overwritePrompt);
        QVERIFY(f.env.dialogs.messages.isEmpty()); // a cancelled save-as asks nothing more
    }

    // Two commits with no data file: the first is cancelled at the chooser and declined, the
    // second names abc and is saved.
    void withoutAFileTheNameIsAskedFor()
    {
        Fixture f;
        f.env.dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Ok, Dialogs::Answer::Ok};
        // An empty chosen path is a cancelled chooser.
        f.env.dialogs.chosenPaths = {QString()};
        QCOMPARE(f.commit(), Saving::Declined);
        QCOMPARE(f.env.dialogs.messages.at(0).text, u"まず、ファイル名と保存先を指定してください・・・"_s);
        QCOMPARE(f.env.dialogs.messages.at(0).title, u"ご確認"_s);
        // The second message comes after the cancel and says the day goes unsaved; its title
        // differs from the first one only by the trailing dots and is compared exactly.
        QCOMPARE(f.env.dialogs.messages.at(1).text, u"それでは保存しないで先に進みます・・・"_s);
        QCOMPARE(f.env.dialogs.messages.at(1).title, u"ご確認・・・"_s);

        // A typed name without extension is saved as abc.zel, so .zel is added.
        f.env.dialogs.chosenPaths = {f.env.path(u"abc"_s)};
        QCOMPARE(f.commit(), Saving::Saved);
        QCOMPARE(f.env.read(u"abc.zel"_s), Nov6Line);
        // The new file becomes the data file in the state.
        QCOMPARE(f.state.dataFilePath, f.env.path(u"abc.zel"_s));
        // The chosen file is remembered for the next run.
        NotebookState next;
        // A fresh state loaded from the settings in the test folder shows that the path was
        // written out, not only kept in memory.
        QVERIFY(loadAppSettings(next, f.env.folder.path()));
        QCOMPARE(next.dataFilePath, f.env.path(u"abc.zel"_s));
    }

    // Cancel on the question after a cancelled chooser reopens the chooser, where Ok there
    // declines the save, as in withoutAFileTheNameIsAskedFor.
    void cancelBringsTheSaveChooserBack()
    {
        Fixture f;
        f.env.dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Cancel};
        // The second name ends in .csv and is written under that very name, so an accepted
        // extension is kept and .zel is not added.
        f.env.dialogs.chosenPaths = {QString(), f.env.path(u"n.csv"_s)};
        QCOMPARE(f.commit(), Saving::Saved);
        QCOMPARE(f.env.dialogs.choosers.size(), 2);
        QCOMPARE(f.env.read(u"n.csv"_s), Nov6Line);
    }

    void namesThatWouldNotReadBackAreRefused_data()
    {
        // Chosen names that the settings file would give back as another name.
        QTest::addColumn<QString>("name");
        // é has no CP932 form, so the stored name could not hold it.
        QTest::newRow("no CP932 form") << u"café.zel"_s;
        QTest::newRow("wave dash of other input methods, read back as another file") << u"2026\u301C2027.zel"_s;
        QTest::newRow("line feed, read back cut short") << u"a\nb.zel"_s;
        QTest::newRow("carriage return, read back cut short") << u"a\rb.zel"_s;
    }
    // Each refused name is tried twice, once for opening and once for saving, each in its own
    // fixture.
    void namesThatWouldNotReadBackAreRefused()
    {
        QFETCH(QString, name);
#ifdef Q_OS_WIN
        // Windows file names cannot hold line breaks, so those rows cannot create their file
        // there.
        if (name.contains(u'\n') || name.contains(u'\r'))
            QSKIP("Windows names no file with a line break");
#endif
        // Opening: refused like a cancel, so nothing is read and no name is kept.
        Fixture open;
        // The file really exists under the refused name, so the refusal comes from the name, not
        // from a missing file.
        open.env.write(name, "2000,11,6,1,0,0,0,0,0,20001106\r\n");
        open.env.dialogs.answers = {Dialogs::Answer::Ok};
        open.env.dialogs.chosenPaths = {open.env.path(name)};
        // The refused name gives the same empty result a cancel gives.
        QCOMPARE(open.prompts.chooseFileToOpen(), QString());
        QCOMPARE(open.texts(), QStringList{Refusal + open.env.path(name)});

        // Saving: the chooser comes back, and the day goes under the next name.
        Fixture save;
        // The first Ok answers the ask-for-a-name message, the second the refusal, after which the
        // chooser is shown again.
        save.env.dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Ok};
        // The second name, ok, has no extension and is saved as ok.zel.
        save.env.dialogs.chosenPaths = {save.env.path(name), save.env.path(u"ok"_s)};
        QCOMPARE(save.commit(), Saving::Saved);
        // Message 0 asks for a name; message 1 is the refusal, with the refused path after the
        // Refusal text.
        QCOMPARE(save.env.dialogs.messages.at(1).text, Refusal + save.env.path(name));
        // Nothing is written under the refused name.
        QVERIFY(!QFile::exists(save.env.path(name)));
        QCOMPARE(save.state.dataFilePath, save.env.path(u"ok.zel"_s));
    }

    // A named pipe stands for a path that exists but is not a regular file.
    void pipeChosenToOpenIsToldUnreadable()
    {
#ifdef Q_OS_WIN
        QSKIP("no pipes among the files here");
#else
        Fixture f;
        const QString pipe = f.env.path(u"pipe.zel"_s);
        // mkfifo returns 0 on success; mode 0600 gives read and write to the owner only.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        f.env.dialogs.answers = {Dialogs::Answer::Ok};
        f.env.dialogs.chosenPaths = {pipe};
        QCOMPARE(f.prompts.chooseFileToOpen(), QString());
        QCOMPARE(f.texts(), QStringList{u"データーファイルを読み込めません。\r\n"_s + pipe
                                        + u"\r\n理由: 通常のファイルではありません（フォルダーや装置など）。"_s});
#endif
    }

    void typedNameWithoutExtensionNeverReplacesUnasked_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("No keeps the file and asks for a name again") << false;
        QTest::newRow("OK replaces it") << true;
    }
    // The typed name abc resolves to the existing abc.zel, so the user is asked before it is
    // replaced.
    void typedNameWithoutExtensionNeverReplacesUnasked()
    {
        QFETCH(bool, replace);
        Fixture f;
        // abc.zel already holds a day of its own, whose survival shows whether it was replaced.
        f.env.write(u"abc.zel"_s, "2000,1,1,1,0,0,0,0,0,20000101\r\n");
        // The first answer is for the ask-for-a-name message; the second answers the replace
        // question.
        f.env.dialogs.answers = {Dialogs::Answer::Ok, replace ? Dialogs::Answer::Ok : Dialogs::Answer::Cancel};
        f.env.dialogs.chosenPaths = {f.env.path(u"abc"_s)};
        // On Cancel the chooser comes back, so a second name is needed.
        if (!replace)
            f.env.dialogs.chosenPaths.append(f.env.path(u"other"_s));
        QCOMPARE(f.commit(), Saving::Saved);
        QCOMPARE(f.env.dialogs.messages.at(1).title, u"ご確認"_s);
        // The question opens with the full path with .zel added, the file that would be replaced.
        QVERIFY(f.env.dialogs.messages.at(1).text.startsWith(f.env.path(u"abc.zel"_s)));
        QCOMPARE(f.env.dialogs.messages.at(1).buttons, Dialogs::Buttons::OkCancel);
        // On replace the file holds Nov6Line alone: its old day is not merged in.
        QCOMPARE(f.env.read(u"abc.zel"_s), replace ? Nov6Line : QByteArray("2000,1,1,1,0,0,0,0,0,20000101\r\n"));
        if (!replace)
            QCOMPARE(f.env.read(u"other.zel"_s), Nov6Line);
    }

    void failuresAreToldAndTheFileKept_data()
    {
        // The opening words are the same for all rows; only the reason line differs.
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("said"); // what the message begins with
        QTest::addColumn<QString>("reason");
        QTest::newRow("a read-only file") << u"read-only"_s << u"データーファイルに書き込めないため"_s
                                          << u"ファイルが読み取り専用になっています。"_s;
        QTest::newRow("a size limit") << u"full"_s << u"データーファイルに書き込めないため"_s
                                      << u"ファイルが大きすぎます。"_s;
        QTest::newRow("a folder without write rights, where the lock cannot be made")
            << u"locked folder"_s << u"データーファイルに書き込めないため"_s
            << u"このファイルかフォルダーを使う権限がありません。"_s;
    }
    // Builds its own environment instead of Fixture so the data file sits in the subfolder in,
    // whose rights can be taken away without touching the test folder.
    void failuresAreToldAndTheFileKept()
    {
        QFETCH(QString, failure);
        QFETCH(QString, said);
        QFETCH(QString, reason);
        const QByteArray old = "2000,1,1,1,0,0,0,0,0,20000101\r\n";
        TestEnvironment env;
        QVERIFY(QDir(env.folder.path()).mkdir(u"in"_s));
        env.write(u"in/d.zel"_s, old);
        NotebookState state;
        state.dataFilePath = env.path(u"in/d.zel"_s);
        DataFilePrompts prompts(state, env.services, nullptr);
        env.dialogs.answers = {Dialogs::Answer::Ok};
        // Set in each branch; a skipping branch leaves before it is read.
        Saving saving;
        if (failure == u"read-only"_s) {
            // The owner may read the file but not write it.
            QFile::setPermissions(state.dataFilePath, QFileDevice::ReadOwner);
            saving = prompts.commitDay(Nov6, TwoHours);
        } else if (failure == u"full"_s) {
            if (!FileSizeLimit::available())
                QSKIP("no per-process file-size limit here");
            // A per-process size limit equal to the file's present size, so any added byte goes
            // over it; the object lives only until the end of this branch.
            FileSizeLimit full(old.size());
            saving = prompts.commitDay(Nov6, TwoHours);
        } else {
#ifdef Q_OS_WIN
            QSKIP("a folder's rights on Windows are its access list, which permissions do not set");
#else
            // Effective user 0 ignores folder rights, so the write would succeed and the row would
            // prove nothing.
            if (::geteuid() == 0)
                QSKIP("an administrator writes into any folder");
#endif
            // Read and search but no write on the folder: nothing new can be made in it, while the
            // file keeps its own rights.
            QFile::setPermissions(env.path(u"in"_s), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            saving = prompts.commitDay(Nov6, TwoHours);
            // The write right comes back before any check, since a failed QCOMPARE returns at once
            // and would leave the folder locked.
            QFile::setPermissions(env.path(u"in"_s), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                         | QFileDevice::ExeOwner);
        }
        QCOMPARE(saving, Saving::Failed);
        // The file is byte for byte what it was.
        QCOMPARE(env.read(u"in/d.zel"_s), old);
        QCOMPARE(env.dialogs.messages.size(), 1);
        // The message is the row's opening words, a fixed sentence, the data file's path, a line
        // saying the input stays on screen, and the row's reason line.
        QCOMPARE(env.dialogs.messages[0].text, said + u"、この日の記録を保存できませんでした。\r\n"_s
                                                   + state.dataFilePath + u"\r\n入力した内容は画面に残っています。"_s
                                                   + u"\r\n理由: "_s + reason);
        QCOMPARE(env.dialogs.messages[0].title, u"ご報告"_s);
    }

    // Commits twice on Nov 6 and once on Nov 7, checking that each day's first change leaves a
    // copy of the file as it stood before.
    void aDatedCopyPrecedesTheFirstChangeOfEachDay()
    {
        const QByteArray old = "2000,1,1,1,0,0,0,0,0,20000101\r\n";
        Fixture f(old);
        QCOMPARE(f.commit(), Saving::Saved);
        // A second commit on the same day sets the Nov 6 line to 3 in place; the Nov 7 copy holds
        // one Nov 6 line, not two.
        QCOMPARE(f.commit(DayRecord::LineCountTexts{u"3"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s}), Saving::Saved);
        const auto copyOf = [&f](const QString &file, const QDate &day) {
            // Copies lie in backups under the test folder, named by DatedCopy::copyName from the
            // file's path and the day.
            return f.env.read(u"backups/"_s + DatedCopy::copyName(f.env.path(file), day));
        };
        QCOMPARE(copyOf(u"d.zel"_s, QDate(2000, 11, 6)), old); // the later change kept nothing
        // Moving the test clock a day makes the next commit the first of Nov 7.
        f.env.clock.day = f.env.clock.day.addDays(1);
        QCOMPARE(f.commit(), Saving::Saved);
        // The Nov 7 copy holds the file after both Nov 6 commits: the old line plus the Nov 6 line
        // counting 3.
        QCOMPARE(copyOf(u"d.zel"_s, QDate(2000, 11, 7)), old + "2000,11,6,3,0,0,0,0,0,20001106\r\n");

        // A file replaced by a save under its name is kept too.
        f.env.write(u"other.zel"_s, "mine\r\n");
        // Saving the day under the name of an existing file replaces that file.
        f.env.dialogs.chosenPaths = {f.env.path(u"other.zel"_s)};
        f.env.dialogs.answers = {Dialogs::Answer::Ok};
        QCOMPARE(f.prompts.saveDayAs(Nov6, TwoHours), Saving::Saved);
        // The replaced content gets its own Nov 7 copy, although d.zel already has one for that
        // day, so copies are kept per file.
        QCOMPARE(copyOf(u"other.zel"_s, QDate(2000, 11, 7)), "mine\r\n");
        // No message mentions the copy, so a copy that succeeds is silent.
        QVERIFY(f.texts().filter(u"控え"_s).isEmpty());
    }

    // A stick with room for the change, or for the copy and then not the change: the
    // change is written first, and the copy fits in the room the old file left.
    void theChangeWinsOverItsCopyOnANearlyFullDisk()
    {
        // A 1 MiB file system; the test is skipped where none can be mounted.
        SmallFileSystem stick(1024 * 1024);
        if (!stick.isMounted())
            QSKIP("no small file system can be mounted here");
        QByteArray lines;
        // One line per day from 1950-01-01 on, until the data reaches 400 KiB; the loop stops at
        // the first line that brings it to at least 409600 bytes.
        for (int day = 0; lines.size() < 400 * 1024; ++day)
            lines += QDate(1950, 1, 1).addDays(day).toString(u"yyyy,M,d,1,0,0,0,0,0,yyyyMMdd"_s).toLatin1() + "\r\n";
        TestEnvironment env;
        // The application folder, and with it the copy folder, lies on the stick, so copy and data
        // file draw on the same room.
        env.services.appFolder = stick.path(u"zel"_s);
        QVERIFY(QDir().mkpath(env.services.appFolder));
        const QString data = stick.path(u"2026.zel"_s);
        QVERIFY(TextFile::writeBytes(data, lines));
        NotebookState state;
        state.dataFilePath = data;
        DataFilePrompts prompts(state, env.services, nullptr);
        QCOMPARE(prompts.commitDay(Nov6, TwoHours), Saving::Saved);
        // No message is shown, neither for the change nor for the copy.
        QVERIFY(env.dialogs.messages.isEmpty());
        // A failed read yields a placeholder text that differs from the expected bytes, so it
        // fails the comparison.
        QCOMPARE(TextFile::readAll(data).value_or("unread"), lines + Nov6Line);
        // The copy's path is built from the copy folder in the app folder and today's name from
        // the test clock.
        const QString copy = AppFolder::join(DatedCopy::folderIn(env.services.appFolder),
                                             DatedCopy::copyName(data, env.clock.today()));
        // The copy holds the file from before the change, without Nov6Line.
        QCOMPARE(TextFile::readAll(copy).value_or("no copy"), lines);
    }

    // A copy that cannot be made is told on the first day and not again on the next, while both
    // changes are saved.
    void aCopyThatFailsIsToldOnceAndTheChangeGoesOn()
    {
        Fixture f("2000,1,1,1,0,0,0,0,0,20000101\r\n");
        // A plain file named backups sits where the copy folder would go, so no copy can be made.
        f.env.write(u"backups"_s, "a file where the folder would be");
        // A single answer, matching the single message expected.
        f.env.dialogs.answers = {Dialogs::Answer::Ok};
        QCOMPARE(f.commit(), Saving::Saved);
        // Next day: a new first change, whose copy fails again without a second message.
        f.env.clock.day = f.env.clock.day.addDays(1);
        QCOMPARE(f.commit(DayRecord::LineCountTexts{u"3"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s}), Saving::Saved);
        // Both changes reached the file: the second, counting 3, replaced the first's Nov 6 line
        // rather than adding one.
        QCOMPARE(f.file(), "2000,1,1,1,0,0,0,0,0,20000101\r\n2000,11,6,3,0,0,0,0,0,20001106\r\n");
        QCOMPARE(f.texts(), QStringList{u"データーファイルの控えを作れませんでした。\r\n"_s
                                        + QDir::toNativeSeparators(f.env.path(u"backups"_s))
                                        + u"\r\n記録の保存はこのまま続けます。"
                                          u"\r\n理由: 通常のファイルではありません（フォルダーや装置など）。"_s});
    }

    // A name in a folder that does not exist yet fails to write and is not kept, and the same name
    // works once the folder exists.
    void nameThatCannotBeWrittenIsToldAndAskedAgain()
    {
        Fixture f;
        f.env.dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Ok, Dialogs::Answer::Ok};
        // later does not exist in the test folder yet.
        f.env.dialogs.chosenPaths = {f.env.path(u"later/x"_s)};
        QCOMPARE(f.commit(), Saving::Failed);
        // Message 1 carries no path line, unlike the write failures of a data file already in use.
        QCOMPARE(f.env.dialogs.messages.at(1).text,
                 u"データーファイルに書き込めないため、この日の記録を保存できませんでした。\r\n入力した内容は画面に残っています。"
                 u"\r\n理由: ファイルかフォルダーが見つかりません。"_s);
        // A name that could not be written is not taken as the data file.
        QVERIFY(f.state.dataFilePath.isEmpty());
        // Once later exists, the same typed name saves as later/x.zel.
        QVERIFY(QDir(f.env.folder.path()).mkdir(u"later"_s));
        f.env.dialogs.chosenPaths = {f.env.path(u"later/x"_s)};
        QCOMPARE(f.commit(), Saving::Saved);
        QCOMPARE(f.env.read(u"later/x.zel"_s), Nov6Line);
    }

    // A data file read and then deleted: the commit tells of it, asks for a place, and writes the
    // days read before into the new file.
    void vanishedFileIsToldAndItsDaysGoWhereChosen()
    {
        Fixture f("2000,1,1,1,0,0,0,0,0,20000101\r\n");
        const QString gone = f.state.dataFilePath;
        // Reading a day loads the file into the state before it disappears.
        QVERIFY(DataFile::readDay(f.state, Nov6).read);
        QVERIFY(QFile::remove(gone));
        f.env.dialogs.answers = {Dialogs::Answer::Ok};
        f.env.dialogs.chosenPaths = {f.env.path(u"again.zel"_s)};
        QCOMPARE(f.commit(), Saving::Saved);
        QCOMPARE(f.texts(), QStringList{u"データーファイルが見つかりません。\r\n"_s + gone + u"\r\n保存先を指定してください・・・"_s});
        // The new file holds the vanished file's line followed by Nov 6, so the content read
        // earlier was carried over.
        QCOMPARE(f.env.read(u"again.zel"_s), "2000,1,1,1,0,0,0,0,0,20000101\r\n" + Nov6Line);
    }

    void sumsWithoutAFileAreTold_data()
    {
        QTest::addColumn<bool>("fileNamed");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("title");
        QTest::newRow("no data file") << false << u"データーファイルがありませんので、集計できる記録はありません・・・"_s
                                      << u"お知らせ"_s;
        // %1 is filled with the named path at comparison time.
        QTest::newRow("one that cannot be read")
            << true << u"データーファイルを読み込めません。\r\n%1\r\n集計できる記録はありません・・・\r\n理由: ファイルかフォルダーが見つかりません。"_s
            << u"ご報告"_s;
    }
    // With no path the outcome is NoFile; with a path to a missing file it is Failed, and the two
    // get different titles.
    void sumsWithoutAFileAreTold()
    {
        QFETCH(bool, fileNamed);
        QFETCH(QString, said);
        QFETCH(QString, title);
        Fixture f;
        if (fileNamed)
            f.state.dataFilePath = f.env.path(u"gone.zel"_s);
        f.env.dialogs.answers = {Dialogs::Answer::Ok};
        const DataFile::SumsRead read = f.prompts.readForSums();
        QCOMPARE(read.outcome, fileNamed ? DataFile::SumsRead::Outcome::Failed : DataFile::SumsRead::Outcome::NoFile);
        // Either way nothing comes back: no bytes and no index.
        QVERIFY(read.bytes.isEmpty() && !read.index);
        QCOMPARE(f.texts(), QStringList{fileNamed ? said.arg(f.state.dataFilePath) : said});
        QCOMPARE(f.env.dialogs.messages[0].title, title);
    }

    void linesLeftOutAreToldInOneMessage_data()
    {
        QTest::addColumn<bool>("tooLarge");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("rowsInRed");
        QTest::addColumn<QString>("text");
        // The left-out line, shown as it is inside the message.
        const QString line = u"2000,9,2,20000,0,0,0,0,0,20000902"_s;
        // Columns: why the first line was left out, how many lines in all, and whether the view
        // marks them red.
        QTest::newRow("one line that cannot be read") << false << 1 << true
            << u"7行目のデーターを読み取れません。\r\n"_s + line + u"\r\nこの行を除いて集計しています・・・"_s;
        QTest::newRow("one line past the limit") << true << 1 << false
            << u"7行目を加えると合計が大きすぎます。\r\n"_s + line + u"\r\nこの行を除いて集計しています・・・"_s;
        // count includes the named line, so 3 lines in all give ほかに2行, two others.
        QTest::newRow("more lines") << true << 3 << false
            << u"7行目を加えると合計が大きすぎます。\r\n"_s + line
                   + u"\r\nほかに2行、集計できない行があります。\r\nこれらの行を除いて集計しています・・・"_s;
        // The red-rows sentence appears here with 2 lines but not in the first row, which also
        // marks rows red but has a single line.
        QTest::newRow("more lines, in a view that shows them red") << false << 2 << true
            << u"7行目のデーターを読み取れません。\r\n"_s + line
                   + u"\r\nほかに1行、集計できない行があります。\r\n赤い行は合計に含まれていません。"
                     u"\r\nこれらの行を除いて集計しています・・・"_s;
    }
    void linesLeftOutAreToldInOneMessage()
    {
        QFETCH(bool, tooLarge);
        QFETCH(int, count);
        QFETCH(bool, rowsInRed);
        QFETCH(QString, text);
        Fixture f;
        f.env.dialogs.answers = {Dialogs::Answer::Ok};
        // Line number 7 becomes 7行目 at the start of the message.
        const BadLine first{7, u"2000,9,2,20000,0,0,0,0,0,20000902"_s,
                            tooLarge ? BadLine::Why::TotalTooLarge : BadLine::Why::Unreadable};
        // The list holds only the first bad line; count carries the total, so the others are told
        // only by number.
        f.prompts.tellLinesLeftOut(LeftOutLines{{first}, count}, rowsInRed);
        QCOMPARE(f.texts(), QStringList{text});
        QCOMPARE(f.env.dialogs.messages[0].title, u"ご報告"_s);

        f.prompts.tellLinesLeftOut(LeftOutLines{}, rowsInRed); // nothing left out, nothing told
        QCOMPARE(f.env.dialogs.messages.size(), 1);
    }

    // Two failed writes of the settings give a single message.
    void unwritableAppSettingsAreToldOncePerRun()
    {
        Fixture f;
        // The app folder points to gone, which does not exist, so each settings write fails with a
        // not-found reason.
        f.env.services.appFolder = f.env.path(u"gone"_s);
        f.env.dialogs.answers = {Dialogs::Answer::Ok};
        QVERIFY(!f.prompts.storeAppSettings());
        QVERIFY(!f.prompts.storeAppSettings());
        QCOMPARE(f.env.dialogs.messages.size(), 1);
        // The message names the settings path as appSettingsPath builds it from the app folder.
        QCOMPARE(f.env.dialogs.messages[0].text, u"設定ファイルに書き込めません。\r\n"_s
                                                     + appSettingsPath(f.env.services.appFolder)
                                                     + u"\r\n次回の起動時には、今のデーターファイルが開かれません・・・"
                                                       u"\r\n理由: ファイルかフォルダーが見つかりません。"_s);
        QCOMPARE(f.env.dialogs.messages[0].title, u"ご報告"_s);
    }

    void startPageFailureIsToldEveryTime_data()
    {
        QTest::addColumn<QString>("dataFile");
        QTest::addColumn<QString>("unstored");
        // Only whether a data file path is set matters here: /data/x.zel is never opened, and its
        // presence changes the sentence about the next start.
        QTest::newRow("with a data file in use")
            << u"/data/x.zel"_s
            << u"起動初期画面を保存できませんでした。\r\n次回の起動時には、今のデーターファイルも開かれません・・・"_s;
        QTest::newRow("without one") << QString() << u"起動初期画面を保存できませんでした・・・"_s;
    }
    void startPageFailureIsToldEveryTime()
    {
        // The user has just asked for the start page to be stored: told though told before.
        QFETCH(QString, dataFile);
        QFETCH(QString, unstored);
        Fixture f;
        f.env.services.appFolder = f.env.path(u"gone"_s);
        f.state.dataFilePath = dataFile;
        // Three answers for the three messages expected.
        f.env.dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Ok, Dialogs::Answer::Ok};
        // Order: the settings failure is told as message 0, each start-page failure as 1 and 2,
        // and the last settings failure is not told again.
        QVERIFY(!f.prompts.storeAppSettings());
        QVERIFY(!f.prompts.storeStartPage());
        QVERIFY(!f.prompts.storeStartPage());
        QVERIFY(!f.prompts.storeAppSettings()); // the others stay told once
        QCOMPARE(f.env.dialogs.messages.size(), 3);
        // Same opening lines as the settings message, with the row's start-page sentence in place
        // of the usual one.
        const QString told = u"設定ファイルに書き込めません。\r\n"_s + appSettingsPath(f.env.services.appFolder)
                             + u"\r\n"_s + unstored + u"\r\n理由: ファイルかフォルダーが見つかりません。"_s;
        for (qsizetype i : {1, 2}) {
            QCOMPARE(f.env.dialogs.messages[i].text, told);
            QCOMPARE(f.env.dialogs.messages[i].title, u"ご報告"_s);
        }
    }

    void goalsAreStoredBesideTheDataFileOrTold_data()
    {
        QTest::addColumn<QString>("dataFile");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("title");
        // A data file d.zel puts the goals in d.ini beside it, with no message.
        QTest::newRow("stored") << u"d.zel"_s << QString() << QString();
        QTest::newRow("no data file")
            << QString() << u"データ―ファイルがありませんので保存できません\r\nまずデータ―作成してください・・・"_s
            << u"お知らせ"_s;
        // %1 becomes the personal settings path; the folder gone does not exist.
        QTest::newRow("folder gone") << u"gone/d.zel"_s
                                     << u"目標時間を保存できませんでした。\r\n%1"
                                        u"\r\n理由: ファイルかフォルダーが見つかりません。"_s
                                     << u"ご報告"_s;
    }
    void goalsAreStoredBesideTheDataFileOrTold()
    {
        QFETCH(QString, dataFile);
        QFETCH(QString, told);
        QFETCH(QString, title);
        Fixture f;
        // Rows name the file relative to the test folder; the empty row leaves no data file.
        f.state.dataFilePath = dataFile.isEmpty() ? QString() : f.env.path(dataFile);
        // 900 hours is then looked for in the stored file.
        f.state.yearGoalHours = 900;
        f.env.dialogs.answers = {Dialogs::Answer::Ok};
        // storeGoals returns true only for the row that tells nothing.
        QCOMPARE(f.prompts.storeGoals(), told.isEmpty());
        if (told.isEmpty()) {
            QVERIFY(f.env.read(u"d.ini"_s).contains("900"));
            QVERIFY(f.env.dialogs.messages.isEmpty());
            return;
        }
        QCOMPARE(f.env.dialogs.messages.size(), 1);
        // The message names the personal settings path held by the state.
        QCOMPARE(f.env.dialogs.messages[0].text, told.arg(f.state.personalSettingsPath));
        QCOMPARE(f.env.dialogs.messages[0].title, title);
    }

    // Two asks: Ok lets the close go on, Cancel stops it, and both show the same question with Ok
    // and Cancel.
    void closingWithTheDayUnsavedIsAsked()
    {
        Fixture f;
        f.env.dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Cancel};
        QVERIFY(f.prompts.askToCloseUnsaved());
        QVERIFY(!f.prompts.askToCloseUnsaved());
        for (const auto &message : f.env.dialogs.messages) {
            QCOMPARE(message.text, u"この日の記録は保存されていません。保存しないで閉じますか？"_s);
            QCOMPARE(message.title, u"ご確認"_s);
            QCOMPARE(message.buttons, Dialogs::Buttons::OkCancel);
        }
    }

    // The missing-encoding notice names CP932 and has its own title.
    void aMissingCodePageIsTold()
    {
        Fixture f;
        f.env.dialogs.answers = {Dialogs::Answer::Ok};
        f.prompts.tellEncodingMissing();
        QCOMPARE(f.env.dialogs.messages.size(), 1);
        QCOMPARE(f.env.dialogs.messages[0].text,
                 u"この環境では記録の文字コード (CP932) を扱えないため、起動できません。"_s);
        QCOMPARE(f.env.dialogs.messages[0].title, u"お知らせ"_s);
    }
};

QTEST_MAIN(DataFilePromptsTest)
#include "tst_datafileprompts.moc"
