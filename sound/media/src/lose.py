"""The flop: the balls bounce away and a trombone goes "wah, wah, wah,
waaah" down a half step at a time, the last note wobbling and sagging.
About two and a half seconds.
"""

import math

from score import Song

BPM = 96

# (start beat, length in beats, note) of the four sighs
SIGHS = [(0, 0.75, 'G'), (0.75, 0.75, 'F#'), (1.5, 0.75, 'F'), (2.25, 2.0, 'E')]


def sigh(track, octave, wobble_from):
    """Each note swells like a hand opening a mute, then sags at its end."""
    for start, beats, name in SIGHS:
        track.play(f'{name}{octave}:{beats}-', at=start)
        track.cc(start, 11, 50)
        track.bend(start, 0)
        for i in range(1, 7):
            track.cc(start + 0.04 * i, 11, 50 + 12 * i)
        track.cc(start + beats * 0.6, 11, 110)
        track.cc(start + beats * 0.85, 11, 80)
        track.bend(start + beats * 0.8, -0.25)
    # the last note wobbles (five times a second), then sinks away
    steps = 54
    for i in range(steps + 1):
        beat = wobble_from + i * 0.02
        seconds = i * 0.02 * 60 / BPM
        track.bend(beat, 0.4 * math.sin(2 * math.pi * 5 * seconds))
    end = wobble_from + steps * 0.02
    for i in range(1, 21):
        track.bend(end + i * 0.02, -2.0 * (i / 20) ** 1.5)
        track.cc(end + i * 0.02, 11, 110 - 4 * i)


def compose():
    song = Song(bpm=BPM, kind='cue', tail_beats=1.5, max_seconds=2.9,
                fade_seconds=0.35)

    trombone = song.track('trombone', program=57, volume=112, pan=60,
                          reverb=50, velocity=96, gate=1.0)
    trombone.bend_range(2)
    sigh(trombone, 3, wobble_from=2.55)

    trumpet = song.track('muted trumpet', program=59, volume=80, pan=72,
                         reverb=50, velocity=80, gate=1.0)
    trumpet.bend_range(2)
    sigh(trumpet, 4, wobble_from=2.55)

    # the balls hit the floor, one after another
    drums = song.track('drums', drums=True, volume=96, reverb=50, velocity=80)
    drums.play('himidtom:e3 midtom lowtom floortom:q')
    return song
