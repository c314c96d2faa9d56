#include "app/Application.h"

#include "app/CoverForm.h"
#include "platform/core/Cp932.h"
#include "platform/core/Dialogs.h"
#include "platform/core/Services.h"
#include "platform/ui/Fonts.h"
#include "record_page/RecordPageForm.h"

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
    m_cover = new CoverForm(*this);
    track(m_cover);
    m_cover->Form_Load();
}

void Application::showRecordPage()
{
    m_recordPage = new RecordPageForm(*this);
    ++m_recordPagesShown;
    track(m_recordPage);
    connect(m_recordPage, &RecordPageForm::firstPainted, this, &Application::recordPagePainted);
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
