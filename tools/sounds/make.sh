#!/usr/bin/env bash
# Synthesises every sound of the game into content/. The same recipes always give the same sounds.
# Usage: tools/sounds/make.sh [FOLDER]     (default: content)
set -euo pipefail
recipes=$(dirname "$0")
content=${1:-$recipes/../../content}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sox() { command sox -R -V1 "$@"; }
synth() { sox -r 44100 -c 1 -n -b 32 -e float "$1" synth "${@:2}"; }

# A sound is a few layers, and then `save`.
# A sine sweeps as 900/200; any other wave must sweep as 900:200, since sox garbles its falling exponential.
layers=()

# add START LEVEL FILE [EFFECT...]: the file as a layer that begins at START seconds and peaks at LEVEL dB.
add() {
  local layer=$work/layer${#layers[@]}.wav
  sox "$3" "$layer" vol 0.25 "${@:4}" norm "$2" pad "$1"
  layers+=("$layer")
}

# hit START LEVEL SECONDS WAVE...: struck, and dying away. WAVE is what sox's `synth` takes, then any effects.
hit() {
  synth "$work/raw.wav" "${@:3}"
  add "$1" "$2" "$work/raw.wav" fade t 0.002 fade t 0 "$3" "$3" fade t 0 "$3" "$3"
}

# hold START LEVEL SECONDS WAVE...: sustained, with soft ends.
hold() {
  synth "$work/raw.wav" "${@:3}"
  add "$1" "$2" "$work/raw.wav" fade h 0.02 "$3" 0.08
}

# save NAME PEAK [EFFECT...]: mixes the layers into a file that peaks at PEAK dB.
save() {
  mkdir -p "$content/$(dirname "$1")"
  sox --combine mix "${layers[@]}" -C 2 --comment "" "$content/$1.ogg" vol 0.25 "${@:3}" norm "$2"
  layers=()
}

# save_loop NAME PEAK SECONDS [EFFECT...]: keeps the second of two rounds, which begins with the echoes of its own end.
save_loop() { save "$1" "$2" repeat 1 "${@:4}" trim "$3" "$3"; }

source "$recipes/rider.sh"
source "$recipes/hazards.sh"
source "$recipes/interface.sh"
source "$recipes/music.sh"
