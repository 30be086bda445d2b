"""Triumph: a proud march for a performance going well. B flat major, 4/4.

Four sections, as a band plays a march:

  A  bars 1-12   the fanfare tune on trumpet over horns on the off-beats,
                 a tuba on the strong beats, warm strings, timpani and a
                 marching snare; the horns answer in the last four bars (f)
  B  bars 13-20  the trio in E flat: a horn sings a broad tune over soft
                 strings, the snare drops to a rim click (mp)
  C  bars 21-24  the drum break: snare and bass drum alone, then timpani
                 and tuba on the dominant, swelling from p to f
  D  bars 25-32  the tune's first and last lines again, trumpet and horns
                 in octaves with the glockenspiel, the whole band (ff)

Thirty-two bars at 112 beats a minute. The file opens on the second half
of the last bar, the held chord and the drum fill that lead into the tune.
"""

from score import Song

BAR = 4
BARS = 32
A, B, C, D = 0, 12, 20, 24       # where each section starts, in bars

TUNE = [
    'F4:q. F4:e Bb4:q D5:q | C5:e3 D5 Eb5 G5:q F5:q Eb5:q | C5:q. Eb5:e C5:q A4:q | '
    'Bb4:h r:q F4:e F4:e |',
    'Bb4:q. Bb4:e D5:q G5:q | G5:e3 F5 Eb5 Bb5:q G5:q Eb5:q | E5:q. G5:e Bb5:q G5:q | '
    'A5:h. F5:e F5:e |',
    'Bb5:q. F5:e D5:q Bb4:q | G5:q. Eb5:e C5:q Eb5:q | D5:e3 Eb5 F5 D5:q C5:q. A4:e | '
    'Bb4:h. r:q |',
]

# a horn line that answers the trumpet in the tune's last four bars
HORN_ANSWER = 'D5:h F5:h | Eb5:h G5:h | F5:q Bb4:q C5:q Eb5:q | D5:h. r:q |'

# (tuba on beats one and three, the chord of each half bar)
HARMONY = [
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

# the trio: a broad horn tune in E flat, ending on the dominant of B flat's
# dominant so the drum break can turn home
TRIO = """
  G4:h Bb4:q. G4:e       | C5:h. Ab4:q          | Bb4:q G4:q Eb4:q G4:q | F4:w          |
  G4:h Bb4:q. Eb5:e      | Eb5:q. D5:e C5:q Ab4:q | F4:q Bb4:q D5:q Ab4:q | G4:h. r:q     |
"""
TRIO_HARMONY = [
    ('Eb2', 'Bb1', 'Eb4+G4+Bb4'), ('Ab1', 'Eb2', 'Eb4+Ab4+C5'),
    ('Bb1', 'Eb2', 'Eb4+G4+Bb4'), ('Bb1', 'F2', 'D4+F4+Ab4'),
    ('Eb2', 'Bb1', 'Eb4+G4+Bb4'), ('Ab1', 'C2', 'Eb4+Ab4+C5'),
    ('Bb1', 'F2', 'D4+F4+Ab4'), ('Eb2', 'Bb1', 'Eb4+G4+Bb4'),
]


def compose():
    song = Song(bpm=112, beats_per_bar=BAR, loop_beats=BARS * BAR,
                loop_start=(BARS - 1) * BAR + 2)

    def at(bar):
        return bar * BAR

    # --- the tunes -----------------------------------------------------------
    trumpet = song.track('trumpet', program=56, volume=112, pan=56, reverb=60,
                         velocity=100, gate=0.88)
    trumpet.play(' '.join(TUNE), at=at(A))
    trumpet.play('v108 ' + TUNE[0] + ' ' + TUNE[2], at=at(D))

    lead_horn = song.track('lead horn', program=60, volume=104, pan=40,
                           reverb=70, velocity=92, gate=0.97)
    lead_horn.play(TRIO, at=at(B))
    lead_horn.transpose = -12
    lead_horn.play('v84 ' + TUNE[0] + ' ' + TUNE[2], at=at(D))

    glock = song.track('glockenspiel', program=9, volume=100, pan=90,
                       reverb=70, velocity=76, gate=0.5)
    glock.play(TUNE[2], at=at(A + 8))
    glock.play(TUNE[2], at=at(D + 4))

    answer = song.track('horn answer', program=60, volume=82, pan=24,
                        reverb=60, velocity=70, gate=0.95)
    answer.play(HORN_ANSWER, at=at(A + 8))
    answer.play('v80 ' + HORN_ANSWER, at=at(D + 4))

    # --- the band ------------------------------------------------------------
    horns = song.track('horns', program=60, volume=84, pan=30, reverb=60,
                       velocity=66)
    tuba = song.track('tuba', program=58, volume=104, pan=64, reverb=40,
                      velocity=90, gate=0.7)
    strings = song.track('strings', program=48, volume=76, pan=96, reverb=70,
                         velocity=62, gate=1.0)
    timpani = song.track('timpani', program=47, volume=90, pan=70, reverb=55,
                         velocity=80)
    march = list(enumerate(HARMONY, A)) + list(enumerate(HARMONY[:4] + HARMONY[8:], D))
    for bar, (bass, partner, first, second) in march:
        tuba.play(f'{bass}:q r:q {partner}:q r:q', at=at(bar))
        horns.play(f"r:q {first}:q' r:q {second}:q'", at=at(bar))
        strings.play(f'{first}:h {second}:h', at=at(bar))
        low = bass.replace('1', '2') if bass.endswith('1') else bass
        timpani.play(f'{low}:q r:q r:h' if bar % 4 != 3 else
                     f'{low}:q r:q {low}:e? {low}:e? {low}:q!', at=at(bar))
    for bar, (bass, partner, chord) in enumerate(TRIO_HARMONY, B):
        tuba.play(f"v76 {bass}:q r:q {partner}:q r:q v90", at=at(bar))
        strings.play(f'{chord}:w', at=at(bar))
        horns.play(f"r:q {chord}:q'? r:q {chord}:q'?", at=at(bar))
    # the break turns to F, the dominant, for its last two bars
    timpani.play('Bb2:q r:e Bb2:e F2:q F2:q | Bb2:q r:e Bb2:e F2:q F2:q! |', at=at(C))
    tuba.play('F1:w- | F1:h- F1:q C2:q |', at=at(C + 2))
    timpani.play('F2:e? F2? F2? F2? F2 F2 F2 F2 | F2:s F2 F2 F2 F2 F2 F2 F2 F2 F2 F2 F2 '
                 'F2! F2! F2! F2! |', at=at(C + 2))
    strings.play('Eb4+F4+A4+C5:w | Eb4+F4+A4+C5:w |', at=at(C + 2))

    # --- the drums -----------------------------------------------------------
    drums = song.track('drums', drums=True, volume=88, reverb=45, velocity=64)
    # the drums step forward for their break
    drums.cc(at(A), 7, 88)
    drums.ramp(at(C), at(C + 1), 88, 120, control=7)
    drums.cc(at(D), 7, 88)
    for bar in range(BARS):
        if B <= bar < C:
            drums.grid('kick', 'x.......x.......', at=at(bar), velocity=52)
            drums.grid('stick', '....x.......x...', at=at(bar), velocity=58)
            continue
        if C <= bar < D:
            swell = bar - C
            drums.grid('kick', 'x.......x.......', at=at(bar), velocity=84 + 6 * swell)
            drums.grid('snare', 'X..o x.o. X..o x.xo' if swell < 2 else
                       'x.xo x.xo x.xo x.xo' if swell == 2 else 'xxxx xxxx xxxx XXXX',
                       at=at(bar), velocity=80 + 8 * swell)
            drums.grid('floortom', '..x...x...x...x.' if swell < 2 else '................',
                       at=at(bar), velocity=76)
            continue
        drums.grid('kick', 'x.......x.......', at=at(bar), velocity=72)
        drums.grid('snare', 'x..o x..o xoxo XoXo' if bar % 4 == 3 else
                   'x..o x.o. x..o x.xo', at=at(bar), velocity=64 if bar < D else 70)
        if bar % 4 == 0:
            drums.grid('crash', 'x...............', at=at(bar),
                       velocity=52 if bar < D else 64)

    # --- phrase dynamics -----------------------------------------------------
    for track in (trumpet, lead_horn, glock, answer, horns, tuba, strings, timpani):
        for start, end, low, high in ((A, B, 100, 114), (B, C, 96, 110),
                                      (D, BARS, 96, 112)):
            for phrase in range(start, end, 4):
                track.ramp(at(phrase), at(phrase + 2.5), low, high)
                track.ramp(at(phrase + 2.5), at(phrase + 4), high, low + 4)
        track.ramp(at(C), at(D), 100, 124)
    return song
