"""The win: a merry-go-round waltz for the bows. G major, 3/4.

A band-organ sound (calliope, doubled by piccolo and glockenspiel) sings
the tune over an oom-pah-pah of tuba and horns, with a bass drum and
cymbal on the strong beats. Two sections:

  A  bars 1-16   the waltz tune; its first three bars stay on G, so the
                 five-ball finish (cwin.wav, in G, heard at the same moment)
                 rings into it (f)
  B  bars 17-32  the trio in C: a flute and a celesta over softer strings
                 (mp), then four bars on D7 that swell, with a snare roll,
                 back to the top

Thirty-two bars at 184 beats a minute. The file opens on the downbeat of
the first bar, so the win screen starts on the tonic.
"""

from score import Song

BAR = 3
BARS = 32
A, B = 0, 16                     # where each section starts, in bars

TUNE = """
  D5:q G5 B5     | D6:h B5:q    | C6:q B5 G5    | A5:h.        |
  D5:q F#5 A5    | C6:h A5:q    | B5:q G5 D5    | G5:h.        |
  E5:q G5 C6     | E6:h C6:q    | D6:q B5 G5    | B5:q G#5 E5  |
  C#6:h A5:q     | F#5:q A5 C6  | B5:h G5:q     | C6:q A5 F#5  |
"""

TRIO = """
  E5:h G5:q      | G5:h.        | F5:q D5 B4    | F5:h.        |
  D5:h F5:q      | F5:h.        | E5:q C5 G4    | E5:h.        |
  F5:h A5:q      | C6:h.        | G5:q E5 C5    | C#5:h E5:q   |
  D5:h F#5:q     | A5:h C6:q    | D6:h C6:q     | C6:q A5 F#5  |
"""

# (tuba on one, horns on two and three)
HARMONY = [
    ('G2', 'B3+D4+G4'), ('D2', 'B3+D4+G4'), ('G2', 'B3+D4+G4'), ('D2', 'C4+D4+F#4'),
    ('D2', 'C4+D4+F#4'), ('A2', 'C4+D4+F#4'), ('G2', 'B3+D4+G4'), ('D2', 'B3+D4+G4'),
    ('C2', 'C4+E4+G4'), ('G2', 'C4+E4+G4'), ('G2', 'B3+D4+G4'), ('E2', 'B3+D4+G#4'),
    ('A2', 'C#4+E4+G4'), ('D2', 'C4+D4+F#4'), ('G2', 'B3+D4+G4'), ('D2', 'C4+D4+F#4'),
]
TRIO_HARMONY = [
    ('C2', 'C4+E4+G4'), ('G2', 'C4+E4+G4'), ('G2', 'B3+D4+F4'), ('D2', 'B3+D4+F4'),
    ('G2', 'B3+D4+F4'), ('D2', 'B3+D4+F4'), ('C2', 'C4+E4+G4'), ('G2', 'C4+E4+G4'),
    ('F2', 'C4+F4+A4'), ('C2', 'C4+F4+A4'), ('C2', 'C4+E4+G4'), ('A2', 'C#4+E4+G4'),
    ('D2', 'C4+D4+F#4'), ('A2', 'C4+D4+F#4'), ('D2', 'C4+D4+F#4'), ('A2', 'C4+D4+F#4'),
]


def compose():
    song = Song(bpm=184, beats_per_bar=BAR, loop_beats=BARS * BAR)

    def at(bar):
        return bar * BAR

    calliope = song.track('calliope', program=82, volume=100, pan=56,
                          reverb=55, velocity=92, gate=0.85)
    calliope.play(TUNE, at=at(A))
    calliope.play('v72 ' + TRIO[TRIO.index('D5:h F#5:q'):], at=at(B + 12))
    piccolo = song.track('piccolo', program=72, volume=86, pan=72,
                         reverb=60, velocity=80, gate=0.85)
    piccolo.play(TUNE, at=at(A))
    glock = song.track('glockenspiel', program=9, volume=90, pan=90,
                       reverb=65, velocity=72, gate=0.5)
    glock.play(TUNE, at=at(A))

    flute = song.track('flute', program=73, volume=110, pan=40, reverb=65,
                       velocity=100, gate=0.95)
    flute.play(TRIO, at=at(B))
    celesta = song.track('celesta', program=8, volume=110, pan=84, reverb=70,
                         velocity=92, gate=0.7)
    celesta.play(TRIO, at=at(B))

    tuba = song.track('tuba', program=58, volume=104, pan=64, reverb=40,
                      velocity=90, gate=0.7)
    horns = song.track('horns', program=60, volume=76, pan=30, reverb=55,
                       velocity=62, gate=0.6)
    strings = song.track('strings', program=48, volume=90, pan=100, reverb=70,
                         velocity=72, gate=1.0)
    for bar, (bass, chord) in list(enumerate(HARMONY, A)) + list(
            enumerate(TRIO_HARMONY, B)):
        tuba.play(f'{bass}:q r:h', at=at(bar))
        horns.play(f'r:q {chord}:q {chord}:q?', at=at(bar))
        if bar >= B:
            strings.play(f'{chord}:h.', at=at(bar))

    drums = song.track('drums', drums=True, volume=80, reverb=45, velocity=62)
    for bar in range(BARS):
        trio = B <= bar < B + 12
        drums.grid('kick', 'x...........', at=at(bar), velocity=60 if trio else 72)
        drums.grid('ride', '....o...o...', at=at(bar), velocity=50 if trio else 60)
        if bar % 4 == 0 and not trio:
            drums.grid('crash', 'x...........', at=at(bar), velocity=48)
        if bar % 2 == 1:
            drums.grid('triangle', '....x.......', at=at(bar), velocity=50)
    drums.grid('snare', 'oooooooooooo oooooxxxxxxx', at=at(BARS - 2), velocity=60)

    # --- phrase dynamics -----------------------------------------------------
    for track in (calliope, piccolo, glock, flute, celesta, tuba, horns, strings):
        for start, end, low, high in ((A, B, 98, 112), (B, B + 12, 112, 126)):
            for phrase in range(start, end, 4):
                track.ramp(at(phrase), at(phrase + 2.5), low, high)
                track.ramp(at(phrase + 2.5), at(phrase + 4), high, low + 4)
        track.ramp(at(B + 12), at(BARS), 104, 124)
    return song
