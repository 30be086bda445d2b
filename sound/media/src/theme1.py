"""Trials: the everyday tune under practice. A light 6/8 skip in F major.

It has to carry long practice sessions, so it goes round in four sections:

  A  bars 1-16   the tune on clarinet, a bassoon bouncing the bass over a
                 plucked double bass, pizzicato after-beats, a flute
                 answering the long notes, kick and tambourine (mf)
  B  bars 17-32  the tune again on oboe, the clarinet singing a
                 countermelody under it, strings holding the chords, a
                 glockenspiel in the second half, a busier beat (f)
  C  bars 33-40  the breakdown in D minor: a sneaking bassoon over
                 pizzicato and a soft string bed, no drums (p)
  D  bars 41-48  the first half of the tune in full, the whole band
                 swelling up to a snare roll that leads back to the top (f)

Forty-eight bars of 6/8 (three quarter notes a bar), dotted quarter = 84.
"""

from score import Song

BAR = 3
BARS = 48
A, B, C, D = 0, 16, 32, 40       # where each section starts, in bars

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

# the breakdown: D minor, turning to C7 to lead back into F
BREAK_CHORDS = [
    ('D2', 'A2', 'A3+D4+F4'), ('A2', 'E2', 'G3+C#4+E4'),
    ('D2', 'A2', 'A3+D4+F4'), ('G2', 'D2', 'Bb3+D4+G4'),
    ('Bb2', 'F2', 'Bb3+D4+F4'), ('C2', 'G2', 'G3+C4+E4'),
    ('G2', 'D2', 'Bb3+D4+G4'), ('C2', 'G2', 'Bb3+C4+E4'),
]
BREAK_TUNE = """
  D4:e' F4' A4' D5:q. | C#5:e E5 G5 E5:q C#5:e | D5:q A4:e F4:q D4:e | G4:e' Bb4' D5' G5:q. |
  F5:q D5:e Bb4:q F4:e | E4:e G4 C5 E5:q. | D5:q Bb4:e G4:q D4:e | E4:e' G4' Bb4' C5:q.- |
"""


def counter_line(chords):
    """The clarinet's countermelody: the chord's third, then its top note,
    a dotted quarter each, an octave up."""
    notes = []
    for _, _, chord in chords:
        low, middle, top = chord.split('+')
        notes.append(f'{middle[:-1]}{int(middle[-1]) + 1}:q. {low[:-1]}{int(low[-1]) + 1}:q. |')
    return ' '.join(notes)


def compose():
    song = Song(bpm=126, beats_per_bar=BAR, loop_beats=BARS * BAR)

    def at(bar):
        return bar * BAR

    # --- the tune ------------------------------------------------------------
    clarinet = song.track('clarinet', program=71, volume=100, pan=50,
                          reverb=55, velocity=86, gate=0.92)
    clarinet.play(TUNE_A + TUNE_B, at=at(A))
    clarinet.play('v66 ' + counter_line(CHORDS), at=at(B))
    clarinet.play('v96 ' + TUNE_A, at=at(D))

    oboe = song.track('oboe', program=68, volume=96, pan=76, reverb=55,
                      velocity=90, gate=0.9)
    oboe.play(TUNE_A + TUNE_B, at=at(B))
    oboe.play('v84 ' + TUNE_A, at=at(D))

    flute = song.track('flute', program=73, volume=80, pan=30, reverb=65,
                       velocity=70, gate=0.95)
    flute.play("""
      r:h. | r:q. A5:e C6 D6 | r:h. | C6:e Bb5 A5 G5:q. |
      r:h. | r:q. F6:e D6 Bb5 | r:h. | r:q. A5:e G5 E5 |
    """, at=at(A))
    flute.transpose = 12
    flute.play('v78 ' + TUNE_A, at=at(D))

    glock = song.track('glockenspiel', program=9, volume=92, pan=96,
                       reverb=70, velocity=72, gate=0.6)
    glock.play(TUNE_B, at=at(B + 8))

    bassoon = song.track('bassoon', program=70, volume=100, pan=60,
                         reverb=40, velocity=90, gate=0.5)
    bassoon.transpose = -12
    bassoon.play('v100 ' + BREAK_TUNE, at=at(C))
    bassoon.transpose = 0
    bassoon.velocity = 90

    # --- the band ------------------------------------------------------------
    double_bass = song.track('double bass', program=32, volume=104, pan=64,
                             reverb=30, velocity=96, gate=0.7)
    pizz = song.track('pizzicato', program=45, volume=92, pan=86,
                      reverb=50, velocity=70)
    strings = song.track('strings', program=48, volume=76, pan=40,
                         reverb=70, velocity=62, gate=1.0)
    horns = song.track('horns', program=60, volume=78, pan=24, reverb=60,
                       velocity=70, gate=0.6)
    sections = [(A, CHORDS), (B, CHORDS), (C, BREAK_CHORDS), (D, CHORDS[:8])]
    for start, chords in sections:
        for bar, (bass, partner, chord) in enumerate(chords, start):
            low = bass[:-1] + str(int(bass[-1]) - 1)
            double_bass.play(f"{low}:q. {partner}:q'", at=at(bar))
            pizz.play(f'r:e {chord}:e {chord}:e? r:e {chord}:e {chord}:e?',
                      at=at(bar))
            if start != A:
                strings.play(f'{chord}:h.', at=at(bar))
            if start == D:
                horns.play(f"r:e {chord}:q' r:e {chord}:q'", at=at(bar))
            if start != C:
                bassoon.play(f'{bass}:q. {partner}:q.', at=at(bar))

    # --- the beat ------------------------------------------------------------
    drums = song.track('drums', drums=True, volume=96, reverb=45, velocity=62)
    for bar in range(BARS):
        if C <= bar < D:
            drums.grid('triangle', 'o.....o.....' if bar % 2 else '............',
                       at=at(bar), velocity=60)
            continue
        busy = bar >= B
        drums.grid('kick', 'x.....x...o.' if busy else 'x.....x.....',
                   at=at(bar), velocity=64 if busy else 56)
        drums.grid('tamb', '..o.o...o.x.' if bar % 2 else '..o.o...o.o.',
                   at=at(bar), velocity=64)
        if busy:
            drums.grid('snare', '......x.....', at=at(bar), velocity=44)
        if bar % 4 == 0:
            drums.grid('triangle' if bar < B else 'crash', 'x...........',
                       at=at(bar), velocity=52)
    # the roll that leads back to the top
    drums.grid('snare', 'oooooooxxxxX', at=at(BARS - 1), velocity=62)

    # --- phrase dynamics -----------------------------------------------------
    # every four bars a swell and an easing off; each section has its level
    levels = {A: (96, 110), B: (108, 124), C: (110, 124), D: (92, 108)}
    for track in (clarinet, oboe, flute, glock, bassoon, double_bass, pizz,
                  strings, horns):
        for start, (low, high) in levels.items():
            length = 8 if start in (C, D) else 16
            for phrase in range(start, start + length, 4):
                if start == D:
                    # one long swell from the first bar to the roll
                    rise = (phrase - D) / 8
                    first = round(low + (high - low) * rise)
                    last = round(low + (high - low) * (rise + 0.5))
                    track.ramp(at(phrase), at(phrase + 4), first, last)
                else:
                    track.ramp(at(phrase), at(phrase + 2.5), low, high)
                    track.ramp(at(phrase + 2.5), at(phrase + 4), high, low)
    return song
