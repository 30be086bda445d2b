"""Renders one of Jonglara's pieces from its score to a WAV file.

    python3 render.py PIECE OUTPUT_FOLDER

PIECE names a score beside this file (theme1, win, lose, ...). The score is
written to a MIDI file, played by FluidSynth with the General MIDI sound font,
brought to 22050 Hz by SoX, then cut and levelled here:

  music  is rendered three times through; one exact cycle is cut from the
         middle, so the reverb and the ringing notes of the cycle before are
         already there at its start. The synthesizer starts notes on its own
         64-sample clock, so two cycles differ by a fraction of a millisecond;
         the cycle's last 30 ms are therefore crossfaded into the sound that
         led up to its first sample, and its end flows into its start.
         Every music file is levelled to the same RMS loudness.
  cues   lose their leading silence and fade out at their end.

Nothing here is random: the same scores give the same files, byte for byte.
"""

import importlib
import pathlib
import subprocess
import sys
import tempfile
import wave

import numpy as np

RATE = 22050
RENDER_RATE = 44100
SOUND_FONT = '/usr/share/sounds/sf2/FluidR3_GM.sf2'

MUSIC_RMS_DB = -19.0        # every music file sits at this loudness
CUE_PEAK_DB = -2.0          # cues peak here, unless that makes them too loud
CUE_MAX_RMS_DB = -15.0
CEILING_DB = -1.5           # no sample goes above this
PRE_ROLL = 0.004            # a music file starts this long before its first beat
CROSSFADE = 0.03            # the end of a music file fades into its start

SYNTH_SETTINGS = [
    'synth.reverb.room-size=0.55', 'synth.reverb.damp=0.35',
    'synth.reverb.width=0.8', 'synth.reverb.level=0.75',
    'synth.chorus.level=1.2', 'synth.chorus.depth=6',
    'synth.cpu-cores=1',
]


def db(value):
    return 20 * np.log10(max(value, 1e-12))


def amplitude(decibels):
    return 10 ** (decibels / 20)


def synthesize(song, repeats, folder):
    """The piece played through, as mono floating point samples at RATE."""
    midi = folder / 'piece.mid'
    midi.write_bytes(song.midi(repeats))
    stereo = folder / 'piece.wav'
    command = ['fluidsynth', '-ni', '-q', '-g', '0.4', '-r', str(RENDER_RATE),
               '-F', str(stereo), '-T', 'wav', '-O', 'float']
    for setting in SYNTH_SETTINGS:
        command += ['-o', setting]
    subprocess.run(command + [SOUND_FONT, str(midi)], check=True,
                   stdout=subprocess.DEVNULL)
    mono = folder / 'piece.f32'
    subprocess.run(['sox', '-V1', '-D', str(stereo), '-e', 'floating-point', '-b', '32',
                    '-t', 'raw', str(mono), 'remix', '1,2', 'rate', '-v', str(RATE)],
                   check=True)
    return np.fromfile(mono, dtype='<f4').astype(np.float64)


def limit(samples, ceiling):
    """Turns the loudest moments down to the ceiling with a smooth gain.

    The gain wraps round the ends, as the music does when it loops.
    """
    need = np.minimum(1.0, ceiling / np.maximum(np.abs(samples), 1e-12))
    if need.min() >= 1.0:
        return samples
    reach = int(0.004 * RATE)
    gain = need.copy()
    for shift in range(1, reach + 1):
        gain = np.minimum(gain, np.minimum(np.roll(need, shift), np.roll(need, -shift)))
    # average over half the reach: never above what any sample needed
    width = reach // 2
    smooth = np.zeros_like(gain)
    for shift in range(-width, width + 1):
        smooth += np.roll(gain, shift)
    smooth /= 2 * width + 1
    return samples * smooth


def music(song, samples):
    """One cycle from the middle of three, levelled."""
    first = song.loop_beats + song.loop_start
    start = round(float(song.seconds(first)) * RATE - PRE_ROLL * RATE)
    end = round(float(song.seconds(first + song.loop_beats)) * RATE - PRE_ROLL * RATE)
    cycle = samples[start:end].copy()
    fade = int(CROSSFADE * RATE)
    rising = np.sin(np.pi / 2 * np.arange(1, fade + 1) / fade) ** 2
    cycle[-fade:] = (samples[end - fade:end] * (1 - rising)
                     + samples[start - fade:start] * rising)
    rms = np.sqrt(np.mean(cycle ** 2))
    cycle = cycle * amplitude(MUSIC_RMS_DB) / rms
    return limit(cycle, amplitude(CEILING_DB))


def cue(song, samples):
    """The cue from its first sound, faded out at its end, levelled."""
    peak = np.max(np.abs(samples))
    loud = np.nonzero(np.abs(samples) > peak * amplitude(-45))[0]
    start = max(0, loud[0] - int(0.002 * RATE))
    quiet_end = np.nonzero(np.abs(samples) > peak * amplitude(-55))[0][-1]
    end = min(quiet_end, start + int(song.max_seconds * RATE))
    clip = samples[start:end].copy()
    fade = min(len(clip), int(song.fade_seconds * RATE))
    clip[len(clip) - fade:] *= np.cos(np.linspace(0, np.pi / 2, fade)) ** 2
    gain = amplitude(CUE_PEAK_DB) / np.max(np.abs(clip))
    rms = np.sqrt(np.mean(clip ** 2))
    gain = min(gain, amplitude(CUE_MAX_RMS_DB) / rms)
    return clip * gain


def write_wav(path, samples):
    pcm = np.clip(np.round(samples * 32767), -32767, 32767).astype('<i2')
    with wave.open(str(path), 'wb') as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm.tobytes())


def main():
    name, output = sys.argv[1], pathlib.Path(sys.argv[2])
    sys.path.insert(0, str(pathlib.Path(__file__).parent))
    song = importlib.import_module(name).compose()
    with tempfile.TemporaryDirectory() as folder:
        folder = pathlib.Path(folder)
        if song.kind == 'music':
            samples = music(song, synthesize(song, 3, folder))
        else:
            samples = cue(song, synthesize(song, 1, folder))
    write_wav(output / f'{name}.wav', samples)
    peak = np.max(np.abs(samples))
    rms = np.sqrt(np.mean(samples ** 2))
    print(f'{name}.wav: {len(samples) / RATE:.2f} s, peak {db(peak):.1f} dBFS, '
          f'RMS {db(rms):.1f} dBFS')


if __name__ == '__main__':
    main()
