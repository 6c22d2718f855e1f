// Helpers for Qt Test programs that drive the real screens offscreen.
#pragma once

#include "app/forms/shell.h"
#include "tests/support/test_support.h"

#include <QAbstractButton>
#include <QTest>

// Creates every screen once per test program (as start-up does, without the splash's timer)
// and makes EndProgram record instead of ending the process.
void CreateScreensForTest();
// How often EndProgram was called since the screens were created.
int EndProgramCalls();

// The control of a screen by its object name; fails the test when it is missing.
template <typename T>
T* Control(QWidget* form, const char* name)
{
    T* w = form->findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s of type %s", name, T::staticMetaObject.className());
    return w;
}

// Clicks a button as a user would (refuses to click a disabled or hidden one: the test fails).
void ClickButton(QWidget* form, const char* name);
