#pragma once

#include "data/NavEntry.h"
#include "overview/PeriodLabel.h"
#include "page_parts/DataFilePrompts.h"
#include "platform/core/EnumArray.h"

#include <QDate>
#include <QWidget>
#include <array>

class ImageControl;
class Label;
class NavigationBar;
class OverviewHover;
class ViewPanel;
struct NotebookState;
struct Services;

// The second window: one month's day list, or one service year's graph of hours
// with the year's totals. It reads the data file for every drawing, never writes it.
class OverviewPage : public QWidget
{
    Q_OBJECT

public:
    OverviewPage(NotebookState &state, Services &services, QWidget *parent = nullptr);

    // Draws the view the state asks for and shows the page centred.
    void showPage();
    void load();
    void activate();
    // True when the key was a command of the page.
    bool keyReleased(Qt::Key key);
    // Page Up and Down step as the links beside the title do, with Ctrl by a year;
    // in the list Up and Down mark a day row.
    bool keyPressed(Qt::Key key, Qt::KeyboardModifiers modifiers);

    void onNavClicked(NavEntry entry);
    void onPeriodLabelClicked(PeriodLabel label);
    void onDayRowClicked(double y);
    // The listed month's day on the record page; days outside the month do nothing.
    void openDay(int day);

    ViewPanel *viewPanel = nullptr;
    EnumArray<PeriodLabel, Label *, 3> periodLabels{};
    std::array<ImageControl *, 2> decorImages{};
    // Only Back, Quit, Contents, ReturnVisits and Report exist here.
    NavigationBar *navigationBar = nullptr;

    // The listed month's report onto the clipboard, with a word that it was copied.
    void copyMonthReport();

signals:
    void recordPageRequested();
    // The page has closed for the listed month's report.
    void reportPageRequested();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void drawList();
    void drawGraph();
    void showListMonth(const QDate &month);
    void markDay(int day);
    void restoreFocus();
    void startSibling(NavEntry entry, const QString &program);

    NotebookState &m_state;
    Services &m_services;
    DataFilePrompts m_prompts;
    OverviewHover *m_hover = nullptr;
    int m_listedYear = 0;
    int m_listedMonth = 0;
    int m_listedMonthLength = 0;
    int m_shownServiceYear = 0;
    QString m_monthReport;
    // While the page opens: the day it was opened from, whose row the list marks.
    QDate m_openingDay;
    // Closing for the record page, which goes on with the state.
    bool m_handingOver = false;
};
