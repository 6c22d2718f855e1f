// Screen TFRMSU: the supervisor's screen that generates session files and their text records.
#pragma once

#include "app/forms/form_controls.h"
#include "app/forms/shell.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

// There is no Q_OBJECT macro here, so the constructor wires the handlers with lambdas. They are
// public and can also be called directly.
class TFRMSU : public VistrelForm {
public:
    TFRMSU();

    void RefreshSupervisor();
    void Refresh() override { RefreshSupervisor(); }

    QLabel* LabelA1;
    QLabel* LabelA2;
    QFrame* BevelA;
    QFrame* BevelB;
    QFrame* BevelC;
    QLabel* LabelB1;
    QLabel* LabelB2;
    QLabel* LabelB3;
    // EditB1 is the one edit given upper-case entry, so the reference is treated differently from
    // the password and name.
    FormEdit* EditB1;
    FormEdit* EditB2;
    FormEdit* EditB3;
    QLabel* LabelC0;
    QLabel* LabelC1;
    QLabel* LabelC2;
    QLabel* LabelC3;
    FormEdit* EditC1;
    FormEdit* EditC2;
    FormEdit* EditC3;
    QPushButton* Button1;
    QCheckBox* CheckBox1;
    QPushButton* Button2;

    // Writes files and may show a notice, so a direct call has the same effects as a click.
    void Button1Click();
    void Button2Click();
    void EditB1KeyPress(char key);
    void EditB2KeyPress(char key);
    void EditB3KeyPress(char key);
    void EditC1KeyPress(char key);
    void EditC2KeyPress(char key);
    void EditC3KeyPress(char key);
};

extern TFRMSU* FRMSU;
