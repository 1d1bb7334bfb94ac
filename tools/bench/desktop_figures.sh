#!/usr/bin/env bash
# Plays a new player's first launch of a release build in a real window under its own Xvfb: ten seconds on the home
# screen, the maps, the tutorial's trap, a run and its result, the maps and a second run and result, and the maps twice
# more. Prints the share of a core taken on the home screen and in the first flight, the frames drawn each second there,
# and the peak resident memory at each stage; then the same for a bare window.
# Usage: tools/bench/desktop_figures.sh [BUILD_FOLDER]     (default: build/release; needs Xvfb and xdotool, perf for frames)
set -euo pipefail
build=$(realpath "${1:-$(dirname "$0")/../../build/release}")
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
data=$(mktemp -d)
trap 'kill $server 2>/dev/null; rm -rf "$data"' EXIT
export DISPLAY=$display
sleep 1

# Frames are counted by a probe on SDL_RenderPresent, taken away again at the end if this script placed it.
sdl=$(ldd "$build/kerflop" | awk '/libSDL2-2.0/ {print $3}')
counting=false
placed=false
if command -v perf >/dev/null; then
  if perf probe -l 2>/dev/null | grep -q SDL_RenderPresent; then
    counting=true
  elif perf probe -q -x "$sdl" SDL_RenderPresent 2>/dev/null; then
    counting=true
    placed=true
  fi
fi
trap 'kill $server 2>/dev/null; rm -rf "$data"; if $placed; then perf probe -q -d probe_libSDL2:SDL_RenderPresent; fi' EXIT

peak() { awk -v stage="$2" '/VmHWM/ {printf "%-8s peak %d MB\n", stage, $2 / 1024}' "/proc/$1/status"; }
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
click() { xdotool mousemove "$1" "$2" click 1; }
push() { xdotool mousemove 1100 625 mousedown 1 && sleep 0.4 && xdotool mouseup 1; }

# The share of a core and the frames a second, over $3 seconds (default ten), labelled $2.
share() {
  local before after frames="?" seconds=${3:-10}
  before=$(ticks "$1")
  if $counting; then
    frames=$(perf stat -x, -e probe_libSDL2:SDL_RenderPresent -p "$1" -- sleep "$seconds" 2>&1 |
      awk -F, -v s="$seconds" '/SDL_RenderPresent/ {print $1 / s}')
  else
    sleep "$seconds"
  fi
  after=$(ticks "$1")
  printf '%-8s %d %% of a core at %s frames a second\n' "$2" $(((after - before) * 100 / seconds / $(getconf CLK_TCK))) "$frames"
}
idle() { share "$1" idle; }
flight() { share "$1" flight 3; }

echo "== kerflop"
"$build/kerflop" --data "$data" >/dev/null 2>&1 &
game=$!
sleep 5
idle $game
peak $game home
click 640 627 && sleep 3 && peak $game maps            # PLAY, then the first map
click 164 273 && sleep 3
click 450 640 && sleep 1.5 && click 130 277 && sleep 1  # the tutorial's trap, placed on the stairs
click 860 220 && sleep 1 && peak $game map
push && sleep 3 && flight $game && sleep 14 && peak $game result
click 273 648 && sleep 3 && peak $game maps           # MAPS, then the second map
click 164 548 && sleep 3 && peak $game map
push && sleep 20 && peak $game result
click 273 648 && sleep 3 && peak $game maps           # MAPS, the third map, home, and PLAY again
click 436 273 && sleep 3 && click 27 19 && sleep 3 && click 640 627 && sleep 3 && peak $game maps
kill $game && wait $game || true

echo "== kerflop-bare-window"
"$build/kerflop-bare-window" &
bare=$!
sleep 5
idle $bare
peak $bare window
kill $bare && wait $bare || true
