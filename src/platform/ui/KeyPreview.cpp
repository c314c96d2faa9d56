#include "platform/ui/KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

KeyPreview::KeyPreview(QWidget *window, std::function<bool(Qt::Key key)> keyReleased)
    : QObject(window)
    , m_window(window)
    , m_keyReleased(std::move(keyReleased))
{
    qApp->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        const auto *key = static_cast<QKeyEvent *>(event);
        // The first receiver only: an ignored key travels on to the parents.
        QWidget *first = QApplication::focusWidget() ? QApplication::focusWidget() : widget->window();
        // A key the window acts on stops here: a command may move the focus or close
        // the window while the key would still travel on to the parents.
        if (widget == first && widget->window() == m_window && !key->isAutoRepeat()
            && m_keyReleased(Qt::Key(key->key())))
            return true;
    }
    return QObject::eventFilter(watched, event);
}
