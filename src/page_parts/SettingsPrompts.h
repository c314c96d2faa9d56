#pragma once

#include "data/GoalCheck.h"
#include "data/RegistrationFile.h"
#include "platform/core/FileResult.h"

#include <QString>

class Dialogs;
class QWidget;

// The settings page's questions and notices about its goals, role, credit cap, name and
// registration lists, in the notebook's words.
class SettingsPrompts
{
public:
    SettingsPrompts(Dialogs &dialogs, QWidget *owner);

    // So large a goal: true when the user means it.
    bool confirmGoal(const QString &hours);
    void tellGoalRefused(GoalCheck::Refusal refusal);
    void tellCreditCapRefused(int largest);
    // A name the side file cannot hold.
    void tellPersonNameRefused();
    // The side file at `path` was not written: the page stays open to try again.
    void tellRoleNotStored(const FileResult &failure, const QString &path);
    // True when the user agrees to the entry's deletion.
    bool confirmDeletion(const QString &entry);
    // Nothing is told of a change that was done.
    void tellRegistrationFailure(const RegistrationOutcome &change, const QString &path);

private:
    Dialogs &m_dialogs;
    QWidget *m_owner;
};
