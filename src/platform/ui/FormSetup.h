#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace FormSetup {

// What every window of the program sets first: its name, design title, the
// application icon, a fixed client size in twips and a solid back colour.
void setUp(QWidget *form, const QString &name, const QString &title, double width,
           double height, const QColor &backColor);

// Places a window in the middle of the primary screen.
void centreOnScreen(QWidget *form);

} // namespace FormSetup
