#include "tools/admin/admin.h"

#include <cstdio>

// Placeholder until the command is built.
int AdminStatus(const AdminArgs&)
{
    std::fputs("vistrel-admin: 'status' is not available yet\n", stderr);
    return 2;
}
