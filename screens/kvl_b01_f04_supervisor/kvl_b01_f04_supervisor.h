// Screen TFRMSU: the supervisor's screen that generates session files and their text records.
#pragma once

#include "app/shell.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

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
    QLineEdit* EditB1;
    QLineEdit* EditB2;
    QLineEdit* EditB3;
    QLabel* LabelC0;
    QLabel* LabelC1;
    QLabel* LabelC2;
    QLabel* LabelC3;
    QLineEdit* EditC1;
    QLineEdit* EditC2;
    QLineEdit* EditC3;
    QPushButton* Button1;
    QCheckBox* CheckBox1;
    QPushButton* Button2;

    void Button1Click();
    void Button2Click();
    void EditB1KeyPress(int key);
    void EditB2KeyPress(int key);
    void EditB3KeyPress(int key);
    void EditC1KeyPress(int key);
    void EditC2KeyPress(int key);
    void EditC3KeyPress(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TFRMSU* FRMSU;
