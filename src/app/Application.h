#pragma once

#include "app/CoverForm.h"
#include "data/Module1.h"
#include "record_page/RecordPageForm.h"

#include <QObject>
#include <QPointer>

struct Services;

// Owns the shared state and creates each window when it is shown; the run ends
// when its last window has closed.
class Application : public QObject
{
    Q_OBJECT

public:
    explicit Application(Services &services, QObject *parent = nullptr);
    ~Application() override;

    Module1 &state() { return m_state; }
    Services &services() { return m_services; }

    // Creates the cover, whose load decides how the run starts.
    void start();

    // A fresh record page each time, so that its load runs anew.
    void showRecordPage();

    // Ends the run without closing any window in the ordinary way: nothing is saved.
    void endRunAtOnce();

    bool hasOpenWindow() const;
    CoverForm *cover() const { return m_cover; }
    RecordPageForm *recordPage() const { return m_recordPage; }
    int recordPagesShown() const { return m_recordPagesShown; }

signals:
    void runEnded();
    void recordPagePainted();

private:
    void track(QWidget *window);
    void windowGone();

    Services &m_services;
    Module1 m_state;
    QPointer<CoverForm> m_cover;
    QPointer<RecordPageForm> m_recordPage;
    QList<QPointer<QWidget>> m_windows;
    int m_recordPagesShown = 0;
    bool m_ended = false;
};
