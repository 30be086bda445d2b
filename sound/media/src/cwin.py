"""The big finish after five balls: a cymbal crash, a trumpet run up to a
held chord that the whole brass section cheers on with a trill, timpani
and a glockenspiel shower. About two and a half seconds.
"""

from score import Song


def compose():
    song = Song(bpm=132, kind='cue', tail_beats=2.5, max_seconds=2.9,
                fade_seconds=0.5)

    trumpet = song.track('trumpet', program=56, volume=112, pan=54,
                         reverb=60, velocity=100, gate=0.85)
    trumpet.play('F4:s Bb4 D5 F5 Bb5:e. F5:s Bb5:h.-!')

    brass = song.track('brass', program=61, volume=104, pan=70, reverb=65,
                       velocity=92, gate=1.0)
    brass.play('r:h D4+F4+Bb4+D5:t Eb4+G4+C5+Eb5 D4+F4+Bb4+D5 Eb4+G4+C5+Eb5 '
               'D4+F4+Bb4+D5:t3 Eb4+G4+C5+Eb5 D4+F4+Bb4+D5 '
               'D4+F4+Bb4+D5:q._e!')
    horns = song.track('horns', program=60, volume=100, pan=40, reverb=65,
                       velocity=90, gate=1.0)
    horns.play('r:e Bb3+D4+F4:e. Bb3+D4+F4:s Bb3+D4+F4:h.-')
    tuba = song.track('tuba', program=58, volume=100, reverb=45, velocity=96,
                      gate=0.9)
    tuba.play("Bb1:e' r:e F2:e' r:e Bb1:h.-")

    glock = song.track('glockenspiel', program=9, volume=100, pan=92,
                       reverb=80, velocity=80, gate=1.0)
    glock.play('r:h F6:t D6 Bb5 F6 D6 Bb5 F6 D6 Bb6:q')
    timpani = song.track('timpani', program=47, volume=100, reverb=55,
                         velocity=96, gate=1.0)
    timpani.play('Bb2:e F2:e Bb2:e F2:e Bb2:q!')

    drums = song.track('drums', drums=True, volume=100, reverb=55, velocity=90)
    drums.grid('crash', 'X.......X', at=0)
    drums.grid('crash2', '........x', at=0, velocity=80)
    drums.grid('snare', 'x.x.x.x.X', at=0, velocity=80)
    drums.grid('kick', 'x.......X', at=0)
    return song
