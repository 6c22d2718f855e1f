// Start-up: the random source, the six screens and the splash.
#pragma once

// Seeds the random source from the millisecond tick, installs the message boxes, creates the six
// screens in their fixed order and starts the splash. Returns with the splash shown.
void StartProgram();
// Creates the six screens in their fixed order and registers them (tests use this without the rest).
void CreateScreens();
