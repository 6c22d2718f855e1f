#include "screens/kvl_b01_f03_session/kvl_b01_f03_session.h"

TFRMSC* FRMSC = nullptr;

TFRMSC::TFRMSC()
    : VistrelForm(QStringLiteral("Kavlo - Vistrel - Session Control"), ScreenColors::Aqua)
{
    setObjectName(QStringLiteral("FRMSC"));
}

void TFRMSC::RefreshSessionControl() {}
