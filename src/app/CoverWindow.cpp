/*
 * Builds the cover as a widget that holds the state and services it needs and asks for the record
 * page by signal, without opening it itself. A table gives each picture's object name, resource
 * path, stretch flag and twips geometry. The constructor places the seven controls from that table
 * without pictures, and the first show event loads the pictures into them. load reads the stored
 * start page and either starts a sibling program or shows the cover centred; a show or activation
 * then starts a one-second timer, whose tick emits recordPageRequested and closes the window.
 */
#include "app/CoverWindow.h"

#include "data/AppSettings.h"
#include "data/NotebookState.h"
#include "data/Siblings.h"
#include "platform/core/Services.h"
#include "platform/ui/Colors.h"
#include "platform/ui/FormSetup.h"
#include "platform/ui/ImageControl.h"

#include <QEvent>

#include <algorithm>
#include <iterator>

namespace {
// Holds one picture's placement; left, top, width and height are the values setTwipsGeometry
// takes.
struct CoverPicture
{
    const char *name;
    const char *path;
    bool stretch;
    double left, top, width, height;
};

// In the order of titleImage, iconImage and decorImages.
constexpr CoverPicture Pictures[] = {
    {"titleImage", ":/cover_title.png", true, 1080, 1800, 5700, 840},
    {"iconImage", ":/app_icon.png", true, 600, 600, 840, 840},
    {"decorImage_0", ":/deco_flower.png", false, 2640, 240, 1260, 1155},
    {"decorImage_1", ":/deco_leaves.png", false, 960, 3000, 1260, 1155},
    {"decorImage_2", ":/deco_star.png", false, 4440, 3360, 1260, 1155},
    {"decorImage_3", ":/deco_tulip.png", false, 5160, 0, 1260, 1815},
    {"decorImage_4", ":/deco_ring.png", false, 3480, 3000, 780, 795},
};

// Sets the name, stretch flag and geometry but no picture, so building the cover loads no images.
ImageControl *placeImage(QWidget *parent, const CoverPicture &picture)
{
    auto *image = new ImageControl(parent);
    image->setObjectName(QLatin1String(picture.name));
    image->setStretch(picture.stretch);
    image->setTwipsGeometry(picture.left, picture.top, picture.width, picture.height);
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

    titleImage = placeImage(this, Pictures[0]);
    iconImage = placeImage(this, Pictures[1]);
    // The five decoration slots match table rows 2 to 6, in order.
    for (std::size_t i = 0; i < decorImages.size(); ++i)
        decorImages[i] = placeImage(this, Pictures[2 + i]);
}

void CoverWindow::decodePictures()
{
    // This guard means a later show loads nothing a second time.
    if (m_picturesDecoded)
        return;
    m_picturesDecoded = true;
    // Gathers the controls in table order so that index i pairs each control with row i: the title
    // and icon at 0 and 1, the decorations from 2 on.
    std::array<ImageControl *, std::size(Pictures)> images{titleImage, iconImage};
    std::copy(decorImages.begin(), decorImages.end(), images.begin() + 2);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const CoverPicture &picture = Pictures[i];
        images[i]->setPicture(QLatin1String(picture.path));
        // A picture not stretched sizes its control; the cover's layout has the last word.
        images[i]->setTwipsGeometry(picture.left, picture.top, picture.width, picture.height);
    }
}

void CoverWindow::load()
{
    // A stored value outside 0 to 3 reads as Cover; for example, a stored 7 gives no StartPage,
    // and the cover is shown.
    switch (startPageFrom(m_state.startupPage).value_or(StartPage::Cover)) {
    case StartPage::Contents:
        if (startSibling(ContentsProgram))
            return;
        break;
    case StartPage::ReturnVisits:
        if (startSibling(ReturnVisitProgram))
            return;
        break;
    case StartPage::Cover:
    case StartPage::RecordPage: // started by the application, with no cover made
        break;
    }
    FormSetup::centreOnScreen(this);
    show();
    activateWindow();
}

bool CoverWindow::startSibling(const QString &program)
{
    // The leading :: calls the free function of that name, not this member; a true result means
    // the program started.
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
    // The check means that a second activation or show does nothing once the timer is running.
    if (!handOverTimer.isEnabled())
        handOverTimer.setEnabled(true);
}

void CoverWindow::proceedToRecordPage()
{
    // It is turned off first so that only one request for the record page goes out.
    handOverTimer.setEnabled(false);
    emit recordPageRequested();
    close();
}

void CoverWindow::showEvent(QShowEvent *event)
{
    // The pictures are set before the base class handles the show.
    decodePictures();
    QWidget::showEvent(event);
}

bool CoverWindow::event(QEvent *event)
{
    // The base class handles the event first, and its result is returned unchanged after the hook
    // has run.
    const bool handled = QWidget::event(event);
    // A frameless window is not always given the focus, so its first show
    // counts as its activation too; the timer must not wait forever.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        activate();
    return handled;
}
