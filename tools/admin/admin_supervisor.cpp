#include "tools/admin/admin.h"

#include <cstdio>

// Placeholder until the command is built.
int AdminSupervisor(const AdminArgs&)
{
    std::fputs("vistrel-admin: 'supervisor' is not available yet\n", stderr);
    return 2;
}
