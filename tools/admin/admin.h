// Subcommands of vistrel-admin. Each takes the arguments after its name and returns the exit status.
#pragma once

#include <string>
#include <vector>

using AdminArgs = std::vector<std::string>;

int AdminSupervisor(const AdminArgs& args);  // supervisor --reference REF
int AdminGenerate(const AdminArgs& args);    // generate (one session, or --roster FILE.csv)
int AdminStatus(const AdminArgs& args);      // status
int AdminExport(const AdminArgs& args);      // export
int AdminGrade(const AdminArgs& args);       // grade
int AdminInit(const AdminArgs& args);        // init
