#!/usr/bin/env python3
"""Renders the scores of content/audio/scores to MP3. content/audio/README.md explains the notation.

Usage: render.py [piece ...]    for example: render.py Music/1 UISounds/skill_fire
"""

import math
import random
import re
import subprocess
import sys
import tempfile
from array import array
from dataclasses import dataclass, field
from functools import lru_cache
from itertools import accumulate
from pathlib import Path

from loudness import momentary_max

AUDIO = Path(__file__).resolve().parents[2] / "content" / "audio"
RATE = 44100
PEAK_CEILING = 10 ** (-2 / 20)  # MP3 decoding overshoots the source a little.
SILENCE = 10 ** (-58 / 20)
REVERB_SECONDS = 4
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


@dataclass(frozen=True)
class Instrument:
    partials: tuple = ()  # Of (frequency ratio, level, decay per second).
    attack: float = 0.003
    release: float = 0.1
    vibrato: float = 0
    vibrato_rate: float = 5
    noise: float = 0
    noise_width: float = 1
    noise_decay: float = 0


@dataclass
class Note:
    instrument: Instrument
    start: float
    seconds: float
    from_hertz: float
    to_hertz: float
    gain: float
    pan: float


@dataclass
class Track:
    beat: float = 0
    length: float = 1
    gain: float = 1
    pan: float = 0


@dataclass
class Piece:
    name: str
    tempo: float = 60
    bar: float = 0
    loop_bars: float = 0
    reverb: float = 0
    loudness: float = -18
    notes: list = field(default_factory=list)
    tracks: dict = field(default_factory=dict)


# Reading scores


def parse_pitch(text):
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", text)
    if not match:
        raise ValueError(f"'{text}' is neither a pitch nor a phrase")
    letter, accidental, octave = match.groups()
    key = SEMITONES[letter] + {"#": 1, "b": -1, "": 0}[accidental] + 12 * int(octave)
    return 440 * 2 ** ((key - 57) / 12)


def split_settings(words):
    """Returns the name=number words as a dictionary, and the other words."""
    pairs = (word.split("=") for word in words if "=" in word)
    return {name: float(value) for name, value in pairs}, [word for word in words if "=" not in word]


class ScoreReader:
    def __init__(self):
        self.instruments = {}
        self.phrases = {}
        self.pieces = []

    def read(self, path):
        for number, line in enumerate(path.read_text().splitlines(), 1):
            if line.strip() and not line.startswith("#"):
                try:
                    self._read_line(*line.split())
                except (ValueError, TypeError) as error:
                    sys.exit(f"{path}:{number}: {error}")

    def _read_line(self, keyword, *rest):
        settings, words = split_settings(rest)
        if keyword == "instrument":
            name, *partials = words
            partials = tuple(tuple(map(float, partial.split(":"))) for partial in partials)
            self.instruments[name] = Instrument(partials, **settings)
        elif keyword == "phrase":
            name, *notes = words
            self.phrases[name] = self._expand(notes)
        elif keyword == "piece":
            self.pieces.append(Piece(*words, **settings))
        elif keyword in self.instruments and self.pieces:
            self._play(keyword, self._expand(words), **settings)
        else:
            raise ValueError(f"'{keyword}' is not an instrument inside a piece")

    def _expand(self, words):
        return [part for word in words for part in self.phrases.get(word, [word])]

    def _play(self, instrument, words, at=None, gain=None, pan=None):
        piece = self.pieces[-1]
        track = piece.tracks.setdefault(instrument, Track())
        track.beat = track.beat if at is None else at * (piece.bar or 1)
        track.gain = track.gain if gain is None else gain
        track.pan = track.pan if pan is None else pan
        for word in words:
            if word != "|":
                self._add_chord(piece, track, self.instruments[instrument], word)
            elif not piece.bar or track.beat % piece.bar:
                raise ValueError(f"the bar line at beat {track.beat:g} does not end a bar")

    @staticmethod
    def _add_chord(piece, track, instrument, word):
        chord, _, length = word.partition(":")
        track.length = float(length or track.length)
        beat_seconds = 60 / piece.tempo
        start, seconds = track.beat * beat_seconds, track.length * beat_seconds
        for voice in [] if chord == "r" else chord.split("+"):
            glide = [parse_pitch(pitch) for pitch in voice.split(">")]
            piece.notes.append(Note(instrument, start, seconds, glide[0], glide[-1], track.gain, track.pan))
        track.beat += track.length


# Synthesis


def band_noise(pitches, width):
    """White noise through a state-variable band-pass filter that follows the pitch."""
    source = random.Random(len(pitches))  # Seeded, so that a score always renders alike.
    low = band = 0
    for hertz in pitches:
        step = 2 * math.sin(math.pi * min(hertz, RATE / 8) / RATE)
        low += step * band
        band += step * (source.uniform(-1, 1) - low - width * band)
        yield band * math.sqrt(width / step)  # The same power at any pitch and width.


@lru_cache(maxsize=None)
def synthesise(instrument, seconds, from_hertz, to_hertz):
    times = [i / RATE for i in range(int((seconds + instrument.release) * RATE))]
    pitches = [
        from_hertz
        * (to_hertz / from_hertz) ** min(t / seconds, 1)
        * (1 + instrument.vibrato * min(3 * t, 1) * math.sin(math.tau * instrument.vibrato_rate * t))
        for t in times
    ]
    phases = list(accumulate(math.tau * hertz / RATE for hertz in pitches))
    wave = [0.0] * len(times)
    for ratio, level, decay in instrument.partials:
        if ratio * max(from_hertz, to_hertz) < RATE * 0.4:  # Higher partials would alias.
            wave = [w + level * math.exp(-decay * t) * math.sin(ratio * p) for w, t, p in zip(wave, times, phases)]
    if instrument.noise:
        noise = band_noise(pitches, instrument.noise_width)
        wave = [w + instrument.noise * math.exp(-instrument.noise_decay * t) * n for w, t, n in zip(wave, times, noise)]
    return array(
        "f",
        (
            w * min(t / instrument.attack, 1) * (1 - max(t - seconds, 0) / instrument.release) ** 2
            for w, t in zip(wave, times)
        ),
    )


def add_into(target, offset, samples, gain=1):
    span = slice(offset, offset + len(samples))
    target[span] = array("f", (a + gain * b for a, b in zip(target[span], samples)))


def scaled(samples, gain):
    return array("f", (gain * sample for sample in samples))


def mix(piece, channels):
    """Returns interleaved samples, with room at the end for the reverberation."""
    end = max(note.start + note.seconds + note.instrument.release for note in piece.notes)
    frames = int((end + REVERB_SECONDS) * RATE)
    samples = array("f", [0]) * (frames * channels)
    for channel in range(channels):
        side = array("f", [0]) * frames
        for note in piece.notes:
            wave = synthesise(note.instrument, note.seconds, note.from_hertz, note.to_hertz)
            share = math.sqrt(1 + (note.pan if channel else -note.pan))
            add_into(side, round(note.start * RATE), wave, note.gain * share)
        samples[channel::channels] = side
    return samples


# Mastering


def sox(samples, channels, *output):
    source = ["-t", "f32", "-r", str(RATE), "-c", str(channels), "-"]
    command = ["sox", "-R", *source, *output]
    return subprocess.run(command, input=samples.tobytes(), stdout=subprocess.PIPE, check=True).stdout


def reverberate(samples, channels, amount):
    quiet = scaled(samples, 0.25 / max(map(abs, samples)))  # sox clips at 1 between effects.
    effects = ["highpass", "35"] + (["reverb", str(amount), "60", "90"] if amount else [])
    return array("f", sox(quiet, channels, "-t", "f32", "-c", str(channels), "-", *effects))


def close_loop(samples, length):
    """What rings on past the end is added to the start, so that the join cannot be heard."""
    loop = samples[:length]
    add_into(loop, 0, samples[length:])
    return loop


def level(samples, channels, target):
    """Brings the loudest 0.4 s to `target` LUFS, as far as the peaks allow."""
    gain = 10 ** ((target - momentary_max(samples, channels)) / 20)
    return scaled(samples, min(gain, PEAK_CEILING / max(map(abs, samples))))


def trim_tail(samples):
    return samples[: max(i for i, sample in enumerate(samples) if abs(sample) > SILENCE) + 1]


def render(piece):
    channels = 2 if piece.loop_bars else 1
    samples = reverberate(mix(piece, channels), channels, piece.reverb)
    if piece.loop_bars:
        frames = round(piece.loop_bars * piece.bar * 60 / piece.tempo * RATE)
        samples = level(close_loop(samples, frames * channels), channels, piece.loudness)
    else:
        samples = trim_tail(level(samples, channels, piece.loudness))

    # lame records the encoder's padding in a header, which lets players loop without a gap.
    path = AUDIO / f"{piece.name}.mp3"
    path.parent.mkdir(exist_ok=True)
    with tempfile.NamedTemporaryFile(suffix=".wav") as wav:
        sox(samples, channels, "-b", "16", "-e", "signed", wav.name)
        subprocess.run(["lame", "--quiet", "-V", "3", wav.name, str(path)], check=True)
    print(f"{piece.name}: {len(samples) / channels / RATE:.2f} s")


def main(names):
    reader = ScoreReader()
    instruments = AUDIO / "scores" / "instruments.txt"
    for path in [instruments, *sorted(instruments.parent.glob("*.score"))]:
        reader.read(path)
    pieces = {piece.name: piece for piece in reader.pieces}
    if unknown := set(names) - set(pieces):
        sys.exit(f"No such piece: {', '.join(sorted(unknown))}")
    for name in names or pieces:
        render(pieces[name])


if __name__ == "__main__":
    main(sys.argv[1:])
