// The whole program by keyboard: which controls take the focus, where the focus goes when its control
// goes away, and Enter on buttons. Every screen gets this from VistrelForm; nothing to call per control.
#pragma once

class QDialog;
class QWidget;

// A control the keyboard may stop at: it takes focus by Tab, is enabled, shown, and not covered by
// another part of its window (the measurement screen's scan view lies over the instrument view). Of a
// group of radio buttons only the checked one is a stop; the arrow keys move within the group.
bool IsTabStop(const QWidget* control);
// A control that may keep the focus it has: enabled, shown and not covered.
bool CanHoldFocus(const QWidget* control);

// The next (or previous) tab stop of the same window in tab order, wrapping round; nullptr when the
// window has none.
QWidget* NextTabStop(const QWidget* from, bool forward = true);
// The first tab stop of a window, or of a part of one (a group box) in tab order; nullptr when none.
QWidget* FirstTabStop(const QWidget* container);

// Runs a modal dialog (a message box, the file dialog) and gives the keyboard focus back to the control
// that had it, so a keyboard user goes on where they were; the window system does not always do it.
// Returns what the dialog's exec() returned.
int ExecReturningFocus(QDialog& dialog);

// Installs, once, what keeps the keyboard usable in every window of the program:
// - when the focused control is disabled, hidden or covered by an action, the focus moves on to the
//   next tab stop after it once the action is over (a window shown afresh starts at its first stop);
// - Enter or Return on a focused button, check box or radio button of a screen presses it, as Space does;
// - the focus mark (app/forms/focus_mark.h) follows the focus.
// VistrelForm calls it; tests of single widgets may call it themselves.
void InstallKeyboardAccess();
