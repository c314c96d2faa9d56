#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT (a log-out, a shutdown, a closed terminal, Ctrl+C),
// which would end the process at once, turned into a Qt signal on the event loop, so
// that the run saves first. Only one lives at a time; where the system sends no
// such signals it never fires.
class EndSignals : public QObject
{
    Q_OBJECT

public:
    explicit EndSignals(QObject *parent = nullptr);
    ~EndSignals() override;

signals:
    void received(int signalNumber);

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
};
