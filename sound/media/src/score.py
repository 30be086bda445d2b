"""A small score notation for Jonglara's music, written out as standard MIDI files.

A piece is a Song with Tracks. Notes are written as text, one token each:

    C5:q   F#4:e.   Bb3:h   r:q   C4+E4+G4:w   G4:e3   D5:q_e   C5:1.5

  pitch      letter, optional # or b, octave (C4 is middle C); "r" is a rest;
             pitches joined with + sound together; on a drum track a name
             from DRUMS (kick, snare, ...) or a key number may stand instead
  duration   after the colon: w h q e s t (whole down to thirty-second),
             "." makes it dotted, "3" makes it a triplet, "_" adds lengths,
             a plain number counts quarter notes; left out, the last one is kept
  marks      at the very end: ! accent, ? soft, ' short (staccato), - held full
  |          a bar line: checks that the bar before it is complete
  v80        sets the track's loudness for the notes that follow

Phrase dynamics: Track.ramp(start, end, first, last) swells or fades the
expression controller across a stretch of beats.

Drum tracks can also be written as step grids, one character a step:
X accent, x hit, o ghost note, . rest (spaces and | are ignored).
"""

import random
import re
import struct
from fractions import Fraction

TICKS_PER_QUARTER = 480

DRUMS = {
    'kick2': 35, 'kick': 36, 'stick': 37, 'snare': 38, 'clap': 39,
    'esnare': 40, 'floortom': 41, 'hat': 42, 'hifloortom': 43, 'pedalhat': 44,
    'lowtom': 45, 'openhat': 46, 'midtom': 47, 'himidtom': 48, 'crash': 49,
    'hitom': 50, 'ride': 51, 'china': 52, 'ridebell': 53, 'tamb': 54,
    'splash': 55, 'cowbell': 56, 'crash2': 57, 'vibraslap': 58, 'ride2': 59,
    'hibongo': 60, 'lobongo': 61, 'muteconga': 62, 'openconga': 63,
    'lowconga': 64, 'hitimbale': 65, 'lotimbale': 66, 'hiagogo': 67,
    'loagogo': 68, 'cabasa': 69, 'maracas': 70, 'shortwhistle': 71,
    'longwhistle': 72, 'shortguiro': 73, 'longguiro': 74, 'claves': 75,
    'hiwood': 76, 'lowood': 77, 'mutecuica': 78, 'opencuica': 79,
    'mutetriangle': 80, 'triangle': 81, 'shaker': 82, 'jingle': 83,
    'belltree': 84,
}

LENGTHS = {'w': Fraction(4), 'h': Fraction(2), 'q': Fraction(1),
           'e': Fraction(1, 2), 's': Fraction(1, 4), 't': Fraction(1, 8)}
SEMITONES = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}
PITCH_RE = re.compile(r'^([A-G])([#b]?)(-?\d)$')
MARKS = "!?'-"


def pitch(name):
    """MIDI key number of a note name such as C4 (60), F#5 or Bb2."""
    m = PITCH_RE.match(name)
    if not m:
        raise ValueError(f'not a note name: {name!r}')
    letter, accidental, octave = m.groups()
    key = 12 * (int(octave) + 1) + SEMITONES[letter]
    key += {'#': 1, 'b': -1, '': 0}[accidental]
    return key


def length(text):
    """Length in quarter notes of a duration such as q, e., e3, h_q or 1.5."""
    total = Fraction(0)
    for part in text.split('_'):
        if part[0].isdigit():
            total += Fraction(part)
            continue
        value = LENGTHS[part[0]]
        for flag in part[1:]:
            if flag == '.':
                value *= Fraction(3, 2)
            elif flag == '3':
                value *= Fraction(2, 3)
            else:
                raise ValueError(f'bad duration: {text!r}')
        total += value
    return total


class Track:
    """One instrument on one MIDI channel."""

    def __init__(self, song, name, program, channel, volume, pan, reverb,
                 chorus, velocity, gate, swing, transpose):
        self.song = song
        self.name = name
        self.program = program
        self.channel = channel
        self.drums = channel == 9
        self.setup = [(7, volume), (10, pan), (91, reverb), (93, chorus)]
        self.velocity = velocity
        self.gate = Fraction(gate).limit_denominator(100)
        self.swing = Fraction(swing).limit_denominator(100)
        self.transpose = transpose
        self.cursor = Fraction(0)
        self.events = []        # (beat, order, bytes), beats before swing
        self.bend_semitones = 2
        self.random = random.Random(name)

    # --- placing sound -------------------------------------------------
    def note(self, beat, key, dur, velocity=None, gate=None):
        """One note at a beat, lasting dur quarter notes (times the gate)."""
        velocity = self.velocity if velocity is None else velocity
        gate = self.gate if gate is None else gate
        velocity += self.random.randint(-3, 3)
        velocity = max(1, min(127, int(velocity)))
        key = key if self.drums else key + self.transpose
        start = self.swung(Fraction(beat))
        end = self.swung(Fraction(beat) + Fraction(dur) * gate)
        if self.drums:
            end = max(end, start + Fraction(1, 16))
        self.events.append((start, 1, bytes([0x90 | self.channel, key, velocity])))
        self.events.append((end, 0, bytes([0x80 | self.channel, key, 0])))

    def play(self, text, at=None):
        """Notes written as text (see the module notes), from the cursor on."""
        if at is not None:
            self.cursor = Fraction(at)
        bar_start = self.cursor
        dur = Fraction(1)
        for token in text.split():
            if token == '|':
                filled = self.cursor - bar_start
                if filled % self.song.beats_per_bar:
                    raise ValueError(
                        f'{self.name}: bar before beat {float(self.cursor)} '
                        f'holds {float(filled % self.song.beats_per_bar)} beats')
                continue
            if re.fullmatch(r'v\d+', token):
                self.velocity = int(token[1:])
                continue
            marks = ''
            while token and token[-1] in MARKS:
                marks = token[-1] + marks
                token = token[:-1]
            if ':' in token:
                token, dur_text = token.split(':')
                dur = length(dur_text)
            velocity = self.velocity
            gate = self.gate
            for mark in marks:
                if mark == '!':
                    velocity += 20
                elif mark == '?':
                    velocity -= 25
                elif mark == "'":
                    gate = Fraction(2, 5)
                elif mark == '-':
                    gate = Fraction(1)
            if token != 'r':
                for name in token.split('+'):
                    self.note(self.cursor, self.key(name), dur, velocity, gate)
            self.cursor += dur
        return self

    def grid(self, name, pattern, at=0, step=Fraction(1, 4), velocity=None):
        """Drum hits on a step grid: X accent, x hit, o ghost, . rest."""
        base = self.velocity if velocity is None else velocity
        beat = Fraction(at)
        for char in pattern:
            if char in ' |':
                continue
            if char in 'Xxo':
                vel = {'X': base + 22, 'x': base, 'o': base - 35}[char]
                self.note(beat, self.key(name), step, vel, Fraction(1))
            elif char != '.':
                raise ValueError(f'bad grid step {char!r}')
            beat += step
        return beat

    def key(self, name):
        if name.isdigit():
            return int(name)
        if self.drums:
            return DRUMS[name]
        return pitch(name)

    # --- controllers ---------------------------------------------------
    def cc(self, beat, control, value):
        self.events.append((self.swung(Fraction(beat)), -1,
                            bytes([0xB0 | self.channel, control, int(value)])))

    def ramp(self, start, end, first, last, control=11, steps_per_beat=4):
        """Moves a controller (by default the expression, 11) from one value
        to another in small steps: a swell or a fade over a phrase."""
        start, end = Fraction(start), Fraction(end)
        count = max(1, int((end - start) * steps_per_beat))
        for i in range(count + 1):
            value = first + (last - first) * i / count
            self.cc(start + (end - start) * Fraction(i, count), control, round(value))

    def bend_range(self, semitones):
        """How far a full pitch bend reaches, sent once at the start."""
        self.bend_semitones = semitones
        for control, value in ((101, 0), (100, 0), (6, semitones), (38, 0),
                               (101, 127), (100, 127)):
            self.events.append((Fraction(0), -2,
                                bytes([0xB0 | self.channel, control, value])))

    def bend(self, beat, semitones):
        """Bends the pitch by a number of semitones (within bend_range)."""
        value = 8192 + round(semitones / self.bend_semitones * 8191)
        value = max(0, min(16383, value))
        self.events.append((self.swung(Fraction(beat)), -1,
                            bytes([0xE0 | self.channel, value & 0x7F, value >> 7])))

    def swung(self, beat):
        """Moves off-beat eighths later when the track swings."""
        if self.swing == Fraction(1, 2):
            return beat
        whole = beat.numerator // beat.denominator
        part = beat - whole
        if part <= Fraction(1, 2):
            part = part * 2 * self.swing
        else:
            part = self.swing + (part - Fraction(1, 2)) * 2 * (1 - self.swing)
        return whole + part


class Song:
    """A piece: its tempo, metre, tracks, and how it is used in the game.

    kind is 'music' (loops: `loop_beats` long, played round and round; the
    file starts `loop_start` beats into the cycle, on a pickup or a held
    chord rather than on a loud downbeat, so the seam is smooth) or
    'cue' (played once; `tail_beats` of silence let the last notes ring,
    and the sound is faded out over `fade_seconds` to end by `max_seconds`).
    """

    def __init__(self, bpm, beats_per_bar=4, kind='music', loop_beats=None,
                 loop_start=0, tail_beats=4, max_seconds=3.0, fade_seconds=0.3):
        self.beats_per_bar = Fraction(beats_per_bar)
        self.kind = kind
        self.loop_beats = None if loop_beats is None else Fraction(loop_beats)
        self.loop_start = Fraction(loop_start)
        self.tail_beats = Fraction(tail_beats)
        self.max_seconds = max_seconds
        self.fade_seconds = fade_seconds
        self.tempos = [(Fraction(0), bpm)]
        self.tracks = []
        self.free_channels = [c for c in range(16) if c != 9]

    def tempo(self, beat, bpm):
        """Changes the tempo from a beat on (cues only: loops keep one)."""
        self.tempos.append((Fraction(beat), bpm))
        self.tempos.sort()

    def track(self, name, program=0, volume=100, pan=64, reverb=40, chorus=0,
              velocity=90, gate=0.9, swing=0.5, transpose=0, drums=False):
        channel = 9 if drums else self.free_channels.pop(0)
        t = Track(self, name, program, channel, volume, pan, reverb, chorus,
                  velocity, gate, swing, transpose)
        self.tracks.append(t)
        return t

    # --- time ----------------------------------------------------------
    def tempo_map(self):
        """(tick, microseconds per quarter) pairs as written to the file."""
        return [(round(beat * TICKS_PER_QUARTER), round(60_000_000 / bpm))
                for beat, bpm in self.tempos]

    def seconds(self, beat):
        """When a beat sounds, in seconds from the start of the file."""
        tick = round(Fraction(beat) * TICKS_PER_QUARTER)
        seconds = Fraction(0)
        tempo_map = self.tempo_map()
        for i, (start, micros) in enumerate(tempo_map):
            end = tempo_map[i + 1][0] if i + 1 < len(tempo_map) else None
            if tick <= start:
                break
            span = (min(tick, end) if end is not None else tick) - start
            seconds += Fraction(span * micros, TICKS_PER_QUARTER * 1_000_000)
        return seconds

    def end_beat(self):
        ends = [beat for t in self.tracks for beat, _, _ in t.events]
        return max(ends) if ends else Fraction(0)

    # --- the file --------------------------------------------------------
    def midi(self, repeats=1):
        """The standard MIDI file: the piece `repeats` times, then the tail."""
        cycle = self.loop_beats if self.loop_beats is not None else self.end_beat()
        end = cycle * repeats + self.tail_beats
        tracks = [self._conductor(end)]
        for t in self.tracks:
            events = [(Fraction(0), -3, bytes([0xC0 | t.channel, t.program]))]
            events += [(Fraction(0), -2, bytes([0xB0 | t.channel, c, v]))
                       for c, v in t.setup]
            for beat, order, data in t.events:
                if order == -2:
                    events.append((beat, order, data))
                    continue
                for r in range(repeats):
                    events.append((beat + cycle * r, order, data))
            tracks.append(_track_chunk(events, end))
        header = struct.pack('>4sLHHH', b'MThd', 6, 1, len(tracks),
                             TICKS_PER_QUARTER)
        return header + b''.join(tracks)

    def _conductor(self, end):
        events = []
        for tick, micros in self.tempo_map():
            events.append((Fraction(tick, TICKS_PER_QUARTER), -1,
                           b'\xff\x51\x03' + micros.to_bytes(3, 'big')))
        numerator = int(self.beats_per_bar * 2) if self.beats_per_bar.denominator == 2 \
            else int(self.beats_per_bar)
        denominator = 3 if self.beats_per_bar.denominator == 2 else 2
        events.append((Fraction(0), -2,
                       bytes([0xFF, 0x58, 4, numerator, denominator, 24, 8])))
        return _track_chunk(events, end)


def _variable_length(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def _track_chunk(events, end):
    body = bytearray()
    now = 0
    for beat, order, data in sorted(events, key=lambda e: (e[0], e[1])):
        tick = round(beat * TICKS_PER_QUARTER)
        body += _variable_length(tick - now) + data
        now = tick
    # the track ends after the tail, so the player lets the last notes ring
    end_tick = max(now, round(end * TICKS_PER_QUARTER))
    body += _variable_length(end_tick - now) + b'\xff\x2f\x00'
    return struct.pack('>4sL', b'MTrk', len(body)) + bytes(body)
