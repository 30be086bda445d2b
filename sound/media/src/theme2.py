"""Triumph: a proud march for a performance going well. B flat major, 4/4.

A trumpet carries the fanfare tune over horns on the off-beats, a tuba on
the strong beats, warm strings, timpani and a marching snare.
Twelve bars at 112 beats a minute. The file opens on the second half of
the last bar, the held chord and the drum fill that lead into the tune.
"""

from score import Song

BARS = 12
BAR = 4

TUNE = """
  F4:q. F4:e Bb4:q D5:q          | C5:e3 D5 Eb5 G5:q F5:q Eb5:q  | C5:q. Eb5:e C5:q A4:q   | Bb4:h r:q F4:e F4:e   |
  Bb4:q. Bb4:e D5:q G5:q         | G5:e3 F5 Eb5 Bb5:q G5:q Eb5:q | E5:q. G5:e Bb5:q G5:q   | A5:h. F5:e F5:e       |
  Bb5:q. F5:e D5:q Bb4:q         | G5:q. Eb5:e C5:q Eb5:q        | D5:e3 Eb5 F5 D5:q C5:q. A4:e | Bb4:h. r:q       |
"""

# a horn line that answers the trumpet in the last four bars
HORN_ANSWER = """
  D5:h F5:h | Eb5:h G5:h | F5:q Bb4:q C5:q Eb5:q | D5:h. r:q |
"""

# (tuba on beats one and three, the chord of each half bar)
BARS_HARMONY = [
    ('Bb1', 'F2', 'D4+F4+Bb4', 'D4+F4+Bb4'),
    ('Eb2', 'Bb1', 'Eb4+G4+Bb4', 'Eb4+G4+Bb4'),
    ('F2', 'C2', 'Eb4+F4+A4', 'Eb4+F4+A4'),
    ('Bb1', 'F2', 'D4+F4+Bb4', 'D4+F4+Bb4'),
    ('G2', 'D2', 'D4+G4+Bb4', 'D4+G4+Bb4'),
    ('Eb2', 'Bb1', 'Eb4+G4+Bb4', 'Eb4+G4+Bb4'),
    ('C2', 'G2', 'E4+G4+Bb4', 'E4+G4+Bb4'),
    ('F2', 'C2', 'F4+A4+C5', 'Eb4+F4+A4'),
    ('Bb1', 'D2', 'D4+F4+Bb4', 'D4+F4+Bb4'),
    ('Eb2', 'C2', 'Eb4+G4+Bb4', 'C4+Eb4+G4'),
    ('F2', 'F2', 'D4+F4+Bb4', 'Eb4+F4+A4'),
    ('Bb1', 'F2', 'D4+F4+Bb4', 'D4+F4+Bb4'),
]


def compose():
    song = Song(bpm=112, beats_per_bar=BAR, loop_beats=BARS * BAR,
                loop_start=(BARS - 1) * BAR + 2)

    trumpet = song.track('trumpet', program=56, volume=112, pan=60, reverb=60,
                         velocity=100, gate=0.88)
    trumpet.play(TUNE)

    glock = song.track('glockenspiel', program=9, volume=100, pan=82,
                       reverb=70, velocity=76, gate=0.5)
    glock.play(TUNE.split('\n')[3], at=8 * BAR)

    horns = song.track('horns', program=60, volume=84, pan=44, reverb=60,
                       velocity=66)
    tuba = song.track('tuba', program=58, volume=100, pan=64, reverb=40,
                      velocity=88, gate=0.7)
    strings = song.track('strings', program=48, volume=72, pan=84, reverb=70,
                         velocity=60, gate=1.0)
    timpani = song.track('timpani', program=47, volume=86, pan=70, reverb=55,
                         velocity=78)
    for bass, partner, first, second in BARS_HARMONY:
        tuba.play(f'{bass}:q r:q {partner}:q r:q')
        horns.play(f"r:q {first}:q' r:q {second}:q'")
        strings.play(f'{first}:h {second}:h')
    for bar, (bass, partner, _, _) in enumerate(BARS_HARMONY):
        low = bass.replace('1', '2') if bass.endswith('1') else bass
        timpani.play(f'{low}:q r:q r:h' if bar % 4 != 3 else
                     f'{low}:q r:q {low}:e? {low}:e? {low}:q!', at=bar * BAR)

    # the horns answer the tune in the last four bars
    answer = song.track('horn answer', program=60, volume=82, pan=30,
                        reverb=60, velocity=70, gate=0.95)
    answer.play(HORN_ANSWER, at=8 * BAR)

    drums = song.track('drums', drums=True, volume=84, reverb=45, velocity=64)
    for bar in range(BARS):
        at = bar * BAR
        drums.grid('kick', 'x.......x.......', at=at, velocity=70)
        if bar % 4 == 3:
            drums.grid('snare', 'x..o x..o xoxo XoXo', at=at)
        else:
            drums.grid('snare', 'x..o x.o. x..o x.xo', at=at)
        if bar % 4 == 0:
            drums.grid('crash', 'x...............', at=at, velocity=52)
    return song
