#pragma once

#include "platform/core/Shell.h"

#include <QString>

struct Services;

// The two programs of the family that may lie beside the executable.
inline const QString ContentsProgram = QStringLiteral("zodire.exe");
inline const QString ReturnVisitProgram = QStringLiteral("devuzu.exe");

// Beside the executable when it is there, else in the application folder, where
// an installed notebook's user may have put it; beside the executable when in neither.
QString siblingPath(const Services &services, const QString &program);
bool isSiblingPresent(const Services &services, const QString &program);

// True when the program started; it runs on by itself.
bool startSibling(Services &services, const QString &program, Shell::WindowStyle style);
