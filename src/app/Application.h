#pragma once

#include "data/NotebookState.h"

#include <QObject>
#include <QPointer>

class AboutBox;
class CoverWindow;
class NewFileDialog;
class OverviewPage;
class QWidget;
class RecordPage;
class ReportPage;
struct Services;

// Owns the shared state, and creates, connects and deletes every window: windows
// only ask, by signal. The run ends when its last window has closed.
class Application : public QObject
{
    Q_OBJECT

public:
    explicit Application(Services &services, QObject *parent = nullptr);
    ~Application() override;

    NotebookState &state() { return m_state; }

    // Creates the cover, whose load decides how the run starts.
    void start();
    // A fresh record page each time, so that its load runs anew.
    void showRecordPage();
    void showOverviewPage();
    // The month's report; closing it shows the window `back` makes.
    void showReportPage(void (Application::*back)());
    void showNewFileDialog();
    // Hides the record page, which the box shows again as it was.
    void showAboutBox();
    // Ends the run without closing any window in the ordinary way: nothing is saved.
    void endRunAtOnce();
    // The session is ending (a log-out, a shutdown, a signal) with no one to answer:
    // the day on screen is saved as leaving the page saves it, and what cannot be
    // saved is kept for the next start. Asks nothing.
    void saveBeforeSessionEnds();

    bool hasOpenWindow() const;
    CoverWindow *cover() const;
    RecordPage *recordPage() const;
    OverviewPage *overviewPage() const;
    ReportPage *reportPage() const;
    NewFileDialog *newFileDialog() const;
    AboutBox *aboutBox() const;
    int recordPagesShown() const { return m_recordPagesShown; }

signals:
    void runEnded();
    void recordPagePainted();

private:
    void track(QWidget *window);
    void windowGone();

    Services &m_services;
    NotebookState m_state;
    QPointer<CoverWindow> m_cover;
    QPointer<RecordPage> m_recordPage;
    QPointer<OverviewPage> m_overviewPage;
    QPointer<ReportPage> m_reportPage;
    QPointer<NewFileDialog> m_newFileDialog;
    QPointer<AboutBox> m_aboutBox;
    QList<QPointer<QWidget>> m_windows;
    int m_recordPagesShown = 0;
    bool m_ended = false;
};
