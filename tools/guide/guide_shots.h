// Pictures of the real screens for the Getting Started guide: the forms are created offscreen and driven
// through their own controls, as a supervisor and a student would, then grabbed.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

struct GuideShot {
    QString name;   // file name without ".png", as the guide's source refers to it
    QImage picture;  // the whole form, 620 x 500
};

// The random seed the pictures are made with.
inline constexpr unsigned GuideSeed = 20240915;
// The Unknown of the pictures, in micromoles per litre (Acenaphthene, Anthracene, Perylene): the guide's
// worked example solves exactly this mixture.
inline constexpr int GuideUnknown[3] = {60, 40, 15};

// Walks the exercise on the real screens in a scratch working folder with a scratch settings folder and
// returns the pictures in the order taken. Needs a QApplication; creates the screens if none exist.
// Throws std::runtime_error when a control is not usable or a message appears that the walk does not expect.
std::vector<GuideShot> MakeGuideShots();
