// Moving the selected day, and showing and committing it.
#include "record_page/RecordPageForm.h"

#include "app/Application.h"
#include "data/DataFile.h"
#include "data/DayRecord.h"
#include "data/Module1.h"
#include "platform/core/Clock.h"
#include "platform/core/Dialogs.h"
#include "platform/core/Services.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/SpinBar.h"

namespace {
// Dates stay where "yyyy/mm/dd" can write them.
const QDate FirstDate(100, 1, 1);
const QDate LastDate(9999, 12, 31);
} // namespace

QDate RecordPageForm::labelDate() const
{
    const QString text = lblDate->caption().trimmed();
    const QDate date(text.mid(0, 4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt());
    return date.isValid() ? date : m_services.clock.today();
}

void RecordPageForm::writeLabelDate(const QDate &date)
{
    lblDate->setCaption(std::clamp(date, FirstDate, LastDate).toString(QStringLiteral("yyyy/MM/dd")));
}

void RecordPageForm::lblDate_Change()
{
    if (!m_state.DateChangeEnabled)
        return;
    loadLabelDay();
    ShowDayRecord();
}

void RecordPageForm::loadLabelDay(bool askForFile)
{
    const QString label = lblDate->caption();
    m_state.CurrentDayRecord = label;
    if ((askForFile || !m_state.DataFilePath.isEmpty())
        && LoadDataFile(m_state, m_services, *this) == LoadOutcome::ReadFailed) {
        m_services.dialogs.message(this,
                                   QStringLiteral("データーファイルを読み込めません。\r\n")
                                       + m_state.DataFilePath,
                                   QStringLiteral("ご報告"), Dialogs::Buttons::Ok);
    }
    if (m_state.CurrentDayRecord.isEmpty() || m_state.CurrentDayRecord == label)
        m_state.CurrentDayRecord = DayRecord::zeroRecord(label);
}

void RecordPageForm::VScroll1_Change()
{
    const int steps = VScroll1->value();
    // The spin returning to rest is a change too; it moves nothing.
    if (steps == 0)
        return;
    if (Picture2->isVisible())
        HideInputPad();
    if (m_state.DayChanged && !CommitDay()) {
        VScroll1->setValue(0);
        return;
    }
    writeLabelDate(labelDate().addDays(-steps));
    VScroll1->setValue(0);
    m_state.DayChanged = false;
    m_calendar.CalendarDate = labelDate();
    if (Picture1->isVisible())
        DispCalender();
}

bool RecordPageForm::CommitDay()
{
    const DayRecord::CountTexts counts{Label2[2]->caption(), Label2[3]->caption(),
                                       Label2[0]->caption(), Label2[1]->caption(),
                                       Label2[4]->caption(), Label2[5]->caption()};
    const CommitOutcome outcome =
        CommitDayRecord(m_state, m_services, *this, lblDate->caption(), counts);
    return outcome == CommitOutcome::Saved || outcome == CommitOutcome::Declined;
}

void RecordPageForm::ShowDayRecord()
{
    const DayRecord::ReadResult record = DayRecord::read(m_state.CurrentDayRecord);
    if (!record.ok()) {
        const auto answer = m_services.dialogs.message(
            this,
            QStringLiteral("データーを読み取れません。\r\nデーターが壊れているか、異なる形式のデーターです。"),
            QStringLiteral("ご報告"), Dialogs::Buttons::OkCancel);
        if (answer == Dialogs::Answer::Ok) {
            m_state.DataFilePath.clear();
            // The day on the label is shown from the file chosen now: counts of the
            // day before, left on screen, would be committed under this date.
            loadLabelDay(true);
            ShowDayRecord();
        } else {
            m_state.DataFilePath = m_state.PreviousDataFilePath;
            m_state.PreviousDataFilePath.clear();
            // The settings file still names the unreadable file; reading it again
            // would bring the same question back forever.
            m_keepDataFileOnLoad = true;
            Form_Load();
        }
        return;
    }

    m_state.DateChangeEnabled = false;
    lblDate->setCaption(record.fields.dateLabel);
    m_state.DateChangeEnabled = true;

    // Screen order: books, brochures, hours, minutes, magazines, return visits.
    static constexpr int lineField[] = {2, 3, 0, 1, 4, 5};
    m_showingDay = true;
    for (int i = 0; i < 6; ++i) {
        Label2[i]->setCaption(record.fields.countTexts[lineField[i]]);
        counterSpin(i)->setValue(record.fields.counts[lineField[i]]);
    }
    m_showingDay = false;
    setPageTitle(m_state.DataFilePath);
}
