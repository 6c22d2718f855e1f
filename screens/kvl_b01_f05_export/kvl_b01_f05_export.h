// Screen TFRMEX: the student ticks measurements and writes them to a report file.
#pragma once

#include "app/forms/shell.h"
#include "model/report_writer.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <optional>

class TFRMEX : public VistrelForm {
public:
    TFRMEX();

    QLabel* LabelT1;
    QFrame* Bevel1;
    QPushButton* ButtonS1;
    QPushButton* ButtonS2;
    QLabel* LabelM1;
    QLabel* LabelM2;
    QLabel* LabelM3;
    QLabel* LabelM4;
    QCheckBox *CheckBoxA01, *CheckBoxA02, *CheckBoxA03, *CheckBoxA04, *CheckBoxA05, *CheckBoxA06, *CheckBoxA07,
        *CheckBoxA08, *CheckBoxA09, *CheckBoxA10;
    QCheckBox *CheckBoxB01, *CheckBoxB02, *CheckBoxB03, *CheckBoxB04, *CheckBoxB05, *CheckBoxB06, *CheckBoxB07,
        *CheckBoxB08, *CheckBoxB09, *CheckBoxB10;
    QCheckBox *CheckBoxC01, *CheckBoxC02, *CheckBoxC03, *CheckBoxC04, *CheckBoxC05, *CheckBoxC06, *CheckBoxC07,
        *CheckBoxC08, *CheckBoxC09, *CheckBoxC10;
    QCheckBox* CheckBoxD01;
    QPushButton* ButtonM1;
    QPushButton* ButtonM3;  // "Analyse": the ticked measurements on the analysis screen
    QPushButton* ButtonM2;
    QFileDialog* SaveDialog1 = nullptr;  // made at the first Export

    // The box of compound m (1..3) and slot s (1..10); nullptr outside.
    QCheckBox* MeasurementBox(int material, int slot) const;

    void RefreshExport();
    void Refresh() override { RefreshExport(); }

    void ButtonS1Click();
    void ButtonS2Click();
    void ButtonM1Click();
    void ButtonM2Click();
    void ButtonM3Click();
    // Analyse is usable while at least one enabled box is ticked.
    void UpdateAnalyseButton();

    // Runs SaveDialog1 modally and gives the confirmed file name, or nothing when cancelled.
    // The program runs the real dialog; tests put a stand-in here.
    std::function<std::optional<QString>(QFileDialog& dialog)> RunSaveDialog;
    // The moment written into the report head (the current local time; tests fix it).
    std::function<QDateTime()> Clock;

    // The name the dialog offers next: "export.csv" at first, then the name chosen last.
    QString LastFileName = QStringLiteral("export.csv");
    // The folder the dialog opens in: where the last report went, or at first (and when that folder is
    // gone) the user's Documents folder, the home folder when there is none. Never the hidden working folder.
    QString DialogFolder() const;

private:
    QCheckBox* boxes_[MaterialCount][SlotCount] = {};
    bool analysing_ = false;  // Analyse was pressed: back from the analysis screen, the keyboard goes on there
    ExportSelection selectionFromBoxes() const;
    void tickEnabledBoxes(bool ticked);
    void makeSaveDialog();
};

extern TFRMEX* FRMEX;
