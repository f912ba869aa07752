#!/usr/bin/env bash
# Runs a test program on a display of its own with a window manager, once at a scale of 100 % and once at
# 200 %, or at the scales of VORNIK_SCALES (such as "1.5"), on a screen of VORNIK_SCREEN (see desktop.sh):
#
#     scripts/with-desktop.sh <program> [<argument>...]
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

status=0
for scale in ${VORNIK_SCALES:-1 2}; do
    echo "At a scale of $scale"
    QT_SCALE_FACTOR=$scale "$@" || status=1
done
exit $status
