// Controls as the screens lay them out: named, placed, with the
// hand-point cursor where the user acts, and the behaviours of their edit boxes.
#pragma once

#include <QColor>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QToolButton>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QFrame;
class QLabel;
class QPushButton;

// Text between the model's UTF-8 strings and the controls.
QString qtext(std::string_view text);
std::string Utf8(const QString& text);
// Return on the main keys or Enter on the keypad.
bool isEnter(int key);

// The one edit every screen uses. Its Exit (focus leaving it for another control of the form) and
// Enter reach the form's handlers; Enter never reaches the edit itself or presses a button.
class FormEdit : public QLineEdit {
public:
    explicit FormEdit(QWidget* parent);
    std::function<void()> onExit;
    // Called with 13 when Enter is pressed in the edit.
    std::function<void(char)> onKeyPress;

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A horizontal up-down: two arrow buttons stepping a position between two bounds, no wrap. It takes
// the focus by Tab as one control (the arrow buttons take none); Left and Down step down, Right and Up
// step up, as the arrow buttons do.
class HorizontalUpDown : public QWidget {
public:
    explicit HorizontalUpDown(QWidget* parent);
    void setBounds(int lower, int upper);
    void setPosition(int position);
    int lower() const { return lower_; }
    int upper() const { return upper_; }
    int position() const { return position_; }

    QToolButton* Prev;  // left arrow: one step down
    QToolButton* Next;  // right arrow: one step up
    // Run after an arrow click has moved (or tried to move) the position.
    std::function<void()> onClick;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void step(int delta);
    int lower_ = 0;
    int upper_ = 0;
    int position_ = 0;
};

// A round indicator with a settable fill colour.
class ShapeCircle : public QWidget {
public:
    explicit ShapeCircle(QWidget* parent) : QWidget(parent) {}
    void setBrushColor(const QColor& colour);
    QColor brushColor() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_{0x00, 0x80, 0x00};
};

// A paint box: its owner draws on each paint, and a left click inside reports its x. The keyboard reaches
// it by Tab (a click does not take the focus from where it was); keys it has the focus for go to onKey,
// which returns whether it used the key.
class PlotBox : public QWidget {
public:
    explicit PlotBox(QWidget* parent);
    std::function<void()> onPaint;
    std::function<void(int x)> onClick;
    std::function<bool(int key)> onKey;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The cursor keys of every plot whose cursor runs along spectrum points first..last (0.5 nm apart):
// Left and Right one point, Page Down and Page Up 20 points (10 nm), Home and End to the ends. Gives the
// point a key moves the cursor at `index` to, held to the range; nothing for any other key.
std::optional<int> PlotCursorKey(int key, int index, int first, int last);
// What a screen reader is told of those keys.
//: What a screen reader says of the keys of a spectrum plot
inline constexpr char PlotCursorKeysText[] =
    QT_TRANSLATE_NOOP("FormControls", "Left and Right move the cursor by 0.5 nm, Page Up and Page Down by 10 nm.");

// A named label that shows its text as typed: "<b>" or "&lt;" in a name is text, never markup.
QLabel* NewLabel(QWidget* parent, const char* name, const QString& text);
// A lowered frame around a group of controls.
QFrame* PlaceBevel(QWidget* form, const char* name, const QRect& place);
// A label at its place, sized to its caption.
QLabel* PlaceLabel(QWidget* form, const char* name, const QPoint& place, const QString& caption);
// A label of fixed size whose caption is wider than the label in the font at hand (a Tahoma clone
// runs wider than Tahoma): its letters are drawn narrower, evenly, down to 80 %, until every line fits.
void FitCaptionToWidth(QLabel* label);
QPushButton* PlaceButton(QWidget* form, const char* name, const QRect& place, const QString& caption);
// An edit box at its place, with the hand-point cursor.
FormEdit* PlaceEdit(QWidget* form, const char* name, const QRect& place);

// Every letter typed (or pasted) appears in upper case; the cursor stays where it was.
void UpperCaseEntry(QLineEdit* edit);
// The edit masks its text, showing each character as "*".
void PasswordEntry(QLineEdit* edit);
