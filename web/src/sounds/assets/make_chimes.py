#!/usr/bin/env python3
"""Synthesises the three built-in task-click chimes and encodes them to MP3 beside this script.

Each chime is a few sine partials with exponential decay, written as 16-bit mono WAV and
encoded with Debian's `lame`. Run it again after changing a chime; the MP3 files are committed.
"""

import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 44100


def note(freq, start, length, partials, decay, gain=1.0):
    """One struck note: (offset in seconds, samples). Partials are (ratio, weight) pairs."""
    count = int(length * RATE)
    attack = int(0.004 * RATE)  # a few milliseconds of fade-in avoid a click
    samples = []
    for i in range(count):
        t = i / RATE
        value = sum(w * math.sin(2 * math.pi * freq * r * t) * math.exp(-t * decay * r) for r, w in partials)
        samples.append(gain * value * min(1.0, i / attack))
    return start, samples


def pop(start, length, high, low, gain=1.0):
    """A short sine whose pitch falls from `high` to `low`: a soft bite."""
    count = int(length * RATE)
    phase = 0.0
    samples = []
    for i in range(count):
        t = i / RATE
        freq = low + (high - low) * math.exp(-t * 40)
        phase += 2 * math.pi * freq / RATE
        samples.append(gain * math.sin(phase) * math.exp(-t * 30) * min(1.0, i / 40))
    return start, samples


def mix(parts, length):
    out = [0.0] * int(length * RATE)
    for start, samples in parts:
        offset = int(start * RATE)
        for i, s in enumerate(samples):
            if offset + i < len(out):
                out[offset + i] += s
    peak = max(abs(s) for s in out) or 1.0
    return [s / peak * 0.8 for s in out]


BELL = [(1, 1.0), (2, 0.35), (3, 0.12)]
PIANO = [(1, 1.0), (2, 0.5), (3, 0.25), (4, 0.12), (5, 0.06)]

CHIMES = {
    # Two rising bell notes, a major third apart.
    "happy": mix([note(1046.5, 0.0, 0.45, BELL, 9), note(1318.5, 0.09, 0.45, BELL, 9)], 0.55),
    # Two quick falling pops.
    "chew": mix([pop(0.0, 0.12, 520, 180), pop(0.11, 0.14, 440, 150, 0.8)], 0.3),
    # One warm piano-like note with a brighter attack.
    "piano": mix([note(523.25, 0.0, 0.7, PIANO, 5)], 0.7),
}


def write_wav(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(s * 32767)) for s in samples))


def main():
    if shutil.which("lame") is None:
        sys.exit("make_chimes: `lame` is missing (apt-get install lame)")
    here = os.path.dirname(os.path.abspath(__file__))
    with tempfile.TemporaryDirectory() as scratch:
        for name, samples in CHIMES.items():
            wav = os.path.join(scratch, name + ".wav")
            write_wav(wav, samples)
            subprocess.run(["lame", "--quiet", "-m", "m", "-b", "64", wav, os.path.join(here, name + ".mp3")], check=True)


if __name__ == "__main__":
    main()
