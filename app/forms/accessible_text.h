// What a screen reader hears of each control, through Qt's accessibility interface (which the desktop's
// screen readers read over AT-SPI): names, descriptions, the done-ticks of the steps, and the pictures
// that carry data (the plot, the flask, the temperature indicator).
#pragma once

#include <QAccessible>
#include <QCheckBox>
#include <QString>

class QAbstractButton;
class QAbstractItemView;
class QComboBox;

#include <functional>

class QLabel;
class QWidget;

// Makes Qt's accessibility speak for the program's own kinds of widget: each screen as a window (so a
// screen reader says its caption when it comes up), the done-indicators and the spoken widgets below.
// VistrelForm calls it before any screen can be asked for.
void InstallAccessibleInterfaces();

// Drops an accessible interface made for `widget` before it was fully made (a screen reader may ask
// during construction), so the next question makes the program's own.
void RenewAccessibleInterface(QWidget* widget);

// Sets the name (empty: the control's own caption stays its name) and the description a screen reader
// says after it, such as "Go: prepare a stock solution of Perylene" for one of several Go buttons. Only
// what differs from before is set, so a screen that describes its controls again tells the bus nothing new.
void Describe(QWidget* control, const QString& name, const QString& description = {});
// A button whose description is asked for whenever a screen reader reads it ("OK: accept this weight,
// 313.33 mg"), so it follows what the screen shows without an event for every change.
void DescribeLive(QAbstractButton* button, std::function<QString()> description);
// A drop-down list heard as its choice: on focus its name, the chosen item and what it is for, and at
// every arrow key the new item once ("25 ml"). (Qt 6.4's bridge names a closed list by its chosen item and
// Orca 43 drops that list's own change events; a list that reads as a spin button with the item as its
// text is said by its value change.)
void MakeSpokenList(QComboBox* list);
// A table that says its current cell when it takes the focus (the first cell when none is current yet),
// not only its size: Orca speaks a cell that takes the focus.
void SpeakCurrentCellOnFocus(QAbstractItemView* table);
// Says a whole sentence at once, whatever has the focus ("Scan finished"). Qt 6.4 has no announcement
// call; Orca speaks a notification that comes up, so each window has an invisible one that comes up anew
// with each sentence.
void Announce(QWidget* onScreen, const QString& sentence);
// Where Announce's sentences go instead while a test records them; an empty handler restores the window's.
void SetSentenceHandler(std::function<void(const QString&)> handler);
// An edit or list named by the label that tells what it is: the label's text without a final colon.
// The label becomes its buddy, so screen readers also hear it as "labelled by" (on the desktop's bus a
// drop-down list is named by its chosen item and takes its label from that relation).
void NameByLabel(QWidget* control, QLabel* label, const QString& description = {});

// A check box that only shows whether a step is done. It looks like any usable check box (black caption
// and a black tick when done), but takes no focus and ignores the mouse and the keyboard; a screen
// reader hears a read-only check box, checked when done, described as "done" or "not done".
class IndicatorBox : public QCheckBox {
public:
    IndicatorBox(const QString& caption, QWidget* parent);

protected:
    bool hitButton(const QPoint& pos) const override;
    void nextCheckState() override {}
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

// How a widget that shows data speaks. Each text is asked for whenever a screen reader reads it, so it
// always tells what the widget shows now; an empty function leaves Qt's own text. A widget of the role
// SpinBox also offers its value text as its text, which Orca reads at each value change (and never as a
// percentage, as it reads a slider's position).
struct SpokenData {
    QAccessible::Role role = QAccessible::Graphic;
    std::function<QString()> name;
    std::function<QString()> description;
    std::function<QString()> value;
    // A position a screen reader reads as a number (with its range and step), as of a slider; setNumber,
    // when given, lets it set the position (its increase and decrease actions step it).
    std::function<double()> number;
    std::function<double()> minimum;
    std::function<double()> maximum;
    double step = 0;
    std::function<void(double)> setNumber;
};
void MakeSpoken(QWidget* widget, SpokenData data);
// After a change a spoken widget shows (a moved cursor): when its value text has changed since the last
// call, tells screen readers that its value (and its description, which may tell the value) changed, so
// they say the new one.
void AnnounceValue(QWidget* widget);
// Where announcements go: to Qt's accessibility (and so to the desktop's screen readers) unless a test
// records them instead; an empty handler restores Qt's.
void SetAnnouncementHandler(std::function<void(QAccessibleEvent*)> handler);
