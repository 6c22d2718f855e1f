// Controls as the screens lay them out: named, placed, with the
// hand-point cursor where the user acts, and the behaviours of their edit boxes.
#pragma once

#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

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
// An edit box whose key presses the form sees first (for its Enter handlers).
QLineEdit* PlaceEdit(QWidget* form, const char* name, const QRect& place);

// Every letter typed (or pasted) appears in upper case; the cursor stays where it was.
void UpperCaseEntry(QLineEdit* edit);
// The edit masks its text, showing each character as "*".
void PasswordEntry(QLineEdit* edit);
