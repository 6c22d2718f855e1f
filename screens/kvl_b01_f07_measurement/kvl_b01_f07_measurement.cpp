#include "screens/kvl_b01_f07_measurement/kvl_b01_f07_measurement.h"

TFRMME* FRMME = nullptr;

TFRMME::TFRMME()
    : VistrelForm(QStringLiteral("Kavlo - Vistrel - Measurement"), ScreenColors::Aqua)
{
    setObjectName(QStringLiteral("FRMME"));
}

void TFRMME::OpenMeasurementScreen() {}
