/*
 * Builds a frameless splash cover, reads the stored settings, and by the stored start page either
 * goes straight to the record page, starts a sibling program from the application folder, or shows
 * itself centred on screen. Once it is shown, its first show or activation starts a one-second
 * timer, and that timer's tick asks the application for the record page and closes the cover. The
 * constructor only lays out the pictures and leaves the timer off, so Form_Load has to be called
 * before anything happens.
 */
#include "app/CoverForm.h"

#include "app/Application.h"
#include "data/AppSettings.h"
#include "platform/core/AppFolder.h"
#include "platform/core/Services.h"
#include "platform/core/Shell.h"
#include "platform/ui/FormSetup.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace {
// The control takes the form as its parent, and its geometry is given as left, top, width and
// height in twips.
ImageControl *placeImage(QWidget *parent, const char *name, const QString &picture, bool stretch,
                         double left, double top, double width, double height)
{
    auto *image = new ImageControl(parent);
    image->setObjectName(QLatin1String(name));
    image->setStretch(stretch);
    image->setPicture(picture);
    image->setTwipsGeometry(left, top, width, height);
    return image;
}
} // namespace

CoverForm::CoverForm(Application &app, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_app(app)
{
    FormSetup::setUp(this, QStringLiteral("Form1"), QStringLiteral("Form1"), 6945, 4920, 0x00C0FFFF);

    Timer1.setObjectName(QStringLiteral("Timer1"));
    // It stays off until the cover is shown or activated, so the one-second wait counts only from
    // the moment the cover is on screen.
    Timer1.setEnabled(false);
    Timer1.setInterval(1000);
    connect(&Timer1, &Timer::timer, this, &CoverForm::Timer1_Timer);

    // All seven pictures are set here at construction, whatever start page is stored.
    Image1 = placeImage(this, "Image1", QStringLiteral(":/cover_title.png"), true, 1080, 1800, 5700, 840);
    Image7 = placeImage(this, "Image7", QStringLiteral(":/app_icon.png"), true, 600, 600, 840, 840);
    Image2 = placeImage(this, "Image2", QStringLiteral(":/deco_flower.png"), false, 2640, 240, 1260, 1155);
    Image3 = placeImage(this, "Image3", QStringLiteral(":/deco_leaves.png"), false, 960, 3000, 1260, 1155);
    Image4 = placeImage(this, "Image4", QStringLiteral(":/deco_star.png"), false, 4440, 3360, 1260, 1155);
    Image5 = placeImage(this, "Image5", QStringLiteral(":/deco_tulip.png"), false, 5160, 0, 1260, 1815);
    Image6 = placeImage(this, "Image6", QStringLiteral(":/deco_ring.png"), false, 3480, 3000, 780, 795);
}

void CoverForm::Form_Load()
{
    Module1 &state = m_app.state();
    // A settings file that cannot be created is no reason not to start; the
    // record page tries again when it closes.
    LoadAppSettings(state, m_app.services().appFolder);

    // A value of 1 opens the record page at once and closes the cover, which is never shown.
    // Values 2 and 3 try a sibling program and fall back to showing the cover when it cannot
    // start, as any other value does.
    switch (state.StartupPage) {
    case 1:
        m_app.showRecordPage();
        close();
        return;
    case 2:
        if (handOverToSibling(QStringLiteral("zodire.exe")))
            return;
        break;
    case 3:
        if (handOverToSibling(QStringLiteral("devuzu.exe")))
            return;
        break;
    default:
        break;
    }
    showCentred();
}

bool CoverForm::handOverToSibling(const QString &name)
{
    Services &services = m_app.services();
    const QString program = AppFolder::join(services.appFolder, name);
    // Here a nonzero result from the shell's start counts as started; a zero leaves the cover to
    // show itself.
    if (services.shell.start(program, Shell::WindowStyle::MaximizedFocus) != 0) {
        close();
        return true;
    }
    // The stored choice stays for the next start; only this run falls back.
    m_app.state().StartupPage = 0;
    return false;
}

void CoverForm::Form_Activate()
{
    // The check means that a second activation or show does nothing once the timer is running.
    if (!Timer1.isEnabled())
        Timer1.setEnabled(true);
}

void CoverForm::Timer1_Timer()
{
    // It is turned off first so that no further tick asks for a second record page.
    Timer1.setEnabled(false);
    m_app.showRecordPage();
    close();
}

bool CoverForm::event(QEvent *event)
{
    // The base class handles the event first; the hook runs afterwards, and the base class's
    // result is returned as it is.
    const bool handled = QWidget::event(event);
    // A frameless window is not always given the focus, so its first show
    // counts as its activation too; the timer must not wait forever.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        Form_Activate();
    return handled;
}

void CoverForm::showCentred()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // The cover is centred on the primary screen's full geometry; with no primary screen it is
        // shown wherever it already stands.
        const QRect available = screen->geometry();
        move(available.center() - rect().center());
    }
    show();
    // The activation is asked for so that WindowActivate can start the timer; the Show event
    // covers the case where activation is not granted.
    activateWindow();
}
