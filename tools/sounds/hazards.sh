# Whatever attacks. Sourced by make.sh.
# The clips in QuilloAudio/ play at full volume, so their peak is their level in the mix: the faster a gun fires, the
# quieter and shorter its shot.

# boom SECONDS PITCH BRIGHTNESS
boom() {
  hit 0 0 "$1" brownnoise vol 0.4 lowpass "$3" tremolo 17 35
  hit 0 -2 0.4 sine "$2"
  hit 0 -3 0.22 pinknoise vol 0.4 lowpass $(($3 * 3))
}

boom 0.8 170/38 1100
save Audios/explosion_1 -3 overdrive 14 0

boom 0.65 240/50 1900
hit 0.12 -7 0.3 pinknoise vol 0.4 bandpass 700 1q
save Audios/explosion_2 -3 overdrive 14 0

boom 1.7 140/30 800
hit 0.2 -13 1.2 pinknoise vol 0.4 bandpass 1800 1q tremolo 23 90
save Audios/long_explosion_1 -3 overdrive 16 0

boom 0.45 130/45 500
hit 0 -5 0.09 triangle 520:160
save QuilloAudio/Cannon -7 overdrive 10 0

# shot SECONDS PITCH CRACK: a falling thump under a crack of noise.
shot() {
  hit 0 0 "$1" whitenoise vol 0.3 bandpass "$3" 0.8q
  hit 0 -2 "$1" triangle "$2"
}

shot 0.17 700:130 2100
save QuilloAudio/Pistol -10

shot 0.12 380:80 1300
save QuilloAudio/ak47m -12

shot 0.09 230:65 800
save QuilloAudio/MachineGun -13

shot 0.08 950:300 2800
hit 0 -10 0.1 sine 1650
save QuilloAudio/CeilingTurret -15

hit 0 0 0.11 square 1500:420 vol 0.4 lowpass 3500
hit 0 -7 0.03 whitenoise vol 0.3 highpass 2000
save QuilloAudio/Drone -16

# Clip out, clip in, and the slide.
shot 0.035 900:600 2600
hit 0.1 -9 0.09 whitenoise vol 0.3 bandpass 1500 2q
hit 0.2 0 0.05 whitenoise vol 0.3 bandpass 3300 2q
hit 0.2 -3 0.07 triangle 480:330
save QuilloAudio/Reload -13

# Beams: a "pew", a rising hum, and a thin scanner.
hit 0 0 0.32 sawtooth 2100:220 vol 0.4 lowpass 3500
hit 0.02 -4 0.3 sine 1500/160
save QuilloAudio/LaserGun1 -13

hold 0 0 0.55 sawtooth 190:380 vol 0.4 lowpass 2200 tremolo 38 60
hold 0 -5 0.55 sine 770/1540
save QuilloAudio/LaserGun2 -16

hit 0 0 0.3 triangle 1250:880 tremolo 55 80
hit 0 -5 0.3 square 156:110 vol 0.4 lowpass 1200
save QuilloAudio/LabCeilingTurret -15

hit 0 0 0.55 sawtooth 100 vol 0.3 highpass 500 tremolo 27 70
hit 0 -3 0.5 whitenoise vol 0.3 bandpass 4200 1q tremolo 50 100
hit 0 -6 0.12 square 2600:500 vol 0.4
save QuilloAudio/TeslaShock -8

hold 0 0 1.2 brownnoise vol 0.4 highpass 90 lowpass 800 tremolo 9 35
hold 0 -8 1.2 pinknoise vol 0.4 bandpass 2200 0.7q tremolo 21 45
save QuilloAudio/FireGun -12 fade t 0.08 1.2 0.3

hit 0 0 0.16 whitenoise vol 0.3 highpass 2500
for shard in 0:2730 0.03:4110 0.08:3320 0.14:5270 0.22:3840 0.29:4680 0.39:6020; do
  hit "${shard%:*}" -10 0.2 sine "${shard#*:}"
done
save QuilloAudio/GlassBreak -7

# Whole cycles of every tone fit in the second, so the loop has no seam.
for tone in 0:110 -7:1320 -11:1327; do
  synth "$work/raw.wav" 1 sawtooth "${tone#*:}"
  add 0 "${tone%:*}" "$work/raw.wav"
done
save_loop Audios/saw_rotating -8 1 highpass 200 lowpass 4000 tremolo 12 35

# Bows: the string, the flight, and the arrow quivering in wood and in something softer.
hit 0 0 0.35 pluck G2 vol 0.5 lowpass 2500
hit 0.02 -9 0.18 whitenoise vol 0.3 bandpass 2400 2q
save Audios/bow -9

hit 0 0 0.25 whitenoise vol 0.3 bandpass 1900 3q fade t 0.08
hit 0 -8 0.25 sine 1900/800
save Audios/arrow_fire_1 -6

shot 0.05 420:180 1500
hit 0.02 -5 0.4 sawtooth 185 vol 0.4 lowpass 1100 tremolo 30 100
save Audios/arrow_hit_1 -5

shot 0.07 280:100 800
hit 0.02 -6 0.3 triangle 260:220 tremolo 22 100
save Audios/arrow_hit_2 -5
