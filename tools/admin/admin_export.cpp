#include "tools/admin/admin.h"

#include <cstdio>

// Placeholder until the command is built.
int AdminExport(const AdminArgs&)
{
    std::fputs("vistrel-admin: 'export' is not available yet\n", stderr);
    return 2;
}
