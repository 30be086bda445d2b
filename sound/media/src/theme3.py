"""Showtime: a swinging vaudeville number for showing off. C major, 4/4.

A muted trumpet leads, a trombone hums along in the second half, a stride
piano and a double bass keep the two-beat, drums swing on the ride cymbal
and a xylophone fills the gaps. Sixteen bars at 150 beats a minute,
eighth notes swung. The file opens on the last beat, inside the
xylophone's run back to the top.
"""

from score import Song

BARS = 16
BAR = 4
SWING = 0.64

TUNE = """
  r:e G4 C5 E5 G5:q E5:q         | A5:q. G5:e E5 C#5 A4:q      | r:e A4 D5 F#5 A5:q F#5:q       | G5:q. F5:e D5 B4 G4:q      |
  r:e G4 C5 E5 G5:q C6:q         | B5:q. G#5:e E5 D5 B4:q      | A5:q F5:q Ab5:q F5:q           | E5:q. C5:e D5 B4 G4:q      |
  G5:q. E5:e G5:q C6:q           | Bb5:q. G5:e E5 C5 Bb4:q     | A4:e C5 F5 A5 C6:q A5:q        | C6:q. A5:e F#5 Eb5 C5:q    |
  E5:q G5:e E5 D5 C5 G4:q        | C#5:q E5:e G5 A5:q. G5:e    | F#5:q. A5:e G5:q. F5:e         | E5:q C5:q r:h              |
"""

# long notes under the tune in the second half
TROMBONE = """
  E4:h G4:h    | Bb3:h. C4:q | C4:h A3:h     | Eb4:h C4:h |
  C4:h E4:h    | E4:h G4:h   | C4:h B3:h     | C4:w       |
"""

# the xylophone's run back to the top, where the tune rests
XYLOPHONE_FILL = "r:h D6:e C6 B5 G5"

# (bass on beat one, bass on beat three, chord on two, chord on four)
HARMONY = [
    ('C2', 'G2', 'E3+G3+C4', 'E3+G3+C4'),
    ('A2', 'E2', 'E3+G3+C#4', 'E3+G3+C#4'),
    ('D2', 'A2', 'F#3+A3+C4', 'F#3+A3+C4'),
    ('G2', 'D2', 'F3+G3+B3', 'F3+G3+B3'),
    ('C2', 'G2', 'E3+G3+C4', 'E3+G3+C4'),
    ('E2', 'B2', 'D3+G#3+B3', 'D3+G#3+B3'),
    ('F2', 'F2', 'F3+A3+C4', 'F3+Ab3+C4'),
    ('C2', 'G2', 'E3+G3+C4', 'F3+G3+B3'),
    ('C2', 'G2', 'E3+G3+C4', 'E3+G3+C4'),
    ('C2', 'E2', 'E3+G3+Bb3', 'E3+G3+Bb3'),
    ('F2', 'C2', 'F3+A3+C4', 'F3+A3+C4'),
    ('F#2', 'A2', 'F#3+A3+Eb4', 'F#3+A3+C4'),
    ('G2', 'E2', 'E3+G3+C4', 'E3+G3+C4'),
    ('A2', 'E2', 'E3+G3+C#4', 'E3+G3+C#4'),
    ('D2', 'G2', 'F#3+A3+C4', 'F3+G3+B3'),
    ('C2', 'G2', 'E3+G3+C4', 'F3+G3+B3'),
]


def compose():
    song = Song(bpm=150, beats_per_bar=BAR, loop_beats=BARS * BAR,
                loop_start=(BARS - 1) * BAR + 3)

    trumpet = song.track('muted trumpet', program=59, volume=120, pan=56,
                         reverb=55, velocity=72, gate=0.85, swing=SWING)
    trumpet.play(TUNE)

    trombone = song.track('trombone', program=57, volume=80, pan=38,
                          reverb=55, velocity=70, gate=0.95)
    trombone.play(TROMBONE, at=8 * BAR)

    xylophone = song.track('xylophone', program=13, volume=96, pan=88,
                           reverb=55, velocity=80, swing=SWING)
    xylophone.play(XYLOPHONE_FILL, at=(BARS - 1) * BAR)

    piano = song.track('piano', program=0, volume=96, pan=76, reverb=45,
                       velocity=72, gate=0.6)
    bass = song.track('double bass', program=32, volume=84, pan=64,
                      reverb=35, velocity=92, gate=0.8)
    for low, other, first, second in HARMONY:
        bass.play(f'{low}:q r:q {other}:q r:q')
        octave = low[:-1] + str(int(low[-1]) + 1)
        piano.play(f'{octave}:q {first}:q? {other[:-1]}3:q {second}:q?')

    drums = song.track('drums', drums=True, volume=100, reverb=40, velocity=66,
                       swing=SWING)
    for bar in range(BARS):
        at = bar * BAR
        drums.grid('ride', 'x...x.x.x...x.x.', at=at, velocity=50)
        drums.grid('pedalhat', '....x.......x...', at=at, velocity=58)
        drums.grid('kick', 'o.......o.......', at=at, velocity=70)
        drums.grid('snare', '......o.......o.' if bar % 2 else
                   '..............o.', at=at, velocity=60)
        if bar % 8 == 7:
            drums.grid('snare', '........o.o.x.x.', at=at, velocity=70)
    return song
