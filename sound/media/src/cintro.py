"""The ring's drum roll: a snare roll and a timpani roll swell for a bar and
a half, then the band answers "ta-DA!" with a cymbal crash. About two and a
half seconds.
"""

from score import Song

ROLL_BEATS = 3          # how long the roll swells, in beats
HITS_PER_BEAT = 8


def compose():
    song = Song(bpm=120, kind='cue', tail_beats=2.5, max_seconds=2.9,
                fade_seconds=0.4)

    drums = song.track('drums', drums=True, volume=104, reverb=50)
    timpani = song.track('timpani', program=47, volume=100, reverb=55,
                         gate=1.0)
    hits = ROLL_BEATS * HITS_PER_BEAT
    for i in range(hits):
        swell = i / (hits - 1)
        beat = i / HITS_PER_BEAT
        drums.note(beat, 38, 1 / HITS_PER_BEAT, 42 + 58 * swell ** 1.3)
        if i % 2 == 0:
            timpani.note(beat, 43, 1 / 4, 36 + 50 * swell ** 1.3)

    # ta (a short pickup) - DA (the held chord)
    ta, da = ROLL_BEATS, ROLL_BEATS + 0.5
    drums.note(ta, 38, 0.25, 110)
    drums.note(da, 49, 1, 104)
    drums.note(da, 57, 1, 88)
    drums.note(da, 36, 1, 110)
    timpani.note(da, 36, 1, 104)

    brass = song.track('brass', program=61, volume=110, pan=56, reverb=60,
                       velocity=104, gate=0.8)
    brass.play('G4+B4+D5+G5:e', at=ta)
    brass.play('C5+E5+G5+C6:h.-!', at=da)
    trombones = song.track('trombones', program=57, volume=104, pan=76,
                           reverb=55, velocity=100, gate=0.8)
    trombones.play('G3+D4:e', at=ta)
    trombones.play('C3+G3+E4:h.-!', at=da)
    return song
