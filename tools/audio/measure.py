#!/usr/bin/env python3
"""Measures the rendered music and sounds: peak, whole-file RMS and the RMS of the loudest tenth of a second,
the measure that render.py levels to. Flags files that clip or stray from their score's loudness.

Usage: measure.py [file.mp3 ...]    without files, everything in content/audio/Music and content/audio/UISounds
"""

import math
import subprocess
import sys
from array import array
from itertools import accumulate
from pathlib import Path

AUDIO = Path(__file__).resolve().parents[2] / "content" / "audio"
RATE = 44100
CLIP_DB = -0.1  # A decoded peak this close to full scale is heard as clipping.
TOLERANCE_DB = 1.5  # How far a file may stray from its score's loudness.


def decode(path):
    """Returns the file's samples as interleaved floats and its number of channels."""
    channels = int(subprocess.run(["soxi", "-c", str(path)], stdout=subprocess.PIPE, check=True, text=True).stdout)
    raw = subprocess.run(["sox", str(path), "-t", "f32", "-r", str(RATE), "-"], stdout=subprocess.PIPE, check=True).stdout
    return array("f", raw), channels


def decibels(value):
    return 20 * math.log10(value) if value > 0 else -math.inf


def measure(path):
    samples, channels = decode(path)
    peak = max(map(abs, samples))
    energy = array("d", accumulate((s * s for s in samples), initial=0))
    # Over all channels at once, as render.py levels a stereo loop.
    window = min(RATE // 10 * channels, len(samples))
    loudest = max(b - a for a, b in zip(energy, energy[window:])) / window
    return {
        "seconds": len(samples) / channels / RATE,
        "peak": decibels(peak),
        "rms": decibels(math.sqrt(energy[-1] / len(samples))),
        "loudest": decibels(math.sqrt(loudest)),
    }


def targets():
    """Maps each piece's file to the loudness its score asks for."""
    wanted = {}
    for score in sorted((AUDIO / "scores").glob("*.score")):
        for line in score.read_text().splitlines():
            words = line.split()
            if words[:1] == ["piece"]:
                settings = dict(w.split("=", 1) for w in words[2:] if "=" in w)
                wanted[words[1]] = float(settings.get("loudness", -17))
    return wanted


def main(names):
    paths = [Path(n) for n in names] or sorted(AUDIO.glob("Music/*.mp3")) + sorted(AUDIO.glob("UISounds/*.mp3"))
    wanted = targets()
    faults = 0
    print(f"{'file':32} {'seconds':>8} {'peak dB':>8} {'RMS dB':>8} {'loudest':>8} {'target':>7}")
    for path in paths:
        figures = measure(path)
        piece = f"{path.resolve().parent.name}/{path.stem}"
        target = wanted.get(piece)
        notes = []
        if figures["peak"] >= CLIP_DB:
            notes.append("CLIPS")
        if target is not None and abs(figures["loudest"] - target) > TOLERANCE_DB:
            notes.append("UNEVEN")
        faults += bool(notes)
        shown = "" if target is None else f"{target:.0f}"
        print(
            f"{piece:32} {figures['seconds']:8.2f} {figures['peak']:8.2f} {figures['rms']:8.2f}"
            f" {figures['loudest']:8.2f} {shown:>7} {' '.join(notes)}"
        )
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main(sys.argv[1:])
