#!/usr/bin/env python3
"""Generates the game's placeholder sounds and music: short WAV effects under
data/resources/audio/sounds/ and one looping MP3 per music track under data/streaming/music/
(encoded with the system's libmp3lame through ctypes). Deterministic: run it again to get the
same files."""
import ctypes
import math
import os
import random
import struct
import wave

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
RATE = 22050


def note(n):
    """Frequency of MIDI note n."""
    return 440.0 * 2 ** ((n - 69) / 12.0)


def tone(freq, dur, vol=0.5, shape="sine", attack=0.005, release=0.08, sweep=0.0):
    out = []
    n = int(dur * RATE)
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq * (1.0 + sweep * t / max(dur, 1e-6))
        phase += 2 * math.pi * f / RATE
        if shape == "sine":
            v = math.sin(phase)
        elif shape == "square":
            v = 1.0 if math.sin(phase) >= 0 else -1.0
            v *= 0.5
        elif shape == "tri":
            v = 2 / math.pi * math.asin(math.sin(phase))
        else:
            v = math.sin(phase) + 0.3 * math.sin(2 * phase)
        env = min(1.0, t / attack) if attack > 0 else 1.0
        env *= min(1.0, (dur - t) / release) if release > 0 else 1.0
        out.append(v * vol * max(env, 0.0))
    return out


def noise(dur, vol=0.4, decay=10.0, lowpass=0.3, seed=1):
    rnd = random.Random(seed)
    out, y = [], 0.0
    for i in range(int(dur * RATE)):
        t = i / RATE
        y += lowpass * (rnd.uniform(-1, 1) - y)
        out.append(y * vol * math.exp(-decay * t))
    return out


def seq(parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def silence(dur):
    return [0.0] * int(dur * RATE)


def write_wav(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32000)) for s in samples))


def write_mp3(path, samples):
    lame = ctypes.CDLL("libmp3lame.so.0")
    lame.lame_init.restype = ctypes.c_void_p
    gfp = ctypes.c_void_p(lame.lame_init())
    lame.lame_set_in_samplerate(gfp, RATE)
    lame.lame_set_out_samplerate(gfp, RATE)
    lame.lame_set_num_channels(gfp, 1)
    lame.lame_set_mode(gfp, 3)  # mono
    lame.lame_set_brate(gfp, 32)
    lame.lame_set_quality(gfp, 5)
    if lame.lame_init_params(gfp) < 0:
        raise RuntimeError("lame_init_params failed")
    pcm = (ctypes.c_short * len(samples))(*[int(max(-1.0, min(1.0, s)) * 30000) for s in samples])
    size = int(1.25 * len(samples)) + 7200
    buf = (ctypes.c_ubyte * size)()
    n = lame.lame_encode_buffer(gfp, pcm, pcm, len(samples), buf, size)
    data = bytes(buf[:n])
    n = lame.lame_encode_flush(gfp, buf, size)
    data += bytes(buf[:n])
    lame.lame_close(gfp)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


# --- Effects ------------------------------------------------------------------------------------
def arpeggio(notes, step, vol=0.4, shape="tri", last=0.5):
    parts = [tone(note(n), step, vol, shape, release=0.04) for n in notes[:-1]]
    parts.append(tone(note(notes[-1]), last, vol, shape, release=last * 0.7))
    return seq(parts)


EFFECTS = {
    "miscs/click": lambda: mix(tone(1800, 0.04, 0.35, "sine", 0.001, 0.03), noise(0.03, 0.2, 80, 0.6)),
    "miscs/level_win_jingle": lambda: mix(arpeggio([72, 76, 79, 84], 0.14, 0.35, "tri", 0.7),
                                          arpeggio([60, 64, 67, 72], 0.14, 0.2, "sine", 0.7)),
    "miscs/fail": lambda: arpeggio([67, 64, 60, 55], 0.2, 0.35, "square", 0.6),
    "miscs/level_ok": lambda: arpeggio([76, 83], 0.09, 0.35, "sine", 0.25),
    "miscs/level_wrong": lambda: tone(150, 0.35, 0.35, "square", 0.005, 0.1),
    "miscs/timer": lambda: tone(1200, 0.06, 0.35, "sine", 0.001, 0.05),
    "miscs/confetti": lambda: mix(noise(0.6, 0.25, 5, 0.9, 3), arpeggio([84, 88, 91], 0.07, 0.15, "sine", 0.3)),
    "miscs/fish_flow": lambda: noise(0.9, 0.35, 2.5, 0.08, 4),
    "miscs/fish_flow_together": lambda: mix(noise(1.1, 0.35, 2.0, 0.08, 5), noise(1.1, 0.2, 2.0, 0.15, 6)),
    "miscs/fish_happy": lambda: arpeggio([79, 83, 86], 0.08, 0.3, "sine", 0.2),
    "miscs/move_damper": lambda: mix(tone(90, 0.25, 0.5, "sine", 0.002, 0.2, -0.3), noise(0.15, 0.3, 25, 0.2, 7)),
    "miscs/door_open": lambda: tone(220, 0.6, 0.25, "saw", 0.02, 0.2, 0.8),
    "miscs/stone_roll": lambda: noise(1.0, 0.45, 1.5, 0.03, 8),
    "miscs/stone_crash": lambda: noise(0.5, 0.6, 8, 0.25, 9),
    "miscs/shark_growl": lambda: mix(tone(70, 0.7, 0.4, "saw", 0.05, 0.3), noise(0.7, 0.15, 2, 0.05, 10)),
    "miscs/key_open": lambda: arpeggio([88, 95], 0.05, 0.3, "sine", 0.15),
    "miscs/tube_turn": lambda: mix(tone(400, 0.12, 0.3, "tri", 0.002, 0.06, -0.4), noise(0.08, 0.2, 40, 0.5, 11)),
    "miscs/flappy_jump": lambda: tone(500, 0.12, 0.3, "square", 0.002, 0.05, 1.0),
    "miscs/flappy_fail": lambda: tone(300, 0.4, 0.3, "square", 0.002, 0.1, -0.6),
    "miscs/chat_message_in": lambda: arpeggio([81, 76], 0.07, 0.3, "sine", 0.15),
    "miscs/chat_message_sent": lambda: arpeggio([76, 81], 0.07, 0.3, "sine", 0.15),
    "miscs/paper_scissors": lambda: noise(0.2, 0.4, 15, 0.7, 12),
    "miscs/silence": lambda: silence(0.05),
    "events/splash": lambda: noise(0.4, 0.45, 9, 0.35, 13),
    "events/bubble": lambda: tone(700, 0.08, 0.3, "sine", 0.002, 0.05, 1.5),
}

# --- Music: eight bars, looped by the player ---------------------------------------------------
TRACKS = {
    # name: (bpm, root, scale steps, melody seed, wave, bass wave)
    "Aquarium": (84, 60, [0, 2, 4, 7, 9], 21, "sine", "sine"),
    "Danger": (132, 57, [0, 2, 3, 5, 7, 8], 22, "square", "saw"),
    "Funny": (118, 65, [0, 2, 4, 5, 7, 9, 11], 23, "tri", "square"),
    "Tumba": (104, 62, [0, 3, 5, 7, 10], 24, "tri", "saw"),
    "Main": (96, 60, [0, 2, 4, 5, 7, 9, 11], 25, "tri", "sine"),
}


def music(bpm, root, scale, seed, lead, bass):
    rnd = random.Random(seed)
    beat = 60.0 / bpm
    chords = [0, 5, 3, 4] if len(scale) >= 6 else [0, 3, 1, 2]
    melody, basses = [], []
    for bar in range(8):
        degree = chords[bar % 4]
        b = note(root - 12 + scale[degree % len(scale)])
        basses.extend(tone(b, beat * 4, 0.22, bass, 0.01, 0.2))
        for step in range(8):
            if rnd.random() < 0.2:
                melody.extend(silence(beat / 2))
                continue
            idx = (degree + rnd.choice([0, 2, 4, 1, 3])) % len(scale)
            octave = 12 if rnd.random() < 0.3 else 0
            melody.extend(tone(note(root + scale[idx] + octave), beat / 2, 0.18, lead, 0.01, beat / 4))
    return mix(melody, basses)


def main():
    for name, make in EFFECTS.items():
        write_wav(os.path.join(ROOT, "resources", "audio", "sounds", name + ".wav"), make())
    for name, args in TRACKS.items():
        write_mp3(os.path.join(ROOT, "streaming", "music", name + ".mp3"), music(*args))
    print("wrote", len(EFFECTS), "effects and", len(TRACKS), "tracks")


if __name__ == "__main__":
    main()
