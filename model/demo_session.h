// The demonstration session the session control screen's advice text promises: reference DEMO, no
// password, made the way the supervisor screen makes every session.
#pragma once

#include "model/session_generation.h"

// The supervisor's texts for DEMO: empty password, name "Demonstration", an Unknown of 10.00, 5.00
// and 2.00 micromoles per litre.
GenerationTexts DemoSessionTexts();

// Writes Sessions/DEMO.kvl in the working folder through GenerateSession. The record in memory is left
// exactly as it was, so nothing of DEMO stands in for a session nobody has logged into yet.
// Returns whether the file was written; a failure is reported through NoticeBox by the save.
bool CreateDemoSession();
