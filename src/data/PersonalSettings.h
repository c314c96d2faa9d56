#pragma once

#include "platform/core/FileResult.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

struct NotebookState;

// The goals of one data file, kept beside it.
namespace PersonalSettings {

constexpr qint16 DefaultYearGoalHours = 840;
constexpr qint16 DefaultMonthGoalHours = 70;

inline const QString YearGoalKey = QStringLiteral("i114=");
inline const QString MonthGoalKey = QStringLiteral("i115=");

std::optional<QByteArray> format(const QString &dataFilePath, qint16 yearGoal, qint16 monthGoal);

// A key whose value is not a 16-bit whole number leaves its variable as it was.
void parse(const QStringList &lines, qint16 &yearGoal, qint16 &monthGoal);

// Twips of graph height per hour; a month goal of 0 or below keeps the current scale.
qint16 graphScaleFor(qint16 monthGoal, qint16 currentScale);

} // namespace PersonalSettings

// The data file's path with its last three characters replaced by "ini";
// empty when there is no data file.
QString personalSettingsPathFor(const QString &dataFilePath);

// False when the file could not be read or written.
bool loadPersonalSettings(NotebookState &state);
// A data file without a goals file gets the default goals.
FileResult savePersonalSettings(NotebookState &state);
// The goals in memory as they stand, as the settings page confirms them.
FileResult writePersonalSettings(NotebookState &state);
