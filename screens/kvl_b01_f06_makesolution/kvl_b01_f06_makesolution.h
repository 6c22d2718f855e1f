// The solution preparation screen: the bench on which stock solutions and dilutions are made,
// with the animated flask in the middle.
#pragma once

#include "app/forms/shell.h"
#include "model/solution_bench.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <functional>

// The flask picture: shows what DrawBench last put into its off-screen copy, in one step.
class BenchImage : public QWidget {
public:
    BenchImage(QWidget* parent, std::function<void(QPainter&)> paint);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void(QPainter&)> paint_;
};

// The pile of weighed solute: a white triangle without an outline.
class BenchShape : public QWidget {
public:
    explicit BenchShape(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The bare flask: black outline on a transparent background, 151 x 391, symmetric about x = 75.5,
// its inner left wall on FlaskWallTable and the graduation mark on row 145.
QImage DrawFlaskPicture();

class TFRMMS : public VistrelForm {
public:
    TFRMMS();

    QFrame* Bevel1;
    QFrame* Bevel2;
    QLabel* Label1;
    QLabel* Label2;
    QGroupBox* GroupBoxA;
    QComboBox* ComboBoxA1;
    QPushButton* ButtonA1;
    QGroupBox* GroupBoxB;
    QPushButton* ButtonB1;
    QPushButton* ButtonB2;
    QLabel* LabelB1;
    QPushButton* ButtonB3;
    QGroupBox* GroupBoxC;
    QPushButton* ButtonC1;
    QPushButton* ButtonC2;
    QLabel* LabelC1;
    QPushButton* ButtonC3;
    QGroupBox* GroupBoxD;
    QComboBox* ComboBoxD1;
    QPushButton* ButtonD1;
    QGroupBox* GroupBoxE;
    QComboBox* ComboBoxE1;
    QPushButton* ButtonE1;
    QGroupBox* GroupBoxF;
    QPushButton* ButtonF1;
    QPushButton* ButtonF2;
    QLabel* LabelF1;
    QPushButton* ButtonF3;
    BenchImage* Image1;
    BenchShape* Shape1;
    QSlider* TrackBar1;
    QLabel* Label3;
    QLabel* Label4;
    QPushButton* ButtonM1;
    QPushButton* ButtonM2;
    QPushButton* ButtonM3;
    QPushButton* ButtonM4;
    QTimer* Timer1;

    SolutionBench Bench;

    void FormCreate();
    void RefreshBench();
    void Refresh() override { RefreshBench(); }

    void ButtonA1Click();
    void ButtonB1Click();
    void ButtonB2Click();
    void ButtonB3Click();
    void ButtonC1Click();
    void ButtonC2Click();
    void ButtonC3Click();
    void ButtonD1Click();
    void ButtonE1Click();
    void ButtonF1Click();
    void ButtonF2Click();
    void ButtonF3Click();
    void ButtonM1Click();
    void ButtonM2Click();
    void ButtonM3Click();
    void ButtonM4Click();
    void Timer1Timer();
    void Image1Paint(QPainter& painter);

    // Draws the bench's current content over the bare picture and shows it.
    void DrawBench();
    // The off-screen copy that Image1 shows (the picture with liquid and mark).
    const QImage& BenchPicture() const { return benchPicture_; }
    const QImage& FlaskPicture() const { return flaskPicture_; }

protected:
    void FormClose() override;

private:
    // What a screen reader hears of the weight ("313.33 mg") and of the flask being filled ("24.9 ml,
    // just below the mark").
    QString weightSaid() const;
    QString fillSaid() const;
    void showWeight();
    void showStockFill();
    void showDilutionFill();
    // After a successful OK: the next group takes input (and the keyboard focus) and the slider goes back
    // to Slow.
    void moveOn(QGroupBox* done, QGroupBox* next);
    void completed(QGroupBox* done);

    QImage flaskPicture_;
    QImage benchPicture_;
};

extern TFRMMS* FRMMS;
