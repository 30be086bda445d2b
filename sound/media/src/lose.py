"""The flop, and the curtain: a vaudeville stinger that works both when the
balls hit the floor and when the stage opens. A slide whistle drops like a
ball, a tuba and trombones go "bwah-BWAAH" (C to F, a cadence, so it closes
rather than mourns; the last note sags a little, so it still shrugs), and
the drummer answers with a rimshot "ba-dum-tss". In F, the key of "Trials",
which starts under it when the stage opens. About two and a half seconds.
"""

from score import Song

BPM = 120


def compose():
    song = Song(bpm=BPM, kind='cue', tail_beats=2.5, max_seconds=2.9,
                fade_seconds=0.5)

    # the slide whistle: one note bent down an octave, like a ball dropping
    whistle = song.track('slide whistle', program=78, volume=96, pan=44,
                         reverb=55, velocity=78, gate=1.0)
    whistle.bend_range(12)
    whistle.bend(0, 0)
    steps = 16
    for i in range(1, steps + 1):
        whistle.bend(0.75 * i / steps, -12 * (i / steps) ** 1.4)
    whistle.play('C6:e.')

    # "bwah" on the dominant, "BWAAH" on the tonic, the last one sagging
    for name, program, octave, pan, volume in (('trombones', 57, 3, 76, 110),
                                               ('tuba', 58, 2, 60, 110)):
        brass = song.track(name, program=program, volume=volume, pan=pan,
                           reverb=50, velocity=100, gate=1.0)
        brass.bend_range(2)
        brass.play(f"C{octave}:e' r:e F{octave - 1 if octave == 2 else octave}:q.-!", at=1)
        brass.bend(1, 0)
        brass.ramp(1.5, 2.0, 90, 127)
        for i in range(1, 9):
            brass.bend(2.2 + 0.05 * i, -0.6 * i / 8)
        brass.ramp(2.2, 2.6, 127, 80)
    horns = song.track('horns', program=60, volume=92, pan=30, reverb=55,
                       velocity=88, gate=1.0)
    horns.play("E4+G4:e' r:e F4+A4:q.!", at=1)

    # ba-dum ... tss
    drums = song.track('drums', drums=True, volume=104, reverb=50, velocity=92)
    drums.grid('snare', 'X.......', at=2.5)
    drums.grid('lowtom', '..x.....', at=2.5, velocity=96)
    drums.grid('splash', '.....X..', at=2.5, velocity=100)
    drums.grid('crash', '.....x..', at=2.5, velocity=70)
    drums.grid('kick', '.....X..', at=2.5)
    return song
