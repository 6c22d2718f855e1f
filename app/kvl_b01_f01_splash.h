// The splash screen: the maker's logo and the loading bar, shown for 50 ticks at start-up.
#pragma once

#include "app/forms/shell.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <functional>

class TFRMSP : public VistrelForm {
public:
    TFRMSP();

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QProgressBar* ProgressBar1;
    QLabel* Label3;
    QLabel* Label4;
    QTimer* Timer1;

    int LoadingCounter = 0;
    // Run once, after the splash's first painting.
    std::function<void()> onFirstPaint;

    void FormCreate();
    void Timer1Timer();

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The logo: a cuvette in a light beam and the spectrum it gives, 384 x 256.
QPixmap DrawSplashLogo();

extern TFRMSP* FRMSP;
