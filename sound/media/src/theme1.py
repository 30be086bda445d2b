"""Trials: the everyday tune under practice. A light 6/8 skip in F major.

Clarinet sings the tune, a bassoon bounces the bass, pizzicato strings play
the after-beats, and a glockenspiel joins for the second half.
Sixteen bars of 6/8 (three quarter notes a bar), dotted quarter = 84.
"""

from score import Song

BARS = 16
BAR = 3

# the tune: bars 1-8 ask, bars 9-16 answer and lead back to the start
TUNE_A = """
  C5:e F5 A5 C6:q A5:e      | G5:q F5:e D5:q.          | Bb4:e D5 F5 Bb5:q G5:e  | A5:e G5 F5 E5:q.         |
  C5:e F5 A5 C6:q D6:e      | D6:q Bb5:e F5:q D5:e     | C5:e E5 G5 Bb5:q G5:e   | A5:q. F5:q C5:e          |
"""
TUNE_B = """
  D5:q Bb4:e D5 F5 Bb5      | A5:q G5:e F5:q C5:e      | Bb4:e D5 G5 Bb5:q A5:e  | G5:q E5:e C5:q.          |
  C5:e E5 A5 C6:q A5:e      | F5:e E5 D5 A5:q.         | B4:e D5 F5 B5:q G5:e    | E5:e G5 Bb5 G5:q E5:e    |
"""

# one chord a bar: bass note on beat one, its partner on beat four,
# and the chord the strings pluck in between
CHORDS = [
    ('F2', 'C3', 'A3+C4+F4'), ('D3', 'A2', 'A3+D4+F4'),
    ('G2', 'D3', 'Bb3+D4+F4'), ('C3', 'G2', 'Bb3+C4+E4'),
    ('F2', 'C3', 'A3+C4+F4'), ('Bb2', 'F2', 'Bb3+D4+F4'),
    ('C3', 'G2', 'Bb3+C4+E4'), ('F2', 'C3', 'A3+C4+F4'),
    ('Bb2', 'F2', 'Bb3+D4+F4'), ('F2', 'A2', 'A3+C4+F4'),
    ('G2', 'D3', 'Bb3+D4+G4'), ('C3', 'G2', 'G3+C4+E4'),
    ('A2', 'E2', 'A3+C4+E4'), ('D3', 'A2', 'A3+D4+F4'),
    ('G2', 'B2', 'B3+D4+F4'), ('C3', 'E3', 'Bb3+C4+E4'),
]


def compose():
    song = Song(bpm=126, beats_per_bar=BAR, loop_beats=BARS * BAR)

    clarinet = song.track('clarinet', program=71, volume=100, pan=58,
                          reverb=55, velocity=88, gate=0.92)
    clarinet.play(TUNE_A + TUNE_B)

    glock = song.track('glockenspiel', program=9, volume=96, pan=80,
                       reverb=70, velocity=74, gate=0.6)
    glock.play(TUNE_B, at=8 * BAR)

    bassoon = song.track('bassoon', program=70, volume=100, pan=60,
                         reverb=40, velocity=92, gate=0.5)
    pizz = song.track('pizzicato', program=45, volume=92, pan=74,
                      reverb=50, velocity=70)
    for bass, partner, chord in CHORDS:
        bassoon.play(f'{bass}:q. {partner}:q.')
        pizz.play(f'r:e {chord}:e {chord}:e? r:e {chord}:e {chord}:e?')

    # a flute answers the tune's long notes in the first half
    flute = song.track('flute', program=73, volume=78, pan=40, reverb=65,
                       velocity=70, gate=0.95)
    flute.play("""
      r:h. | r:q. A5:e C6 D6 | r:h. | C6:e Bb5 A5 G5:q. |
      r:h. | r:q. F6:e D6 Bb5 | r:h. | r:q. A5:e G5 E5 |
    """)

    drums = song.track('drums', drums=True, volume=96, reverb=45, velocity=60)
    for bar in range(BARS):
        at = bar * BAR
        drums.grid('kick', 'x.....x.....', at=at, velocity=58)
        drums.grid('tamb', '..o.o...o.x.' if bar % 2 else '..o.o...o.o.',
                   at=at, velocity=62)
        if bar % 4 == 0:
            drums.grid('triangle', 'x...........', at=at, velocity=55)
    return song
