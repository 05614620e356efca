#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on a real X server with a window manager, where windows get frames and placement
# follows X11's rules. Usage: under_x11.sh <program> [arguments...]
set -euo pipefail

work="$(mktemp -d)"
# shellcheck source=xsession.sh
source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"
# The test's own scale, which the session would clear.
scale="${QT_SCALE_FACTOR-}"
xsession 231 300
[ -z "$scale" ] || export QT_SCALE_FACTOR="$scale"
export QT_QPA_PLATFORM=xcb
"$@"
