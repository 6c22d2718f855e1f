#!/bin/bash
# Brings every translations/vistrel_<language>.ts up to date with the texts marked in the program's
# sources (new texts appear unfinished, vanished ones obsolete). Run from anywhere; needs qt6-l10n-tools.
set -e
cd "$(dirname "$0")/.."
/usr/lib/qt6/bin/lupdate -locations relative -no-ui-lines app screens tools/guide -ts translations/vistrel_*.ts "$@"
