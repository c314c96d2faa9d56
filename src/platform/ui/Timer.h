#pragma once

#include <QObject>
#include <QTimer>

// Fires timer() every interval while enabled. Enabling, or a new interval while
// enabled, starts the wait afresh; an interval of 0 never fires.
class Timer : public QObject
{
    Q_OBJECT

public:
    explicit Timer(QObject *parent = nullptr);

    void setInterval(int milliseconds);
    int interval() const { return m_interval; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

signals:
    void timer();

private:
    void restart();

    QTimer m_timer;
    int m_interval = 0;
    bool m_enabled = true;
};
