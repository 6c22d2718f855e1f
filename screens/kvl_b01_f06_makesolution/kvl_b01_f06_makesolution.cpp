#include "screens/kvl_b01_f06_makesolution/kvl_b01_f06_makesolution.h"

TFRMMS* FRMMS = nullptr;

TFRMMS::TFRMMS()
    : VistrelForm(QStringLiteral("Kavlo - Vistrel - Solutions Preparation"), ScreenColors::Aqua)
{
    setObjectName(QStringLiteral("FRMMS"));
}

void TFRMMS::RefreshBench() {}
