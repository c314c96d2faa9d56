#pragma once

#include "data/ServiceYear.h"
#include "page_parts/ReportPrompts.h"

#include <QObject>

#include <optional>

class Label;
class QWidget;
class Shape;
class TextBox;
class ViewPanel;
struct NotebookState;
struct Services;
struct YearCard;

// The report page's year: the service year's record card as a table, and the card
// written out as PDF for the years typed, or the year as spreadsheet text. Its
// controls stand on the page, shown only while the page shows a year.
class YearCardPanel : public QObject
{
    Q_OBJECT

public:
    YearCardPanel(QWidget *page, NotebookState &state, Services &services);

    void setVisible(bool visible);
    // Draws the card, and offers its year for the PDF, from and to.
    void showCard(const YearCard &card);
    // The card as text to paste.
    QString cardText() const { return m_text; }

    // The typed years as a PDF through the save chooser; a year refused is told.
    void exportCards();
    // The shown year as spreadsheet text through the save chooser.
    void exportSpreadsheet();

    ViewPanel *cardView = nullptr;
    Label *pdfButton = nullptr;
    Label *spreadsheetButton = nullptr;
    Label *firstYearCaption = nullptr;
    TextBox *firstYearEdit = nullptr;
    TextBox *lastYearEdit = nullptr;

private:
    QWidget *m_page;
    NotebookState &m_state;
    Services &m_services;
    ReportPrompts m_prompts;
    ServiceYear m_shown;
    QString m_text;
    QList<QWidget *> m_controls;
};
