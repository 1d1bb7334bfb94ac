#!/usr/bin/env bash
# Builds Kerflop and starts it. Flags go to the game (see --help); --build-only stops after the build.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
build=$root/build/release

"$root/tools/setup.sh" play
[[ -f $build/build.ninja ]] || cmake -S "$root" --preset release >/dev/null
cmake --build "$build" --target kerflop kerflop-playtest kerflop-bench

case "${1:-}" in
  --build-only) exit 0 ;;
  --help | -h | --version) exec "$build/kerflop" "$@" ;;
esac
[[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]] && exec "$build/kerflop" "$@"

echo "There is no display, so here is a scripted game instead."
mkdir -p "$build/pictures"
cd "$build/pictures"
"$build/kerflop-playtest" "$root/tests/play/first_run.play"
echo "The pictures are in $PWD"
