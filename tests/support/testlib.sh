# SPDX-License-Identifier: GPL-3.0-or-later
# The opening every script of the game under a display shares: strict mode, the script's folder, a scratch
# folder removed at exit with everything started in it, and the session helpers of xsession.sh.
# Usage, first thing in a script: source "$(dirname "$0")/<path to>/support/testlib.sh"
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
# The view settings and the tune cache of every game a script starts stay in its scratch folder.
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
# shellcheck source=xsession.sh
source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"

# Sets shots to the screenshot folder given, or to one inside the scratch folder when none is.
screenshots() {
  shots="${1:-$work/shots}"
  mkdir -p "$shots"
}
