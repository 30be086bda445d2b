"""Renders one of Jonglara's pieces from its score to a WAV file.

    python3 render.py PIECE OUTPUT_FOLDER

PIECE names a score beside this file (theme1, win, lose, ...). The score is
written to a MIDI file and played by FluidSynth with the General MIDI sound
font, in stereo at 44100 Hz, the rate the game's mixer plays at, so the
files are loaded unchanged. Then, here:

  every piece  has its DC offset blocked (a gentle high-pass at 5 Hz) over
               the whole render, before anything is cut;
  music        is rendered three times through; one exact cycle is cut from
               the middle, so the reverb and the ringing notes of the cycle
               before are already there at its start. The cut is placed a
               little before the score's loop start, at the quietest
               moment for the seam: where the step between two samples and
               the change of the spectrum from one 10 ms frame to the next
               are both small. The synthesizer starts notes on its own
               64-sample clock, so two cycles differ by a fraction of a
               millisecond; the cycle's last 30 ms are therefore crossfaded
               into the sound that led up to its first sample, and its end
               flows into its start. Every music file is levelled to the
               same integrated loudness (ITU-R BS.1770: K-weighted, gated).
  cues         lose their leading silence, fade out at their end, and are
               levelled a little above the music, so they cut through it.

A smooth limiter then holds the true peak (the peak between the samples,
found by four times oversampling) under the ceiling. Nothing here is random:
the same scores give the same files, byte for byte.
"""

import importlib
import pathlib
import subprocess
import sys
import tempfile
import wave

import numpy as np
from scipy import ndimage, signal

RATE = 44100
SOUND_FONT = '/usr/share/sounds/sf2/FluidR3_GM.sf2'

MUSIC_LUFS = -19.0          # every music file sits at this integrated loudness
CUE_LUFS = -16.0            # cues sit this loud, 3 LU above the music
CEILING_DBTP = -1.5         # no true peak goes above this
DC_CORNER = 5.0             # Hz, the DC blocker's corner
CROSSFADE = 0.03            # the end of a music file fades into its start
SEAM_SEARCH = (0.004, 0.160)  # how far before the loop start the cut may go
FRAME = 441                 # 10 ms: the frame of the seam's spectral change
FFT = 512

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


# --- the synthesizer ---------------------------------------------------------

def synthesize(song, repeats, folder):
    """The piece played through: stereo floating point samples, (n, 2)."""
    midi = folder / 'piece.mid'
    midi.write_bytes(song.midi(repeats))
    stereo = folder / 'piece.wav'
    command = ['fluidsynth', '-ni', '-q', '-g', '0.4', '-r', str(RATE),
               '-F', str(stereo), '-T', 'wav', '-O', 'float']
    for setting in SYNTH_SETTINGS:
        command += ['-o', setting]
    subprocess.run(command + [SOUND_FONT, str(midi)], check=True,
                   stdout=subprocess.DEVNULL)
    raw = folder / 'piece.f32'
    subprocess.run(['sox', '-V1', '-D', str(stereo), '-e', 'floating-point', '-b', '32',
                    '-t', 'raw', str(raw)], check=True)
    return np.fromfile(raw, dtype='<f4').astype(np.float64).reshape(-1, 2)


def block_dc(samples):
    """A first-order high-pass: takes out the offset, leaves the bass."""
    pole = np.exp(-2 * np.pi * DC_CORNER / RATE)
    return signal.lfilter([1.0, -1.0], [1.0, -pole], samples, axis=0)


# --- measuring -----------------------------------------------------------------

def k_weighted(samples):
    """The two filters of ITU-R BS.1770: a high shelf (the head) and a high-pass."""
    k = np.tan(np.pi * 1681.974450955533 / RATE)
    high = 10 ** (3.999843853973347 / 20)
    band = high ** 0.4996667741545416
    q = 0.7071752369554196
    a0 = 1 + k / q + k * k
    shelf_b = [(high + band * k / q + k * k) / a0, 2 * (k * k - high) / a0,
               (high - band * k / q + k * k) / a0]
    shelf_a = [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    k = np.tan(np.pi * 38.13547087602444 / RATE)
    q = 0.5003270373238773
    a0 = 1 + k / q + k * k
    pass_a = [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    out = signal.lfilter(shelf_b, shelf_a, samples, axis=0)
    return signal.lfilter([1.0, -2.0, 1.0], pass_a, out, axis=0)


def block_powers(samples, seconds, hop):
    """Mean square power, summed over both channels, of windows `seconds` long."""
    weighted = k_weighted(samples)
    power = np.concatenate([[0.0], np.cumsum((weighted ** 2).sum(axis=1))])
    size = int(round(seconds * RATE))
    step = int(round(hop * RATE))
    starts = np.arange(0, len(samples) - size + 1, step)
    return (power[starts + size] - power[starts]) / size


def lufs(power):
    return -0.691 + 10 * np.log10(np.maximum(power, 1e-20))


def integrated_loudness(samples):
    """ITU-R BS.1770-4: 400 ms blocks, 75 % overlap, gated at -70 LUFS and -10 LU."""
    power = block_powers(samples, 0.4, 0.1)
    power = power[lufs(power) > -70]
    relative = lufs(power.mean()) - 10
    return float(lufs(power[lufs(power) > relative].mean()))


def loudness_range(samples):
    """EBU Tech 3342: spread of the 3 s loudness, 10th to 95th percentile, gated."""
    loudness = lufs(block_powers(samples, 3.0, 0.1))
    loudness = loudness[loudness > -70]
    relative = lufs(np.mean(10 ** ((loudness + 0.691) / 10))) - 20
    loudness = loudness[loudness > relative]
    return float(np.percentile(loudness, 95) - np.percentile(loudness, 10))


def oversampled_peaks(samples, wrap):
    """Per sample, the highest magnitude on either channel within the sample
    and the three points oversampling finds after it."""
    pad = 64
    if wrap:
        padded = np.concatenate([samples[-pad:], samples, samples[:pad]])
    else:
        padded = np.pad(samples, ((pad, pad), (0, 0)))
    fine = signal.resample_poly(padded, 4, 1, axis=0)[4 * pad:4 * (pad + len(samples))]
    return np.abs(fine).reshape(len(samples), 4, 2).max(axis=(1, 2))


def true_peak_db(samples, wrap):
    return db(float(oversampled_peaks(samples, wrap).max()))


def spectral_frames(samples, starts):
    """Magnitude spectra of 10 ms frames of the middle (L+R)/2 channel."""
    mid = samples.mean(axis=1)
    window = np.hanning(FRAME)
    frames = np.stack([mid[s:s + FRAME] for s in starts]) * window
    return np.abs(np.fft.rfft(frames, FFT, axis=1))


def seam_figures(samples):
    """The loop seam beside the music's own 90th percentile: the step from
    the last sample to the first on each channel, and the spectral change
    from the last 10 ms frame to the first."""
    steps = np.abs(np.diff(samples, axis=0))
    jump = np.abs(samples[0] - samples[-1])
    count = len(samples) // FRAME
    spectra = spectral_frames(samples, np.arange(count) * FRAME)
    changes = np.linalg.norm(np.diff(spectra, axis=0), axis=1)
    ends = spectral_frames(samples, [len(samples) - FRAME, 0])
    seam = float(np.linalg.norm(ends[1] - ends[0]))
    return {
        'jump': (jump / np.percentile(steps, 90, axis=0)).max(),
        'change': seam / np.percentile(changes, 90),
    }


# --- shaping -----------------------------------------------------------------

def limit(samples, ceiling_db, wrap):
    """Turns the loudest moments down to the ceiling with a smooth gain, the
    same on both channels. The gain wraps round the ends of a loop."""
    ceiling = amplitude(ceiling_db)
    need = np.minimum(1.0, ceiling / np.maximum(oversampled_peaks(samples, wrap), 1e-12))
    if need.min() >= 1.0:
        return samples
    reach = int(0.004 * RATE)
    mode = 'wrap' if wrap else 'nearest'
    gain = ndimage.minimum_filter1d(need, 2 * reach + 1, mode=mode)
    # average over half the reach: never above what any sample needed
    gain = ndimage.uniform_filter1d(gain, reach + 1, mode=mode)
    return samples * gain[:, None]


def level(samples, target, wrap):
    """Brings the integrated loudness to the target under the ceiling."""
    for _ in range(3):
        samples = samples * amplitude(target - integrated_loudness(samples))
        samples = limit(samples, CEILING_DBTP, wrap)
    return samples


def seam_cost(samples, starts, steps90, changes90):
    """How much each candidate cut would stand out from the music around it."""
    jump = np.abs(samples[starts] - samples[starts - 1]) / steps90
    before = spectral_frames(samples, starts - FRAME)
    after = spectral_frames(samples, starts)
    change = np.linalg.norm(after - before, axis=1) / changes90
    return np.maximum(jump.max(axis=1), change)


def music(song, samples):
    """One cycle from the middle of three, cut at a smooth spot, levelled."""
    first = song.loop_beats + song.loop_start
    nominal = round(float(song.seconds(first)) * RATE)
    length = round(float(song.seconds(first + song.loop_beats)) * RATE) - nominal
    # the music around the cut, to compare the candidates with
    middle = samples[nominal:nominal + length]
    steps90 = np.percentile(np.abs(np.diff(middle, axis=0)), 90, axis=0)
    count = len(middle) // FRAME
    spectra = spectral_frames(middle, np.arange(count) * FRAME)
    changes90 = np.percentile(np.linalg.norm(np.diff(spectra, axis=0), axis=1), 90)
    candidates = nominal - np.arange(int(SEAM_SEARCH[0] * RATE), int(SEAM_SEARCH[1] * RATE))
    start = int(candidates[np.argmin(seam_cost(samples, candidates, steps90, changes90))])
    end = start + length
    cycle = samples[start:end].copy()
    fade = int(CROSSFADE * RATE)
    rising = (np.sin(np.pi / 2 * np.arange(1, fade + 1) / fade) ** 2)[:, None]
    cycle[-fade:] = (samples[end - fade:end] * (1 - rising)
                     + samples[start - fade:start] * rising)
    cycle -= cycle.mean(axis=0)
    return level(cycle, MUSIC_LUFS, wrap=True)


def cue(song, samples):
    """The cue from its first sound, faded out at its end, levelled."""
    loudness = np.abs(samples).max(axis=1)
    peak = loudness.max()
    loud = np.nonzero(loudness > peak * amplitude(-45))[0]
    start = max(0, loud[0] - int(0.002 * RATE))
    quiet_end = np.nonzero(loudness > peak * amplitude(-55))[0][-1]
    end = min(quiet_end, start + int(song.max_seconds * RATE))
    clip = samples[start:end].copy()
    fade = min(len(clip), int(song.fade_seconds * RATE))
    clip[len(clip) - fade:] *= (np.cos(np.linspace(0, np.pi / 2, fade)) ** 2)[:, None]
    return level(clip, CUE_LUFS, wrap=False)


def write_wav(path, samples):
    pcm = np.clip(np.round(samples * 32767), -32767, 32767).astype('<i2')
    with wave.open(str(path), 'wb') as out:
        out.setnchannels(2)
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
            samples = music(song, block_dc(synthesize(song, 3, folder)))
        else:
            samples = cue(song, block_dc(synthesize(song, 1, folder)))
    write_wav(output / f'{name}.wav', samples)
    samples = np.round(samples * 32767) / 32767
    looping = song.kind == 'music'
    report = (f'{name}.wav: {len(samples) / RATE:.2f} s, '
              f'{integrated_loudness(samples):.1f} LUFS, '
              f'true peak {true_peak_db(samples, looping):.1f} dBTP, '
              f'DC {100 * np.abs(samples.mean(axis=0)).max():.3f} %')
    if looping:
        seam = seam_figures(samples)
        report += f', range {loudness_range(samples):.1f} LU'
        report += (f', seam jump {seam["jump"]:.2f} and spectral change '
                   f'{seam["change"]:.2f} of the 90th percentile')
    print(report)


if __name__ == '__main__':
    main()
