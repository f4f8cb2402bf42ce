#!/usr/bin/env python3
"""Measures the rendered music and sounds: length, peak, whole-file RMS and the momentary loudness, in LUFS, of the
loudest 0.4 s, the measure that render.py levels to (loudness.py). For a loop it also weighs the join, the step from its last sample
back to its first against the steps inside it. Flags files that clip, stray from their score's loudness or
click at the join.

The files are decoded by libmpg123, the decoder that the game plays them through, so that the encoder's padding is
dropped as in the game and the length and the join are the ones a player hears.

Usage: measure.py [file.mp3 ...]    without files, everything in content/audio/Music and content/audio/UISounds
"""

import ctypes
import ctypes.util
import math
import sys
from array import array
from pathlib import Path

from loudness import momentary_max

AUDIO = Path(__file__).resolve().parents[2] / "content" / "audio"
RATE = 44100
CLIP_DB = -0.1  # A decoded peak this close to full scale is heard as clipping.
TOLERANCE_DB = 1.5  # How far a file may stray from its score's loudness.
JOIN_LIMIT = 4  # A join steeper than this many times the loop's 99th-percentile step is heard as a click.

MPG123_OK = 0
MPG123_DONE = -12
MPG123_NEW_FORMAT = -11
MPG123_ENC_FLOAT_32 = 0x200
MPG123_MONO, MPG123_STEREO = 1, 2


def decoder():
    name = ctypes.util.find_library("mpg123")
    if not name:
        sys.exit("measure.py needs libmpg123, the decoder that the game plays MP3 files through")
    library = ctypes.CDLL(name)
    library.mpg123_new.restype = ctypes.c_void_p
    library.mpg123_new.argtypes = [ctypes.c_char_p, ctypes.POINTER(ctypes.c_int)]
    for function in ("mpg123_open", "mpg123_format_none", "mpg123_close", "mpg123_delete"):
        getattr(library, function).argtypes = [ctypes.c_void_p, ctypes.c_char_p][: 2 if function == "mpg123_open" else 1]
    library.mpg123_format.argtypes = [ctypes.c_void_p, ctypes.c_long, ctypes.c_int, ctypes.c_int]
    library.mpg123_getformat.argtypes = [ctypes.c_void_p] + [ctypes.POINTER(ctypes.c_long)] + [ctypes.POINTER(ctypes.c_int)] * 2
    library.mpg123_read.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_size_t, ctypes.POINTER(ctypes.c_size_t)]
    library.mpg123_init()
    return library


def decode(library, path):
    """Returns the file's samples as interleaved floats and its number of channels."""
    handle = library.mpg123_new(None, None)
    try:
        library.mpg123_format_none(handle)
        library.mpg123_format(handle, RATE, MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32)
        if library.mpg123_open(handle, str(path).encode()) != MPG123_OK:
            sys.exit(f"{path}: not an MP3 file that the game can open")
        rate, channels, encoding = ctypes.c_long(), ctypes.c_int(), ctypes.c_int()
        library.mpg123_getformat(handle, ctypes.byref(rate), ctypes.byref(channels), ctypes.byref(encoding))
        samples = array("f")
        buffer = ctypes.create_string_buffer(1 << 16)
        done = ctypes.c_size_t()
        while True:
            status = library.mpg123_read(handle, buffer, len(buffer), ctypes.byref(done))
            samples.frombytes(buffer.raw[: done.value])
            if status == MPG123_DONE:
                break
            if status not in (MPG123_OK, MPG123_NEW_FORMAT):
                sys.exit(f"{path}: the decoder stopped with error {status}")
        library.mpg123_close(handle)
        return samples, channels.value
    finally:
        library.mpg123_delete(handle)


def join_ratio(samples, channels):
    """How much steeper the step from the last frame back to the first is than the loop's ordinary steps."""
    ratios = []
    for channel in range(channels):
        wave = samples[channel::channels]
        steps = sorted(abs(b - a) for a, b in zip(wave, wave[1:]))
        ordinary = steps[int(len(steps) * 0.99)] or 1e-9
        ratios.append(abs(wave[0] - wave[-1]) / ordinary)
    return max(ratios)


def decibels(value):
    return 20 * math.log10(value) if value > 0 else -math.inf


def measure(library, path, loops):
    samples, channels = decode(library, path)
    peak = max(map(abs, samples))
    energy = sum(s * s for s in samples)
    return {
        "seconds": len(samples) / channels / RATE,
        "peak": decibels(peak),
        "rms": decibels(math.sqrt(energy / len(samples))),
        "loudness": momentary_max(samples, channels),
        "join": join_ratio(samples, channels) if loops else None,
    }


def targets():
    """Maps each piece's file to the loudness its score asks for and whether it loops."""
    wanted = {}
    for score in sorted((AUDIO / "scores").glob("*.score")):
        for line in score.read_text().splitlines():
            words = line.split()
            if words[:1] == ["piece"]:
                settings = dict(w.split("=", 1) for w in words[2:] if "=" in w)
                wanted[words[1]] = (float(settings.get("loudness", -18)), float(settings.get("loop_bars", 0)) > 0)
    return wanted


def main(names):
    if any(name in ("-h", "--help") for name in names):
        sys.exit(print(__doc__))
    paths = [Path(n) for n in names] or sorted(AUDIO.glob("Music/*.mp3")) + sorted(AUDIO.glob("UISounds/*.mp3"))
    wanted = targets()
    library = decoder()
    faults = 0
    print(f"{'file':32} {'seconds':>8} {'peak dB':>8} {'RMS dB':>8} {'LUFS':>8} {'target':>7} {'join':>5}")
    for path in paths:
        piece = f"{path.resolve().parent.name}/{path.stem}"
        target, loops = wanted.get(piece, (None, False))
        figures = measure(library, path, loops)
        notes = []
        if figures["peak"] >= CLIP_DB:
            notes.append("CLIPS")
        if target is not None and abs(figures["loudness"] - target) > TOLERANCE_DB:
            notes.append("UNEVEN")
        if loops and figures["join"] > JOIN_LIMIT:
            notes.append("CLICKS")
        faults += bool(notes)
        shown = "" if target is None else f"{target:.0f}"
        join = "" if figures["join"] is None else f"{figures['join']:.2f}"
        print(
            f"{piece:32} {figures['seconds']:8.3f} {figures['peak']:8.2f} {figures['rms']:8.2f}"
            f" {figures['loudness']:8.2f} {shown:>7} {join:>5} {' '.join(notes)}"
        )
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main(sys.argv[1:])
