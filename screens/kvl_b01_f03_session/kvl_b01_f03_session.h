// Screen TFRMSC: session control, the hub. Student and supervisor login, the choice of material and
// measurement number, the Go/View/Delete buttons of the two steps, Export, Reset, Log Out and Exit.
#pragma once

#include "app/forms/form_controls.h"
#include "app/forms/shell.h"

// Forward declarations are enough because the class holds only pointers to these widgets. A source
// file that calls into them includes the Qt headers itself.
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

// The class has no Q_OBJECT macro, so the handlers below are ordinary methods, not slots that a
// string-based SLOT() connection could find. Connect them through lambdas or member pointers.
class TFRMSC : public VistrelForm {
public:
    TFRMSC();

    void ClearSessionControl();
    void RefreshSessionControl();
    // Code that holds the screen as a plain VistrelForm reaches RefreshSessionControl through this
    // override, so the two entry points cannot drift apart.
    void Refresh() override { RefreshSessionControl(); }

    // The widget pointers have no initialisers, so each must be assigned before a method or an
    // outside caller reads it.
    QFrame* BevelA;
    QLabel* LabelA1;
    QLabel* LabelA2;
    QLabel* LabelA3;
    FormEdit* EditA1;
    FormEdit* EditA2;
    QLabel* LabelA4;
    QPushButton* ButtonA1;
    QPushButton* ButtonA2;
    QFrame* BevelB;
    QLabel* LabelB0;
    QComboBox* ComboBoxB1;
    QCheckBox* CheckBoxB1;
    QPushButton* ButtonB1G;
    QPushButton* ButtonB1V;
    QPushButton* ButtonB1D;
    QFrame* BevelC;
    QLabel* LabelC0;
    QComboBox* ComboBoxC1;
    QLabel* LabelC1;
    QCheckBox* CheckBoxC1;
    QPushButton* ButtonC1G;
    QPushButton* ButtonC1V;
    QPushButton* ButtonC1D;
    QCheckBox* CheckBoxC2;
    QPushButton* ButtonC2G;
    QPushButton* ButtonC2V;
    QPushButton* ButtonC2D;
    QFrame* BevelM;
    QLabel* LabelM1;
    QPushButton* ButtonM1;
    QPushButton* ButtonM2;
    QPushButton* ButtonM3;
    QPushButton* ButtonM4;

    void ButtonA1Click();
    void ButtonA2Click();
    void ComboBoxB1Change();
    void ButtonB1GClick();
    void ButtonB1VClick();
    void ButtonB1DClick();
    void ComboBoxC1Change();
    void ButtonC1GClick();
    void ButtonC1VClick();
    void ButtonC1DClick();
    void ButtonC2GClick();
    void ButtonC2VClick();
    void ButtonC2DClick();
    void ButtonM1Click();
    void ButtonM2Click();
    void ButtonM3Click();
    void ButtonM4Click();
    void EditA1KeyPress(char key);
    void EditA2KeyPress(char key);
};

extern TFRMSC* FRMSC;
