#pragma once

#include "data/DataFilePage.h"
#include "record_page/PetitCalendar.h"

#include <QWidget>
#include <array>

class Application;
class ImageControl;
class Label;
class PictureBox;
class PictureButton;
class SpinBar;
class TextBox;
struct Module1;
struct Services;

// The main window: one selected day, its six counters, the petit calendar and
// the navigation bar. Handlers are split by concern over several source files.
class RecordPageForm : public QWidget, public DataFilePage
{
    Q_OBJECT

public:
    explicit RecordPageForm(Application &app, QWidget *parent = nullptr);

    // Runs the page's load, then shows it centred, unless the load ended the run.
    void showPage();

    // ---- shell and navigation (RecordPageForm.cpp)
    void Form_Load();
    void Form_Activate();
    void Form_KeyUp(int keyCode, int shift);
    void Label3_MouseMove(int index);
    void Label3_Click(int index);
    void Image1_MouseMove();

    // ---- day selection (RecordPageDaySelection.cpp)
    void lblDate_Change();
    void VScroll1_Change();
    // False when the day could not be saved; its counts then stay on screen.
    bool CommitDay();
    void ShowDayRecord();

    // ---- calendar (RecordPageCalendar.cpp)
    void SetCalender(Surface *surface) { m_calendar.SetCalender(surface); }
    void DispCalender();
    void MarkMarkDay(int day);
    void Command1_Click();
    void Picture1_MouseDown(double x, double y);
    void GetDay(double x, double y);
    const PetitCalendar &calendar() const { return m_calendar; }

    // ---- day entry (RecordPageDayEntry.cpp)
    void counterChanged(int index);
    void counterGotFocus(SpinBar *spin);
    void Command2_Click(int index);
    void draw_rutin(Surface &surface, double w);
    void Picture2_MouseDown(double x, double y);
    void HideInputPad();
    int padTarget() const { return m_padTarget; }

    // DataFilePage
    QObject *dialogOwner() override { return this; }
    void setPageTitle(const QString &title) override;
    void showUnsavedCountsAsZero() override;

    // Controls, named as the handlers name them.
    ImageControl *Image1 = nullptr;
    TextBox *Text1 = nullptr;
    std::array<Label *, 8> Label3{};
    std::array<Label *, 6> Label1{};
    std::array<Label *, 6> Label2{};
    Label *lblDate = nullptr;
    SpinBar *VScroll1 = nullptr;
    SpinBar *VScroll2 = nullptr;
    SpinBar *VScroll3 = nullptr;
    SpinBar *VScroll4 = nullptr;
    SpinBar *VScroll5 = nullptr;
    SpinBar *VScroll6 = nullptr;
    SpinBar *VScroll7 = nullptr;
    PictureButton *Command1 = nullptr;
    std::array<PictureButton *, 6> Command2{};
    PictureBox *Picture1 = nullptr;
    PictureBox *Picture2 = nullptr;

signals:
    void firstPainted();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildShell();
    void buildDateRow();
    void buildCounters();
    void connectDayEntry();
    // The spinner of a counter, by the index its value label and pad button share.
    SpinBar *counterSpin(int index) const;
    void clearRowMarks();
    void followMouse(Label *label);
    // The day of the date label into CurrentDayRecord, or its zero record; with no
    // data file, the open chooser is shown first when `askForFile`.
    void loadLabelDay(bool askForFile = false);
    QDate labelDate() const;
    void writeLabelDate(const QDate &date);
    // The command line, taken once per run; false when the run must end at once.
    bool takeCommandLine();
    void goToOverview();
    void startSibling(const QString &name);
    bool inSummaryState() const;

    Application &m_app;
    Module1 &m_state;
    Services &m_services;
    PetitCalendar m_calendar;
    qint16 m_padTarget = 0;
    qint16 HoveredNavIndex = 0;
    bool m_endingRun = false;
    bool m_keepDataFileOnLoad = false;
    bool m_painted = false;
    bool m_activated = false;
    // While a day is put on screen, the spinners' changes are not the user's.
    bool m_showingDay = false;
};
