#pragma once

#include <QColor>

// The colours the windows and drawings share. System colours are not here: they
// come from the palette where a form is built.
namespace Colors {

constexpr QColor Black{0, 0, 0};
constexpr QColor White{255, 255, 255};
constexpr QColor Red{255, 0, 0};
constexpr QColor Blue{0, 0, 255};
constexpr QColor Green{0, 255, 0};
constexpr QColor DarkGreen{0, 128, 0};
constexpr QColor Orange{255, 128, 0};
constexpr QColor Purple{192, 0, 192};
constexpr QColor Silver{192, 192, 192};
constexpr QColor Yellow{255, 255, 0};
constexpr QColor PaleYellow{255, 255, 192};
constexpr QColor Navy{0, 0, 128};
// The navigation bars' labels when not under the mouse.
constexpr QColor NavNormal{192, 192, 255};
// The overview's list and graph panel.
constexpr QColor ViewBackground{252, 254, 207};
// The about box's level bars, light tints of the parts they show.
constexpr QColor LightRed{255, 128, 128};
constexpr QColor LightGreen{128, 255, 128};
constexpr QColor LightBlue{128, 128, 255};

} // namespace Colors
