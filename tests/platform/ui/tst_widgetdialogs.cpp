#include "TestEnvironment.h"

#include "platform/ui/WidgetDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
// What the notebook asks its choosers for.
Dialogs::FileRequest requestFor(const QString &title, const QString &folder, const QString &label,
                                const QString &pattern, bool overwritePrompt)
{
    Dialogs::FileRequest request;
    request.title = title;
    request.startFolder = folder;
    request.filters = {{label, pattern}};
    request.mustExist = true;
    request.overwritePrompt = overwritePrompt;
    return request;
}

// What the file chooser showed. Recorded while it is open, asserted once it has
// closed: a failed assertion inside would leave it open and hang the run.
struct ChooserSeen
{
    bool opened = false;
    QString title;
    QString folder;
    QStringList filters;
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    bool confirmsOverwrite = false;
};

// Records the chooser once it is open, then lets `answer` close it.
void whenChooserOpens(ChooserSeen &seen, std::function<void(QFileDialog *)> answer, int tries = 50)
{
    QTimer::singleShot(tries == 50 ? 0 : 20, [&seen, answer, tries] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            if (tries > 0)
                whenChooserOpens(seen, answer, tries - 1);
            return;
        }
        seen.opened = true;
        seen.title = dialog->windowTitle();
        seen.folder = QDir(dialog->directory()).canonicalPath();
        seen.filters = dialog->nameFilters();
        seen.fileMode = dialog->fileMode();
        seen.acceptMode = dialog->acceptMode();
        seen.confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        answer(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}
} // namespace

// The real choosers, as the file procedures ask for them.
class WidgetDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void realOpenChooserShowsWhatWasAsked()
    {
        TestEnvironment env;
        env.write(u"a.zel"_s, "\r\n");
        WidgetDialogs dialogs;
        ChooserSeen seen;
        whenChooserOpens(seen, [&](QFileDialog *dialog) {
            dialog->selectFile(env.path(u"a.zel"_s));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        const QString chosen = dialogs.chooseOpenFile(
            nullptr, requestFor(u"ファイルを開く"_s, env.folder.path(), u"zelkoraファイル(*.zel,*.jwc,*.csv)"_s,
                                u"*.zel;*.jwc;*.csv"_s, false));
        QVERIFY(seen.opened);
        QCOMPARE(seen.title, u"ファイルを開く"_s);
        QCOMPARE(seen.folder, QDir(env.folder.path()).canonicalPath());
        QCOMPARE(seen.filters, QStringList{u"zelkoraファイル(*.zel,*.jwc,*.csv) (*.zel *.jwc *.csv)"_s});
        QCOMPARE(seen.fileMode, QFileDialog::ExistingFile);
        QCOMPARE(seen.acceptMode, QFileDialog::AcceptOpen);
        QCOMPARE(QFileInfo(chosen).canonicalFilePath(), QFileInfo(env.path(u"a.zel"_s)).canonicalFilePath());
    }

    void realSaveChooserAsksBeforeOverwritingAndCancelGivesNothing()
    {
        TestEnvironment env;
        WidgetDialogs dialogs;
        ChooserSeen seen;
        whenChooserOpens(seen, [](QFileDialog *dialog) { dialog->reject(); });
        QCOMPARE(dialogs.chooseSaveFile(nullptr, requestFor(u"ファイルを保存する"_s, env.folder.path(),
                                                            u"zelkoraファイル(*.zel)"_s, u"*.zel"_s, true)),
                 QString());
        QVERIFY(seen.opened);
        QCOMPARE(seen.title, u"ファイルを保存する"_s);
        QCOMPARE(seen.acceptMode, QFileDialog::AcceptSave);
        QVERIFY(seen.confirmsOverwrite);
    }
};

QTEST_MAIN(WidgetDialogsTest)
#include "tst_widgetdialogs.moc"
