#!/usr/bin/env bash
# Starts the game in the player's own directory, which keeps gyrell.cfg and the sound files between builds.
set -euo pipefail

build="$(cd "${1:-build}" && pwd)"
dir="${XDG_DATA_HOME:-$HOME/.local/share}/gyrell"
mkdir -p "$dir"

# The game reads its sounds from its working directory; a rebuild may have made new ones.
for f in Gyrell1.mid gyrell1.wav gyrell2.wav gyrell3.wav gyrell4.wav; do
  if [ ! -e "$dir/$f" ] || [ "$build/sounds/$f" -nt "$dir/$f" ]; then
    cp "$build/sounds/$f" "$dir/$f"
  fi
done

cd "$dir"
exec "$build/gyrell"
