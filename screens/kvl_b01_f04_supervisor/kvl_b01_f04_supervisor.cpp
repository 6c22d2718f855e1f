/*
 * Builds the form on which a supervisor describes a session, and passes the typed texts to
 * GenerateSession when Button1 is pressed. The constructor places the controls and wires their
 * events, and RefreshSupervisor returns the entries to their starting state for a visit.
 * Generation works on texts alone: the edits are copied into a GenerationTexts, and the
 * GenerationResult says which edits to rewrite, where the focus goes and what message to show. An
 * optional text record is written last, from what the edits then hold.
 */
#include "screens/kvl_b01_f04_supervisor/kvl_b01_f04_supervisor.h"

#include "app/forms/accessible_text.h"
#include "app/forms/form_controls.h"
#include "model/session_generation.h"
#include "session/dialogs.h"
#include "session/session_record.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The constructor does not set this pointer, so it stays null until the code that creates the
// screen assigns it.
TFRMSU* FRMSU = nullptr;

TFRMSU::TFRMSU()
    : VistrelForm(QStringLiteral("Vistrel - Supervisor Screen"), ScreenColors::Aqua)
{
    setObjectName(QStringLiteral("FRMSU"));

    auto bevel = [this](const char* name, int x, int y, int w, int h) { return PlaceBevel(this, name, {x, y, w, h}); };
    // Label captions are decoded as UTF-8, but the button helper below decodes as Latin-1. A
    // non-ASCII button caption written in UTF-8 would come out garbled there.
    auto label = [this](const char* name, int x, int y, const char* caption) {
        return PlaceLabel(this, name, {x, y}, QString::fromUtf8(caption));
    };
    // The size is adjusted after the bold font is set, because the larger glyphs change the space
    // the caption needs.
    auto titleLabel = [&label](const char* name, int x, int y, const char* caption, int pixelSize) {
        QLabel* l = label(name, x, y, caption);
        l->setFont(BoldScreenFont(pixelSize));
        SetTextColour(l, ScreenColors::Red);
        l->adjustSize();
        return l;
    };
    auto edit = [this](const char* name, int x, int y, int w, int h) { return PlaceEdit(this, name, {x, y, w, h}); };
    auto button = [this](const char* name, int x, int y, int w, int h, const char* caption) {
        return PlaceButton(this, name, {x, y, w, h}, QString::fromLatin1(caption));
    };

    BevelA = bevel("BevelA", 80, 16, 458, 88);
    BevelB = bevel("BevelB", 80, 117, 458, 120);
    BevelC = bevel("BevelC", 80, 256, 458, 136);
    LabelA1 = titleLabel("LabelA1", 102, 24, "Supervisor Session Creation Screen", 16);
    // Starts blank because the label helper only decodes UTF-8, while this text goes through
    // DisplayText. The fixed box set below replaces the automatic size.
    LabelA2 = label("LabelA2", 102, 56, "");
    LabelA2->setText(DisplayText(
        "A different session can be created for each student or group of students running\r\nthe experiment. To "
        "create a session file, simply fill in the details in the form below\r\nthen press the <Generate session "
        "file> button."));
    LabelA2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelA2->setGeometry(102, 56, 389, 39);
    FitCaptionToWidth(LabelA2);

    LabelB1 = label("LabelB1", 102, 136, "Session reference");
    LabelB2 = label("LabelB2", 102, 172, "Password");
    LabelB3 = label("LabelB3", 102, 208, "Student name");
    EditB1 = edit("EditB1", 239, 131, 280, 21);
    UpperCaseEntry(EditB1);
    EditB2 = edit("EditB2", 239, 167, 280, 21);
    EditB3 = edit("EditB3", 238, 203, 280, 21);

    LabelC0 = titleLabel("LabelC0", 102, 272, "For the \"Unknown\" solution - concentrations in micromoles/litre:", 13);
    // Replaces the size that titleLabel worked out from the text with a fixed 417 pixel width,
    // which ends at 519, level with the edits.
    LabelC0->setGeometry(102, 272, 417, 16);
    FitCaptionToWidth(LabelC0);
    LabelC1 = label("LabelC1", 102, 302, "Acenaphthene (0.00 - 100.00)");
    LabelC2 = label("LabelC2", 102, 332, "Anthracene (0.00 - 100.00)");
    LabelC3 = label("LabelC3", 102, 362, "Perylene (0.00 - 100.00)");
    EditC1 = edit("EditC1", 443, 297, 75, 21);
    EditC2 = edit("EditC2", 443, 327, 75, 21);
    EditC3 = edit("EditC3", 443, 357, 75, 21);
    for (QLineEdit* e : {EditC1, EditC2, EditC3})
        e->setText(QStringLiteral("1.00"));

    Button1 = button("Button1", 80, 437, 168, 25, "Generate session file");
    CheckBox1 = new QCheckBox(QStringLiteral("Save Text Record"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(264, 441, 106, 19);
    CheckBox1->setCursor(Qt::PointingHandCursor);
    CheckBox1->setChecked(false);
    Button2 = button("Button2", 463, 437, 75, 25, "Return");

    // Tab order links neighbours in pairs, so the loop starts at 1: the first link is EditB1 to
    // EditB2 and the last CheckBox1 to Button2. A new control needs a place in this array to be
    // reached in sequence.
    QWidget* const tabOrder[] = {EditB1, EditB2, EditB3, EditC1, EditC2, EditC3, Button1, CheckBox1, Button2};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // Each edit is named by its label for a screen reader.
    NameByLabel(EditB1, LabelB1);
    NameByLabel(EditB2, LabelB2);
    NameByLabel(EditB3, LabelB3);
    // The three labels give only a name and a range. The unit stands in LabelC0, which is tied to
    // no edit, so it is repeated here for each one.
    const QString inTheUnknown = QStringLiteral("Concentration in the Unknown mixture, micromoles per litre");
    NameByLabel(EditC1, LabelC1, inTheUnknown);
    NameByLabel(EditC2, LabelC2, inTheUnknown);
    NameByLabel(EditC3, LabelC3, inTheUnknown);
    Describe(Button2, {}, QStringLiteral("Return to the session control screen"));

    // These are callables assigned to a field, not signal connections: a second assignment would
    // replace the first handler instead of adding to it.
    EditB1->onKeyPress = [this](char key) { EditB1KeyPress(key); };
    EditB2->onKeyPress = [this](char key) { EditB2KeyPress(key); };
    EditB3->onKeyPress = [this](char key) { EditB3KeyPress(key); };
    EditC1->onKeyPress = [this](char key) { EditC1KeyPress(key); };
    EditC2->onKeyPress = [this](char key) { EditC2KeyPress(key); };
    EditC3->onKeyPress = [this](char key) { EditC3KeyPress(key); };
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

// CheckBox1 is not touched here, so its tick carries over from one visit to the next.
void TFRMSU::RefreshSupervisor()
{
    EditB1->clear();
    EditB2->clear();
    EditB3->clear();
    for (QLineEdit* e : {EditC1, EditC2, EditC3})
        e->setText(QStringLiteral("1.00"));
    // Whatever session the record held, every file generated in this visit starts without work.
    ResetMeasurements();
    EditB1->setFocus();
}

// The steps run in a fixed order: generate, show the rewritten texts, move the focus, show the
// message, then write the text record.
void TFRMSU::Button1Click()
{
    QLineEdit* const concentrationEdits[3] = {EditC1, EditC2, EditC3};
    // Reads the edits afresh at each call. The second call, for the text record, therefore picks
    // up the rewritten entries: if the user typed 5 and the result put 5.00 in the edit, the
    // record gets 5.00.
    auto editTexts = [&] {
        GenerationTexts t;
        t.reference = Utf8(EditB1->text());
        t.password = Utf8(EditB2->text());
        t.studentName = Utf8(EditB3->text());
        for (int c = 0; c < 3; ++c)
            t.concentrations[c] = Utf8(concentrationEdits[c]->text());
        return t;
    };

    // An empty optional leaves its edit as the user typed it. The lambda captures locals by
    // reference, so it must not be kept beyond this click.
    auto showTexts = [&](const GenerationResult& r) {
        if (r.reference)
            EditB1->setText(qtext(*r.reference));
        if (r.password)
            EditB2->setText(qtext(*r.password));
        if (r.studentName)
            EditB3->setText(qtext(*r.studentName));
        for (int c = 0; c < 3; ++c)
            if (r.concentrations[c])
                concentrationEdits[c]->setText(qtext(*r.concentrations[c]));
    };
    // The rewritten texts are on screen before a failed save shows "File creation failed.".
    const GenerationResult result = GenerateSession(editTexts(), showTexts);
    // Covers the returned result as well as the one passed to the callback. Showing the same texts
    // twice leaves the same contents.
    showTexts(result);

    // There is no default case, so a compiler with switch warnings on can point out a newly added
    // focus value that is not handled here.
    switch (result.focus) {
    case GenerationFocus::Reference: EditB1->setFocus(); break;
    case GenerationFocus::Concentration1: EditC1->setFocus(); break;
    case GenerationFocus::Concentration2: EditC2->setFocus(); break;
    case GenerationFocus::Concentration3: EditC3->setFocus(); break;
    case GenerationFocus::Unchanged: break;
    }
    if (!result.message.empty())
        NoticeBox(result.message);

    // The text record follows whatever the save did, from the texts the edits now show.
    if (result.reachedSave() && CheckBox1->isChecked())
        WriteTextRecord(editTexts());
}

// Leaves without generating anything. The entries stay in the edits until RefreshSupervisor clears
// them.
void TFRMSU::Button2Click() { ShowScreen(ScreenId::SessionControl); }

// Character 13 is carriage return, the Enter key. The other five key handlers follow the same
// pattern, each passing its own edit as the starting point.
void TFRMSU::EditB1KeyPress(char key)
{
    if (key == 13)
        FocusNextControl(EditB1);
}

void TFRMSU::EditB2KeyPress(char key)
{
    if (key == 13)
        FocusNextControl(EditB2);
}

void TFRMSU::EditB3KeyPress(char key)
{
    if (key == 13)
        FocusNextControl(EditB3);
}

void TFRMSU::EditC1KeyPress(char key)
{
    if (key == 13)
        FocusNextControl(EditC1);
}

void TFRMSU::EditC2KeyPress(char key)
{
    if (key == 13)
        FocusNextControl(EditC2);
}

// Button1 follows EditC3 in the tab order. This handler does not call Button1Click; generation
// hangs on that button's clicked signal.
void TFRMSU::EditC3KeyPress(char key)
{
    if (key == 13)
        FocusNextControl(EditC3);
}
