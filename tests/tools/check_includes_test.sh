#!/usr/bin/env bash
# tools/check_includes.sh on one-file trees: each row is a file, the include it holds, and whether the
# layers allow it (ok) or the check must refuse it (refused).
#   tests/tools/check_includes_test.sh SOURCE_DIR
set -uo pipefail
check=$1/tools/check_includes.sh

cases=(
  'model/m.cpp|#include "session/session_record.h"|ok'
  'model/m.cpp|#include "app/forms/shell.h"|refused'
  'model/spectral_tables.cpp|#include "spectral_tables_data.inc"|ok'
  'session/s.cpp|#include "model/spectrum.h"|refused'
  'session/s.cpp|#include <QString>|refused'
  'model/m.h|#  include <QObject>|refused'
  'appcore/w.cpp|#include <QDir>|ok'
  'appcore/w.cpp|#include <QtWidgets/QWidget>|refused'
  'appcore/w.cpp|#include "app/forms/shell.h"|refused'
  'app/forms/shell.h|#include "appcore/version.h"|ok'
  'app/forms/shell.h|#include "app/startup.h"|refused'
  'app/forms/form_controls.cpp|#include "screens/kvl_b01_f05_export/kvl_b01_f05_export.h"|refused'
  'app/forms/any_new_control.cpp|#include "app/startup.h"|refused'
  'app/startup.cpp|#include "app/forms/any_new_control.h"|ok'
  'screens/kvl_b01_f05_export/kvl_b01_f05_export.cpp|#include "screens/kvl_b01_f05_export/kvl_b01_f05_export.h"|ok'
  'screens/kvl_b01_f05_export/kvl_b01_f05_export.cpp|#include "app/forms/form_controls.h"|ok'
  'screens/kvl_b01_f05_export/kvl_b01_f05_export.cpp|#include "screens/kvl_b01_f07_measurement/kvl_b01_f07_measurement.h"|refused'
  'screens/kvl_b01_f05_export/kvl_b01_f05_export.h|#include "app/startup.h"|refused'
  'screens/kvl_b01_f05_export/kvl_b01_f05_export.h|#include "tools/admin/admin.h"|refused'
  'app/startup.cpp|#include "screens/kvl_b01_f05_export/kvl_b01_f05_export.h"|ok'
  'tools/admin/a.cpp|#include "appcore/supervisor_settings.h"|ok'
  'tools/admin/a.cpp|#include "app/forms/form_controls.h"|refused'
  'tools/guide/g.cpp|#include "app/startup.h"|ok'
  'tools/careful_student/c.cpp|#include "tests/support/test_support.h"|refused'
  'bench/b.cpp|#include "tools/careful_student/careful_student.h"|ok'
  'bench/b.cpp|#include "tests/support/test_support.h"|refused'
  'tests/model/t.cpp|#include "app/startup.h"|ok'
  'bench/b.cpp|#include "tests/support/scratch_folder.h"|ok'
  'model/m.cpp|#include "session/../app/shell.h"|refused'
  'model/m.cpp|#include "session/./../app/forms/shell.h"|refused'
  'model/m.cpp|#include "../app/forms/shell.h"|refused'
  'model/m.cpp|#include "x/../../outside.h"|refused'
  'model/m.cpp|#include "../session/session_record.h"|ok'
  'model/m.cpp|#include "./spectrum.h"|ok'
  'model/m.cpp|#include "app/../session/session_record.h"|ok'
  'session/s.cpp|#include <model/spectrum.h>|refused'
  'session/s.cpp|#include <session/../model/spectrum.h>|refused'
  'session/s.cpp|#include <session/session_record.h>|ok'
  'session/s.cpp|#include <string>|ok'
  'session/s.cpp|#include <sodium.h>|ok'
  'app/forms/shell.cpp|#include <app/startup.h>|refused'
)

failures=0
for row in "${cases[@]}"; do
  IFS='|' read -r file include expected <<<"$row"
  tree=$(mktemp -d)
  mkdir -p "$tree/$(dirname "$file")"
  printf '// planted\n%s\n' "$include" >"$tree/$file"
  if output=$(bash "$check" "$tree" 2>&1); then got=ok; else got=refused; fi
  if [ "$got" != "$expected" ]; then
    echo "FAIL: $file with '$include': expected $expected, got $got. $output" >&2
    failures=$((failures + 1))
  elif [ "$got" = refused ] && [[ $output != *"$file:2:"* ]]; then
    echo "FAIL: $file with '$include': refused without naming $file:2 ($output)" >&2
    failures=$((failures + 1))
  fi
  rm -rf "$tree"
done
echo "${#cases[@]} cases, $failures failed"
[ "$failures" -eq 0 ]
