// Screen TFRMSU.
#pragma once

#include "app/shell.h"

class TFRMSU : public VistrelForm {
public:
    TFRMSU();

    void RefreshSupervisor();
    void Refresh() override { RefreshSupervisor(); }
};

extern TFRMSU* FRMSU;
