/*
 * Reads and writes the goals file that sits beside a data file and keeps NotebookState's goals and
 * graph scale in step with it. The goals file is named after the data file with "ini" in place of
 * its last three characters. loadPersonalSettings creates the file with default goals when it is
 * missing. It parses the file only when its bytes, or the goals in memory, changed since the last
 * parse, and keeps both in the state for the next comparison. Each load and write recomputes the
 * graph scale from the month goal.
 */
#include "data/PersonalSettings.h"

#include "data/NotebookState.h"
#include "platform/core/Cp932.h"
#include "platform/core/NumericText.h"
#include "platform/core/TextFile.h"

namespace PersonalSettings {

std::optional<QByteArray> format(const QString &dataFilePath, qint16 yearGoal, qint16 monthGoal)
{
    // The first heading names the data file, and every line is ended with CR LF. parse skips lines
    // starting with '[', so only the two key lines are read back. A path without a CP932 form
    // empties the result.
    const QString text = u'[' + dataFilePath + QStringLiteral("の個人設定]\r\n")
                         + QStringLiteral("[このデータ―は上記のファイルと同じところにある必要があります・・・]\r\n")
                         + QStringLiteral("[一年間の目標時間]\r\n")
                         + YearGoalKey + NumericText::numberForm(yearGoal) + QStringLiteral("\r\n")
                         + QStringLiteral("[一ヶ月の目標時間]\r\n")
                         + MonthGoalKey + NumericText::numberForm(monthGoal) + QStringLiteral("\r\n");
    return Cp932::encode(text);
}

void parse(const QStringList &lines, qint16 &yearGoal, qint16 &monthGoal)
{
    for (const QString &line : lines) {
        if (line.startsWith(u'['))
            continue;
        qint16 *target = nullptr;
        if (line.startsWith(YearGoalKey))
            target = &yearGoal;
        else if (line.startsWith(MonthGoalKey))
            target = &monthGoal;
        if (!target)
            continue;
        // Both keys are five characters, so skipping the year key's length reaches the value of
        // either. A key given twice takes its later value.
        if (const auto value = NumericText::readInt16(QStringView(line).mid(YearGoalKey.size())))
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
    // The first step whose bound holds the goal gives the scale: a month goal of 70 falls in the
    // step up to 80, giving 42 twips an hour. Any goal above 120 gives 25.
    for (const Step &step : steps)
        if (monthGoal <= step.upTo)
            return step.scale;
    return 25;
}

} // namespace PersonalSettings

QString personalSettingsPathFor(const QString &dataFilePath)
{
    if (dataFilePath.size() < 3)
        return {};
    return dataFilePath.first(dataFilePath.size() - 3) + QStringLiteral("ini");
}

bool loadPersonalSettings(NotebookState &state)
{
    state.personalSettingsPath = personalSettingsPathFor(state.dataFilePath);
    bool ok = true;
    auto bytes = TextFile::readAll(state.personalSettingsPath);
    // Only a missing file is created with defaults and read back; a file that exists but failed to
    // read is not overwritten.
    if (!bytes && !TextFile::exists(state.personalSettingsPath)) {
        ok = savePersonalSettings(state).ok();
        bytes = TextFile::readAll(state.personalSettingsPath);
    }
    if (!bytes) {
        ok = false;
    } else if (*bytes != state.personalSettingsParsedBytes
               || state.yearGoalHours != state.personalSettingsParsedYearGoal
               || state.monthGoalHours != state.personalSettingsParsedMonthGoal) {
        // A parse sets what the bytes hold and leaves the rest: over the goals it
        // left, the same bytes would leave them as they are.
        PersonalSettings::parse(TextFile::decodeLines(*bytes), state.yearGoalHours, state.monthGoalHours);
        state.personalSettingsParsedBytes = std::move(*bytes);
        state.personalSettingsParsedYearGoal = state.yearGoalHours;
        state.personalSettingsParsedMonthGoal = state.monthGoalHours;
    }
    state.graphScale = PersonalSettings::graphScaleFor(state.monthGoalHours, state.graphScale);
    return ok;
}

FileResult savePersonalSettings(NotebookState &state)
{
    state.personalSettingsPath = personalSettingsPathFor(state.dataFilePath);
    // Goals in memory are kept when the file exists, so saving over an existing file writes what
    // is in memory now.
    if (!TextFile::exists(state.personalSettingsPath)) {
        state.yearGoalHours = PersonalSettings::DefaultYearGoalHours;
        state.monthGoalHours = PersonalSettings::DefaultMonthGoalHours;
    }
    return writePersonalSettings(state);
}

FileResult writePersonalSettings(NotebookState &state)
{
    state.personalSettingsPath = personalSettingsPathFor(state.dataFilePath);
    state.graphScale = PersonalSettings::graphScaleFor(state.monthGoalHours, state.graphScale);
    const auto bytes = PersonalSettings::format(state.dataFilePath, state.yearGoalHours,
                                                state.monthGoalHours);
    // The data file's path is written into the heading, so a path with no CP932 form leaves
    // nothing to write.
    if (!bytes)
        return FileResult::failed(FailureReason::BadName);
    return TextFile::writeBytes(state.personalSettingsPath, *bytes);
}
