// Screen TFRMME.
#pragma once

#include "app/shell.h"

class TFRMME : public VistrelForm {
public:
    TFRMME();

    void OpenMeasurementScreen();
    void Refresh() override { OpenMeasurementScreen(); }
};

extern TFRMME* FRMME;
