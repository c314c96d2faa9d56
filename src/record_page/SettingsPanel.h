#pragma once

#include "data/GoalCheck.h"
#include "data/RegistrationFile.h"
#include "data/ReportFile.h"
#include "page_parts/DataFilePrompts.h"
#include "page_parts/SettingsPrompts.h"
#include "platform/ui/Frame.h"

#include <optional>

class ComboBox;
class FocusFrame;
class ImageControl;
class Label;
class ListBox;
class Shape;
class TextBox;
struct NotebookState;
struct Services;

// The settings page, laid over the whole record page: the two goals, the person's role,
// credit cap and name, the start page and the registration lists that the return-visit
// program reads.
class SettingsPanel : public Frame
{
    Q_OBJECT

public:
    SettingsPanel(QWidget *page, NotebookState &state, Services &services);

    // Fills the page from the state and shows it; the siblings decide the start
    // pages offered and whether the registration lists can be edited.
    void open(bool contentsPresent, bool returnVisitsPresent);
    void checkGoal(Goal goal);
    // Offers the role's goals, where it has its own, and its cap.
    void offerRole(ServiceRole role);
    void accept();
    void cancel();
    void deleteSelectedEntry();
    void registerEntries();
    void loadRegistrationLists();
    // The focus may not stay behind the panel, where a key would change the day unseen.
    void pullFocusIn();

    ImageControl *logoImage = nullptr;
    Label *appNameLabel = nullptr;
    Label *pageTitleLabel = nullptr;
    ImageControl *aboutImage = nullptr;
    Label *yearGoalCaption = nullptr;
    Label *monthGoalCaption = nullptr;
    Label *startPageCaption = nullptr;
    Label *territoryCaption = nullptr;
    Label *purposeCaption = nullptr;
    TextBox *yearGoalEdit = nullptr;
    TextBox *monthGoalEdit = nullptr;
    ComboBox *startPageCombo = nullptr;
    Label *roleCaption = nullptr;
    ComboBox *roleCombo = nullptr;
    Label *creditCapCaption = nullptr;
    TextBox *creditCapEdit = nullptr;
    Label *personNameCaption = nullptr;
    TextBox *personNameEdit = nullptr;
    TextBox *newTerritoryEdit = nullptr;
    TextBox *newPurposeEdit = nullptr;
    ListBox *territoryList = nullptr;
    ListBox *purposeList = nullptr;
    ::Shape *okFrame = nullptr;
    Label *okButton = nullptr;
    ::Shape *cancelFrame = nullptr;
    Label *cancelButton = nullptr;
    ::Shape *deleteFrame = nullptr;
    Label *deleteButton = nullptr;
    ::Shape *registerFrame = nullptr;
    Label *registerButton = nullptr;
    // Around the field with the focus: the fields' own colours hide Qt's.
    FocusFrame *focusFrame = nullptr;

signals:
    void aboutBoxRequested();

private:
    TextBox *goalEdit(Goal goal) const;
    void showRole(ServiceRole role, std::optional<int> creditCap);
    // False when the page must stay open: a cap or name refused, or the side file not written.
    bool storeRole();
    void registerFromEdit(TextBox *edit);
    // False when both boxes hold the placeholder: nothing to register. Else `edit`
    // takes the focus afterwards, unless the other box's text was refused.
    bool registerTypedEntries(TextBox *edit);
    void keepSingleSelection(ListBox *pressed);
    void selectPlaceholder(TextBox *edit);

    NotebookState &m_state;
    Services &m_services;
    DataFilePrompts m_prompts;
    SettingsPrompts m_settingsPrompts;
    // As the side file held them when the page opened: unchanged, it is not written.
    ServiceRole m_readRole = ServiceRole::Publisher;
    std::optional<int> m_readCreditCap;
    QString m_readPersonName;
};
