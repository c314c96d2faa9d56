#include "data/GoalCheck.h"

#include "platform/core/NumericText.h"

#include <QStringView>
#include <cmath>
#include <optional>

namespace {

constexpr int LargeYearGoal = 2000;
constexpr int LargeMonthGoal = 200;

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Only the plain notation: "12abc" or an exponent is no goal, though it begins like one.
std::optional<double> wholeNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    for (; i < n && isDigit(text[i]); ++i)
        ++digits;
    if (i < n && text[i] == u'.') {
        for (++i; i < n && isDigit(text[i]); ++i)
            ++digits;
    }
    while (i < n && isBlank(text[i]))
        ++i;
    if (digits == 0 || i != n)
        return std::nullopt;
    return NumericText::leadingNumber(text);
}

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
    const auto value = wholeNumber(NumericText::toHalfWidth(text));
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
    return {digits == text ? GoalCheck::Action::Keep : GoalCheck::Action::Replace, digits};
}
