# The rider, his ride and his kits. Sourced by make.sh.

# A thud, and a thud with a rubbery bounce.
hit 0 0 0.24 sine 190/55
hit 0 -5 0.09 pinknoise vol 0.5 lowpass 1400
hit 0 -9 0.07 triangle 420:210
save Audios/fall_4 -3

hit 0 0 0.18 sine 240/70
hit 0 -6 0.06 pinknoise vol 0.5 lowpass 2200
hit 0.04 -8 0.32 triangle 150:330 tremolo 24 70
save Audios/fall_5 -3

# vowel START LEVEL SECONDS PITCH FORMANT FORMANT: a buzz, shaped as a mouth would.
vowel() {
  hold "$1" "$2" "$3" sawtooth "$4" vol 0.2 bandpass "$5" 4q
  hold "$1" $(($2 - 5)) "$3" sawtooth "$4" vol 0.2 bandpass "$6" 6q
}

# "Ow!" and "oof!"
vowel 0 0 0.15 290:400 850 1350
vowel 0.09 -1 0.17 400:320 680 1050
vowel 0.19 -4 0.2 320:210 420 800
save Audios/ouch_1 -5 lowpass 3500

vowel 0 0 0.2 270:160 430 900
hit 0.15 -16 0.2 whitenoise vol 0.3 bandpass 2600 1q
save Audios/ouch_2 -5 lowpass 5000

# A stick of celery, then a rattle down the xylophone.
hit 0 -5 0.025 whitenoise vol 0.3 bandpass 2400 1q
hit 0.03 -4 0.02 whitenoise vol 0.3 bandpass 3400 1q
hit 0.06 0 0.09 whitenoise vol 0.3 bandpass 1900 1q
hit 0.06 -4 0.1 sine 520/140
hit 0.15 -10 0.1 sine E6
hit 0.21 -11 0.1 sine C6
hit 0.27 -12 0.16 sine G5
save Audios/bone_breaking2 -3

# clang START LEVEL SECONDS HERTZ: the overtones of struck metal are not whole multiples.
clang() {
  hit "$1" "$2" "$3" sine "$4"
  hit "$1" $(($2 - 4)) "$3" sine $(($4 * 276 / 100))
  hit "$1" $(($2 - 8)) 0.1 sine $(($4 * 540 / 100))
  hit "$1" $(($2 - 5)) 0.03 whitenoise vol 0.3 highpass 1500
}

# A pan, a spring, a plank, and a handful of bolts.
clang 0 0 0.45 410
clang 0.13 -9 0.3 470
save Audios/vehicle_part_break_1 -4

clang 0 -3 0.12 760
hit 0.02 0 0.55 sawtooth 170:420 vol 0.4 lowpass 1600 tremolo 19 85
save Audios/vehicle_part_break_2 -4

hit 0 0 0.13 whitenoise vol 0.3 bandpass 1100 1q
hit 0 -2 0.12 triangle 300:190
hit 0.11 -7 0.07 triangle 520:430
hit 0.19 -11 0.07 triangle 610:520
save Audios/vehicle_part_break_3 -4

clang 0 0 0.16 620
clang 0.08 -5 0.12 1180
clang 0.17 -8 0.12 930
clang 0.24 -12 0.2 1390
save Audios/vehicle_part_break_4 -4

# The missile: a slide whistle going up over the roar of its motor, for as long as it flies.
hold 0 0 1.5 pinknoise vol 0.4 bandpass 900 0.6q tremolo 31 35
hold 0 -9 1.5 sine 480/1700 tremolo 11 40
hit 0 -2 0.15 sine 200/70
save Audios/timebomb_1 -6

# The pinwheel, for as long as it spins.
hold 0 0 2.2 pinknoise vol 0.4 lowpass 1300 tremolo 14 100
hold 0 -5 2.2 sawtooth 95:150 vol 0.4 lowpass 700 tremolo 14 90
hold 0 -22 2.2 sine 700/1100
save Audios/helicopter -5 fade t 0.1 2.2 0.4
