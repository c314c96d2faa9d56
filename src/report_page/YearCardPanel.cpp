/*
 * Builds the year controls on the report page (the drawn record card, the PDF and CSV buttons and
 * two year fields) and hides or shows them together through m_controls. showCard draws a card,
 * hands its readout to the view, keeps its text for the clipboard and fills both year fields with
 * its year, so a PDF of just that year needs no typing. The buttons' clicks run exportCards, which
 * reads and bounds the two typed years before handing the range to YearExport, and
 * exportSpreadsheet, which exports the year last shown.
 */
#include "report_page/YearCardPanel.h"

#include "data/YearCard.h"
#include "page_parts/ViewPanel.h"
#include "page_parts/YearExport.h"
#include "platform/core/Services.h"
#include "platform/ui/Accessibility.h"
#include "platform/ui/Colors.h"
#include "platform/ui/FramedButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/Shape.h"
#include "platform/ui/TextBox.h"
#include "report_page/ReportForm.h"
#include "report_page/YearCardDrawing.h"

using namespace ReportForm;

namespace {
// One file of cards no longer than a working life.
constexpr int MostYears = 60;
} // namespace

// Parented to the page as a QObject, so the panel is deleted with the page.
YearCardPanel::YearCardPanel(QWidget *page, NotebookState &state, Services &services)
    : QObject(page)
    , m_page(page)
    , m_state(state)
    , m_services(services)
    , m_prompts(services.dialogs, page)
{
    cardView = new ViewPanel(page);
    cardView->setObjectName(QStringLiteral("cardView"));
    cardView->setBorder(false);
    // Placed in twips and sized to the card, so the drawing fills the view.
    cardView->setTwipsGeometry(165, 840, CardWidth, CardHeight);
    cardView->setBackColor(Colors::ViewBackground);
    cardView->setFontFace(Mincho, 9);

    // Filled in by makeFramedButton; kept so the frame hides and shows with its button.
    Shape *pdfFrame = nullptr;
    pdfButton = makeFramedButton(page, QStringLiteral("pdfButton"), QStringLiteral("PDF出力"),
                                 {480, 4710, 1455, 345}, {480, 4785, 1455, 300}, pdfFrame);
    pdfButton->setAccessibleDescription(QStringLiteral("Ctrl+P"));
    pdfButton->setToolTip(QStringLiteral("下の年度の記録カードをPDFに書き出します (Ctrl+P)"));
    firstYearCaption = makeText(page, QStringLiteral("firstYearCaption"), QStringLiteral("PDFの年度"),
                                {2040, 4755, 1035, 300});
    firstYearEdit = makeEdit(page, QStringLiteral("firstYearEdit"), firstYearCaption, {3060, 4725, 660, 330},
                             QStringLiteral("PDFに書き出す最初の年度"));
    firstYearEdit->setAccessibleName(QStringLiteral("PDFの最初の年度"));
    firstYearCaption->setBuddy(nullptr);
    Label *toCaption = makeText(page, QStringLiteral("lastYearCaption"), QStringLiteral("〜"), {3750, 4755, 300, 300});
    lastYearEdit = makeEdit(page, QStringLiteral("lastYearEdit"), toCaption, {4050, 4725, 660, 330},
                            QStringLiteral("PDFに書き出す最後の年度"));
    lastYearEdit->setAccessibleName(QStringLiteral("PDFの最後の年度"));
    // Named by itself: a screen reader would name it by a caption leading to it.
    toCaption->setBuddy(nullptr);
    Shape *spreadsheetFrame = nullptr;
    spreadsheetButton = makeFramedButton(page, QStringLiteral("spreadsheetButton"), QStringLiteral("CSV出力"),
                                         {5040, 4710, 1455, 345}, {5040, 4785, 1455, 300}, spreadsheetFrame);
    spreadsheetButton->setAccessibleDescription(QStringLiteral("Ctrl+E"));
    spreadsheetButton->setToolTip(QStringLiteral("この年度の日と月を表計算用に書き出します (Ctrl+E)"));
    for (Label *button : {pdfButton, spreadsheetButton})
        Accessibility::announceAsButton(button);
    connect(pdfButton, &Label::click, this, &YearCardPanel::exportCards);
    connect(spreadsheetButton, &Label::click, this, &YearCardPanel::exportSpreadsheet);

    // Every control the panel made, frames and captions included, so setVisible leaves none
    // behind.
    m_controls = {cardView,     pdfFrame,      pdfButton,        firstYearCaption, firstYearEdit,
                  toCaption,    lastYearEdit,  spreadsheetFrame, spreadsheetButton};
    // Keyboard order runs from the card into the first and then the last year.
    QWidget::setTabOrder(cardView, firstYearEdit);
    QWidget::setTabOrder(firstYearEdit, lastYearEdit);
}

void YearCardPanel::setVisible(bool visible)
{
    for (QWidget *control : m_controls)
        control->setVisible(visible);
}

void YearCardPanel::showCard(const YearCard &card)
{
    // Cleared first so lines of the card shown before do not stay under the new one.
    cardView->clear();
    drawYearCard(*cardView, card);
    ViewReadout readout = yearCardReadout(card);
    // A fixed opening sentence, with the left-out note after it when there is one.
    readout.description = readout.description.isEmpty()
                              ? QStringLiteral("月ごとの報告と年度の合計")
                              : QStringLiteral("月ごとの報告と年度の合計。") + readout.description;
    cardView->setReadout(readout);
    m_text = yearCardText(card);
    // Kept for exportSpreadsheet, which exports this year and not the typed ones.
    m_shown = card.year;
    firstYearEdit->setText(QString::number(card.year.endYear));
    lastYearEdit->setText(QString::number(card.year.endYear));
}

void YearCardPanel::exportCards()
{
    // A data line's year has four digits; a service year starts in the year before its own.
    const auto first = typedNumber(firstYearEdit, QStringLiteral("最初の年度"), 2, 9999, m_prompts);
    // A refused number leaves the optional empty, and nothing is exported.
    if (!first)
        return;
    // The last year may not come before the first nor span more than MostYears: a first of 2001
    // allows 2001 to 2060, while a first of 9990 allows only up to 9999.
    const auto last = typedNumber(lastYearEdit, QStringLiteral("最後の年度"), *first,
                                std::min(9999, *first + MostYears - 1), m_prompts);
    if (!last)
        return;
    YearExport(m_state, m_services, m_page).exportCards(ServiceYear{*first}, ServiceYear{*last});
}

void YearCardPanel::exportSpreadsheet()
{
    // 1 January of endYear falls inside the service year it ends: for 2001, between September 2000
    // and August 2001.
    YearExport(m_state, m_services, m_page).exportSpreadsheet(QDate(m_shown.endYear, 1, 1));
}
