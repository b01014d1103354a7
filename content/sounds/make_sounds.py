#!/usr/bin/env python3
"""Writes the buttons' click and hover sounds: short mono 16-bit WAVs made of decaying sine tones.

Run it again after changing a tone; the WAVs are kept in the repository so the build needs no Python.
"""
import math
import struct
import wave
from pathlib import Path

RATE = 22050


def tone(path, seconds, start_hz, end_hz, decay, volume):
    frames = int(RATE * seconds)
    samples = []
    phase = 0.0
    for i in range(frames):
        t = i / frames
        freq = start_hz + (end_hz - start_hz) * t
        phase += 2 * math.pi * freq / RATE
        fade_in = min(1.0, i / (RATE * 0.002))
        samples.append(int(32767 * volume * fade_in * math.exp(-decay * t) * math.sin(phase)))
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(struct.pack("<%dh" % len(samples), *samples))


here = Path(__file__).resolve().parent
tone(here / "click.wav", 0.06, 1800, 900, 6.0, 0.6)
tone(here / "hover.wav", 0.04, 2600, 2400, 8.0, 0.25)
