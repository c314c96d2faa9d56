#include "app/Application.h"

#include "app/CoverWindow.h"
#include "platform/core/Cp932.h"
#include "platform/core/Dialogs.h"
#include "platform/core/Services.h"
#include "platform/ui/Fonts.h"
#include "record_page/RecordPage.h"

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
}

Application::~Application()
{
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

void Application::start()
{
    if (!Cp932::available()) {
        m_services.dialogs.message(nullptr,
                                   QStringLiteral("この環境では記録の文字コード (CP932) を扱えないため、起動できません。"),
                                   QStringLiteral("お知らせ"), Dialogs::Buttons::Ok);
        m_ended = true;
        emit runEnded();
        return;
    }
    m_cover = new CoverWindow(m_state, m_services);
    track(m_cover);
    connect(m_cover, &CoverWindow::recordPageRequested, this, &Application::showRecordPage);
    m_cover->load();
}

void Application::showRecordPage()
{
    m_recordPage = new RecordPage(m_state, m_services);
    ++m_recordPagesShown;
    track(m_recordPage);
    connect(m_recordPage, &RecordPage::firstPainted, this, &Application::recordPagePainted);
    connect(m_recordPage, &RecordPage::runEndRequested, this, &Application::endRunAtOnce);
    m_recordPage->showPage();
}

void Application::endRunAtOnce()
{
    // Deleting skips the close handlers that would commit and save.
    for (const QPointer<QWidget> &window : std::as_const(m_windows))
        if (window) {
            window->hide();
            window->deleteLater();
        }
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
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_windows.append(window);
    connect(window, &QObject::destroyed, this, &Application::windowGone, Qt::QueuedConnection);
}

void Application::windowGone()
{
    m_windows.removeAll(nullptr);
    if (!hasOpenWindow() && !m_ended) {
        m_ended = true;
        emit runEnded();
    }
}
