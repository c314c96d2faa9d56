/*
 * Opens and tracks every window of one run over shared state and services: either the cover or, by
 * the start page setting, straight the record page, then the overview, report, new-file and about
 * windows as the pages ask for them. Each window passes through track, which makes it delete
 * itself on close and lists it under a QPointer. Each destruction queues windowGone, which prunes
 * the list and, once nothing is left, emits runEnded. m_ended keeps runEnded to one emission,
 * whether the run ends there or at start.
 */
#include "app/Application.h"

#include "app/AboutBox.h"
#include "app/CoverWindow.h"
#include "app/NewFileDialog.h"
#include "data/AppSettings.h"
#include "overview/OverviewPage.h"
#include "page_parts/DataFilePrompts.h"
#include "page_parts/SessionEnd.h"
#include "platform/core/Cp932.h"
#include "platform/core/Services.h"
#include "platform/ui/Accessibility.h"
#include "platform/ui/Fonts.h"
#include "record_page/RecordPage.h"
#include "report_page/ReportPage.h"

// The pictures live in a static library, whose resources are not registered by themselves.
static void registerPictures()
{
    Q_INIT_RESOURCE(resources);
}

Application::Application(Services &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
{
    registerPictures();
    Fonts::installSubstitutions();
    Accessibility::setApplicationName(QStringLiteral("奉仕の記録帳"));
}

Application::~Application()
{
    // A QPointer whose window is gone gives null, and deleting null does nothing.
    for (const QPointer<QWidget> &window : std::as_const(m_windows))
        delete window.data();
}

CoverWindow *Application::cover() const
{
    return m_cover;
}

RecordPage *Application::recordPage() const
{
    return m_recordPage;
}

OverviewPage *Application::overviewPage() const
{
    return m_overviewPage;
}

NewFileDialog *Application::newFileDialog() const
{
    return m_newFileDialog;
}

AboutBox *Application::aboutBox() const
{
    return m_aboutBox;
}

void Application::start()
{
    if (!Cp932::available()) {
        // With no CP932 the run ends at once: no window is tracked, so windowGone would never
        // fire, and runEnded must be emitted here.
        DataFilePrompts(m_state, m_services, nullptr).tellEncodingMissing();
        m_ended = true;
        emit runEnded();
        return;
    }
    // A settings file that cannot be created is no reason not to start; the record
    // page tries again when it closes.
    loadAppSettings(m_state, m_services.appFolder);
    // Straight to the record page, no cover is made.
    if (startPageFrom(m_state.startupPage) == StartPage::RecordPage) {
        showRecordPage();
        return;
    }
    // Only the cover path makes a cover; its request opens the record page.
    m_cover = new CoverWindow(m_state, m_services);
    track(m_cover);
    connect(m_cover, &CoverWindow::recordPageRequested, this, &Application::showRecordPage);
    m_cover->load();
}

void Application::showRecordPage()
{
    // Each call makes a fresh page; m_recordPage points to the newest and m_recordPagesShown
    // counts them.
    m_recordPage = new RecordPage(m_state, m_services);
    ++m_recordPagesShown;
    track(m_recordPage);
    connect(m_recordPage, &RecordPage::firstPainted, this, &Application::recordPagePainted);
    connect(m_recordPage, &RecordPage::runEndRequested, this, &Application::endRunAtOnce);
    connect(m_recordPage, &RecordPage::overviewRequested, this, &Application::showOverviewPage);
    connect(m_recordPage, &RecordPage::newFileDialogRequested, this, &Application::showNewFileDialog);
    // The report page is told which page to make when it closes back: here a new record page.
    connect(m_recordPage, &RecordPage::reportPageRequested, this,
            [this] { showReportPage(&Application::showRecordPage); });
    connect(m_recordPage, &RecordPage::aboutBoxRequested, this, &Application::showAboutBox);
    m_recordPage->showPage();
}

void Application::showOverviewPage()
{
    m_overviewPage = new OverviewPage(m_state, m_services);
    track(m_overviewPage);
    connect(m_overviewPage, &OverviewPage::recordPageRequested, this, &Application::showRecordPage);
    connect(m_overviewPage, &OverviewPage::reportPageRequested, this,
            [this] { showReportPage(&Application::showOverviewPage); });
    m_overviewPage->showPage();
}

void Application::showReportPage(void (Application::*back)())
{
    m_reportPage = new ReportPage(m_state, m_services);
    track(m_reportPage);
    // From the overview, `back` is showOverviewPage, so closing the report makes a fresh overview
    // page.
    connect(m_reportPage, &ReportPage::closedBack, this, back);
    m_reportPage->showPage();
}

ReportPage *Application::reportPage() const
{
    return m_reportPage;
}

void Application::showNewFileDialog()
{
    m_newFileDialog = new NewFileDialog(m_state, m_services);
    track(m_newFileDialog);
    connect(m_newFileDialog, &NewFileDialog::recordPageRequested, this, &Application::showRecordPage);
    m_newFileDialog->load();
    m_newFileDialog->show();
    m_newFileDialog->activateWindow();
}

void Application::showAboutBox()
{
    // Hidden, not closed: the page stays listed and keeps its state, and is shown again when the
    // box is dismissed.
    if (m_recordPage)
        m_recordPage->hide();
    m_aboutBox = new AboutBox(m_services.clock);
    track(m_aboutBox);
    connect(m_aboutBox, &AboutBox::dismissed, this, [this] {
        if (m_recordPage) {
            m_recordPage->show();
            m_recordPage->activateWindow();
        }
    });
    m_aboutBox->load();
    m_aboutBox->show();
    m_aboutBox->activateWindow();
    // The colours start to drift only once the box is on screen.
    m_aboutBox->startDrift();
}

void Application::endRunAtOnce()
{
    // Deleting skips the close handlers that would commit and save.
    for (const QPointer<QWidget> &window : std::as_const(m_windows))
        if (window) {
            window->hide();
            // deleteLater, not delete: this runs from the record page's own signal, and each
            // deletion later reaches windowGone, the last one emitting runEnded.
            window->deleteLater();
        }
}

void Application::saveBeforeSessionEnds()
{
    // The newest record page's day, or null when none was made.
    SessionEnd::saveAll(m_state, m_services, m_recordPage ? m_recordPage->day() : nullptr);
}

bool Application::hasOpenWindow() const
{
    // A window is open from its creation until it is closed, shown or not: the
    // about box hides the record page without ending anything.
    for (const QPointer<QWidget> &window : m_windows)
        if (window)
            return true;
    return false;
}

void Application::track(QWidget *window)
{
    // Closing then destroys the window, which is what drives windowGone.
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_windows.append(window);
    // Queued, so by the time windowGone runs the destroyed window's QPointer is already null and
    // removeAll can drop it.
    connect(window, &QObject::destroyed, this, &Application::windowGone, Qt::QueuedConnection);
}

void Application::windowGone()
{
    m_windows.removeAll(nullptr);
    // Several windows destroyed together each queue a call; m_ended lets only the first that finds
    // the list empty emit.
    if (!hasOpenWindow() && !m_ended) {
        m_ended = true;
        emit runEnded();
    }
}
