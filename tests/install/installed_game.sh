#!/usr/bin/env bash
# Installs the build into a fresh prefix, makes it read-only and starts the game from there
# for a user who never ran it: the program takes its libraries and its own Kantrel from its
# folder, and a game over that folder keeps its table in the user's store.
#   installed_game.sh CMAKE BUILD_DIR TOLVARIN_SCRIPT
set -euo pipefail
cmake=$1 build=$2 script_tool=$3
work=$build/tests/installed prefix=$build/tests/installed/prefix
folder=$prefix/lib/tolvarin
if [ "${4:-}" != --inside ]; then
  [ -d "$work" ] && chmod -R u+w "$work" && rm -rf "$work"
  "$cmake" --install "$build" --prefix "$prefix" >/dev/null
  ! command -v desktop-file-validate >/dev/null ||
    desktop-file-validate "$prefix/share/applications/tolvarin.desktop"
  chmod -R a-w "$prefix"
  # Permissions do not bind root: it gets a read-only view of the prefix of its own.
  if [ "$(id -u)" -eq 0 ]; then
    unshare -rm true 2>/dev/null || { echo "skipped: no mount namespace for root"; exit 77; }
    exec unshare -rm bash "$0" "$@" --inside
  fi
elif [ "$(id -u)" -eq 0 ]; then
  mount --bind -o ro "$prefix" "$prefix"
fi
! touch "$folder/probe" 2>/dev/null || { echo "the prefix is not read-only"; exit 1; }
home=$work/home
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache
export XDG_RUNTIME_DIR=$home/run QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

# Starts PROGRAM and ends it once its first window has made its buttons from a Kantrel;
# prints the game's libraries it had loaded by then.
run_until_buttons() {
  "$1" 2>"$work/program.err" &
  local pid=$!
  for _ in $(seq 600); do
    grep -qs 'libKantrel\.so$' /proc/$pid/maps && break
    kill -0 $pid 2>/dev/null || { cat "$work/program.err" >&2; return 1; }
    sleep 0.05
  done
  awk '$6 ~ /(tolvarin|Kantrel)[^/]*\.so$/ {print $6}' /proc/$pid/maps | sort -u
  kill $pid && wait $pid || true
}
# The build's own program first: the installed one must not make its buttons from it.
run_until_buttons "$build/bin/Tolvarin23" >/dev/null
loaded=$(run_until_buttons "$prefix/bin/tolvarin" | tr '\n' ' ')
[ "$loaded" = "$folder/libKantrel.so $folder/libtolvarin_platform.so " ] ||
  { echo "libraries loaded: $loaded"; exit 1; }

# A one-column game over the installed folder, which cannot take the table.
{
  printf 'set AppFolder %s\\\nset NumColumns 1\nset DiceSetting 4\n' "$folder"
  for row in $(seq 0 12); do
    [ "$row" -lt 12 ] || printf 'modal frmEndGame cmdFinish\nmodal frmScores2 cmdReturn\n'
    printf 'roll 1 2 3 4 5\nclick cmdRand(%d)\nadvance 20\n' "$row"
  done
  echo "scores 4"
} | "$script_tool" >"$work/game.txt"
grep -q '^ 1  Player 1 ' "$work/game.txt" && [ ! -e "$folder/scores" ] || { cat "$work/game.txt"; exit 1; }
