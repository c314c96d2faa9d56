#pragma once

#include "data/NavEntry.h"

#include <QObject>

#include <functional>

class DateRow;
class DayEntry;
class DayModel;
class FileMenu;
class NavigationBar;
class QKeyEvent;
class QWidget;
class SettingsPanel;

// The record page's keyboard: F2 to F6 and F9 run the page's commands and, on the settings,
// F1 to F4 and F7 their buttons; F10 or Alt+F opens the file menu; Space on a
// spinner opens its calendar or pad. The page asks it on its key events.
class RecordPageKeys : public QObject
{
    Q_OBJECT

public:
    // What the keys work on: the page's panels, and what only the page knows.
    struct Page
    {
        QWidget *window = nullptr;
        DayModel *day = nullptr;
        NavigationBar *navigationBar = nullptr;
        DateRow *dateRow = nullptr;
        DayEntry *dayEntry = nullptr;
        FileMenu *fileMenu = nullptr;
        // The settings while they lie over the day, else none.
        std::function<SettingsPanel *()> openSettings;
        std::function<bool()> inSummary;
        std::function<bool()> returnVisitsPresent;
    };

    explicit RecordPageKeys(Page page);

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

    Page m_page;
};
