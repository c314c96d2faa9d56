#pragma once

#include <QString>

// The two goal boxes of the settings page.
enum class Goal { Year = 0, Month = 1 };

// What a goal box must do once its text has changed.
struct GoalCheck
{
    enum class Action {
        Keep,    // leave the box alone: it is empty or already shows its goal
        Replace, // show `text`, the goal as plain digits
        Empty,   // zero or less: empty the box without a word
        Confirm, // show `text`, then ask `message` with OK and Cancel; Cancel empties the box
        Refuse,  // tell `message` with OK only, then empty the box
    };

    Action action = Action::Keep;
    QString text;    // what the box holds once done; empty after Empty and Refuse
    QString message; // Confirm and Refuse only
    QString title;   // Confirm and Refuse only
};

// The box's text must be a number as a whole: blanks, a sign, digits and a decimal
// point, in half or full width, rounded half to even; a goal past 16 bits is refused
// as too large. Apply the answer without checking again, or a large goal is asked
// about twice.
GoalCheck checkGoalText(const QString &text, Goal goal);
