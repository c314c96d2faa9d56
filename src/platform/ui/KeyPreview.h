#pragma once

#include <QObject>
#include <functional>

class QWidget;

// A window sees every key released on any of its controls, those added later
// included, before the control's own parents do. A key the window answers true
// for is taken: nothing else sees its release.
class KeyPreview : public QObject
{
    Q_OBJECT

public:
    KeyPreview(QWidget *window, std::function<bool(Qt::Key key)> keyReleased);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    std::function<bool(Qt::Key)> m_keyReleased;
};
