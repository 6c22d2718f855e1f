/*
 * Drives the screens through simulated mouse and key events, with two values for the whole process
 * behind it: whether the screens exist and how often the program was asked to end.
 */
#include "tests/support/screen_test_support.h"

#include "app/startup.h"

namespace {
int endCalls = 0;
bool created = false;
} // namespace

void CreateScreensForTest()
{
    if (created)
        return;
    created = true;
    // Installed before the screens are made, so a call during their creation is counted too.
    SetEndProgramHandler([] { ++endCalls; });
    CreateScreens();
}

int EndProgramCalls() { return endCalls; }

void ClickButton(QWidget* form, const char* name)
{
    auto* button = Control<QAbstractButton>(form, name);
    if (!button->isEnabled() || !button->isVisibleTo(form))
        qFatal("button %s is not usable", name);
    QTest::mouseClick(button, Qt::LeftButton);
}

void TypeIntoEdit(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    // Empties the edit first, so an empty text clears it.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}
