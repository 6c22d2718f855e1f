#include "app/kvl_b01_f01_splash.h"

#include "app/forms/form_controls.h"
#include "appcore/version.h"
#include "session/session_record.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

TFRMSP* FRMSP = nullptr;

namespace {
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h)
{
    QLabel* label = NewLabel(parent, name, text);
    label->setGeometry(x, y, w, h);
    return label;
}
} // namespace

// Needs a running QApplication, as QPixmap does. Later shapes cover earlier ones, so the order of
// drawing matters.
QPixmap DrawSplashLogo()
{
    QPixmap pix(384, 256);
    pix.fill(Qt::white);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);

    // The beam: white light from the left, thinner and bluer after the cuvette.
    QLinearGradient beamIn(10, 0, 150, 0);
    beamIn.setColorAt(0, QColor(255, 240, 120));
    beamIn.setColorAt(1, QColor(255, 255, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(beamIn);
    p.drawRect(10, 92, 140, 22);
    p.setBrush(QColor(120, 170, 255, 170));
    // Runs from the cuvette's right wall, 150 + 46 = 196, to the detector at 266. Both beams and
    // the detector are centred on y = 103, for example 96 + 14 / 2.
    p.drawRect(196, 96, 70, 14);

    // The cuvette: a glass cell holding a pale yellow solution.
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(QColor(230, 245, 255));
    p.drawRect(150, 40, 46, 130);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 225, 90, 200));
    // Two pixels in from the glass on the left, right and bottom, so the cell's outline stays
    // visible.
    p.drawRect(152, 78, 42, 90);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(146, 34, 54, 8);

    // The detector and the spectrum it records.
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(266, 88, 14, 30);
    const QRect plot(280, 150, 96, 90);
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(plot);
    QPainterPath curve;
    for (int x = 0; x <= plot.width(); ++x) {
        const double t = x / double(plot.width());
        // Three Gaussian peaks, 0.85, 0.55 and 0.35 high, at 30, 52 and 68 per cent of the width.
        // They barely overlap, so the sum stays below 1.
        const double a = 0.85 * std::exp(-std::pow((t - 0.30) / 0.07, 2)) + 0.55 * std::exp(-std::pow((t - 0.52) / 0.05, 2))
            + 0.35 * std::exp(-std::pow((t - 0.68) / 0.05, 2));
        // Pixel y grows downwards, so the height is subtracted. With bottom() at 239, a = 0 gives
        // y = 235 and the highest peak about 235 - 0.85 * 78 = 169, inside the frame that starts
        // at 150.
        const QPointF pt(plot.left() + x, plot.bottom() - 4 - a * (plot.height() - 12));
        if (x == 0)
            curve.moveTo(pt);
        else
            curve.lineTo(pt);
    }
    p.setPen(QPen(QColor(0, 160, 0), 2));
    p.drawPath(curve);
    p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
    p.drawLine(273, 118, 300, 150);

    // The lettering.
    QFont f = BoldScreenFont(30);
    p.setFont(f);
    p.setPen(QColor(0, 0, 160));
    p.drawText(QRect(0, 190, 280, 40), Qt::AlignCenter, QStringLiteral("Havermoor"));
    f.setPixelSize(14);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(80, 80, 80));
    p.drawText(QRect(0, 226, 280, 20), Qt::AlignCenter, QStringLiteral("UV-Vis absorption spectroscopy"));
    return pix;
}

TFRMSP::TFRMSP()
    : VistrelForm(QStringLiteral("Havermoor Limited - Vistrel"), ScreenColors::White, true)
{
    setObjectName(QStringLiteral("FRMSP"));
    Image1 = makeLabel(this, "Image1", {}, 120, 20, 384, 256);
    Image1->setPixmap(DrawSplashLogo());
    Label1 = makeLabel(this, "Label1",
                       QStringLiteral("Havermoor Limited\nVistrel\nVersion " VISTREL_DISPLAY_VERSION " (C++ / Qt edition)"), 200, 290, 263, 39);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2 = makeLabel(this, "Label2", QStringLiteral("Loading :"), 72, 347, 44, 13);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(120, 345, 384, 20);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    Label3 = makeLabel(this, "Label3", QStringLiteral("Vistrel"), 120, 380, 379, 33);
    QFont big(QStringLiteral("Tahoma"));
    big.setPixelSize(27);
    Label3->setFont(big);
    Label3->setStyleSheet(QStringLiteral("color: #0000FF;"));
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Label4 = makeLabel(this, "Label4", QStringLiteral("Beer-Lambert Law and Identification\nof an Unknown Mixture."), 154,
                       430, 306, 46);
    QFont mid(QStringLiteral("Tahoma"));
    mid.setPixelSize(19);
    Label4->setFont(mid);
    Label4->setStyleSheet(QStringLiteral("color: #800080;"));
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

void TFRMSP::FormCreate()
{
    LoadingCounter = 0;
    LoggedIn = false;
    LastScanStart = 200;
    LastScanEnd = 800;
    Timer1->start();
}

void TFRMSP::Timer1Timer()
{
    // The timer repeats by itself, so it is stopped while a tick is handled; ShowScreen may have
    // to make the screens first, which takes time.
    Timer1->stop();
    if (LoadingCounter <= 50) {
        ++LoadingCounter;
        // Tick 1 shows 2 and tick 50 shows 100; at 100 ms a tick the bar takes at least five
        // seconds.
        ProgressBar1->setValue(2 * LoadingCounter);
    }
    if (LoadingCounter == 50)
        ShowScreen(ScreenId::SessionControl);
    if (LoadingCounter < 50)
        Timer1->start();
}

void TFRMSP::paintEvent(QPaintEvent* event)
{
    VistrelForm::paintEvent(event);
    // The benchmark script asks for the moment the splash is first painted, then for the end.
    if (std::getenv("VISTREL_STARTUP_PROBE")) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::printf("splash painted at %lld ns\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        // _Exit does not flush stdio, so without this the line could be lost in a pipe.
        std::fflush(stdout);
        std::_Exit(0);
    }
    if (onFirstPaint) {
        // Taken out and cleared before the call, so a repaint during run() cannot start it again.
        const auto run = std::move(onFirstPaint);
        onFirstPaint = nullptr;
        run();
    }
}
