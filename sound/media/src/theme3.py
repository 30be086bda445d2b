"""Showtime: a swinging vaudeville number for showing off. C major, 4/4.

Three sections, the way a pit band plays a number through:

  A  bars 1-16   the tune on muted trumpet over a stride piano and a
                 double bass on the two-beat, drums swinging on the ride
                 cymbal, a trombone humming along in the second half (mf)
  B  bars 17-24  the soft chorus: a clarinet solo over a walking bass and
                 the piano comping on two and four, brushes of ride (p)
  C  bars 25-40  the shout chorus: open trumpet and trombone play the tune
                 in octaves, the clarinet doubles it above, the drums play
                 the backbeat and the crash marks the phrases (f)

Forty bars at 150 beats a minute, eighth notes swung. The file opens on the
last beat, inside the xylophone's run back to the top.
"""

from score import Song

BAR = 4
BARS = 40
A, B, C = 0, 16, 24              # where each section starts, in bars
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

# the soft chorus: a clarinet over a walking bass, F to G7
SOLO = """
  r:e C5 D5 F5 A5:q G5:q     | F#5:e A5 C6 A5 Eb5:h   | E5:q. C5:e G4:h        | r:e E5 G5 Bb5 A5:q C#5:q |
  D5:e F5 A5 C6 B5:q A5:q    | G5:q F5:e D5 B4:q G4:q | C5:q. E5:e G5:h        | G5:e F5 D5 B4 G4:h       |
"""
WALK = """
  F2:q A2 C3 D3   | F#2 A2 C3 Eb3 | G2 A2 G2 E2 | A2 G2 E2 C#2 |
  D2 F2 A2 C3     | B2 G2 F2 D2   | C2 E2 G2 A2 | G2 F2 D2 B1  |
"""
COMPING = ['A3+C4+D4', 'A3+C4+Eb4', 'G3+C4+E4', 'G3+C#4+E4',
           'F3+A3+C4', 'F3+B3+D4', 'E3+G3+C4', 'F3+B3+D4']


def compose():
    song = Song(bpm=150, beats_per_bar=BAR, loop_beats=BARS * BAR,
                loop_start=(BARS - 1) * BAR + 3)

    def at(bar):
        return bar * BAR

    # --- the tune ------------------------------------------------------------
    muted = song.track('muted trumpet', program=59, volume=120, pan=50,
                       reverb=55, velocity=76, gate=0.85, swing=SWING)
    muted.play(TUNE, at=at(A))

    trumpet = song.track('trumpet', program=56, volume=108, pan=56,
                         reverb=55, velocity=92, gate=0.85, swing=SWING)
    # the shout chorus holds its last note over the xylophone's run
    shout = TUNE.replace('E5:q C5:q r:h', "E5:q C5:q' G4:h-")
    trumpet.play(shout, at=at(C))

    trombone = song.track('trombone', program=57, volume=96, pan=34,
                          reverb=55, velocity=74, gate=0.95, swing=SWING)
    trombone.play(TROMBONE, at=at(A + 8))
    trombone.transpose = -12
    trombone.play('v90 ' + shout, at=at(C))

    clarinet = song.track('clarinet', program=71, volume=104, pan=80,
                          reverb=60, velocity=88, gate=0.9, swing=SWING)
    clarinet.play(SOLO, at=at(B))
    clarinet.transpose = 12
    clarinet.play('v70 ' + shout, at=at(C))

    xylophone = song.track('xylophone', program=13, volume=96, pan=88,
                           reverb=55, velocity=80, swing=SWING)
    xylophone.play(XYLOPHONE_FILL, at=at(B - 1))
    xylophone.play(XYLOPHONE_FILL, at=at(BARS - 1))

    # --- the rhythm section ----------------------------------------------------
    piano = song.track('piano', program=0, volume=96, pan=76, reverb=45,
                       velocity=72, gate=0.6, swing=SWING)
    bass = song.track('double bass', program=32, volume=100, pan=64,
                      reverb=35, velocity=96, gate=0.8, swing=SWING)
    for bar, (low, other, first, second) in list(enumerate(HARMONY, A)) + list(
            enumerate(HARMONY, C)):
        bass.play(f'{low}:q r:q {other}:q r:q', at=at(bar))
        octave = low[:-1] + str(int(low[-1]) + 1)
        piano.play(f'{octave}:q {first}:q? {other[:-1]}3:q {second}:q?', at=at(bar))
    bass.play(WALK, at=at(B))
    for bar, chord in enumerate(COMPING, B):
        piano.play(f"r:q {chord}:q' r:q {chord}:e. {chord}:s'", at=at(bar))

    drums = song.track('drums', drums=True, volume=100, reverb=40, velocity=66,
                       swing=SWING)
    for bar in range(BARS):
        drums.grid('ride', 'x...x.x.x...x.x.', at=at(bar),
                   velocity=40 if B <= bar < C else 50 if bar < C else 58)
        drums.grid('pedalhat', '....x.......x...', at=at(bar), velocity=58)
        if B <= bar < C:
            continue
        if bar < C:
            drums.grid('kick', 'o.......o.......', at=at(bar), velocity=70)
            drums.grid('snare', '......o.......o.' if bar % 2 else
                       '..............o.', at=at(bar), velocity=60)
        else:
            drums.grid('kick', 'x.......x.......', at=at(bar), velocity=66)
            drums.grid('snare', '....x.......x...', at=at(bar), velocity=62)
            if (bar - C) % 4 == 0:
                drums.grid('crash', 'x...............', at=at(bar), velocity=60)
        if bar % 8 == 7:
            drums.grid('snare', '........o.o.x.x.', at=at(bar), velocity=70)

    # --- phrase dynamics -----------------------------------------------------
    for track in (muted, trumpet, trombone, clarinet, piano, bass):
        for start, end, low, high in ((A, B, 106, 122), (B, C, 82, 96),
                                      (C, BARS, 100, 116)):
            for phrase in range(start, end, 4):
                track.ramp(at(phrase), at(phrase + 2.5), low, high)
                track.ramp(at(phrase + 2.5), at(phrase + 4), high, low + 4)
    return song
