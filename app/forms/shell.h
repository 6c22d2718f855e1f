// What holds the screens together: the screen switcher, the message boxes and the end of the program.
#pragma once

#include <QWidget>

#include <functional>
#include <string_view>

// Every screen. ScreenCount counts to the last one, so a new screen goes last and is named there too.
enum class ScreenId { Splash, SessionControl, Supervisor, Export, SolutionPreparation, Measurement, Analysis };
inline constexpr int ScreenCount = static_cast<int>(ScreenId::Analysis) + 1;

// Base of the form classes: fixed 620 x 500 client area, minimise-only, default font, and a
// close box that ends the program.
class VistrelForm : public QWidget {
public:
    VistrelForm(const QString& caption, const QColor& background, bool stayOnTop = false);
    // The refresh routine ShowScreen runs after showing the form (none for the splash).
    virtual void Refresh() {}

protected:
    // Run instead of closing the window; the default ends the program.
    virtual void FormClose();
    void closeEvent(QCloseEvent* event) override;
    // Tab and Shift+Tab stop only at controls that are enabled, shown and not covered
    // (app/forms/keyboard_access.h).
    bool focusNextPrevChild(bool next) override;
};

// Registers the form that stands for a screen (done once at start-up; tests may do it themselves).
void RegisterScreen(ScreenId id, VistrelForm* form);
// The form of a screen; a screen still to be made is made first (see SetScreenMaker).
VistrelForm* Screen(ScreenId id);
// Start-up may leave screens to be made a moment later: `maker` makes and registers them, and runs
// once, from MakePendingScreens or as soon as ShowScreen or Screen needs a screen not made yet.
void SetScreenMaker(std::function<void()> maker);
void MakePendingScreens();

// Makes target the one visible screen at the place of the visible one and runs its refresh routine.
// The splash or any other value does nothing.
void ShowScreen(ScreenId target);
void ShowScreen(int target);

// Ends the program at once with exit code 0; nothing is saved or asked.
void EndProgram();
// Tests replace what EndProgram does: with a handler installed, EndProgram runs it and returns.
void SetEndProgramHandler(std::function<void()> handler);

// The default font of every screen: Tahoma, 11-pixel character height.
QFont ScreenFont();
// A bold caption in the screens' own family at the given pixel height.
QFont BoldScreenFont(int pixelSize);
// Loads Wine's Tahoma clone when it is installed, so fixed layouts get the metrics they were drawn for.
void LoadScreenFonts();

// Colours the screens use, as the desktop toolkit names them.
namespace ScreenColors {
inline const QColor Aqua{0x00, 0xFF, 0xFF};
inline const QColor White{0xFF, 0xFF, 0xFF};
inline const QColor Blue{0x00, 0x00, 0xFF};
inline const QColor Red{0xFF, 0x00, 0x00};
inline const QColor Maroon{0x80, 0x00, 0x00};
inline const QColor Green{0x00, 0x80, 0x00};
inline const QColor Lime{0x00, 0xFF, 0x00};
inline const QColor Purple{0x80, 0x00, 0x80};
inline const QColor Grey{0x80, 0x80, 0x80};
// The text of a disabled control.
inline const QColor DisabledText{0x80, 0x80, 0x80};
}

// Sets the colour a control draws its text in while it is enabled; disabled, it draws grey text like
// every other control, so a control that cannot be used never looks live.
void SetTextColour(QWidget* widget, const QColor& colour);

// Text with the record's CR LF line breaks, as a widget shows it.
QString DisplayText(std::string_view text);

// Enter in an edit: moves the keyboard focus forward to the next control in the tab order that is
// enabled, visible and a tab stop.
void FocusNextControl(QWidget* from);
