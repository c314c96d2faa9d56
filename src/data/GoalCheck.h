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
        Confirm, // show `text`, then ask whether so large a goal is meant; Cancel empties the box
        Refuse,  // tell why (`refusal`), then empty the box
    };

    // Why a goal is refused.
    enum class Refusal {
        NotANumber, // letters, half-width katakana, an exponent
        TooLarge,   // past what a 16-bit goal holds
    };

    Action action = Action::Keep;
    QString text; // what the box holds once done; empty after Empty and Refuse
    Refusal refusal = Refusal::NotANumber; // Refuse only
};

// The box's text must be a number as a whole: blanks, a sign, digits and a decimal
// point, in half or full width, rounded half to even; a goal past 16 bits is refused
// as too large. Apply the answer without checking again, or a large goal is asked
// about twice.
GoalCheck checkGoalText(const QString &text, Goal goal);
