#include "screens/kvl_b01_f05_export/kvl_b01_f05_export.h"

TFRMEX* FRMEX = nullptr;

TFRMEX::TFRMEX()
    : VistrelForm(QStringLiteral("Kavlo - Vistrel - Export"), ScreenColors::Aqua, true)
{
    setObjectName(QStringLiteral("FRMEX"));
}

void TFRMEX::RefreshExport() {}
