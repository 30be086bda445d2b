"""The fool's entrance: a slide whistle swoops up, two trumpets sound a
fanfare in C, the cap's bells jingle and a glockenspiel sparkles over the
last chord. About three seconds.
"""

from score import Song


def compose():
    song = Song(bpm=132, kind='cue', tail_beats=3, max_seconds=3.4,
                fade_seconds=0.5)

    # the slide whistle: one long note bent up an octave
    whistle = song.track('slide whistle', program=78, volume=100, pan=40,
                         reverb=55, velocity=80, gate=1.0)
    whistle.bend_range(12)
    whistle.bend(0, -12)
    steps = 24
    for i in range(1, steps + 1):
        whistle.bend(0.8 * i / steps, -12 + 12 * (i / steps) ** 0.7)
    whistle.play('C6:q')

    trumpet = song.track('trumpet', program=56, volume=108, pan=56,
                         reverb=60, velocity=96, gate=0.8)
    trumpet.play("r:q C5:e3 C5 C5 E5:q G5:e3 G5 G5 C6:h.-")
    second = song.track('second trumpet', program=56, volume=96, pan=76,
                        reverb=60, velocity=86, gate=0.8)
    second.play("r:q G4:e3 G4 G4 C5:q E5:e3 E5 E5 G5:h.-")

    horns = song.track('horns', program=60, volume=96, pan=64, reverb=65,
                       velocity=84, gate=1.0)
    horns.play('r:q r:q r:q r:q C4+E4+G4:h.')
    tuba = song.track('tuba', program=58, volume=100, reverb=45, velocity=90,
                      gate=0.9)
    tuba.play('r:q C3:q G2:q C3:q C2:h.')

    glock = song.track('glockenspiel', program=9, volume=100, pan=90,
                       reverb=75, velocity=82, gate=1.0)
    glock.play('r:w C6:s E6 G6 C7:q.')

    drums = song.track('drums', drums=True, volume=100, reverb=50, velocity=78)
    drums.grid('snare', 'xoxo x... x... x...', at=0)
    drums.grid('jingle', 'x... .... .... .... X...', at=0)
    drums.grid('tamb', '.... .... .... .... .x.x .x.x', at=0, velocity=66)
    drums.grid('crash', '.... .... .... .... x', at=0, velocity=84)
    drums.grid('kick', '.... x... x... x... X', at=0)
    return song
