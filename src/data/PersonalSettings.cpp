#include "data/PersonalSettings.h"

#include "data/Module1.h"
#include "platform/core/Cp932.h"
#include "platform/core/NumericText.h"
#include "platform/core/TextFile.h"

namespace PersonalSettings {

QString pathFor(const QString &dataFilePath)
{
    if (dataFilePath.size() < 3)
        return {};
    return dataFilePath.first(dataFilePath.size() - 3) + QStringLiteral("ini");
}

std::optional<QByteArray> format(const QString &dataFilePath, qint16 yearGoal, qint16 monthGoal)
{
    const QString text = u'[' + dataFilePath + QStringLiteral("の個人設定]\r\n")
                         + QStringLiteral("[このデータ―は上記のファイルと同じところにある必要があります・・・]\r\n")
                         + QStringLiteral("[一年間の目標時間]\r\n")
                         + QStringLiteral("i114=") + NumericText::numberForm(yearGoal) + QStringLiteral("\r\n")
                         + QStringLiteral("[一ヶ月の目標時間]\r\n")
                         + QStringLiteral("i115=") + NumericText::numberForm(monthGoal) + QStringLiteral("\r\n");
    return Cp932::encode(text);
}

void parse(const QStringList &lines, qint16 &yearGoal, qint16 &monthGoal)
{
    for (const QString &line : lines) {
        if (line.startsWith(u'['))
            continue;
        qint16 *target = nullptr;
        if (line.startsWith(QLatin1String("i114=")))
            target = &yearGoal;
        else if (line.startsWith(QLatin1String("i115=")))
            target = &monthGoal;
        if (!target)
            continue;
        if (const auto value = NumericText::readInt16(QStringView(line).mid(5)))
            *target = *value;
    }
}

qint16 graphScaleFor(qint16 monthGoal, qint16 currentScale)
{
    struct Step { qint16 upTo; qint16 scale; };
    static constexpr Step steps[] = {{10, 120}, {20, 100}, {40, 70}, {60, 50},
                                     {80, 42},  {100, 35}, {120, 28}};
    if (monthGoal <= 0)
        return currentScale;
    for (const Step &step : steps)
        if (monthGoal <= step.upTo)
            return step.scale;
    return 25;
}

} // namespace PersonalSettings

bool LoadPersonalSettings(Module1 &state)
{
    state.PersonalSettingsPath = PersonalSettings::pathFor(state.DataFilePath);
    bool ok = true;
    if (!TextFile::exists(state.PersonalSettingsPath))
        ok = SavePersonalSettings(state);
    if (const auto lines = TextFile::readTextLines(state.PersonalSettingsPath))
        PersonalSettings::parse(*lines, state.YearGoalHours, state.MonthGoalHours);
    else
        ok = false;
    state.GraphScale = PersonalSettings::graphScaleFor(state.MonthGoalHours, state.GraphScale);
    return ok;
}

bool SavePersonalSettings(Module1 &state)
{
    state.PersonalSettingsPath = PersonalSettings::pathFor(state.DataFilePath);
    if (!TextFile::exists(state.PersonalSettingsPath)) {
        state.YearGoalHours = PersonalSettings::DefaultYearGoalHours;
        state.MonthGoalHours = PersonalSettings::DefaultMonthGoalHours;
    }
    state.GraphScale = PersonalSettings::graphScaleFor(state.MonthGoalHours, state.GraphScale);
    const auto bytes = PersonalSettings::format(state.DataFilePath, state.YearGoalHours,
                                                state.MonthGoalHours);
    return bytes && TextFile::writeBytes(state.PersonalSettingsPath, *bytes);
}
