/*
 * Gives Qt's accessibility its own interfaces for the program's widgets and sends out what
 * changes. Three tables keyed by object address (spokenWidgets, spokenLists, liveDescriptions)
 * hold what was registered; factory looks in them, and at the widget's type, to pick an interface.
 * The interfaces read the widget or its table entry when asked, so they follow what is shown.
 * Registering goes in a fixed order: fill the table, tie the entry's removal to the widget's
 * destruction, then renew an interface made too early. Tables and handlers are shared without
 * locks, so this belongs on the GUI thread, like the widgets themselves.
 */
#include "app/forms/accessible_text.h"

#include "app/forms/form_controls.h"
#include "app/forms/shell.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <QSet>

namespace {

// A registered widget's functions, with the memory AnnounceValue compares against. `announced`
// starts empty, so the first call with a non-empty value text counts as a change.
struct Spoken {
    SpokenData data;
    QString announced;  // the value text screen readers were last told
};

std::function<void(QAccessibleEvent*)> announcementHandler;

// The events passed in here live on their caller's stack, so a handler that wants to keep
// something must copy it before it returns.
void announce(QAccessibleEvent* event)
{
    if (announcementHandler)
        announcementHandler(event);
    else
        QAccessible::updateAccessibility(event);
}

// The keys are used as addresses only and are not followed. An entry has to go when its widget
// does, or a later widget made at the same address would be taken for the old one.
QHash<const QObject*, Spoken>& spokenWidgets()
{
    static QHash<const QObject*, Spoken> widgets;
    return widgets;
}

std::function<void(const QString&)> sentenceHandler;

// Keyed like spokenWidgets; the function stored for a button is run at the time its description is
// read.
QHash<const QObject*, std::function<QString()>>& liveDescriptions()
{
    static QHash<const QObject*, std::function<QString()>> descriptions;
    return descriptions;
}

QSet<const QObject*>& spokenLists()
{
    static QSet<const QObject*> lists;
    return lists;
}

// The part of `all` from one offset to another, held to the text (an end of -1 is its end).
QString substring(const QString& all, int startOffset, int endOffset)
{
    const int size = static_cast<int>(all.size());
    // The start is held first because it is the lower bound for the end. In "25 ml" (5
    // characters), 3 to -1 gives "ml", 0 to 9 gives the whole text, and 4 to 2 becomes 4 to 4,
    // which is empty.
    startOffset = std::clamp(startOffset, 0, size);
    endOffset = endOffset < 0 ? size : std::clamp(endOffset, startOffset, size);
    return all.mid(startOffset, endOffset - startOffset);
}

// A text that can be read but not edited: the shown value of a list or a plot, one line.
class ReadOnlyText : public QAccessibleTextInterface {
public:
    // Asked anew by text() and characterCount(), so offsets refer to the text shown at that
    // moment.
    virtual QString shownText() const = 0;

    // There is no caret and no selection to tell of: reading gives zeros and the setters do
    // nothing.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override { return substring(shownText(), startOffset, endOffset); }
    int characterCount() const override { return static_cast<int>(shownText().size()); }
    QRect characterRect(int) const override { return {}; }
    // -1 says that no character lies at the point, in keeping with the empty rectangles of
    // characterRect().
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The text is one run without attributes, from 0 to its end, whatever the offset.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
};

// A closed drop-down list as a spin button: its value is the chosen row, its text the chosen item.
class ListInterface : public QAccessibleWidget, public QAccessibleValueInterface, public ReadOnlyText {
public:
    explicit ListInterface(QComboBox* list) : QAccessibleWidget(list, QAccessible::SpinBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return list()->currentText();
        return QAccessibleWidget::text(t);
    }
    // The pointer goes out as void*, so it must first be cast to the very base the caller will
    // take it for. With several bases, a plain `this` would point at the wrong part of the object.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString shownText() const override { return list()->currentText(); }
    QVariant currentValue() const override { return list()->currentIndex(); }
    // A disabled list keeps its choice, as it would for the user. Rows outside the list are held
    // to it: with 4 items, 7 chooses row 3 and -2 chooses row 0.
    void setCurrentValue(const QVariant& value) override
    {
        if (list()->isEnabled())
            list()->setCurrentIndex(std::clamp(value.toInt(), 0, list()->count() - 1));
    }
    // The last row, since rows count from 0: 4 items give 3. An empty list gives 0 and not -1, so
    // the maximum does not fall below the minimum.
    QVariant maximumValue() const override { return std::max(0, list()->count() - 1); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
};

// An edit box read as it shows: its line, and the run of text attributes around any offset, are its whole
// text (Qt 6.4's own line edit gives empty runs, which Orca reads one character short: "20" for "200").
class EditInterface : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
public:
    explicit EditInterface(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QAccessible::State state() const override
    {
        // The general widget state knows nothing of editing, so these flags are taken from the box
        // at each question; a later change to read-only or to a masked echo mode is thus seen.
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !edit()->isReadOnly();
        s.readOnly = edit()->isReadOnly();
        s.selectableText = true;
        s.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        // Reads shown(), as the text functions below do, so a password box gives its mask here too
        // and the offsets fit what is displayed.
        if (t == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A line edit has one selection at most, numbered 0; another number, or nothing selected,
        // leaves 0 and 0. With the last two characters of "200" selected the result is 1 and 3.
        if (selectionIndex != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = *startOffset + static_cast<int>(edit()->selectedText().size());
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // Offsets come as start and end, but QLineEdit wants a start and a length: 1 to 3 is
        // passed on as 1 and 2.
        if (selectionIndex == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override { return substring(shown(), startOffset, endOffset); }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QRect characterRect(int offset) const override
    {
        const QFontMetrics metrics(edit()->font());
        const QRect inside = edit()->contentsRect();
        const QString all = shown();
        // The place is measured as the width of the text before the offset. In "200", offset 1
        // starts one "2" in and is as wide as the first "0"; offset 3 has no character, so it gets
        // a strip 1 pixel wide.
        const int x = inside.x() + metrics.horizontalAdvance(all.left(offset));
        const int w = offset < all.size() ? metrics.horizontalAdvance(all.at(offset)) : 1;
        return QRect(edit()->mapToGlobal(QPoint(x, inside.y())), QSize(w, inside.height()));
    }
    int offsetAtPoint(const QPoint& point) const override { return edit()->cursorPositionAt(edit()->mapFromGlobal(point)); }
    // A line edit scrolls to keep its cursor in sight, so moving the cursor brings the text into
    // view; the cursor stays there afterwards.
    void scrollToSubstring(int startIndex, int) override { edit()->setCursorPosition(startIndex); }
    // The run reaches at least to the offset asked about, even past the text: for "200", offset 1
    // gives 0 to 3 and offset 5 gives 0 to 5.
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = std::max(offset, characterCount());
        return {};
    }
    // One line: a line (or a paragraph) at any offset is the whole text.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset, int* endOffset) const override
    {
        if (boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary
            || boundary == QAccessible::NoBoundary) {
            *startOffset = 0;
            *endOffset = characterCount();
            return shown();
        }
        // Smaller pieces, such as characters and words, are left to Qt, which cuts them out of
        // text().
        return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
    }

    void deleteText(int startOffset, int endOffset) override
    {
        // Read-only holds back only the user: del() and insert() called from code would still
        // change the text. So the three editing functions ask first.
        if (edit()->isReadOnly())
            return;
        edit()->setSelection(startOffset, endOffset - startOffset);
        edit()->del();
    }
    void insertText(int offset, const QString& text) override
    {
        if (edit()->isReadOnly())
            return;
        edit()->setCursorPosition(offset);
        edit()->insert(text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        if (edit()->isReadOnly())
            return;
        // insert() puts its text in place of the selection, so replacing needs no separate
        // deletion; the box's validator and length limit still have their say.
        edit()->setSelection(startOffset, endOffset - startOffset);
        edit()->insert(text);
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
    // What the box shows: a password as its mask.
    QString shown() const { return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : edit()->displayText(); }
};

// A button whose description is worked out when it is read.
class LiveButtonInterface : public QAccessibleWidget {
public:
    // The role is always a plain push button, so what makes one button differ from another has to
    // come from its name and description.
    explicit LiveButtonInterface(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::PushButton) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString name = button()->accessibleName();
            // A name set on the button wins; otherwise its caption is read without the shortcut
            // marks, so "&Go" is heard as "Go".
            return name.isEmpty() ? QString(button()->text()).remove(QLatin1Char('&')) : name;
        }
        if (t == QAccessible::Description) {
            // Looked up at each reading, so a description replaced by a later DescribeLive is
            // heard at once. With no entry, or an empty function, the widget's own description is
            // used.
            const auto it = liveDescriptions().constFind(object());
            if (it != liveDescriptions().constEnd() && *it)
                return (*it)();
        }
        return QAccessibleWidget::text(t);
    }
    // QAccessibleWidget offers no press of its own, so it is added here, and doAction must handle
    // it under the same name.
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        if (action == pressAction()) {
            // A press on a disabled button ends here without a click and is not handed on to the
            // base class.
            if (button()->isEnabled())
                button()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// Reads the box at each question and stores nothing; factory recognises the box by its type, so it
// needs no entry in the tables.
class IndicatorInterface : public QAccessibleWidget {
public:
    explicit IndicatorInterface(IndicatorBox* box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // QAccessibleWidget does not know about ticks, so they are filled in here. Read-only and
        // not focusable match the box, which takes neither clicks nor focus.
        s.checkable = true;
        s.checked = box()->isChecked();
        s.readOnly = true;
        s.focusable = false;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return box()->accessibleName().isEmpty() ? box()->text() : box()->accessibleName();
        case QAccessible::Description: //: What a screen reader says of a step's done-tick
            return box()->isChecked() ? QCoreApplication::translate("FormControls", "done")
                                      : QCoreApplication::translate("FormControls", "not done");
        default: return QAccessibleWidget::text(t);
        }
    }

    // An indicator offers nothing to press or toggle.
    QStringList actionNames() const override { return {}; }

private:
    IndicatorBox* box() const { return static_cast<IndicatorBox*>(widget()); }
};

// Speaks for a widget registered with MakeSpoken. Only the role is fixed when this is made; the
// rest is looked up at each question. Registering the widget again therefore changes its texts at
// once, but not the role of an interface that already exists.
class SpokenInterface : public QAccessibleWidget, public QAccessibleValueInterface, public ReadOnlyText {
public:
    SpokenInterface(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    QString text(QAccessible::Text t) const override
    {
        const SpokenData* d = data();
        // Points into the table entry while the function runs, so a text function must not
        // register or destroy spoken widgets itself.
        const std::function<QString()>* give = nullptr;
        if (d && t == QAccessible::Name)
            give = &d->name;
        else if (d && t == QAccessible::Description)
            give = &d->description;
        else if (d && t == QAccessible::Value)
            give = &d->value;
        if (give && *give)
            return (*give)();
        return QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // What is offered depends on what was given: without `number` there is no value interface,
        // and only a SpinBox with a value text offers that text character by character. For a
        // Graphic the value text is still read through text().
        if (type == QAccessible::ValueInterface && data() && data()->number)
            return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface && role() == QAccessible::SpinBox && data() && data()->value)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString shownText() const override { return data() && data()->value ? data()->value() : QString(); }

    QVariant currentValue() const override { return call(&SpokenData::number); }
    void setCurrentValue(const QVariant& value) override
    {
        // The number is passed on as it came, not held between minimum and maximum here; that is
        // left to setNumber. Without setNumber the position can only be read.
        if (const SpokenData* d = data(); d && d->setNumber && value.canConvert<double>())
            d->setNumber(value.toDouble());
    }
    QVariant maximumValue() const override { return call(&SpokenData::maximum); }
    QVariant minimumValue() const override { return call(&SpokenData::minimum); }
    QVariant minimumStepSize() const override { return data() ? QVariant(data()->step) : QVariant(); }

private:
    const SpokenData* data() const
    {
        const auto it = spokenWidgets().constFind(object());
        return it == spokenWidgets().constEnd() ? nullptr : &it->data;
    }
    // Shared by the number, minimum and maximum, chosen by pointer to member. An empty function
    // gives an invalid QVariant, which says "no such value", where 0 would be taken for a real
    // one.
    QVariant call(std::function<double()> SpokenData::*member) const
    {
        const SpokenData* d = data();
        return d && d->*member ? QVariant((d->*member)()) : QVariant();
    }
};

// The invisible notification of a window: no pixel, no focus, no mouse; its name is the last sentence.
class Announcer : public QWidget {
public:
    explicit Announcer(QWidget* window) : QWidget(window)
    {
        setObjectName(QStringLiteral("Announcer"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 1, 1);
        hide();
    }
    // Read by AnnouncerInterface as its name, so it must be set before the widget is shown.
    QString sentence;
};

class AnnouncerInterface : public QAccessibleWidget {
public:
    explicit AnnouncerInterface(Announcer* a) : QAccessibleWidget(a, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<Announcer*>(widget())->sentence;
        return QAccessibleWidget::text(t);
    }
};

// Returning null leaves the object to Qt's other factories. The order decides when more than one
// test fits: a form or an indicator is known by its type before the tables are asked, and a
// MakeSpoken entry goes before one from MakeSpokenList or DescribeLive.
QAccessibleInterface* factory(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (dynamic_cast<VistrelForm*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (auto* box = dynamic_cast<IndicatorBox*>(widget))
        return new IndicatorInterface(box);
    if (const auto it = spokenWidgets().constFind(object); it != spokenWidgets().constEnd())
        return new SpokenInterface(widget, it->data.role);
    // The casts to QComboBox here and to QAbstractButton below hold because MakeSpokenList and
    // DescribeLive, which fill these tables, accept only those types.
    if (spokenLists().contains(object))
        return new ListInterface(static_cast<QComboBox*>(widget));
    if (liveDescriptions().contains(object))
        return new LiveButtonInterface(static_cast<QAbstractButton*>(widget));
    if (auto* announcer = dynamic_cast<Announcer*>(widget))
        return new AnnouncerInterface(announcer);
    if (auto* edit = dynamic_cast<FormEdit*>(widget))
        return new EditInterface(edit);
    return nullptr;
}

// Makes sure the widget's interface is ours: one made before the widget was fully made (a screen reader
// may ask during construction) is dropped, so the next question makes it anew.
template <typename Ours>
void renewInterface(QWidget* widget)
{
    InstallAccessibleInterfaces();
    // Asking makes and keeps an interface when there is none yet. The table entry must therefore
    // be in place before this runs, or factory would not give Ours and the answer would be dropped
    // again.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    if (iface && !dynamic_cast<Ours*>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

} // namespace

void InstallAccessibleInterfaces()
{
    // A static is initialised once, so the factory is installed a single time however often this
    // is called.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

// Serves edit boxes only: it keeps nothing but an EditInterface, so another kind of widget would
// lose its interface at each call.
void RenewAccessibleInterface(QWidget* widget)
{
    InstallAccessibleInterfaces();
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget); iface && !dynamic_cast<EditInterface*>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void Describe(QWidget* control, const QString& name, const QString& description)
{
    // The two texts treat empty differently: an empty name leaves the earlier name alone, while an
    // empty description clears the earlier one.
    if (!name.isEmpty() && control->accessibleName() != name)
        control->setAccessibleName(name);
    if (control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}

void DescribeLive(QAbstractButton* button, std::function<QString()> description)
{
    liveDescriptions().insert(button, std::move(description));
    // When destroyed is sent, only the QObject part of the button is left, so `gone` serves as a
    // key and nothing more.
    QObject::connect(button, &QObject::destroyed, [](QObject* gone) { liveDescriptions().remove(gone); });
    renewInterface<LiveButtonInterface>(button);
}

void MakeSpokenList(QComboBox* list)
{
    // Entered before the interface is renewed, because factory knows a spoken list only by this
    // set; a plain combo box would be left to Qt.
    spokenLists().insert(list);
    QObject::connect(list, &QObject::destroyed, [](QObject* gone) { spokenLists().remove(gone); });
    renewInterface<ListInterface>(list);
}

void Announce(QWidget* onScreen, const QString& sentence)
{
    // With a handler set, the window is not touched and no announcer is made.
    if (sentenceHandler) {
        sentenceHandler(sentence);
        return;
    }
    QWidget* window = onScreen->window();
    Announcer* announcer = nullptr;
    // Looks for the announcer an earlier sentence left in this window, so a window keeps one. A
    // cast that fails sets the pointer back to null, so a search without a find ends with null.
    for (QObject* child : window->children())
        if ((announcer = dynamic_cast<Announcer*>(child)))
            break;
    if (!announcer) {
        // Our factory must be in place before the announcer is shown, or Qt would answer for it
        // with an interface that does not know the sentence.
        InstallAccessibleInterfaces();
        announcer = new Announcer(window);
    }
    // Set before the widget comes up, since its name is what a screen reader reads at that moment.
    announcer->sentence = sentence;
    // Coming up anew is what makes it heard.
    announcer->hide();
    announcer->show();
}

namespace {
// Sits on a table as an event filter and is owned by that table, so it goes when the table goes.
// It only listens: both ways out return false, and the view handles its events as usual.
class CurrentCellOnFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        auto* view = static_cast<QAbstractItemView*>(watched);
        // After the view has taken the focus itself: its own focus event comes first, then the cell's.
        QMetaObject::invokeMethod(view, [view] {
            QAbstractItemModel* model = view->model();
            // This runs later, from the event loop, so things may have changed: the focus may have
            // moved on, or the model may be gone or empty. If the view itself is destroyed first,
            // Qt drops the call.
            if (!view->hasFocus() || !model || model->rowCount() == 0 || model->columnCount() == 0)
                return;
            // This moves the view's real current cell, so whatever listens for the current index
            // hears of it too. A cell that is already current is kept.
            if (!view->currentIndex().isValid())
                view->setCurrentIndex(model->index(0, 0));
            const QModelIndex current = view->currentIndex();
            QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
            // A view whose interface is not a table, or a cell that has no interface, ends in null
            // here and nothing is announced.
            QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
            if (QAccessibleInterface* cell = cells ? cells->cellAt(current.row(), current.column()) : nullptr) {
                QAccessibleEvent focus(cell, QAccessible::Focus);
                announce(&focus);
            }
        }, Qt::QueuedConnection);
        return false;
    }
};
} // namespace

void SpeakCurrentCellOnFocus(QAbstractItemView* table) { table->installEventFilter(new CurrentCellOnFocus(table)); }

void SetSentenceHandler(std::function<void(const QString&)> handler) { sentenceHandler = std::move(handler); }

void NameByLabel(QWidget* control, QLabel* label, const QString& description)
{
    // Trimmed before and after the colon is cut: "Mot de passe : " loses its last space, then the
    // colon, then the space before it. A label of only a colon gives an empty name, which Describe
    // ignores.
    QString name = label->text().trimmed();
    // The colon as the language writes it: "Password:", "Mot de passe :", "密码：".
    if (name.endsWith(QLatin1Char(':')) || name.endsWith(QChar(0xFF1A)))
        name = name.chopped(1).trimmed();
    label->setBuddy(control);
    Describe(control, name, description);
}

IndicatorBox::IndicatorBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent)
{
    setFocusPolicy(Qt::NoFocus);
    // In the constructor's body the object already counts as an IndicatorBox, so factory can
    // recognise it; an interface made while the QCheckBox part was being built would be Qt's own.
    renewInterface<IndicatorInterface>(this);
}

// QAbstractButton asks this before it starts a press, so with false a mouse click never begins
// one.
bool IndicatorBox::hitButton(const QPoint&) const { return false; }

// An ignored key event goes on to the parent widget, so the form can still act on the key.
void IndicatorBox::keyPressEvent(QKeyEvent* event) { event->ignore(); }

void IndicatorBox::keyReleaseEvent(QKeyEvent* event) { event->ignore(); }

void MakeSpoken(QWidget* widget, SpokenData data)
{
    // Must come before the renewal, since factory takes the role from this entry. Registering a
    // widget again replaces its entry and empties `announced`, so the next AnnounceValue speaks
    // even when the text is the same.
    spokenWidgets().insert(widget, Spoken{std::move(data), {}});
    QObject::connect(widget, &QObject::destroyed, [](QObject* gone) { spokenWidgets().remove(gone); });
    renewInterface<SpokenInterface>(widget);
}

void AnnounceValue(QWidget* widget)
{
    const auto it = spokenWidgets().find(widget);
    if (it == spokenWidgets().end() || !it->data.value)
        return;
    const QString now = it->data.value();
    // The text decides, not the number: if a cursor moves but the text still reads "25 ml",
    // nothing is sent.
    if (now == it->announced)
        return;
    // Noted before the events go out, so a handler that calls back here during them finds nothing
    // new. It is noted even when the widget has neither number nor description and no event
    // follows.
    it->announced = now;
    // The desktop's bus carries a value change only as a number, and no value text: a description that
    // tells the value is announced as changed too, so the reading itself is heard.
    if (it->data.number) {
        QAccessibleValueChangeEvent event(widget, it->data.number());
        announce(&event);
    }
    if (it->data.description) {
        QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
        announce(&event);
    }
}

void SetAnnouncementHandler(std::function<void(QAccessibleEvent*)> handler) { announcementHandler = std::move(handler); }
