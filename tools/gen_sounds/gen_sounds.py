#!/usr/bin/env python3
"""Synthesises the client's sound effects and its music loop as WAV files.

Run from the repository root:  python3 tools/gen_sounds/gen_sounds.py [out_dir]
Default out_dir is assets/sounds. Output is deterministic (fixed random seed),
16-bit mono; effects at 22050 Hz, the music loop at 11025 Hz to stay small.
Only the Python standard library is used.
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
MUSIC_RATE = 11025
rng = random.Random(20261226)


def silence(seconds, rate=RATE):
    return [0.0] * int(seconds * rate)


def mix_into(buf, part, at_seconds, gain=1.0, rate=RATE):
    start = int(at_seconds * rate)
    if start + len(part) > len(buf):
        buf.extend([0.0] * (start + len(part) - len(buf)))
    for i, v in enumerate(part):
        buf[start + i] += v * gain


def tone(freq, seconds, rate=RATE, shape="sine", attack=0.004, decay=6.0, glide=0.0):
    """A note with a quick attack and an exponential decay; `glide` bends the pitch per second."""
    n = int(seconds * rate)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / rate
        f = freq * (1.0 + glide * t)
        phase += 2 * math.pi * f / rate
        if shape == "sine":
            v = math.sin(phase)
        elif shape == "triangle":
            v = 2 / math.pi * math.asin(math.sin(phase))
        elif shape == "pluck":
            v = math.sin(phase) + 0.45 * math.sin(2 * phase) + 0.2 * math.sin(3 * phase)
            v /= 1.65
        else:
            v = math.sin(phase)
        env = min(1.0, t / attack) if attack > 0 else 1.0
        env *= math.exp(-decay * t)
        out.append(v * env)
    return out


def noise(seconds, rate=RATE, decay=30.0, lowpass=0.5):
    n = int(seconds * rate)
    out, prev = [], 0.0
    for i in range(n):
        x = rng.uniform(-1, 1)
        prev = prev + lowpass * (x - prev)
        out.append(prev * math.exp(-decay * i / rate))
    return out


def normalise(buf, peak=0.85):
    m = max(1e-9, max(abs(v) for v in buf))
    return [v * peak / m for v in buf]


def fade_edges(buf, rate=RATE, seconds=0.004):
    n = min(len(buf) // 2, int(seconds * rate))
    for i in range(n):
        g = i / n
        buf[i] *= g
        buf[-1 - i] *= g
    return buf


def write(path, buf, rate=RATE):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, v)) * 32767)) for v in buf))


def note(name):
    """'C5' style names to Hz."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]] + (1 if "#" in name else 0)
    octave = int(name[-1])
    return 440.0 * 2 ** ((semis + (octave - 4) * 12) / 12)


# ---------------------------------------------------------------- effects
def click():
    buf = silence(0.06)
    mix_into(buf, tone(1900, 0.05, decay=90), 0, 0.7)
    mix_into(buf, noise(0.02, decay=220, lowpass=0.6), 0, 0.5)
    return fade_edges(normalise(buf, 0.7))


def toggle():
    buf = silence(0.05)
    mix_into(buf, tone(1250, 0.045, decay=70, glide=0.6), 0)
    return fade_edges(normalise(buf, 0.6))


def pawn_step():
    buf = silence(0.1)
    mix_into(buf, tone(620, 0.09, decay=45, glide=-1.8), 0)
    mix_into(buf, noise(0.015, decay=300), 0, 0.25)
    return fade_edges(normalise(buf, 0.75))


def dice(seconds, hits):
    buf = silence(seconds)
    t = 0.0
    for i in range(hits):
        # Rattles come quicker at the start and slow as the die settles.
        gap = 0.025 + 0.06 * (i / hits) ** 1.5 + rng.uniform(0, 0.015)
        f = rng.uniform(1400, 3200)
        mix_into(buf, tone(f, 0.04, decay=110), t, rng.uniform(0.4, 0.8))
        mix_into(buf, noise(0.03, decay=160, lowpass=0.7), t, 0.5)
        t += gap
        if t > seconds - 0.05:
            break
    mix_into(buf, tone(180, 0.12, decay=30), max(0.0, t - 0.02), 0.6)  # the final thud on the board
    return fade_edges(normalise(buf, 0.8))


def capture():
    buf = silence(0.5)
    mix_into(buf, tone(520, 0.45, decay=7, glide=-1.4, shape="triangle"), 0)
    mix_into(buf, noise(0.25, decay=14, lowpass=0.15), 0.02, 0.5)
    mix_into(buf, tone(140, 0.2, decay=18), 0, 0.6)
    return fade_edges(normalise(buf, 0.85))


def ladder():
    """A quick rising run: climbing up."""
    buf = silence(0.55)
    for i, n in enumerate(["C5", "D5", "E5", "G5", "A5", "C6"]):
        mix_into(buf, tone(note(n), 0.18, shape="triangle", decay=14), i * 0.06, 0.6)
    return fade_edges(normalise(buf, 0.75))


def snake():
    """A falling hiss and glide: bitten and sliding down."""
    buf = silence(0.7)
    mix_into(buf, tone(880, 0.65, decay=3.5, glide=-1.2, shape="triangle"), 0, 0.7)
    # Its own random source, so the sounds made after it stay as they were.
    hiss_rng, prev, hiss = random.Random(7), 0.0, []
    for i in range(int(0.35 * RATE)):
        prev += 0.9 * (hiss_rng.uniform(-1, 1) - prev)
        hiss.append(prev * math.exp(-9 * i / RATE))
    mix_into(buf, hiss, 0, 0.25)
    return fade_edges(normalise(buf, 0.75))


def coin():
    buf = silence(0.3)
    mix_into(buf, tone(note("B5"), 0.08, decay=30), 0, 0.6)
    mix_into(buf, tone(note("E6"), 0.25, decay=10), 0.07, 0.6)
    return fade_edges(normalise(buf, 0.7))


def chime(notes, gap, length, shape="pluck", decay=5.0):
    buf = silence(length)
    for i, n in enumerate(notes):
        mix_into(buf, tone(note(n), length - i * gap, shape=shape, decay=decay), i * gap, 0.8)
        mix_into(buf, tone(note(n) * 2, 0.3, decay=12), i * gap, 0.15)  # a little sparkle
    return fade_edges(normalise(buf, 0.8))


def win():
    buf = silence(1.6)
    for i, n in enumerate(["C5", "E5", "G5"]):
        mix_into(buf, tone(note(n), 0.25, shape="triangle", decay=6), i * 0.12, 0.7)
    for n in ["C5", "E5", "G5", "C6"]:
        mix_into(buf, tone(note(n), 1.2, shape="triangle", decay=2.2), 0.42, 0.45)
    for i in range(10):
        mix_into(buf, tone(rng.uniform(2500, 4200), 0.12, decay=30), 0.45 + i * 0.08, 0.12)
    return fade_edges(normalise(buf, 0.85))


def game_over():
    buf = silence(1.2)
    for i, n in enumerate(["G4", "E4", "C4"]):
        mix_into(buf, tone(note(n), 0.5, shape="triangle", decay=4), i * 0.18, 0.7)
    for n in ["C4", "G4", "C5"]:
        mix_into(buf, tone(note(n), 0.8, shape="triangle", decay=3), 0.56, 0.4)
    return fade_edges(normalise(buf, 0.8))


def beeps(freq, count, gap, length=0.09):
    """A short run of equal beeps: a warning that stands apart from the chimes."""
    buf = silence(gap * (count - 1) + length + 0.02)
    for i in range(count):
        mix_into(buf, tone(freq, length, shape="triangle", attack=0.002, decay=18), i * gap, 0.8)
    return fade_edges(normalise(buf, 0.75))


def board_start():
    """Two drum strokes, then a rising call: the match begins."""
    buf = silence(1.0)
    for at in (0.0, 0.14):
        mix_into(buf, tone(110, 0.25, decay=16, glide=-0.6), at, 0.7)
    for i, n in enumerate(["G4", "C5", "E5"]):
        mix_into(buf, tone(note(n), 0.22, shape="triangle", decay=7), 0.28 + i * 0.1, 0.6)
    mix_into(buf, tone(note("G5"), 0.55, shape="triangle", decay=3.5), 0.58, 0.7)
    return fade_edges(normalise(buf, 0.85))


# ---------------------------------------------------------------- music
def music_loop():
    """Eight bars of a light folk groove: drone, plucked pentatonic tune, hand drums.
    The length is a whole number of beats and every note dies before the end, so it loops cleanly."""
    r = MUSIC_RATE
    bpm = 104
    beat = 60.0 / bpm
    bars = 8
    total = bars * 4 * beat
    buf = [0.0] * int(total * r)
    # Drone on the tonic and fifth, breathing slowly; its period divides the loop.
    for i in range(len(buf)):
        t = i / r
        swell = 0.6 + 0.4 * math.sin(2 * math.pi * t / total * 4)
        buf[i] += 0.07 * swell * (math.sin(2 * math.pi * note("C3") * t) + 0.6 * math.sin(2 * math.pi * note("G3") * t))
    tune = ["E5", "G5", "A5", "G5", "E5", "D5", "C5", "D5",
            "E5", "E5", "G5", "A5", "C6", "A5", "G5", "E5",
            "D5", "E5", "G5", "E5", "D5", "C5", "A4", "C5",
            "D5", "E5", "D5", "C5", "A4", "G4", "A4", "C5"]
    for i, n in enumerate(tune):
        at = i * beat
        length = min(beat * 1.8, total - at - 0.01)
        mix_into(buf, tone(note(n), length, rate=r, shape="pluck", decay=4.5), at, 0.32, rate=r)
    # Hand drums: a low stroke on 1 and 3, high taps between.
    for b in range(bars * 4):
        at = b * beat
        if b % 2 == 0:
            mix_into(buf, tone(95, 0.3, rate=r, decay=12, glide=-0.8), at, 0.5, rate=r)
        mix_into(buf, noise(0.06, rate=r, decay=60, lowpass=0.5), at + beat / 2, 0.22, rate=r)
        if b % 4 == 3:
            mix_into(buf, noise(0.05, rate=r, decay=70, lowpass=0.6), at + beat * 0.75, 0.16, rate=r)
    buf = buf[: int(total * r)]
    return normalise(buf, 0.6)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sounds")
    os.makedirs(out, exist_ok=True)
    effects = {
        "click": click(),
        "toggle": toggle(),
        "turn": chime(["E5", "A5"], 0.12, 0.45),
        "reward": chime(["C5", "E5", "G5", "C6"], 0.09, 0.9),
        "pawn_step": pawn_step(),
        "dice_roll": dice(0.7, 18),
        "dice_unroll": dice(0.3, 6),
        "home": chime(["G5", "C6", "E6"], 0.1, 0.7),
        "capture": capture(),
        "win": win(),
        "game_over": game_over(),
        # Made without the random source, so the clips above and the music stay as they were.
        "safe": chime(["C6", "G6"], 0.07, 0.35, shape="sine", decay=9),
        "timer_warning": beeps(988, 3, 0.16),
        "board_start": board_start(),
        "ladder": ladder(),
        "snake": snake(),
        "coin": coin(),
    }
    for name, buf in effects.items():
        write(os.path.join(out, name + ".wav"), buf)
    write(os.path.join(out, "music_loop.wav"), music_loop(), MUSIC_RATE)
    total = sum(os.path.getsize(os.path.join(out, f)) for f in os.listdir(out) if f.endswith(".wav"))
    print(f"wrote {len(effects) + 1} files, {total // 1024} KiB, to {os.path.normpath(out)}")


if __name__ == "__main__":
    main()
