#pragma once

#include "data/ReportFile.h"
#include "data/ServiceReport.h"
#include "data/ServiceYear.h"
#include "page_parts/ReportPrompts.h"

#include <QDate>
#include <QWidget>

class Label;
class YearCardPanel;
struct YearCard;
class NavigationBar;
class QCheckBox;
class TextBox;
struct NotebookState;
struct Services;

// One month's report as it is sent today: shared, Bible studies, whole hours with
// carried minutes and credit, a comment. What the person decides is kept in the
// data file's report file at each change; what the days say is counted from them.
class ReportPage : public QWidget
{
    Q_OBJECT

public:
    ReportPage(NotebookState &state, Services &services, QWidget *parent = nullptr);

    // Reads the files for the state's report month and shows the page centred.
    void showPage();
    // The report of the shown month, as drawn.
    const ServiceReport &report() const { return m_report; }

    // Another month, once what was typed is kept; false when it could not be.
    bool showMonth(const QDate &month);
    // The report onto the clipboard, with a word that it was copied; in the year, the card.
    void copyReport();
    // Between the month's report and its service year's record card.
    void toggleYear();
    bool showsYear() const { return m_yearMode; }

    Label *titleLabel = nullptr;
    Label *previousLabel = nullptr;
    Label *nextLabel = nullptr;
    QCheckBox *sharedCheck = nullptr;
    TextBox *studiesEdit = nullptr;
    QCheckBox *auxiliaryCheck = nullptr;
    TextBox *auxiliaryGoalEdit = nullptr;
    Label *hoursValue = nullptr;
    Label *hoursDetail = nullptr;
    TextBox *creditHoursEdit = nullptr;
    TextBox *creditMinutesEdit = nullptr;
    Label *creditDetail = nullptr;
    TextBox *commentEdit = nullptr;
    QCheckBox *sentCheck = nullptr;
    Label *sentDate = nullptr;
    Label *copyButton = nullptr;
    Label *keysLine = nullptr;
    Label *statusLine = nullptr;
    YearCardPanel *yearPanel = nullptr; // made when the year is first shown
    NavigationBar *navigationBar = nullptr;

signals:
    // The page has closed; the window it was opened from goes on.
    void closedBack();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void load();
    void draw();
    void drawYear(const YearCard &card);
    // The next or previous month, or service year.
    void step(int by);
    // The typed numbers and comment into the entry: false, and told, when one is refused.
    bool takeTypedFields(MonthEntry &entry);
    // The entry kept; false, and told, when it could not be written.
    bool save(const MonthEntry &entry);
    // What was typed, kept before leaving the month.
    bool keepTyped();
    void onTick(QCheckBox *check);
    void goBack();

    NotebookState &m_state;
    Services &m_services;
    ReportPrompts m_prompts;
    ReportFile m_reports;
    ServiceReport m_report;
    QDate m_month;
    ServiceYear m_year;
    bool m_yearMode = false;
    // Shown only with a month.
    QList<QWidget *> m_monthControls;
    bool m_editable = false;
    bool m_drawing = false;
    bool m_leaving = false;
};
