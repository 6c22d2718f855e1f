// Screen TFRMAN: the student's own analysis of the measurements ticked on the export screen: the spectra side
// by side, the readings at a cursor wavelength, and each compound's calibration line there.
#pragma once

#include "app/forms/form_controls.h"
#include "app/forms/shell.h"
#include "model/spectra_comparison.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>

#include <functional>
#include <vector>

// A picture of data: shows the picture its form drew last, and reports a press or a drag with the left button.
// The keyboard, the focus mark and a screen reader reach it as any plot box.
class AnalysisPlot : public PlotBox {
public:
    explicit AnalysisPlot(QWidget* parent);
    QPixmap Picture;
    std::function<void(QPoint at)> onPress;  // a press, or a drag with the left button held

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

class TFRMAN : public VistrelForm {
public:
    TFRMAN();

    AnalysisPlot* PaintBox1;     // the spectra side by side, with the cursor
    QLabel* LabelW1;             // "Wavelength (nm)"
    FormEdit* EditW1;            // the cursor's wavelength
    QLabel* LabelH1;             // how to move the cursor; what Copy did
    QTableWidget* StringGrid1;   // every spectrum at the cursor
    AnalysisPlot* PaintBox2;     // A against c at the cursor
    QTableWidget* StringGrid2;   // each compound's calibration line
    QPushButton* ButtonM1;       // "Copy"
    QPushButton* ButtonM2;       // "Return"

    void RefreshAnalysis();
    void Refresh() override { RefreshAnalysis(); }

    void ButtonM1Click();
    void ButtonM2Click();
    void EditW1Exit();
    void EditW1KeyPress(char key);
    void PaintBox1Click(QPoint at);
    // Left and Right, Page Up and Page Down, Home and End move the cursor; false for any other key.
    bool PaintBox1KeyDown(int key);

    // Places the cursor (a spectrum index, held to the axis) and shows everything at it.
    void SetCursor(int index);
    int CursorIndex() const { return cursor_; }
    const SpectraComparison& Comparison() const { return comparison_; }
    // Where the spectra are drawn inside PaintBox1, and where their legend is.
    QRect SpectraArea() const;
    QRect LegendBox() const { return legendBox_; }

    // Draws the spectra, their axes and legend off-screen (run when the choice of spectra changes).
    void DrawSpectra();
    // The cursor over the spectra, the calibration plot, both tables and the plots' readings, shown at once;
    // a screen reader is told of the new reading.
    void PaintPlot();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Places the controls for the screen's size: the spectra take what is more than 620 x 500.
    void placeControls();
    void describeControls();
    void drawCalibration();
    void fillTables();
    SpectraComparison comparison_;
    std::vector<CalibrationLine> lines_;
    std::vector<std::size_t> rowOrder_;  // the spectrum of each row of StringGrid1: the Unknown first
    int cursor_ = 0;
    QPixmap spectra_;     // the spectra without the cursor
    int legendWidth_ = 0;  // room the legend takes beside the spectra (0 when it lies inside their area)
    QRect legendBox_;
};

extern TFRMAN* FRMAN;
