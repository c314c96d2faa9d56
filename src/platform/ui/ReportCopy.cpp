/*
 * Gives a panel two ways to copy a report to the clipboard. One is Ctrl+C on the window, and the
 * other is a context menu with one entry, which Shift+F10 can also open. copy puts the text on the
 * clipboard and shows a short notice over the panel.
 */
#include "platform/ui/ReportCopy.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QShortcut>
#include <QToolTip>
#include <QWidget>

namespace ReportCopy {

void offer(QWidget *window, QWidget *panel, std::function<void()> copy, std::function<bool()> offered)
{
    // Ctrl+C copies whether or not `offered` answers true; only the menu asks it.
    auto *shortcut = new QShortcut(QKeySequence::Copy, window);
    QObject::connect(shortcut, &QShortcut::activated, window, copy);
    panel->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(panel, &QWidget::customContextMenuRequested, panel, [panel, copy, offered](const QPoint &at) {
        // No menu opens at all while `offered` answers false.
        if (offered && !offered())
            return;
        QMenu menu(panel);
        QAction *action = menu.addAction(MenuText);
        // exec returns the chosen action, or null when the menu is dismissed, so only picking the
        // entry copies.
        if (menu.exec(panel->mapToGlobal(at)) == action)
            copy();
    });
    // Shift+F10 opens a context menu as the Menu key does, also where the system
    // does not make it one.
    auto *menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), window);
    QObject::connect(menuKey, &QShortcut::activated, panel, [panel] {
        // The menu is opened at the panel's centre, since a key gives no mouse position.
        if (panel->isVisible())
            emit panel->customContextMenuRequested(panel->rect().center());
    });
}

void copy(QWidget *panel, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    // The notice sits a third of the way along the panel's top edge and goes away after 2000 ms.
    QToolTip::showText(panel->mapToGlobal(QPoint(panel->width() / 3, 0)), QStringLiteral("報告をコピーしました"),
                       panel, QRect(), 2000);
}

} // namespace ReportCopy
