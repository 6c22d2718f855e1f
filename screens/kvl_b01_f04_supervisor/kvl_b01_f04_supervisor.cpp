#include "screens/kvl_b01_f04_supervisor/kvl_b01_f04_supervisor.h"

TFRMSU* FRMSU = nullptr;

TFRMSU::TFRMSU()
    : VistrelForm(QStringLiteral("Vistrel - Supervisor Screen"), ScreenColors::Aqua)
{
    setObjectName(QStringLiteral("FRMSU"));
}

void TFRMSU::RefreshSupervisor() {}
