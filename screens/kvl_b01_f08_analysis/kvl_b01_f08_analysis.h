// Screen TFRMAN: the student's own analysis of the measurements ticked on the export screen: the spectra side
// by side, the readings at a cursor wavelength, and each compound's calibration line there.
#pragma once

#include "app/form_controls.h"
#include "app/shell.h"
#include "model/spectra_comparison.h"

#include <QAccessible>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>

#include <functional>
#include <vector>

// A picture of data: shows the picture its form drew last, with a focus mark while it has the keyboard, and
// reports clicks and keys. A screen reader reads its name, its description and its value at the cursor.
class AnalysisPlot : public QWidget {
    Q_OBJECT
public:
    explicit AnalysisPlot(QWidget* parent);
    QPixmap Picture;
    // What a screen reader reads as the plot's value (the cursor and the readings there); empty: none.
    QString ValueText;
    // The cursor as a value a screen reader can read and set (when onSetWavelength is given).
    double WavelengthNm = 200, FirstNm = 200, LastNm = 800;
    std::function<void(double nm)> onSetWavelength;
    std::function<void(QPoint at)> onClick;  // a click, or a drag with the left button held
    std::function<void(int key)> onKeyDown;  // Left and Right

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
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
    void PaintBox1KeyDown(int key);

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
    // a screen reader is told of the new value.
    void PaintPlot();

    // Tells the screen reader of a change (QAccessible::updateAccessibility; tests put a recorder here, as
    // without a running screen reader Qt drops the events).
    std::function<void(QAccessibleEvent* event)> Announce;

private:
    void drawCalibration();
    void fillTables();
    SpectraComparison comparison_;
    std::vector<CalibrationLine> lines_;
    int cursor_ = 0;
    QPixmap spectra_;     // the spectra without the cursor
    int legendWidth_ = 0;  // room the legend takes beside the spectra (0 when it lies inside their area)
    QRect legendBox_;
};

extern TFRMAN* FRMAN;
