#include "app/CoverWindow.h"

#include "data/AppSettings.h"
#include "data/NotebookState.h"
#include "data/Siblings.h"
#include "platform/core/Colors.h"
#include "platform/core/Services.h"
#include "platform/ui/FormSetup.h"
#include "platform/ui/ImageControl.h"

#include <QEvent>

namespace {
ImageControl *placeImage(QWidget *parent, const QString &name, const QString &picture, bool stretch,
                         double left, double top, double width, double height)
{
    auto *image = new ImageControl(parent);
    image->setObjectName(name);
    image->setStretch(stretch);
    image->setPicture(picture);
    image->setTwipsGeometry(left, top, width, height);
    return image;
}
} // namespace

CoverWindow::CoverWindow(NotebookState &state, Services &services, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_state(state)
    , m_services(services)
{
    FormSetup::setUp(this, QStringLiteral("coverWindow"), QStringLiteral("ゼルコラ"), 6945, 4920,
                     Colors::PaleYellow);

    handOverTimer.setObjectName(QStringLiteral("handOverTimer"));
    handOverTimer.setEnabled(false);
    handOverTimer.setInterval(1000);
    connect(&handOverTimer, &Timer::timer, this, &CoverWindow::proceedToRecordPage);

    titleImage = placeImage(this, QStringLiteral("titleImage"), QStringLiteral(":/cover_title.png"), true,
                            1080, 1800, 5700, 840);
    iconImage = placeImage(this, QStringLiteral("iconImage"), QStringLiteral(":/app_icon.png"), true,
                           600, 600, 840, 840);
    struct Decoration
    {
        const char *picture;
        double left, top, width, height;
    };
    static constexpr Decoration decorations[] = {
        {":/deco_flower.png", 2640, 240, 1260, 1155}, {":/deco_leaves.png", 960, 3000, 1260, 1155},
        {":/deco_star.png", 4440, 3360, 1260, 1155},  {":/deco_tulip.png", 5160, 0, 1260, 1815},
        {":/deco_ring.png", 3480, 3000, 780, 795},
    };
    for (std::size_t i = 0; i < decorImages.size(); ++i) {
        const Decoration &d = decorations[i];
        decorImages[i] = placeImage(this, QStringLiteral("decorImage_%1").arg(i), QLatin1String(d.picture),
                                    false, d.left, d.top, d.width, d.height);
    }
}

void CoverWindow::load()
{
    // A settings file that cannot be created is no reason not to start; the
    // record page tries again when it closes.
    loadAppSettings(m_state, m_services.appFolder);

    switch (startPageFrom(m_state.startupPage).value_or(StartPage::Cover)) {
    case StartPage::RecordPage:
        emit recordPageRequested();
        close();
        return;
    case StartPage::Contents:
        if (startSibling(ContentsProgram))
            return;
        break;
    case StartPage::ReturnVisits:
        if (startSibling(ReturnVisitProgram))
            return;
        break;
    case StartPage::Cover:
        break;
    }
    FormSetup::centreOnScreen(this);
    show();
    activateWindow();
}

bool CoverWindow::startSibling(const QString &program)
{
    if (::startSibling(m_services, program, Shell::WindowStyle::MaximizedFocus)) {
        close();
        return true;
    }
    // The stored choice stays for the next start; only this run falls back.
    m_state.startupPage = 0;
    return false;
}

void CoverWindow::activate()
{
    if (!handOverTimer.isEnabled())
        handOverTimer.setEnabled(true);
}

void CoverWindow::proceedToRecordPage()
{
    handOverTimer.setEnabled(false);
    emit recordPageRequested();
    close();
}

bool CoverWindow::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // A frameless window is not always given the focus, so its first show
    // counts as its activation too; the timer must not wait forever.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        activate();
    return handled;
}
