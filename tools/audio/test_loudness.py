#!/usr/bin/env python3
"""Checks the loudness meter against the readings of the reference tone that every loudness meter must give."""

import math
import sys
from array import array
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from loudness import RATE, momentary_max  # noqa: E402

TONE_HERTZ = 997
TOLERANCE = 0.1


def tone(amplitude, seconds):
    return array("f", (amplitude * math.sin(math.tau * TONE_HERTZ * i / RATE) for i in range(round(seconds * RATE))))


def left_only(mono):
    stereo = array("f", [0]) * (2 * len(mono))
    stereo[0::2] = mono
    return stereo


CASES = [
    # A tone at -20 dBFS from both speakers reads -20 LUFS, and from one speaker 3 dB less.
    ("mono tone at -20 dBFS", tone(0.1, 1), 1, -20.0),
    ("the tone in the left channel only", left_only(tone(0.1, 1)), 2, -23.0),
    # A burst shorter than the window is heard with the silence after it: a quarter of the window, 6 dB less.
    ("a tenth of a second of the tone", tone(0.1, 0.1), 1, -20.0 + 10 * math.log10(0.1 / 0.4)),
    ("a full-scale tone", tone(1.0, 1), 1, 0.0),
]


def main():
    failed = 0
    for name, samples, channels, wanted in CASES:
        reading = momentary_max(samples, channels)
        good = abs(reading - wanted) <= TOLERANCE
        failed += not good
        print(f"{'ok  ' if good else 'FAIL'} {name}: {reading:.2f} LUFS, wanted {wanted:.2f}")
    print(f"{len(CASES) - failed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
