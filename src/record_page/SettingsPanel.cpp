/*
 * Builds and drives the settings page laid over the record page: yearly and monthly goals, the
 * start page, the role with its credit cap and the person's name, and the territory and purpose
 * registration lists. open fills the fields from the notebook state, from the report file kept
 * with the data file and from the registration file, enabling the role, cap and name only when a
 * data file path is set. accept first writes role, cap and name through storeRole and stops there
 * on failure; only then are goals and start page copied into the state and handed to the prompts
 * to store. Registrations and deletions write the registration file at once and reload both lists.
 */
#include "record_page/SettingsPanel.h"

#include "record_page/SettingsForm.h"

#include "data/AppSettings.h"
#include "data/NotebookState.h"
#include "data/RegistrationFile.h"
#include "data/ReportFile.h"
#include "platform/core/Cp932.h"
#include "platform/core/NumericText.h"
#include "platform/core/Services.h"
#include "platform/ui/Accessibility.h"
#include "platform/ui/Colors.h"
#include "platform/ui/FocusFrame.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FramedButton.h"
#include "platform/ui/ImageControl.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Shape.h"
#include "platform/ui/TextBox.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QGuiApplication>

#include <algorithm>

namespace {
// The resting text of both new-entry edits; registerTypedEntries reads it as nothing typed, so a
// box left at this text registers nothing.
const QString NewEntryPlaceholder = QStringLiteral("新規登録");
const QString RoleTip = QStringLiteral("役割の設定");
const QString CreditCapTip = QStringLiteral("半角数字で入力、空欄は上限なし");
const QString PersonNameTip = QStringLiteral("年度の記録の用紙に印刷する氏名");
const QString NoDataFileTip = QStringLiteral("データーファイルを保存すると設定できます");
// Every hour of the longest month.
constexpr int LargestCreditCap = 744;

// No cap shows as an empty box, which readCreditCap reads back as no cap, so an unedited box
// compares equal on storing.
QString creditCapText(std::optional<int> hours)
{
    return hours ? QString::number(*hours) : QString();
}

// A whole number of hours, in half or full width; empty is no cap.
struct CreditCapRead
{
    bool valid = false;
    std::optional<int> hours;
};
// Worked cases: full-width "１２０" becomes "120" and gives {true, 120}; an all-blank text gives
// {true, no cap}; "745" passes the digit read but exceeds 744, so the default {valid false} comes
// back and storeRole refuses it.
CreditCapRead readCreditCap(const QString &text)
{
    const QString digits = NumericText::toHalfWidth(text).trimmed();
    if (digits.isEmpty())
        return {true, std::nullopt};
    const std::optional<int> hours = NumericText::digitsOnly(digits, 3);
    // The empty return has valid false, which storeRole turns into the cap's refusal message.
    if (!hours || *hours > LargestCreditCap)
        return {};
    return {true, *hours};
}
} // namespace

using namespace SettingsForm;

// m_prompts takes the record page as its parent while m_settingsPrompts takes this panel, so the
// settings' own messages hang from the panel.
SettingsPanel::SettingsPanel(QWidget *page, NotebookState &state, Services &services)
    : Frame(page)
    , m_state(state)
    , m_services(services)
    , m_prompts(state, services, page)
    , m_settingsPrompts(services.dialogs, this)
{
    setObjectName(QStringLiteral("settingsPanel"));
    setBackColor(Colors::Navy);
    // Covers the page's area from its top-left corner, so the record page's controls lie hidden
    // under it while it is shown.
    setTwipsGeometry(0, 0, 6855, 4575);

    logoImage = new ImageControl(this);
    logoImage->setObjectName(QStringLiteral("logoImage"));
    logoImage->setStretch(true);
    logoImage->setPicture(QStringLiteral(":/app_icon.png"));
    logoImage->setTwipsGeometry(600, 240, 480, 480);
    logoImage->setToolTip(QStringLiteral("ゼルコラのマークです・・・"));
    appNameLabel = makeTitle(this, QStringLiteral("appNameLabel"), QStringLiteral("ゼルコラ"), Colors::Red,
                             21.75, {1440, 120, 3975, 495});
    pageTitleLabel = makeTitle(this, QStringLiteral("pageTitleLabel"), QStringLiteral("設定のページ"),
                               Colors::DarkGreen, 11.25, {2400, 600, 2175, 255});
    aboutImage = new ImageControl(this);
    aboutImage->setObjectName(QStringLiteral("aboutImage"));
    aboutImage->setStretch(true);
    aboutImage->setPicture(QStringLiteral(":/about_picture.png"));
    aboutImage->setTwipsGeometry(5040, 840, 1575, 1470);
    aboutImage->setCursor(Qt::PointingHandCursor);
    // A click on the picture raises the same request as F7 does while the settings are open.
    connect(aboutImage, &ImageControl::click, this, &SettingsPanel::aboutBoxRequested);

    yearGoalCaption = makeCaption(this, QStringLiteral("yearGoalCaption"), QStringLiteral("　一年間の目標時間"),
                                  {480, 1080, 2055, 255});
    yearGoalEdit = makeGoalEdit(this, QStringLiteral("yearGoalEdit"), {2520, 1080, 855, 270});
    monthGoalCaption = makeCaption(this, QStringLiteral("monthGoalCaption"), QStringLiteral("　一ヶ月の目標時間"),
                                   {480, 1440, 2055, 255});
    monthGoalEdit = makeGoalEdit(this, QStringLiteral("monthGoalEdit"), {2520, 1440, 855, 270});
    // Shown only until open, which replaces both with the goals held in the state.
    yearGoalEdit->setText(QStringLiteral("840"));
    monthGoalEdit->setText(QStringLiteral("70"));
    // Each change the edit reports runs the check; checkGoal blocks the edit's signals while it
    // rewrites the text, so its own mending does not run the check again.
    connect(yearGoalEdit, &TextBox::change, this, [this] { checkGoal(Goal::Year); });
    connect(monthGoalEdit, &TextBox::change, this, [this] { checkGoal(Goal::Month); });

    startPageCaption = makeCaption(this, QStringLiteral("startPageCaption"), QStringLiteral("　起動初期画面"),
                                   {480, 1800, 1815, 255});
    startPageCombo = makeCombo(this, QStringLiteral("startPageCombo"), QStringLiteral("最初に表示するページの設定"),
                               {2520, 1800, 1815, 315});

    // Between the goals and the picture, each caption above its box: too narrow a
    // column to hold them side by side.
    roleCaption = makeCaption(this, QStringLiteral("roleCaption"), QStringLiteral("役割"), {3480, 855, 1455, 225});
    roleCombo = makeCombo(this, QStringLiteral("roleCombo"), RoleTip, {3480, 1080, 1455, 315});
    // Each item carries its ServiceRole as data, so showRole and storeRole find roles by value
    // rather than by their place in the list.
    for (ServiceRole role : {ServiceRole::Publisher, ServiceRole::RegularPioneer, ServiceRole::SpecialPioneer,
                             ServiceRole::FieldMissionary})
        roleCombo->addItem(roleName(role), int(role));
    // The user's choice only: the role shown on opening offers nothing.
    connect(roleCombo, &QComboBox::activated, this,
            [this](int index) { offerRole(ServiceRole(roleCombo->itemData(index).toInt())); });
    creditCapCaption = makeCaption(this, QStringLiteral("creditCapCaption"), QStringLiteral("認定時間の上限"),
                                   {3480, 1440, 1455, 255});
    // Narrower than the goal boxes and set below the cap's caption, in the column beside the
    // picture.
    creditCapEdit = makeGoalEdit(this, QStringLiteral("creditCapEdit"), {4440, 1710, 495, 270});

    // Between the buttons, the one row left with room for a name.
    personNameCaption = makeCaption(this, QStringLiteral("personNameCaption"), QStringLiteral("氏名"),
                                    {2100, 4125, 600, 255});
    personNameEdit = makeGoalEdit(this, QStringLiteral("personNameEdit"), {2700, 4110, 2220, 270});
    // The name box accepts no more characters than the report file's limit.
    personNameEdit->setMaxLength(ReportFile::NameLimit);

    territoryCaption = makeCaption(this, QStringLiteral("territoryCaption"), QStringLiteral("　区域番号の登録"),
                                   {480, 2280, 1815, 255});
    purposeCaption = makeCaption(this, QStringLiteral("purposeCaption"), QStringLiteral("　訪問目的の登録"),
                                 {3360, 2280, 1815, 255});
    newTerritoryEdit = makeEdit(this, QStringLiteral("newTerritoryEdit"), {600, 2520, 1455, 270});
    newPurposeEdit = makeEdit(this, QStringLiteral("newPurposeEdit"), {3480, 2520, 2775, 270});
    // Both new-entry edits get the same look, placeholder, tip and Return handling.
    for (TextBox *edit : {newTerritoryEdit, newPurposeEdit}) {
        // The system's own field colours, not the panel's navy.
        const QPalette system = QGuiApplication::palette();
        edit->setBackColor(system.color(QPalette::Base));
        edit->setForeColor(system.color(QPalette::Text));
        edit->setText(NewEntryPlaceholder);
        edit->setToolTip(QStringLiteral("入力後、登録ボタンを押してください・・・"));
        // Return registers what both edits hold; when neither holds anything, the placeholder in
        // the edit Return came from is selected again.
        connect(edit, &QLineEdit::returnPressed, this, [this, edit] { registerFromEdit(edit); });
    }
    territoryList = makeList(this, QStringLiteral("territoryList"), {600, 2760, 1455, 1140});
    purposeList = makeList(this, QStringLiteral("purposeList"), {3480, 2760, 2775, 1140});
    // A press in one list clears the other's selection, so deleting finds at most one chosen
    // entry.
    connect(territoryList, &ListBox::mouseDown, this, [this] { keepSingleSelection(territoryList); });
    connect(purposeList, &ListBox::mouseDown, this, [this] { keepSingleSelection(purposeList); });

    registerButton = makeFramedButton(this, QStringLiteral("registerButton"), QStringLiteral("登録"),
                                {2160, 2520, 1215, 345}, {2175, 2595, 1200, 300}, registerFrame);
    deleteButton = makeFramedButton(this, QStringLiteral("deleteButton"), QStringLiteral("削除"),
                              {2160, 3480, 1215, 345}, {2175, 3555, 1200, 300}, deleteFrame);
    deleteButton->setToolTip(QStringLiteral("リストを選択後、押すと削除します・・・"));
    okButton = makeFramedButton(this, QStringLiteral("okButton"), QStringLiteral("入力ＯＫ"),
                          {480, 4080, 1455, 345}, {480, 4155, 1455, 300}, okFrame);
    cancelButton = makeFramedButton(this, QStringLiteral("cancelButton"), QStringLiteral("取り消し"),
                              {5040, 4080, 1455, 345}, {5055, 4155, 1455, 300}, cancelFrame);
    // These same slots are what RecordPageKeys calls for F1 to F4 while the settings are open.
    connect(registerButton, &Label::click, this, &SettingsPanel::registerEntries);
    connect(deleteButton, &Label::click, this, &SettingsPanel::deleteSelectedEntry);
    connect(okButton, &Label::click, this, &SettingsPanel::accept);
    connect(cancelButton, &Label::click, this, &SettingsPanel::cancel);

    // Tab runs goals, role, cap, name, start page, both lists, then both new-entry edits, rather
    // than the order the controls were made in.
    setTabOrder(yearGoalEdit, monthGoalEdit);
    setTabOrder(monthGoalEdit, roleCombo);
    setTabOrder(roleCombo, creditCapEdit);
    setTabOrder(creditCapEdit, personNameEdit);
    setTabOrder(personNameEdit, startPageCombo);
    setTabOrder(startPageCombo, territoryList);
    setTabOrder(territoryList, purposeList);
    setTabOrder(purposeList, newTerritoryEdit);
    setTabOrder(newTerritoryEdit, newPurposeEdit);

    // A screen reader names each field by its caption: by its name, and on
    // Linux, where a combo box is named by its entry, by the caption's relation.
    const std::pair<QWidget *, Label *> captioned[] = {
        {yearGoalEdit, yearGoalCaption}, {monthGoalEdit, monthGoalCaption}, {roleCombo, roleCaption},
        {creditCapEdit, creditCapCaption}, {personNameEdit, personNameCaption}, {startPageCombo, startPageCaption},
        {newTerritoryEdit, territoryCaption}, {newPurposeEdit, purposeCaption}};
    for (const auto &[field, caption] : captioned) {
        // Trimmed so the leading wide space that indents some captions is not part of the field's
        // spoken name.
        field->setAccessibleName(caption->caption().trimmed());
        caption->setBuddy(field);
    }
    territoryList->setAccessibleName(QStringLiteral("区域番号"));
    purposeList->setAccessibleName(QStringLiteral("訪問目的"));
    aboutImage->setAccessibleName(QStringLiteral("バージョン情報"));
    aboutImage->setAccessibleDescription(QStringLiteral("バージョン情報を表示 (F7)"));
    Accessibility::announceAsButton(aboutImage);
    // Each button tells its key, as the navigation entries do.
    for (const auto &[button, key] : {std::pair{registerButton, "F1"}, std::pair{deleteButton, "F2"},
                                      std::pair{okButton, "F3"}, std::pair{cancelButton, "F4"}})
        button->setAccessibleDescription(QString::fromLatin1(key));
    // A page laid over the record page, inside its window: not a window of its own,
    // which a screen reader would wait to see active before it spoke of its fields.
    setAccessibleName(QStringLiteral("設定"));
    Accessibility::announceAs(this, QAccessible::Pane);

    focusFrame = new FocusFrame(this, Colors::Yellow);
    // The focus frame is the context, so this handler lives as long as the frame; it walks up from
    // the newly focused widget to the panel's direct child, so focus in a combo's inner parts
    // still frames the whole combo, and it hides the frame when focus is outside the panel or that
    // child is hidden.
    connect(qApp, &QApplication::focusChanged, focusFrame, [this](QWidget *, QWidget *now) {
        QWidget *field = now;
        while (field && field->parentWidget() != this)
            field = field->parentWidget();
        if (field && field->isVisible())
            focusFrame->surround(field);
        else
            focusFrame->hide();
    });
    hide();
}

TextBox *SettingsPanel::goalEdit(Goal goal) const
{
    return goal == Goal::Year ? yearGoalEdit : monthGoalEdit;
}

void SettingsPanel::open(bool contentsPresent, bool returnVisitsPresent)
{
    // Raised before showing so the panel lies over every control of the record page, including any
    // shown after it was built.
    raise();
    show();
    // Setting these texts runs checkGoal on the state's values, as any change does.
    yearGoalEdit->setText(QString::number(m_state.yearGoalHours));
    monthGoalEdit->setText(QString::number(m_state.monthGoalHours));

    // Each entry carries its start page, so that one absent program shifts nothing.
    startPageCombo->clear();
    startPageCombo->addItem(QStringLiteral("表紙"), int(StartPage::Cover));
    startPageCombo->addItem(QStringLiteral("奉仕記録ページ"), int(StartPage::RecordPage));
    if (contentsPresent)
        startPageCombo->addItem(QStringLiteral("目次"), int(StartPage::Contents));
    if (returnVisitsPresent)
        startPageCombo->addItem(QStringLiteral("再訪問手帳"), int(StartPage::ReturnVisits));
    // A stored start page that is no longer offered, because its program is absent, is reset to 0
    // in the state before selecting.
    if (startPageCombo->findData(int(m_state.startupPage)) < 0)
        m_state.startupPage = 0;
    startPageCombo->setCurrentIndex(startPageCombo->findData(int(m_state.startupPage)));

    // Kept with the data file: without one there is nowhere to keep them.
    const bool dataFilePresent = !m_state.dataFilePath.isEmpty();
    for (QWidget *control : std::initializer_list<QWidget *>{roleCaption, roleCombo, creditCapCaption, creditCapEdit,
                                                             personNameCaption, personNameEdit})
        control->setEnabled(dataFilePresent);
    roleCombo->setToolTip(dataFilePresent ? RoleTip : NoDataFileTip);
    creditCapEdit->setToolTip(dataFilePresent ? CreditCapTip : NoDataFileTip);
    personNameEdit->setToolTip(dataFilePresent ? PersonNameTip : NoDataFileTip);
    // The m_read fields keep what was read here, so storeRole can tell whether anything changed
    // and write nothing when it did not.
    const ReportFile report = ReportStore::read(m_state.dataFilePath).file;
    m_readRole = report.role();
    m_readCreditCap = report.creditCap();
    m_readPersonName = report.personName();
    showRole(m_readRole, m_readCreditCap);
    personNameEdit->setText(m_readPersonName);

    // Without the return-visits program the registration controls are disabled, and focus is left
    // where it was.
    if (returnVisitsPresent) {
        loadRegistrationLists();
        yearGoalEdit->setFocus();
    } else {
        for (QWidget *control : std::initializer_list<QWidget *>{
                 territoryList, purposeList, newTerritoryEdit, newPurposeEdit, deleteButton,
                 registerButton, territoryCaption, purposeCaption})
            control->setEnabled(false);
    }
}

// Moves focus to the first goal only when focus is nowhere or outside the panel, keeping a place
// the user already chose inside it.
void SettingsPanel::pullFocusIn()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !isAncestorOf(focus))
        yearGoalEdit->setFocus();
}

void SettingsPanel::checkGoal(Goal goal)
{
    TextBox *edit = goalEdit(goal);
    // checkGoalText decides the action: Keep leaves the text, Replace and Empty mend it silently,
    // Confirm shows the mended text and clears it when the user declines, Refuse explains why and
    // clears.
    const GoalCheck check = checkGoalText(edit->text(), goal);
    // The text mended here is no new typing to check.
    const QSignalBlocker mending(edit);
    switch (check.action) {
    case GoalCheck::Action::Keep:
        break;
    case GoalCheck::Action::Replace:
        edit->setText(check.text);
        break;
    case GoalCheck::Action::Empty:
        edit->clear();
        break;
    case GoalCheck::Action::Confirm:
        edit->setText(check.text);
        if (!m_settingsPrompts.confirmGoal(check.text))
            edit->clear();
        break;
    case GoalCheck::Action::Refuse:
        m_settingsPrompts.tellGoalRefused(check.refusal);
        edit->clear();
        break;
    }
}

void SettingsPanel::showRole(ServiceRole role, std::optional<int> creditCap)
{
    // Looked up by the role's value; creditCapText turns no cap into an empty box.
    roleCombo->setCurrentIndex(roleCombo->findData(int(role)));
    creditCapEdit->setText(creditCapText(creditCap));
}

void SettingsPanel::offerRole(ServiceRole role)
{
    // Only a role with goals of its own fills the two goal boxes; the cap box is always replaced
    // by the role's default, dropping any cap typed before.
    if (const auto goals = goalsOfRole(role)) {
        yearGoalEdit->setText(QString::number(goals->year));
        monthGoalEdit->setText(QString::number(goals->month));
    }
    showRole(role, defaultCreditCap(role));
}

// True when there is nothing to store (no data file, so the role controls are disabled) or nothing
// changed; on false, focus and selection are left on the refused field, or nothing moves when the
// write failed.
bool SettingsPanel::storeRole()
{
    if (!roleCombo->isEnabled())
        return true;
    // The cap is checked before the name, so with both wrong the cap's refusal comes first.
    const CreditCapRead cap = readCreditCap(creditCapEdit->text());
    if (!cap.valid) {
        m_settingsPrompts.tellCreditCapRefused(LargestCreditCap);
        creditCapEdit->setFocus();
        creditCapEdit->selectAll();
        return false;
    }
    const QString name = personNameEdit->text().trimmed();
    // A name Cp932::encodeExactly rejects is refused here before any write.
    if (!Cp932::encodeExactly(name)) {
        m_settingsPrompts.tellPersonNameRefused();
        personNameEdit->setFocus();
        personNameEdit->selectAll();
        return false;
    }
    const auto role = ServiceRole(roleCombo->currentData().toInt());
    // Compared with what open read, not with the file now, so an unchanged page writes nothing.
    if (role == m_readRole && cap.hours == m_readCreditCap && name == m_readPersonName)
        return true;
    // Role and cap together: a cap left out of the file would read as the new role's default.
    const FileResult written =
        ReportStore::update(m_state.dataFilePath, m_services.dataFileLockWait, [&](ReportFile &file) {
            // Role and cap are written only when either differs, while the name is set on every
            // write.
            if (role != m_readRole || cap.hours != m_readCreditCap) {
                file.setRole(role);
                file.setCreditCap(cap.hours);
            }
            file.setPersonName(name);
        });
    // On a failed write the m_read fields keep their old values, so the next accept compares
    // against them and tries again.
    if (!written) {
        m_settingsPrompts.tellRoleNotStored(written, ReportFile::pathFor(m_state.dataFilePath));
        return false;
    }
    // Updated only after the file took the change, so a second accept with the same fields writes
    // nothing.
    m_readRole = role;
    m_readCreditCap = cap.hours;
    m_readPersonName = name;
    return true;
}

void SettingsPanel::accept()
{
    // Before anything else is stored, so that the page left open has stored nothing.
    if (!storeRole())
        return;
    // Hidden before the goals are read; the edits keep their texts, which the next open replaces.
    hide();
    // An empty box and a text readInt16 cannot read both store 0 hours.
    auto goalOf = [](const TextBox *edit) {
        return edit->text().isEmpty() ? qint16(0) : NumericText::readInt16(edit->text()).value_or(0);
    };
    m_state.yearGoalHours = goalOf(yearGoalEdit);
    m_state.monthGoalHours = goalOf(monthGoalEdit);
    // With no current item the start page is stored as -1.
    m_state.startupPage = qint16(startPageCombo->currentIndex() < 0 ? -1 : startPageCombo->currentData().toInt());
    m_prompts.storeStartPage();
    m_prompts.storeGoals();
}

void SettingsPanel::cancel()
{
    // Hiding discards the goals, start page, role, cap and name shown; registrations and deletions
    // already made stay in the file.
    hide();
}

void SettingsPanel::loadRegistrationLists()
{
    // The registration file lies in the application folder; both lists are cleared and refilled,
    // so any selection is lost.
    const RegistrationLists lists = ::loadRegistrationLists(registrationFilePath(m_services.appFolder));
    territoryList->clear();
    territoryList->addItems(lists.territories);
    purposeList->clear();
    purposeList->addItems(lists.purposes);
}

void SettingsPanel::registerEntries()
{
    // The register button and F1 use the purpose edit as the place focus returns to on success.
    registerTypedEntries(newPurposeEdit);
}

void SettingsPanel::registerFromEdit(TextBox *edit)
{
    // Only when neither edit holds a text does this reselect the placeholder; registerTypedEntries
    // has placed focus in every other case.
    if (!registerTypedEntries(edit))
        selectPlaceholder(edit);
}

bool SettingsPanel::registerTypedEntries(TextBox *edit)
{
    // An emptied box is first set back to the placeholder, so empty and placeholder mean the same
    // below.
    for (TextBox *box : {newTerritoryEdit, newPurposeEdit})
        if (box->text().isEmpty())
            box->setText(NewEntryPlaceholder);
    const QString territory = newTerritoryEdit->text();
    const QString purpose = newPurposeEdit->text();
    if (territory == NewEntryPlaceholder && purpose == NewEntryPlaceholder)
        return false;
    const QString path = registrationFilePath(m_services.appFolder);
    // Example: territory "12" with the purpose still at the placeholder registers the territory
    // alone, passing no purpose.
    const RegistrationOutcome change = addRegistrationEntries(
        path, territory == NewEntryPlaceholder ? std::nullopt : std::optional<QString>(territory),
        purpose == NewEntryPlaceholder ? std::nullopt : std::optional<QString>(purpose));
    // Reloaded even on failure, so the lists show what the file holds now.
    loadRegistrationLists();
    // On success both edits return to the placeholder and the given edit gets it selected, ready
    // for the next entry.
    if (change.change == RegistrationChange::Done) {
        newTerritoryEdit->setText(NewEntryPlaceholder);
        newPurposeEdit->setText(NewEntryPlaceholder);
        selectPlaceholder(edit);
        return true;
    }
    m_settingsPrompts.tellRegistrationFailure(change, path);
    // Both texts stay, to be corrected; the one refused is where the user goes on.
    const auto refused = [](char marker, const QString &text) {
        return text != NewEntryPlaceholder && !RegistrationFile::entryLine(marker, text);
    };
    if (refused(RegistrationFile::PurposeMarker, purpose))
        edit = newPurposeEdit;
    else if (refused(RegistrationFile::TerritoryMarker, territory))
        edit = newTerritoryEdit;
    edit->setFocus();
    edit->selectAll();
    // True here as well: the edits were not empty, so the caller must not reselect the
    // placeholder.
    return true;
}

void SettingsPanel::selectPlaceholder(TextBox *edit)
{
    edit->setFocus();
    // Selects the placeholder's four characters, so typing replaces it at once.
    edit->setSelection(0, 4);
}

void SettingsPanel::deleteSelectedEntry()
{
    // The territory list's selection is used first, the purpose list's only when none is selected
    // there; with neither, nothing happens.
    QString item = territoryList->text();
    if (item.isEmpty())
        item = purposeList->text();
    if (item.isEmpty())
        return;
    if (!m_settingsPrompts.confirmDeletion(item))
        return;
    const QString path = registrationFilePath(m_services.appFolder);
    // The lists are reloaded whether or not the deletion succeeded.
    const RegistrationOutcome change = deleteRegistrationEntry(path, item);
    if (change.change != RegistrationChange::Done)
        m_settingsPrompts.tellRegistrationFailure(change, path);
    loadRegistrationLists();
}

// The list not pressed has its selection cleared by setting its index to -1.
void SettingsPanel::keepSingleSelection(ListBox *pressed)
{
    (pressed == territoryList ? purposeList : territoryList)->setListIndex(-1);
}
