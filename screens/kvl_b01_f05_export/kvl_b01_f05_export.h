// Screen TFRMEX.
#pragma once

#include "app/shell.h"

class TFRMEX : public VistrelForm {
public:
    TFRMEX();

    void RefreshExport();
    void Refresh() override { RefreshExport(); }
};

extern TFRMEX* FRMEX;
