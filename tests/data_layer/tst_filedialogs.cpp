/*
 * Checks that the open and save helpers turn a NUL-separated filter string, a start folder and
 * fixed titles into chooser requests. They are tried first against fake dialogs that record each
 * request, then against real widget choosers answered from the event loop. The open chooser must
 * require an existing file, the save chooser must prompt before overwriting, and a cancelled
 * choice gives an empty string.
 */
#include "TestEnvironment.h"

#include "data/FileDialogs.h"
#include "platform/ui/WidgetDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
// Each filter is a display text followed by a pattern, each ended by a NUL character.
const QString OpenFilter = u"zelkoraファイル(*.zel,*.jwc,*.csv)\0*.zel;*.jwc;*.csv\0"_s;
const QString SaveFilter = u"zelkoraファイル(*.zel)\0*.zel\0"_s;

// Runs `inspect` on the file chooser once it is open, then answers it.
void whenChooserOpens(std::function<void(QFileDialog *)> inspect)
{
    // A zero timer fires only once the modal chooser's own event loop is running, so the dialog is
    // already shown when it is searched for.
    QTimer::singleShot(0, [inspect] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<QFileDialog *>(widget); dialog && dialog->isVisible()) {
                inspect(dialog);
                return;
            }
        QFAIL("no file chooser opened");
    });
}
} // namespace

class FileDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void requestsCarryTitleFolderFilterAndFlags()
    {
        TestEnvironment env;
        // The fake hands out these paths one per chooser, in order: a file for the open, and an
        // empty string, as on cancel, for the save.
        env.dialogs.chosenPaths = {u"/d/a.zel"_s, QString()};
        QCOMPARE(ShowOpenDialog(env.dialogs, nullptr, env.folder.path(), OpenFilter), u"/d/a.zel"_s);
        QCOMPARE(ShowSaveDialog(env.dialogs, nullptr, env.folder.path(), SaveFilter), QString());

        const auto &open = env.dialogs.choosers.at(0);
        QVERIFY(!open.save);
        QCOMPARE(open.request.title, u"ファイルを開く"_s);
        QCOMPARE(open.request.startFolder, env.folder.path());
        // The NUL-separated string is split into a single filter made of display text and pattern.
        QCOMPARE(open.request.filters,
                 (QList<Dialogs::FileRequest::Filter>{{u"zelkoraファイル(*.zel,*.jwc,*.csv)"_s,
                                                        u"*.zel;*.jwc;*.csv"_s}}));
        QVERIFY(open.request.mustExist);
        QVERIFY(!open.request.overwritePrompt);

        const auto &save = env.dialogs.choosers.at(1);
        QVERIFY(save.save);
        QCOMPARE(save.request.title, u"ファイルを保存する"_s);
        QCOMPARE(save.request.filters.at(0).pattern, u"*.zel"_s);
        QVERIFY(save.request.overwritePrompt);
    }

    void resultIsCutAtTheFirstNul()
    {
        TestEnvironment env;
        // The 240 NULs padding the path must be cut off.
        env.dialogs.chosenPaths = {u"/d/a.zel"_s + QString(240, QChar(u'\0'))};
        QCOMPARE(ShowOpenDialog(env.dialogs, nullptr, env.folder.path(), OpenFilter), u"/d/a.zel"_s);
    }

    void realOpenChooserShowsWhatWasAsked()
    {
        TestEnvironment env;
        // The file must exist, since the open chooser accepts only existing files.
        env.write(u"a.zel"_s, "\r\n");
        WidgetDialogs dialogs;
        whenChooserOpens([&](QFileDialog *dialog) {
            QCOMPARE(dialog->windowTitle(), u"ファイルを開く"_s);
            // Canonical paths let a temporary folder reached through a symbolic link still compare
            // equal.
            QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(env.folder.path()).canonicalPath());
            // The real chooser repeats the patterns after the text, with the semicolons turned
            // into spaces.
            QCOMPARE(dialog->nameFilters(),
                     QStringList{u"zelkoraファイル(*.zel,*.jwc,*.csv) (*.zel *.jwc *.csv)"_s});
            QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
            dialog->selectFile(env.path(u"a.zel"_s));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        const QString chosen = ShowOpenDialog(dialogs, nullptr, env.folder.path(), OpenFilter);
        QCOMPARE(QFileInfo(chosen).canonicalFilePath(), QFileInfo(env.path(u"a.zel"_s)).canonicalFilePath());
    }

    void realSaveChooserAsksBeforeOverwritingAndCancelGivesNothing()
    {
        TestEnvironment env;
        WidgetDialogs dialogs;
        whenChooserOpens([](QFileDialog *dialog) {
            QCOMPARE(dialog->windowTitle(), u"ファイルを保存する"_s);
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
            // Rejecting stands in for the user cancelling.
            dialog->reject();
        });
        QCOMPARE(ShowSaveDialog(dialogs, nullptr, env.folder.path(), SaveFilter), QString());
    }
};

QTEST_MAIN(FileDialogsTest)
#include "tst_filedialogs.moc"
