#include "tools/admin/admin.h"

#include <cstdio>

// Placeholder until the command is built.
int AdminGenerate(const AdminArgs&)
{
    std::fputs("vistrel-admin: 'generate' is not available yet\n", stderr);
    return 2;
}
