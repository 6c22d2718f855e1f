// The focus mark: a dark blue frame, FocusMarkWidth pixels wide, drawn round the control that has the
// keyboard focus in any window of the program. It lies just outside the control (round the box and
// caption of a check box or radio button); where that band would leave the window or run over a
// neighbouring control, it lies just inside the control's edge instead.
#pragma once

#include <QColor>

class QRect;
class QWidget;

inline constexpr int FocusMarkWidth = 2;
// 12:1 against the screens' aqua, 8:1 and more against the light faces and grey edges of the controls.
inline const QColor FocusMarkColour{0x00, 0x00, 0xA0};

// When the mark shows. As desktops do, it shows once a key has been pressed and hides again at the next
// mouse press, so a mouse user sees the screens as before. Always and Never are for pictures and tests.
enum class FocusMarkMode { AfterKeyPress, Always, Never };
void SetFocusMarkMode(FocusMarkMode mode);
FocusMarkMode GetFocusMarkMode();

// Whether the mark shows now (by the mode and, in AfterKeyPress, the last key or mouse press).
bool FocusMarkShown();
// Where the mark of a control lies, in the coordinates of the control's window: the outer edge of the
// frame. Empty for a window itself.
QRect FocusMarkFrame(const QWidget* control);

// Called by the keyboard machinery (app/forms/keyboard_access.h): a key or a mouse button was pressed, or
// the focus or the layout of a window changed. Places, shows or hides the mark of `window`.
void NoteKeyPress();
void NoteMousePress();
void UpdateFocusMark(QWidget* window);
