"""The big finish after five balls: a cymbal crash, a trumpet run up to a
held chord that the whole brass section cheers on with a trill, timpani
and a glockenspiel shower. About two and a half seconds, in G major: the
win waltz (win.wav, in G) starts at the same moment and opens on G, so the
finish rings straight into it.
"""

from score import Song


def compose():
    song = Song(bpm=132, kind='cue', tail_beats=2.5, max_seconds=2.9,
                fade_seconds=0.5)

    trumpet = song.track('trumpet', program=56, volume=112, pan=54,
                         reverb=60, velocity=100, gate=0.85)
    trumpet.play('D4:s G4 B4 D5 G5:e. D5:s G5:h.-!')

    brass = song.track('brass', program=61, volume=104, pan=70, reverb=65,
                       velocity=92, gate=1.0)
    brass.play('r:h B3+D4+G4+B4:t C4+E4+A4+C5 B3+D4+G4+B4 C4+E4+A4+C5 '
               'B3+D4+G4+B4:t3 C4+E4+A4+C5 B3+D4+G4+B4 '
               'B3+D4+G4+B4:q._e!')
    horns = song.track('horns', program=60, volume=100, pan=40, reverb=65,
                       velocity=90, gate=1.0)
    horns.play('r:e G3+B3+D4:e. G3+B3+D4:s G3+B3+D4:h.-')
    tuba = song.track('tuba', program=58, volume=100, reverb=45, velocity=96,
                      gate=0.9)
    tuba.play("G1:e' r:e D2:e' r:e G1:h.-")

    glock = song.track('glockenspiel', program=9, volume=100, pan=92,
                       reverb=80, velocity=80, gate=1.0)
    glock.play('r:h D6:t B5 G5 D6 B5 G5 D6 B5 G6:q')
    timpani = song.track('timpani', program=47, volume=100, reverb=55,
                         velocity=96, gate=1.0)
    timpani.play('G2:e D2:e G2:e D2:e G2:q!')

    drums = song.track('drums', drums=True, volume=100, reverb=55, velocity=90)
    drums.grid('crash', 'X.......X', at=0)
    drums.grid('crash2', '........x', at=0, velocity=80)
    drums.grid('snare', 'x.x.x.x.X', at=0, velocity=80)
    drums.grid('kick', 'x.......X', at=0)
    return song
