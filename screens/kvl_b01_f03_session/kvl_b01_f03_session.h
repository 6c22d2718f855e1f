// Screen TFRMSC.
#pragma once

#include "app/shell.h"

class TFRMSC : public VistrelForm {
public:
    TFRMSC();

    void RefreshSessionControl();
    void Refresh() override { RefreshSessionControl(); }
};

extern TFRMSC* FRMSC;
