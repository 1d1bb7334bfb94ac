# Buttons and jingles, in the key of the music. Sourced by make.sh.

hit 0 0 0.07 sine 620/1150
hit 0 -12 0.012 whitenoise vol 0.3 bandpass 3000 1q
save Audios/Click -5

hit 0 0 0.12 sine 330/130
hit 0.07 -4 0.12 triangle 520:1040
save QuilloAudio/SetProp -8

# The till: its drawer, then its bell.
hit 0 -4 0.07 whitenoise vol 0.3 bandpass 2200 1q
hit 0.07 -3 0.2 sine G6
hit 0.15 0 0.7 sine C7
hit 0.15 -9 0.5 sine G7
save Audios/buyinsurance -9

# "Ta-da-da-daa!"
for note in 0:G4 0.11:C5 0.22:E5; do
  hit "${note%:*}" -2 0.25 square "${note#*:}" vol 0.4 lowpass 2200
done
for note in C4 E5 G5 C6; do
  hit 0.36 -6 1 square "$note" vol 0.4 lowpass 2200 tremolo 6 25
done
save Audios/complete -5 reverb 30

# The wheel's peg flicking past a segment line: short, so that fast ticks stay apart.
hit 0 0 0.025 square 2300:1500 vol 0.4 lowpass 4200
hit 0 -8 0.01 whitenoise vol 0.3 bandpass 5000 2q
save Audios/wheel_tick -14

# A prize: three quick bells, rising.
for note in 0:E6 0.09:G6 0.18:C7; do
  hit "${note%:*}" -2 0.5 sine "${note#*:}"
  hit "${note%:*}" -14 0.3 triangle "${note#*:}"
done
save Audios/wheel_prize -9 reverb 20
