/*
 * The record page window: the constructor builds the background, the navigation labels, the date
 * row and the counters, and makes the page see every key released on its controls. showPage runs
 * Form_Load, which reads the settings, settles the data file from the state, the command line or
 * what exists on disk, puts the restore date or today on the label, and shows that day. The
 * navigation labels light up under the mouse; clicking them, or pressing F2 to F6, commits a
 * changed day first and stays put when that fails. Closing commits or asks, then saves the
 * settings. All of this works through the shared state, above all DayChanged, DateChangeEnabled
 * and DataFilePath.
 */
#include "record_page/RecordPageForm.h"

#include "app/Application.h"
#include "data/AppSettings.h"
#include "data/DataFile.h"
#include "data/DayRecord.h"
#include "platform/core/AppFolder.h"
#include "platform/core/Clock.h"
#include "platform/core/Dialogs.h"
#include "platform/core/Services.h"
#include "platform/core/Shell.h"
#include "platform/core/TextFile.h"
#include "platform/ui/FormSetup.h"
#include "platform/ui/ImageControl.h"
#include "platform/ui/InputCodes.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PictureButton.h"
#include "platform/ui/SpinBar.h"
#include "platform/ui/TextBox.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace {
constexpr quint32 NavColor = 0x00FFC0C0;
constexpr quint32 Yellow = 0x0000FFFF;
const QString Mincho = QStringLiteral("ＭＳ Ｐ明朝");

struct NavEntry
{
    int index;
    const char *caption;
    double left, top, width;
};
// index is both the Label3 slot and the Label3_Click case; F2 to F6 in Form_KeyUp click entries 1
// to 5.
constexpr NavEntry NavBar[] = {
    {7, "<ﾌｧｲﾙ>", 240, 120, 975},   {1, "<一覧>", 1200, 120, 975},
    {2, "<集計>", 2160, 120, 975},   {3, "<グラフ>", 3120, 120, 975},
    {4, "<設定>", 4200, 120, 975},   {5, "<終了>", 5880, 120, 975},
    {0, "<<目次", 360, 4200, 1575}, {6, "再訪問記録>>", 5160, 4200, 1695},
};
} // namespace

RecordPageForm::RecordPageForm(Application &app, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint)
    , m_app(app)
    , m_state(app.state())
    , m_services(app.services())
{
    // The page size and colour given here are in twips, like every geometry on the page.
    FormSetup::setUp(this, QStringLiteral("奉仕記録ページ"), QStringLiteral("奉仕の記録のページ"), 6855,
                     4605, 0x00800000);

    buildShell();
    buildDateRow();
    buildCounters();
    connectDayEntry();

    // Key preview: the page sees every key released on any of its controls, once:
    // a widget that hands its focus to an inner one would see the key again.
    for (QWidget *child : findChildren<QWidget *>())
        if (child->focusPolicy() != Qt::NoFocus && !child->focusProxy())
            child->installEventFilter(this);
}

void RecordPageForm::buildShell()
{
    Image1 = new ImageControl(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setStretch(true);
    Image1->setPicture(QStringLiteral(":/record_background.png"));
    Image1->setTwipsGeometry(0, 0, 6945, 4620);
    Image1->setMouseTracking(true);
    // Moving onto the background takes the highlight off the navigation entry hovered last.
    connect(Image1, &ImageControl::mouseMove, this, [this] { Image1_MouseMove(); });

    Text1 = new TextBox(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->hide();

    for (const NavEntry &entry : NavBar) {
        auto *label = new Label(this);
        label->setObjectName(QStringLiteral("Label3_%1").arg(entry.index));
        label->setCaption(QString::fromUtf8(entry.caption));
        label->setTransparent(true);
        label->setFontName(Mincho);
        label->setFontSize(11.25);
        label->setForeColor(NavColor);
        label->setTwipsGeometry(entry.left, entry.top, entry.width, 255);
        label->setMouseTracking(true);
        // The index is copied so that each lambda keeps its own entry's value.
        const int index = entry.index;
        connect(label, &Label::mouseMove, this, [this, index] { Label3_MouseMove(index); });
        connect(label, &Label::click, this, [this, index] { Label3_Click(index); });
        Label3[index] = label;
    }
}

void RecordPageForm::showPage()
{
    // Form_Load sets m_endingRun when the command line names a shortcut; the page is then never
    // shown.
    Form_Load();
    if (m_endingRun)
        return;
    // Centred on the primary screen; without one the page stays where it is.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    activateWindow();
}

void RecordPageForm::Form_Load()
{
    // Until the load ends, writing the label must not fire lblDate_Change and load a day from
    // half-read settings.
    m_state.DateChangeEnabled = false;
    const QString folder = m_services.appFolder;
    // Each sibling entry shows only when its program lies in the program folder.
    Label3[6]->setVisible(TextFile::exists(AppFolder::join(folder, QStringLiteral("devuzu.exe"))));
    Label3[0]->setVisible(TextFile::exists(AppFolder::join(folder, QStringLiteral("zodire.exe"))));

    const QString fileInUse = m_state.DataFilePath;
    LoadAppSettings(m_state, folder);
    // After the unreadable-file question is cancelled, the file in use outlives the settings read;
    // the exchange makes this hold for one load only.
    if (std::exchange(m_keepDataFileOnLoad, false))
        m_state.DataFilePath = fileInUse;
    if (!TextFile::exists(m_state.DataFilePath))
        m_state.DataFilePath.clear();

    // A date left by another window wins over the command line and today, and is used once.
    if (m_state.RestoreDatePending) {
        lblDate->setCaption(m_state.RestoreDate);
        m_state.RestoreDatePending = false;
    } else {
        // A command line that ends the run leaves the page unloaded.
        if (!takeCommandLine())
            return;
        m_calendar.CalendarDate = m_services.clock.today();
        writeLabelDate(m_services.clock.today());
    }

    Picture1->hide();
    HideInputPad();
    m_state.DayChanged = false;
    m_state.DateChangeEnabled = false;

    // The file is loaded and the label's day shown before date changes are allowed again.
    loadLabelDay();
    ShowDayRecord();
    m_state.DateChangeEnabled = true;
}

bool RecordPageForm::takeCommandLine()
{
    // The command line is handled once per run, and a blank one is no command.
    if (m_state.CommandLineTaken || m_services.commandLine.trimmed().isEmpty())
        return true;
    m_state.CommandLineTaken = true;
    const QString remembered = m_state.DataFilePath;
    QString path = m_services.commandLine.trimmed();
    // One surrounding pair of quotes is removed, as a dropped path may have them.
    if (path.size() >= 2 && path.startsWith(u'"') && path.endsWith(u'"'))
        path = path.mid(1, path.size() - 2);

    // Only all-lowercase or all-uppercase endings are caught; a mixed-case shortcut name passes.
    if (path.endsWith(QLatin1String("LNK")) || path.endsWith(QLatin1String("lnk"))) {
        m_services.dialogs.message(this,
                                   QStringLiteral("ショートカットのドラッグ起動には対応しておりません。終了します・・・"),
                                   QStringLiteral("お知らせ"), Dialogs::Buttons::Ok);
        m_state.DayChanged = false;
        m_endingRun = true;
        m_app.endRunAtOnce();
        return false;
    }
    // Stored as typed, a relative name would point elsewhere at the next start from
    // another folder.
    path = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    // A name that cannot be stored keeps the file from the settings, and the run goes on.
    if (!DataFile::nameCanBeStored(m_services, this, path))
        return true;
    m_state.DataFilePath = path;
    // A name that points nowhere would otherwise leave the page without a file and
    // make the next commit ask for a new one; the file last used serves better.
    if (!TextFile::exists(path)) {
        m_services.dialogs.message(this,
                                   QStringLiteral("指定されたファイルが見つかりません。\r\n") + path,
                                   QStringLiteral("お知らせ"), Dialogs::Buttons::Ok);
        m_state.DataFilePath = remembered;
    }
    return true;
}

void RecordPageForm::Form_Activate()
{
    // In the summary state the date spinner stands for nothing, so focus stays where it is.
    if (!inSummaryState())
        VScroll1->setFocus();
    setPageTitle(m_state.DataFilePath);
}

void RecordPageForm::setPageTitle(const QString &title)
{
    // An empty title would be replaced by the program's name; a blank one stays blank.
    setWindowTitle(title.isEmpty() ? QStringLiteral(" ") : title);
}

void RecordPageForm::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!std::exchange(m_painted, true))
        emit firstPainted();
}

// Form_Activate runs only on the first activation, when the page is first shown.
bool RecordPageForm::event(QEvent *event)
{
    // Activation comes with every return from a message box or another program;
    // the page's own activation is its first, when it is shown.
    if (event->type() == QEvent::WindowActivate && !std::exchange(m_activated, true))
        Form_Activate();
    return QWidget::event(event);
}

void RecordPageForm::keyReleaseEvent(QKeyEvent *event)
{
    // Keys of a focused control have been seen already; this is for the page itself.
    if ((!focusWidget() || focusWidget() == this) && !event->isAutoRepeat())
        Form_KeyUp(InputCodes::keyCode(event->key()), InputCodes::shift(event->modifiers()));
    QWidget::keyReleaseEvent(event);
}

// Keys are reported and passed on unchanged: the controls still act on them.
bool RecordPageForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!key->isAutoRepeat())
            Form_KeyUp(InputCodes::keyCode(key->key()), InputCodes::shift(key->modifiers()));
    }
    return QWidget::eventFilter(watched, event);
}

void RecordPageForm::closeEvent(QCloseEvent *event)
{
    // A run that must end closes at once, without committing or saving settings.
    if (m_endingRun) {
        event->accept();
        return;
    }
    // A day that cannot be committed asks first; Cancel keeps the page open.
    if (m_state.DayChanged && !CommitDay()) {
        const auto answer = m_services.dialogs.message(
            this, QStringLiteral("この日の記録は保存されていません。保存しないで閉じますか？"),
            QStringLiteral("ご確認"), Dialogs::Buttons::OkCancel);
        if (answer != Dialogs::Answer::Ok) {
            event->ignore();
            return;
        }
    }
    SaveAppSettings(m_state, m_services, this);
    event->accept();
}

void RecordPageForm::Form_KeyUp(int keyCode, int /*shift*/)
{
    switch (keyCode) {
    case 113: Label3_Click(1); break; // F2
    case 114: Label3_Click(2); break; // F3
    case 115: Label3_Click(3); break; // F4
    case 116: Label3_Click(4); break; // F5
    case 117: Label3_Click(5); break; // F6
    // Arrow keys on a counter have already moved its spinner, but only Home, End and page keys
    // pass through counterChanged's marking.
    case 37: case 38: case 39: case 40:
        // An arrow on a counter has already moved its spinner.
        if (!Label1[0]->fontUnderline())
            m_state.DayChanged = true;
        break;
    default:
        break;
    }
}

void RecordPageForm::Label3_MouseMove(int index)
{
    // Only a move onto a new entry repaints, resetting all entries and lighting this one.
    if (!Label3[index]->fontBold()) {
        for (Label *label : Label3) {
            label->setFontBold(false);
            label->setForeColor(NavColor);
        }
        Label3[index]->setFontBold(true);
        Label3[index]->setForeColor(Yellow);
    }
    // Remembered so that Image1_MouseMove can unlight this entry when the mouse leaves onto the
    // background.
    HoveredNavIndex = qint16(index);
}

void RecordPageForm::Image1_MouseMove()
{
    // Only the entry hovered last is reset, which is the only one Label3_MouseMove lights.
    Label3[HoveredNavIndex]->setFontBold(false);
    Label3[HoveredNavIndex]->setForeColor(NavColor);
}

bool RecordPageForm::inSummaryState() const
{
    return Command1->isHidden();
}

void RecordPageForm::Label3_Click(int index)
{
    // A click also counts as hovering, so the background unlights the entry clicked.
    HoveredNavIndex = qint16(index);
    switch (index) {
    case 0:
        startSibling(QStringLiteral("zodire.exe"));
        break;
    case 1:
        // Each way off the page commits a changed day first and stays put when that fails, so
        // counts are never lost silently.
        if (m_state.DayChanged && !CommitDay())
            return;
        m_state.GraphMode = false;
        goToOverview();
        break;
    case 2:
        if (m_state.DayChanged && !CommitDay())
            return;
        m_state.GraphMode = false;
        break;
    case 3:
        if (m_state.DayChanged && !CommitDay())
            return;
        m_state.GraphMode = true;
        goToOverview();
        break;
    case 4:
        // The result of the commit is not checked here.
        if (m_state.DayChanged)
            CommitDay();
        break;
    case 5:
        if (m_state.DayChanged && !CommitDay())
            return;
        // Settings are saved before close(); closeEvent then commits and saves again.
        SaveAppSettings(m_state, m_services, this);
        close();
        break;
    case 6:
        startSibling(QStringLiteral("devuzu.exe"));
        break;
    default:
        break;
    }
}

void RecordPageForm::startSibling(const QString &name)
{
    const QString program = AppFolder::join(m_services.appFolder, name);
    // A non-zero result from the start closes this page; zero keeps it open and sets StartupPage
    // to 0.
    if (m_services.shell.start(program, Shell::WindowStyle::MaximizedFocus) != 0)
        close();
    else
        m_state.StartupPage = 0;
}

void RecordPageForm::goToOverview()
{
    // The label reads "yyyy/MM/dd": the first four characters and characters six and seven give
    // "yyyyMM".
    m_state.OverviewMonthKey = lblDate->caption().trimmed().mid(0, 4)
                               + lblDate->caption().trimmed().mid(5, 2);
}
