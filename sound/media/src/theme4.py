"""Tribal: drums first. D minor with a Dorian lift, 4/4.

Toms and a big taiko lay down the beat with congas, bongos, a shaker and
agogo bells; a marimba turns round a short figure, a bass thumps, and a
pan flute sings over the top. Two bars of drums alone, then eight bars of
tune. Ten bars at 96 beats a minute. The file opens on the tune's last
half bar, which rounds off into the drums.
"""

from score import Song

BARS = 10
BAR = 4

# the chord of each bar, as a marimba figure and a bass line (the last bar
# turns from A7 back home to D minor halfway through)
DM = ('D4:e A4 F4 A4 C5 A4 F4 A4', 'D2:q. A2:e D2:q C3:e A2')
C = ('C4:e G4 E4 G4 C5 G4 E4 G4', 'C2:q. G2:e C2:q Bb2:e G2')
BB = ('D4:e F4 Bb4 F4 D5 Bb4 F4 D4', 'Bb1:q. F2:e Bb1:q A2:e F2')
A7_DM = ('E4:e A4 C#5 G4 D5 A4 F4 A4', 'A1:q. E2:e D2:q A2:e F2')
HARMONY = [DM, DM, DM, C, DM, C, BB, C, DM, A7_DM]

TUNE = """
  D5:q. F5:e A5:h          | G5:q E5:e G5 C5:h        |
  D5:q. F5:e A5:q C6:q     | A5:q. G5:e E5:h          |
  F5:q. D5:e F5:q G5:q     | E5:h. C5:q               |
  D5:q A4:e C5 D5:q F5:q   | E5:q. C#5:e D5:q. A4:e   |
"""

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
# the two bars of drums alone, with bongos answering
BREAK = [
    ('hibongo', 'x.xo..x.x.xo..x.'),
    ('lobongo', '....x.......x..x'),
]


def compose():
    song = Song(bpm=96, beats_per_bar=BAR, loop_beats=BARS * BAR,
                loop_start=(BARS - 1) * BAR + 2)

    drums = song.track('drums', drums=True, volume=110, reverb=45,
                       velocity=76)
    taiko = song.track('taiko', program=116, volume=110, pan=64, reverb=60,
                       velocity=96, gate=1.0)
    for bar in range(BARS):
        at = bar * BAR
        for name, steps in GROOVE:
            drums.grid(name, steps, at=at)
        if bar < 2:
            for name, steps in BREAK:
                drums.grid(name, steps, at=at)
        taiko.play('D2:q! r:q D2:e? D2:e? r:q' if bar % 2 == 0 else
                   'D2:q r:h D2:e? D2:e', at=at)

    marimba = song.track('marimba', program=12, volume=92, pan=84, reverb=50,
                         velocity=70, gate=0.95)
    bass = song.track('bass', program=33, volume=96, pan=60, reverb=35,
                      velocity=90, gate=0.8)
    for figure, line in HARMONY:
        marimba.play(figure)
        bass.play(line)

    flute = song.track('pan flute', program=75, volume=100, pan=46,
                       reverb=70, velocity=92, gate=0.97)
    flute.play(TUNE, at=2 * BAR)

    kalimba = song.track('kalimba', program=108, volume=110, pan=96,
                         reverb=60, velocity=90, gate=0.8)
    kalimba.play("""
      r:h A5:e D6 r:q | r:h A5:e C6 r:q |
    """)
    return song
