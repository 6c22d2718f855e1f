// Start-up: the random source, the screens and the splash.
#pragma once

// Seeds the random source from the millisecond tick, installs the message boxes, creates the splash
// and starts it. Returns with the splash shown; the working screens are created in their fixed
// order right after its first painting, or earlier as soon as ShowScreen or Screen needs one.
void StartProgram();
// Creates every screen in its fixed order and registers them (tests use this without the rest).
void CreateScreens();
