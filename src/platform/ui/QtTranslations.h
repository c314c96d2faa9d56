#pragma once

#include <QLocale>

// Installs Qt's own catalogue for the locale (the file choosers' buttons, their
// overwrite question), replacing one installed before. False when none is found.
bool installQtTranslations(const QLocale &locale);
