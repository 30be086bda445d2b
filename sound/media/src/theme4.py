"""Tribal: drums first. D minor with a Dorian lift, 4/4.

Toms and a big taiko lay down the beat with congas, shaker and agogo bells;
a marimba turns round a short figure, a bass thumps, and the tune goes round
in five sections:

  intro  bars 1-2    the drums alone, bongos answering (mf)
  A      bars 3-10   the tune on pan flute over marimba, bass and taiko (f)
  B      bars 11-14  the breakdown: a shakuhachi echoes the tune over a
                     hummed drone, kalimba, shaker and soft congas (p)
  C      bars 15-22  the tune on ocarina and marimba in octaves, the pan
                     flute on a countermelody, a choir on the chords, the
                     taiko pounding (ff)
  D      bars 23-26  the tag: the pan flute repeats the last phrase, twice,
                     while the band falls back to the drums (mf)

Twenty-six bars at 96 beats a minute. The file opens on the tag's last half
bar, which rounds off into the drums.
"""

from score import Song

BAR = 4
BARS = 26
INTRO, A, B, C, D = 0, 2, 10, 14, 22     # where each section starts, in bars

# the chord of each bar, as a marimba figure and a bass line
DM = ('D4:e A4 F4 A4 C5 A4 F4 A4', 'D2:q. A2:e D2:q C3:e A2', 'D4+F4+A4')
C_ = ('C4:e G4 E4 G4 C5 G4 E4 G4', 'C2:q. G2:e C2:q Bb2:e G2', 'C4+E4+G4')
BB = ('D4:e F4 Bb4 F4 D5 Bb4 F4 D4', 'Bb1:q. F2:e Bb1:q A2:e F2', 'Bb3+D4+F4')
# the tune's last bar turns from A7 back home to D minor halfway through
A7_DM = ('E4:e A4 C#5 G4 D5 A4 F4 A4', 'A1:q. E2:e D2:q A2:e F2', 'C#4+E4+A4')
TUNE_HARMONY = [DM, C_, DM, C_, BB, C_, DM, A7_DM]
HARMONY = ([DM, DM] + TUNE_HARMONY + [DM, DM, C_, DM] + TUNE_HARMONY
           + [DM, A7_DM, DM, A7_DM])

TUNE = """
  D5:q. F5:e A5:h          | G5:q E5:e G5 C5:h        |
  D5:q. F5:e A5:q C6:q     | A5:q. G5:e E5:h          |
  F5:q. D5:e F5:q G5:q     | E5:h. C5:q               |
  D5:q A4:e C5 D5:q F5:q   | E5:q. C#5:e D5:q. A4:e   |
"""
LAST_PHRASE = 'D5:q A4:e C5 D5:q F5:q | E5:q. C#5:e D5:q. A4:e |'

# long notes against the tune on its second time round
COUNTER = 'A4:w | G4:w | A4:h C5:h | E5:w | F5:w | G5:h E5:h | F5:w | E5:h F5:h |'

# the breakdown's echo of the tune
ECHO = 'D5:q. F5:e A5:h | r:w | G5:q E5:e G5 C5:h | r:h A4:h |'

# (drum, steps of one bar): sixteenth notes, X accent, x hit, o ghost
GROOVE = [
    ('floortom', 'X.....x...X.....'),
    ('lowtom', '......x.....x.x.'),
    ('muteconga', 'x.o.x.o.x.o.x.o.'),
    ('openconga', '...x.......x..x.'),
    ('lowconga', '.......x.......x'),
    ('shaker', 'xoxoXoxoxoxoXoxo'),
    ('hiagogo', 'x..x..x...x.x...'),
    ('loagogo', '..........x.....'),
]
BONGOS = [
    ('hibongo', 'x.xo..x.x.xo..x.'),
    ('lobongo', '....x.......x..x'),
]
# the breakdown keeps only the quiet hands
SOFT = [
    ('muteconga', 'o.o.x.o.o.o.x.o.'),
    ('shaker', 'xoxoxoxoxoxoxoxo'),
]
# the big second pass adds a tom run every other bar
FILL = [('hitom', '............xx..'), ('midtom', '..............xx')]


def compose():
    song = Song(bpm=96, beats_per_bar=BAR, loop_beats=BARS * BAR,
                loop_start=(BARS - 1) * BAR + 2)

    def at(bar):
        return bar * BAR

    # --- the drums -----------------------------------------------------------
    drums = song.track('drums', drums=True, volume=108, reverb=45,
                       velocity=76)
    taiko = song.track('taiko', program=116, volume=110, pan=64, reverb=60,
                       velocity=96, gate=1.0)
    for bar in range(BARS):
        if B <= bar < C:
            for name, steps in SOFT:
                drums.grid(name, steps, at=at(bar), velocity=84)
            if bar == C - 1:
                taiko.play('r:h D2:e? D2:e? D2:e D2:e!', at=at(bar))
            continue
        loud = C <= bar < D
        for name, steps in GROOVE:
            drums.grid(name, steps, at=at(bar), velocity=78 if loud else 74)
        if bar < A or bar >= D:
            for name, steps in BONGOS:
                drums.grid(name, steps, at=at(bar), velocity=72)
        if loud and bar % 2:
            for name, steps in FILL:
                drums.grid(name, steps, at=at(bar), velocity=84)
        taiko.play('D2:q! r:q D2:e? D2:e? r:q' if bar % 2 == 0 else
                   'D2:q r:h D2:e? D2:e', at=at(bar))

    # --- the band ------------------------------------------------------------
    marimba = song.track('marimba', program=12, volume=92, pan=88, reverb=50,
                         velocity=70, gate=0.95)
    bass = song.track('bass', program=33, volume=100, pan=60, reverb=35,
                      velocity=92, gate=0.8)
    choir = song.track('choir', program=52, volume=72, pan=40, reverb=80,
                       velocity=60, gate=1.0)
    for bar, (figure, line, chord) in enumerate(HARMONY):
        if bar >= INTRO + A:
            marimba.play(figure, at=at(bar))
        if B <= bar < C:
            bass.play('D2:w?', at=at(bar))
            choir.play('D3+A3+D4:w', at=at(bar))
            continue
        bass.play(line, at=at(bar))
        if C <= bar < D:
            choir.play(f'{chord}:w', at=at(bar))

    flute = song.track('pan flute', program=75, volume=100, pan=46,
                       reverb=70, velocity=92, gate=0.97)
    flute.play(TUNE, at=at(A))
    flute.play('v80 ' + COUNTER, at=at(C))
    flute.play('v90 ' + LAST_PHRASE + ' v80 ' + LAST_PHRASE, at=at(D))

    ocarina = song.track('ocarina', program=79, volume=100, pan=72,
                         reverb=65, velocity=94, gate=0.95)
    ocarina.play(TUNE, at=at(C))
    marimba_tune = song.track('marimba tune', program=12, volume=96, pan=24,
                              reverb=55, velocity=84, gate=0.9, transpose=-12)
    marimba_tune.play(TUNE, at=at(C))

    shakuhachi = song.track('shakuhachi', program=77, volume=100, pan=30,
                            reverb=85, velocity=84, gate=0.97)
    shakuhachi.play(ECHO, at=at(B))

    kalimba = song.track('kalimba', program=108, volume=110, pan=96,
                         reverb=60, velocity=90, gate=0.8)
    for bar in (A, B, B + 2, D):
        kalimba.play('r:h A5:e D6 r:q | r:h A5:e C6 r:q |', at=at(bar))

    # --- phrase dynamics -----------------------------------------------------
    for track in (marimba, bass, choir, flute, ocarina, marimba_tune,
                  shakuhachi, kalimba, taiko):
        for start, end, low, high in ((INTRO, A, 100, 104), (A, B, 100, 116),
                                      (B, C, 112, 124), (C, D, 102, 116)):
            for phrase in range(start, end, 2):
                track.ramp(at(phrase), at(phrase + 1.5), low, high)
                track.ramp(at(phrase + 1.5), at(phrase + 2), high, low + 4)
        track.ramp(at(D), at(BARS), 112, 92)
    return song
