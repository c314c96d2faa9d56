#pragma once

#include "data/NavEntry.h"

#include <QObject>

class QKeyEvent;
class RecordPage;

// The record page's keyboard: F2 to F6 run the page's commands and, on the settings,
// F1 to F4 and F7 their buttons; F10 or Alt+F opens the file menu; Space on a
// spinner opens its calendar or pad. The page asks it on its key events.
class RecordPageKeys : public QObject
{
    Q_OBJECT

public:
    explicit RecordPageKeys(RecordPage *page);

    // True when the key was a command of the page.
    bool keyReleased(Qt::Key key);
    // True when the key opened a spinner's calendar or pad.
    bool keyPressed(const QKeyEvent &event);
    // The file menu with the keyboard in it.
    void openFileMenu();

signals:
    void commandChosen(NavEntry entry);
    void aboutBoxRequested();

private:
    // The keyboard is in the open calendar, pad or file menu.
    bool onDropDown() const;

    RecordPage *m_page;
};
