// Start-up: the random source, the six screens and the splash.
#pragma once

// Seeds the random source from the millisecond tick, installs the message boxes, creates the splash
// and starts it. Returns with the splash shown; the other five screens are created in their fixed
// order right after its first painting, or earlier as soon as ShowScreen or Screen needs one.
void StartProgram();
// Creates the six screens in their fixed order and registers them (tests use this without the rest).
void CreateScreens();
