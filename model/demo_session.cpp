#include "model/demo_session.h"

#include "session/session_record.h"

#include <cstring>
#include <memory>

GenerationTexts DemoSessionTexts()
{
    GenerationTexts t;
    t.reference = "DEMO";
    t.password = "";
    t.studentName = "Demonstration";
    t.concentrations = {"10.00", "5.00", "2.00"};
    return t;
}

bool CreateDemoSession()
{
    const auto kept = std::make_unique<SessionRecord>(Record);
    // From the zero record, as vistrel-admin and a fresh start of the supervisor screen begin.
    std::memset(&Record, 0, sizeof Record);
    ResetMeasurements();
    const bool written = GenerateSession(DemoSessionTexts()).fileWritten();
    Record = *kept;
    return written;
}
