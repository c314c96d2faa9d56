/*
 * Tests that WidgetDialogs shows the file choosers and message box as they were asked for. The
 * choosers and the box are modal and block the call, so each test first schedules a timer that
 * waits for the dialog to be the active modal widget. The timer records what the dialog shows,
 * then answers it or closes it. The assertions run only after the call returns, on what was
 * recorded.
 */
#include "TestEnvironment.h"

#include "platform/ui/WidgetDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
// What the notebook asks its choosers for.
Dialogs::FileRequest requestFor(const QString &title, const QString &folder, const QString &label,
                                const QString &pattern, bool overwritePrompt)
{
    // One filter pair, and mustExist is always set; only the title, folder, filter and overwrite
    // prompt vary.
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
    // The first try runs on the next pass of the event loop, and later tries every 20 ms, up to 50
    // more. If the chooser never appears, opened stays false.
    QTimer::singleShot(tries == 50 ? 0 : 20, [&seen, answer, tries] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            if (tries > 0)
                whenChooserOpens(seen, answer, tries - 1);
            return;
        }
        seen.opened = true;
        seen.title = dialog->windowTitle();
        // Canonical paths make a temporary folder reached through a symbolic link compare equal.
        seen.folder = QDir(dialog->directory()).canonicalPath();
        seen.filters = dialog->nameFilters();
        seen.fileMode = dialog->fileMode();
        seen.acceptMode = dialog->acceptMode();
        // The option is a negative one, so its absence means overwriting is confirmed.
        seen.confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        answer(dialog);
        // If the answer left the chooser open, rejecting it lets the blocking call return.
        if (dialog->isVisible())
            dialog->reject();
    });
}
// Where a message box stood, recorded while it is open; it is then closed.
struct BoxSeen
{
    bool opened = false;
    QRect frame;
    QRect screenArea;
};

void whenBoxOpens(BoxSeen &seen, int tries = 50)
{
    QTimer::singleShot(tries == 50 ? 0 : 20, [&seen, tries] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // The box must also be visible, so its frame and screen are read after it is placed.
        if (!box || !box->isVisible()) {
            if (tries > 0)
                whenBoxOpens(seen, tries - 1);
            return;
        }
        seen.opened = true;
        seen.frame = box->frameGeometry();
        // availableGeometry leaves out the parts of the screen that the system reserves.
        seen.screenArea = box->screen()->availableGeometry();
        // In an OK/Cancel box, rejecting answers Cancel, which the test expects.
        box->reject();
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
        // The file must exist because the open chooser only accepts existing files.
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
        // The chooser shows the label followed by its patterns, space-separated, in parentheses.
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
        // Cancelling the save chooser must give an empty string.
        whenChooserOpens(seen, [](QFileDialog *dialog) { dialog->reject(); });
        QCOMPARE(dialogs.chooseSaveFile(nullptr, requestFor(u"ファイルを保存する"_s, env.folder.path(),
                                                            u"zelkoraファイル(*.zel)"_s, u"*.zel"_s, true)),
                 QString());
        QVERIFY(seen.opened);
        QCOMPARE(seen.title, u"ファイルを保存する"_s);
        QCOMPARE(seen.acceptMode, QFileDialog::AcceptSave);
        QVERIFY(seen.confirmsOverwrite);
    }

    // A message stands over the window that asked, wherever that window is, and
    // never leaves the screen the window is on.
    void messageBoxIsCentredOverItsOwnersWindow_data()
    {
        // Where the window's centre is, as a share of the screen's free area.
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<QSize>("size");
        QTest::newRow("left, high") << QPointF(0.3, 0.3) << QSize(480, 360);
        QTest::newRow("right, low") << QPointF(0.7, 0.75) << QSize(300, 200);
        // A centre at (1.0, 1.0) puts the window half past the screen's corner, so the box must
        // move to stay on screen, and centring is not checked for it.
        QTest::newRow("half past the corner") << QPointF(1.0, 1.0) << QSize(160, 100);
    }

    void messageBoxIsCentredOverItsOwnersWindow()
    {
        QFETCH(QPointF, centre);
        QFETCH(QSize, size);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget window;
        window.setWindowTitle(u"owner"_s);
        window.resize(size);
        // The window's top-left is the area's origin plus the centre's share of the area, less
        // half the window's size.
        window.move(area.topLeft() + QPoint(int(centre.x() * area.width()), int(centre.y() * area.height()))
                    - QPoint(size.width() / 2, size.height() / 2));
        // The box is asked for by a child control, yet it must centre on the child's top-level
        // window.
        auto *child = new QWidget(&window);
        child->setGeometry(10, 10, 50, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        BoxSeen seen;
        whenBoxOpens(seen);
        WidgetDialogs dialogs;
        // Asked by a control inside the window, as the pages ask.
        QCOMPARE(dialogs.message(child, u"保存できませんでした。"_s, u"ゼルコラ"_s, Dialogs::Buttons::OkCancel),
                 Dialogs::Answer::Cancel);
        QVERIFY(seen.opened);
        const QRect owner = window.frameGeometry();
        const auto seenText = u"box %1, window %2, screen %3"_s.arg(
            QDebug::toString(seen.frame), QDebug::toString(owner), QDebug::toString(seen.screenArea));
        QVERIFY2(seen.screenArea.contains(seen.frame), qPrintable(seenText));
        if (centre.x() < 1) {
            const QPoint off = seen.frame.center() - owner.center();
            // A one-pixel tolerance allows for halving odd sizes.
            QVERIFY2(qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1, qPrintable(seenText));
        }
    }
};

QTEST_MAIN(WidgetDialogsTest)
#include "tst_widgetdialogs.moc"
