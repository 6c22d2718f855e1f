// The measurement screen: the simulated spectrometer's front panel with its instrument view and its
// scan view (range, speed, mode, cursor and the spectrum plot).
#pragma once

#include "app/forms/form_controls.h"
#include "app/forms/shell.h"
#include "model/scan_engine.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

class TFRMME : public VistrelForm, public MeasurementPanel {
public:
    // The widget pointers below have no initialisers in this class, so none may be read before the
    // constructor has set it.
    TFRMME();

    // Instrument view
    QLabel* LabelM1;
    QPushButton* ButtonT1;
    QPushButton* ButtonT2;
    QPushButton* ButtonT3;
    QPushButton* ButtonT4;
    QFrame* Panel1;
    QLabel* Label5;
    QGroupBox* CheckGroup1;
    QCheckBox* CheckBoxL1;
    QCheckBox* CheckBoxL2;
    QGroupBox* GroupBox1;
    QLabel* LabelT1;
    FormEdit* EditT1;
    QLabel* LabelT2;
    ShapeCircle* ShapeT1;
    QLabel* LabelT3;
    QPushButton* ButtonM1;
    QPushButton* ButtonM2;
    QTimer* Timer1;

    // Scan view
    QFrame* Panel2;
    QLabel* Label3;
    QGroupBox* GroupBox2;
    FormEdit* EditW1;
    QLabel* Label1;
    FormEdit* EditW2;
    QLabel* Label2;
    QLabel* Label6;
    QGroupBox* RadioGroup1;
    QRadioButton* RadioButtonS1;
    QRadioButton* RadioButtonS2;
    QRadioButton* RadioButtonS3;
    QGroupBox* RadioGroup2;
    QRadioButton* RadioButtonM1;
    QRadioButton* RadioButtonM2;
    QGroupBox* GroupBox3;
    FormEdit* EditC1;
    HorizontalUpDown* UpDown1;
    QLabel* LabelC1;
    QLabel* LabelC2;
    QPushButton* ButtonS1;
    QPushButton* ButtonS2;
    QPushButton* ButtonS3;
    PlotBox* PaintBox1;

    // The last picture of the plot, exactly as it was copied onto PaintBox1.
    QPixmap PlotPicture;

    void OpenMeasurementScreen();
    // Gives code that holds only a VistrelForm the same entry as a direct call of
    // OpenMeasurementScreen.
    void Refresh() override { OpenMeasurementScreen(); }

    void ButtonT1Click();
    void ButtonT2Click();
    void ButtonT3Click();
    void ButtonT4Click();
    void ButtonM1Click();
    void ButtonM2Click();
    void ButtonS1Click();
    void ButtonS2Click();
    void ButtonS3Click();
    void EditW1Exit();
    void EditW2Exit();
    void EditT1Exit();
    void EditC1Exit();
    void EditW1KeyPress(char key);
    void EditW2KeyPress(char key);
    void EditT1KeyPress(char key);
    void EditC1KeyPress(char key);
    void UpDown1Click();
    void PaintBox1Click(int x);
    // Left/Right move the cursor 0.5 nm, Page Down/Page Up 10 nm, Home/End to the range's ends; false
    // for any other key.
    bool PaintBox1KeyDown(int key);
    void PaintBox1Paint();
    void RadioButtonM1Change();
    void RadioButtonM2Change();
    void Timer1Timer();

    ScanSpeed SelectedSpeed() const;
    MeasurementModeCode SelectedMode() const;

    // MeasurementPanel
    void ShowView(PanelView view) override;
    void SetEnabled(PanelControl control, bool enabled) override;
    void SetText(PanelControl control, std::string_view text) override;
    void SetIndicator(IndicatorColour colour) override;
    void SetUpDownBounds(int lower, int upper) override;
    void SetUpDownPosition(int position) override;
    void SelectSpeedAndMode(ScanSpeed speed, MeasurementModeCode mode) override;
    // Draws the plot into an off-screen picture, writes the readouts and shows it at once.
    void PaintPlot() override;
    void ShowSessionControl() override;

private:
    QWidget* ControlOf(PanelControl control) const;
    // Names and descriptions for screen readers, and how the plot and the indicators speak.
    void describeControls();
    void DrawPlot();
    // The scan button as a screen reader hears it: its caption and what a press does now.
    QString scanButtonSaid() const;
    // Says the scan's start, end, stop or clearing when the scan button's caption moved on from `before`.
    void announceScan(const QString& before);
};

extern TFRMME* FRMME;
