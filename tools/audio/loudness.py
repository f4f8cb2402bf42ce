"""Loudness as a listener hears it: the K-weighted power of the loudest 0.4 s, in LUFS (the momentary loudness of
broadcast meters). render.py levels each piece to it and measure.py reports it.

The weighting, a shelf that lifts the highs as the head does and a cut below the lowest notes, is run by sox. A mono
sound is counted twice, as the game plays it from both speakers, so that sounds and the stereo music compare fairly.
"""

import math
import subprocess
from array import array
from itertools import accumulate

RATE = 44100
WINDOW_SECONDS = 0.4
STEP_SECONDS = 0.01


def k_weighting(rate):
    """The two filters of the weighting as sox biquads, drawn for `rate` from the analogue prototype."""
    shelf_hertz, shelf_q, shelf_db = 1681.9744509555319, 0.7071752369554193, 3.99984385397
    k = math.tan(math.pi * shelf_hertz / rate)
    high = 10 ** (shelf_db / 20)
    middle = high**0.4996667741545416
    shelf = [high + middle * k / shelf_q + k * k, 2 * (k * k - high), high - middle * k / shelf_q + k * k]
    shelf += [1 + k / shelf_q + k * k, 2 * (k * k - 1), 1 - k / shelf_q + k * k]
    cut_hertz, cut_q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * cut_hertz / rate)
    cut = [1, -2, 1, 1 + k / cut_q + k * k, 2 * (k * k - 1), 1 - k / cut_q + k * k]
    return ["biquad", *map(repr, shelf), "biquad", *map(repr, cut)]


K_WEIGHTING = k_weighting(RATE)


# sox clips at full scale between effects, and the shelf lifts the highs by 4 dB: the samples go through it quieter.
HEADROOM = 1 / 8


def weighted(samples, channels):
    """The samples as weighted, and HEADROOM times as loud."""
    source = ["-t", "f32", "-r", str(RATE), "-c", str(channels), "-"]
    command = ["sox", "-R", "-v", str(HEADROOM), *source, *source, *K_WEIGHTING]
    result = subprocess.run(command, input=samples.tobytes(), stdout=subprocess.PIPE, check=True).stdout
    return array("f", result)


def momentary_max(samples, channels):
    """The loudest 0.4 s of `samples` (interleaved floats at 44.1 kHz), in LUFS."""
    filtered = weighted(samples, channels)
    frames = len(filtered) // channels
    # Power per frame, summed over the channels: consecutive values of the interleaved stream.
    power = array("d", accumulate((s * s for s in filtered), initial=0))[::channels]
    # A sound shorter than the window is heard with the silence after it, as a meter hears it.
    window = round(WINDOW_SECONDS * RATE)
    step = round(STEP_SECONDS * RATE)
    starts = range(0, max(frames - window, 0) + 1, step)
    loudest = max(power[min(i + window, frames)] - power[i] for i in starts) / window
    speakers = 2 / channels
    return -0.691 + 10 * math.log10(loudest * speakers / HEADROOM**2) if loudest > 0 else -math.inf
