"""The win: a merry-go-round waltz for the bows. G major, 3/4.

A band-organ sound (calliope, doubled by piccolo and glockenspiel) sings
the tune over an oom-pah-pah of tuba and horns, with a bass drum and
cymbal on the strong beats. Sixteen bars at 184 beats a minute. The file
opens on the two pickup notes of the last bar.
"""

from score import Song

BARS = 16
BAR = 3

TUNE = """
  D5:q G5 B5     | D6:h B5:q    | C6:q A5 F#5   | A5:h.        |
  D5:q F#5 A5    | C6:h A5:q    | B5:q G5 D5     | G5:h.        |
  E5:q G5 C6     | E6:h C6:q    | D6:q B5 G5     | B5:q G#5 E5  |
  C#6:h A5:q     | F#5:q A5 C6  | B5:h G5:q      | C6:q A5 F#5  |
"""

# (tuba on one, horns on two and three)
HARMONY = [
    ('G2', 'B3+D4+G4'), ('D2', 'B3+D4+G4'), ('D2', 'C4+D4+F#4'), ('A2', 'C4+D4+F#4'),
    ('D2', 'C4+D4+F#4'), ('A2', 'C4+D4+F#4'), ('G2', 'B3+D4+G4'), ('D2', 'B3+D4+G4'),
    ('C2', 'C4+E4+G4'), ('G2', 'C4+E4+G4'), ('G2', 'B3+D4+G4'), ('E2', 'B3+D4+G#4'),
    ('A2', 'C#4+E4+G4'), ('D2', 'C4+D4+F#4'), ('G2', 'B3+D4+G4'), ('D2', 'C4+D4+F#4'),
]


def compose():
    song = Song(bpm=184, beats_per_bar=BAR, loop_beats=BARS * BAR,
                loop_start=(BARS - 1) * BAR + 1)

    calliope = song.track('calliope', program=82, volume=100, pan=60,
                          reverb=55, velocity=92, gate=0.85)
    calliope.play(TUNE)
    piccolo = song.track('piccolo', program=72, volume=86, pan=70,
                         reverb=60, velocity=80, gate=0.85)
    piccolo.play(TUNE)
    glock = song.track('glockenspiel', program=9, volume=90, pan=84,
                       reverb=65, velocity=72, gate=0.5)
    glock.play(TUNE)

    tuba = song.track('tuba', program=58, volume=100, pan=64, reverb=40,
                      velocity=88, gate=0.7)
    horns = song.track('horns', program=60, volume=76, pan=44, reverb=55,
                       velocity=62, gate=0.6)
    for bass, chord in HARMONY:
        tuba.play(f'{bass}:q r:h')
        horns.play(f'r:q {chord}:q {chord}:q?')

    drums = song.track('drums', drums=True, volume=80, reverb=45, velocity=62)
    for bar in range(BARS):
        at = bar * BAR
        drums.grid('kick', 'x...........', at=at, velocity=72)
        drums.grid('ride', '....o...o...', at=at, velocity=60)
        if bar % 4 == 0:
            drums.grid('crash', 'x...........', at=at, velocity=48)
        if bar % 2 == 1:
            drums.grid('triangle', '....x.......', at=at, velocity=50)
    return song
