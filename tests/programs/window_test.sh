# The real game, in a real window, worked with a real mouse.
source "$(dirname "$0")/common.sh"

Xvfb -displayfd 3 -screen 0 1280x720x24 3>"$scratch/display" 2>/dev/null &
eventually test -s "$scratch/display"
export DISPLAY=:$(<"$scratch/display") SDL_AUDIODRIVER=none
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

./kerflop --data "$scratch/data" --verbose 2>"$scratch/game.log" &
game=$!
eventually xdotool search --onlyvisible --name '^Kerflop$'

# click X Y NODE: clicks there, and succeeds once the game has logged a click on NODE.
click() { xdotool mousemove "$1" "$2" sleep 0.1 click 1 sleep 0.5 && grep -q "clicked .*$3" "$scratch/game.log"; }

# A first launch: home, the first map, the tutorial's two buttons, and a prop set down.
eventually click 640 627 bt_play
eventually click 170 275 itemMapPrefab
eventually click 410 645 UITutorial/bt_props
eventually click 130 277 UITutorial/itemPropPrefab

# Holds the start button, in the window's bottom right corner, and lets go. A push is reported with its map.
push() {
  xdotool mousemove 860 220 sleep 0.1 click 1 sleep 0.3 mousemove 1100 625 mousedown 1 sleep 0.3 mouseup 1 sleep 0.3
  grep -qs Map_map001 "$scratch/data/events.jsonl"
}
eventually push

# A second copy on the same folder is refused, with the reason in a box as well as on standard error: started from
# a menu, a player reads no standard error. It goes once the box is dismissed.
./kerflop --data "$scratch/data" >"$scratch/second.log" 2>&1 &
second=$!
box() { xwininfo -root -tree | awk '/"Kerflop": \(\)/ { print $1; found = 1 } END { exit !found }'; }
eventually box
kill -0 "$second" 2>/dev/null || fail "the second copy left before its box was dismissed"
xdotool key --window "$(box)" Return
status=0
wait "$second" || status=$?
((status == 1)) || fail "exit status $status from the second copy"
[[ $(wc -l <"$scratch/second.log") == 1 ]] && grep -q "already" "$scratch/second.log" || fail "no one line about the copy"
! box >/dev/null || fail "the box stayed after it was dismissed"

kill -TERM "$game"
wait "$game" || fail "the game did not quit cleanly"
[[ $(grep -c "sound" "$scratch/game.log") == 1 ]] || fail "expected one line about the missing sound device"
! grep -q "error:" "$scratch/game.log" || fail "the game logged an error"
