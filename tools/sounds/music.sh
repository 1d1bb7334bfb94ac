# A stroll in C for marimba, ukulele and bass: sixteen bars, 100 beats a minute, with a swing. Sourced by make.sh.

# A bar has twelve ticks, three to the beat. A note is NAME:TICKS, and a rest is -:TICKS.
tick=8820  # samples
loop_seconds=38.4

melody=(
  E5:2 G5:1 C6:3 G5:3 E5:3        A5:2 G5:1 E5:3 C5:6
  F5:2 A5:1 C6:3 A5:3 F5:3        G5:2 F5:1 E5:2 D5:4 -:3
  E5:2 G5:1 C6:3 G5:3 E5:3        A5:2 B5:1 C6:3 E5:6
  F5:2 E5:1 D5:3 A5:3 B4:3        C5:9 -:3
  -:3 A5:2 A5:1 A5:3 F5:3         G5:2 E5:4 C5:6
  -:3 F5:2 F5:1 F5:3 D5:3         E5:2 G5:4 C6:6
  -:3 A5:2 B5:1 C6:3 A5:3         G5:2 E5:1 C5:3 E5:3 A5:3
  F5:3 E5:2 D5:4 A4:3             B4:3 D5:3 G5:3 -:3
)
harmony=(C Am F G C Am Dm C F C Dm C F Am Dm G)

# The bass's two notes, then the ukulele's three.
declare -A chords=(
  [C]="C3 G2 G3 C4 E4"
  [Am]="A2 E2 A3 C4 E4"
  [F]="F2 C3 A3 C4 F4"
  [G]="G2 D3 G3 B3 D4"
  [Dm]="D3 A2 A3 D4 F4"
)

# voice LEVEL WAVE BRIGHTNESS NOTE...: one line of the piece, as a layer.
voice() {
  local level=$1 wave=$2 brightness=$3 note name length file files=()
  for note in "${@:4}"; do
    name=${note%:*} length=$((${note#*:} * tick))s file=$work/$wave$note.wav
    if [[ $name == - ]]; then
      synth "$file" "$length" sine 0 vol 0
    elif [[ ! -f $file ]]; then
      synth "$file" "$length" "$wave" "$name" vol 0.5 fade t 0.006 "$length" "$length" fade t 0 "$length" "$length"
    fi
    files+=("$file")
  done
  sox "${files[@]}" "$work/raw.wav"
  add 0 "$level" "$work/raw.wav" lowpass "$brightness"
}

bass=() low=() middle=() high=()
for bar in "${harmony[@]}"; do
  read -r root fifth first second third <<< "${chords[$bar]}"
  bass+=("$root:6" "$fifth:6")
  low+=(-:3 "$first:3" -:3 "$first:2" "$first:1")
  middle+=(-:3 "$second:3" -:3 "$second:2" "$second:1")
  high+=(-:3 "$third:3" -:3 "$third:2" "$third:1")
done

voice -2 triangle 2600 "${melody[@]}"
voice -2 triangle 700 "${bass[@]}"
voice -11 pluck 2000 "${low[@]}"
voice -11 pluck 2000 "${middle[@]}"
voice -11 pluck 2000 "${high[@]}"
save_loop Audios/background -4 "$loop_seconds" reverb 35 60 60
