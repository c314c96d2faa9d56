/*
 * Decides what a goal box does with its text: parse it, round it, fit it in 16 bits, then compare
 * it with its box's large-goal bound.
 */
#include "data/GoalCheck.h"

#include "platform/core/NumericText.h"

#include <QStringView>
#include <cmath>
#include <optional>

namespace {

constexpr int LargeYearGoal = 2000;
constexpr int LargeMonthGoal = 200;

GoalCheck refusal()
{
    return {GoalCheck::Action::Refuse, QString(), GoalCheck::Refusal::NotANumber};
}

GoalCheck tooLarge()
{
    return {GoalCheck::Action::Refuse, QString(), GoalCheck::Refusal::TooLarge};
}

} // namespace

GoalCheck checkGoalText(const QString &text, Goal goal)
{
    // With the input method on, 900 comes as full-width digits.
    const auto value = NumericText::plainNumber(NumericText::toHalfWidth(text));
    if (!value)
        return text.isEmpty() ? GoalCheck{GoalCheck::Action::Keep, text} : refusal();
    if (std::nearbyint(*value) <= 0)
        return {GoalCheck::Action::Empty, QString()};
    // Beyond a 16-bit goal nothing could store it.
    const auto hours = NumericText::toInt16(*value);
    if (!hours)
        return tooLarge();

    const QString digits = QString::number(*hours);
    if (*hours > (goal == Goal::Year ? LargeYearGoal : LargeMonthGoal))
        return {GoalCheck::Action::Confirm, digits};
    // Digits equal to the text keep the box, so "900" is kept, while "０９００" or " 900" become
    // "900".
    return {digits == text ? GoalCheck::Action::Keep : GoalCheck::Action::Replace, digits};
}
