#pragma once

#include <Qt>

class QKeyEvent;

// Key arguments as the window handlers receive them.
class InputCodes
{
public:
    // Shift masks: 1 Shift, 2 Ctrl, 4 Alt.
    static int shift(Qt::KeyboardModifiers modifiers);
    // Windows virtual-key code of a Qt key (112 for F1, 37..40 for the arrows, 13 for
    // Enter); 0 for a key without one.
    static int keyCode(int qtKey);
    // Character code a key press types (13 for Enter, 8 for Backspace); 0 when none.
    static int keyAscii(const QKeyEvent *event);
};
