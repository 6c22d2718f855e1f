// Screen TFRMMS.
#pragma once

#include "app/shell.h"

class TFRMMS : public VistrelForm {
public:
    TFRMMS();

    void RefreshBench();
    void Refresh() override { RefreshBench(); }
};

extern TFRMMS* FRMMS;
