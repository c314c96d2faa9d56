#include "record_page/FileMenu.h"

#include "data/AppSettings.h"
#include "data/DataFile.h"
#include "data/NotebookState.h"
#include "platform/core/Colors.h"
#include "platform/ui/Label.h"
#include "record_page/DateRow.h"
#include "record_page/DayEntry.h"
#include "record_page/RecordPage.h"

#include <cmath>

namespace {
constexpr double RowHeight = 290;
constexpr double PanelHeight = 870;
} // namespace

FileMenu::FileMenu(RecordPage &page, NotebookState &state, Services &services)
    : PictureBox(&page)
    , m_page(page)
    , m_state(state)
    , m_services(services)
{
    setObjectName(QStringLiteral("fileMenu"));
    // Its top lies inside the label's bottom edge, so the mouse passes from the
    // label onto the menu without touching the page, which would close it.
    setTwipsGeometry(240, 360, 1000, PanelHeight);
    setBackColor(Colors::Navy);
    setForeColor(Colors::Yellow);
    setFontName(QStringLiteral("ＭＳ Ｐ明朝"));
    setFontSize(9);
    setBorder(true);
    // Printed once: the drawing stays, and printed again at every move of the
    // mouse over the label its antialiased edges darkened.
    const char *const captions[] = {"開く", "名付保存", "新規"};
    for (int row = 0; row < 3; ++row)
        printAt(100, 50 + 260 * row, QString::fromUtf8(captions[row]));
    hide();
    connect(this, &PictureBox::mouseUp, this, [this](int, int, double, double y) {
        const int row = rowAt(y);
        if (row >= 0)
            run(FileCommand(row));
    });
}

void FileMenu::open()
{
    setTwipsLeft(240);
    setTwipsHeight(PanelHeight);
    raise();
    show();
}

int FileMenu::rowAt(double y)
{
    const double row = std::floor(y / RowHeight);
    return row >= 0 && row <= 2 ? int(row) : -1;
}

void FileMenu::run(FileCommand command)
{
    if (m_page.inSummary())
        m_page.leaveSummary();
    switch (command) {
    case FileCommand::Open:
        if (!m_page.commitChangedDay())
            return;
        hide();
        m_state.previousDataFilePath = m_state.dataFilePath;
        m_state.dataFilePath.clear();
        m_state.currentDayRecord = m_page.dateRow->dateLabel->caption();
        // A cancelled chooser takes the previous file back.
        loadDataFile(m_state, m_services, m_page);
        break;
    case FileCommand::SaveAs: {
        hide();
        m_state.dayChanged = true;
        m_state.previousDataFilePath = m_state.dataFilePath;
        m_state.dataFilePath.clear();
        m_state.saveAsInProgress = true;
        const CommitOutcome outcome = commitDayRecord(m_state, m_services, m_page,
                                                      m_page.dateRow->dateLabel->caption(), m_page.dayEntry->countTexts());
        m_state.saveAsInProgress = false;
        if (outcome != CommitOutcome::Saved) {
            // Nothing was written: the day stays on screen, changed, for the file still in use.
            m_state.dataFilePath = m_state.previousDataFilePath;
            m_state.dayChanged = true;
            return;
        }
        break;
    }
    case FileCommand::New:
        if (m_page.commitChangedDay())
            m_page.openNewFileDialog();
        return;
    }
    if (m_state.dataFilePath.isEmpty())
        m_state.dataFilePath = m_state.previousDataFilePath;
    saveAppSettings(m_state, m_services, &m_page);
    m_state.dateChangeEnabled = false;
    m_page.load();
}
