# What cannot work ends with one clear line.
source "$(dirname "$0")/common.sh"
export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

refuses 2 --frobnicate ./kerflop --frobnicate
refuses 2 1280x720 ./kerflop --size big
refuses 2 --ads ./kerflop --ads some
refuses 1 display ./kerflop --data "$scratch/data"
refuses 1 "cannot read" ./kerflop-playtest "$scratch/missing.play"
refuses 1 "-:2: tap nothing: nothing is absent" ./kerflop-playtest - <<<$'wait 0.1\ntap nothing'
./kerflop --version | grep -q '^Kerflop [0-9]' || fail "no version"
