#!/usr/bin/env python3
"""Writes the game's synthesized sounds under assets/sound/.

Each sound is a short 8-bit mono tone made from sine notes, sweeps and a
seeded noise, so running this again gives the same bytes. Run it after
changing a row below and commit the files it writes:

    python3 scripts/make_tones.py
"""
import math
import os
import struct
import wave

RATE = 8000
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sound")


class Noise:
    """A small linear congruential generator: the same noise on every run."""

    def __init__(self, seed):
        self.state = seed

    def __call__(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x3FFFFFFF - 1.0


def envelope(i, n, attack=0.01, release=0.2):
    t = i / RATE
    length = n / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (length - t) / release) if release > 0 else 1.0
    return max(0.0, min(a, r))


def notes(freqs, note_seconds, volume=0.5):
    """One sine note after another, each with its own soft edges."""
    out = []
    n = int(note_seconds * RATE)
    for f in freqs:
        for i in range(n):
            s = math.sin(2 * math.pi * f * i / RATE) + 0.3 * math.sin(4 * math.pi * f * i / RATE)
            out.append(volume * s / 1.3 * envelope(i, n, 0.02, note_seconds * 0.4))
    return out


def sweep(f0, f1, seconds, volume=0.6, noise=0.0, seed=1):
    """A sine gliding from f0 to f1, mixed with some noise, fading out."""
    out = []
    n = int(seconds * RATE)
    rnd = Noise(seed)
    phase = 0.0
    for i in range(n):
        f = f0 + (f1 - f0) * i / n
        phase += 2 * math.pi * f / RATE
        s = (1 - noise) * math.sin(phase) + noise * rnd()
        out.append(volume * s * envelope(i, n, 0.005, seconds * 0.8))
    return out


def burst(seconds, volume=0.8, seed=7, smooth=0.5):
    """Decaying noise, low-passed by `smooth` (0 none, near 1 dull)."""
    out = []
    n = int(seconds * RATE)
    rnd = Noise(seed)
    last = 0.0
    for i in range(n):
        last = smooth * last + (1 - smooth) * rnd()
        out.append(volume * last * math.exp(-4.0 * i / n))
    return out


def write(name, samples):
    frames = bytes(max(0, min(255, int(128 + 127 * s))) for s in samples)
    with wave.open(os.path.join(ROOT, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(RATE)
        w.writeframes(frames)


# (file, samples): the music loops are a few bars, the effects well under a second.
SOUNDS = [
    ("bgm_prologue_1.wav", notes([220.0, 261.6, 329.6, 261.6, 196.0, 246.9, 293.7, 246.9], 0.25, 0.4)),
    ("bgm_first_tutorial.wav", notes([261.6, 329.6, 392.0, 523.3, 392.0, 329.6, 349.2, 440.0], 0.25, 0.35)),
    ("effect_prologue_building_explode.wav", burst(0.6, 0.9, seed=11, smooth=0.7)),
    ("effect_prologue_boom.wav", sweep(120.0, 40.0, 0.5, 0.8, noise=0.4, seed=23)),
    ("effect_prologue_rocket_launch.wav", sweep(200.0, 900.0, 0.9, 0.5, noise=0.6, seed=31)),
    ("effect_prologue_explode_enemy.wav", burst(0.45, 0.8, seed=43, smooth=0.4)),
    ("effect_status_up.wav", notes([659.3, 987.8], 0.08, 0.5)),
    # Music of the battle maps and the mini-games: one short bar each, looped.
    ("bgm_duel.wav", notes([196.0, 233.1, 196.0, 293.7], 0.15, 0.4)),
    ("bgm_raid_hydra.wav", notes([110.0, 130.8, 103.8, 98.0], 0.2, 0.45)),
    ("bgm_tower.wav", notes([146.8, 174.6, 220.0, 174.6], 0.18, 0.4)),
    ("bgm_cut_off_100users.wav", notes([164.8, 196.0, 246.9, 196.0], 0.15, 0.4)),
    ("bgm_orc_dungeon.wav", notes([123.5, 116.5, 123.5, 146.8], 0.18, 0.45)),
    ("bgm_region_1.wav", notes([261.6, 329.6, 392.0, 329.6], 0.18, 0.35)),
    ("bgm_region_2.wav", notes([293.7, 370.0, 440.0, 370.0], 0.18, 0.35)),
    ("bgm_region_3.wav", notes([220.0, 277.2, 329.6, 277.2], 0.18, 0.35)),
    ("bgm_region_4.wav", notes([174.6, 220.0, 261.6, 220.0], 0.18, 0.35)),
    ("bgm_minigame_avoid_poo.wav", notes([523.3, 659.3, 587.3, 784.0], 0.12, 0.35)),
    ("bgm_minigame_flappy_bird.wav", notes([392.0, 523.3, 440.0, 587.3], 0.12, 0.35)),
    # Effects of battle, shops and mini-games.
    ("effect_die.wav", sweep(330.0, 80.0, 0.3, 0.5, noise=0.2, seed=53)),
    ("effect_summon.wav", sweep(300.0, 1200.0, 0.25, 0.5, noise=0.1, seed=61)),
    ("effect_get_gold.wav", notes([1318.5, 1568.0], 0.06, 0.45)),
    ("effect_get_item.wav", notes([784.0, 1046.5], 0.07, 0.45)),
    ("effect_potion.wav", sweep(600.0, 900.0, 0.15, 0.45, seed=67)),
    ("effect_potion_buy.wav", notes([880.0, 1174.7], 0.06, 0.45)),
    ("effect_potion_sell.wav", notes([1174.7, 880.0], 0.06, 0.45)),
    ("effect_minigame_start.wav", notes([523.3, 659.3, 784.0], 0.07, 0.45)),
    ("effect_minigame_avoid_poo_arrow_damage.wav", burst(0.15, 0.7, seed=71, smooth=0.3)),
    ("effect_minigame_avoid_poo_fireball_damage.wav", sweep(400.0, 100.0, 0.2, 0.6, noise=0.5, seed=73)),
    ("effect_minigame_avoid_poo_get_reward.wav", notes([987.8, 1318.5], 0.06, 0.45)),
    ("effect_minigame_flappy_dragon_gameover.wav", notes([392.0, 329.6, 261.6], 0.1, 0.45)),
    ("effect_minigame_go_stop_gameover.wav", sweep(250.0, 60.0, 0.3, 0.6, noise=0.3, seed=79)),
]


def main():
    os.makedirs(ROOT, exist_ok=True)
    for name, samples in SOUNDS:
        write(name, samples)
        print(name, len(samples), "samples")


if __name__ == "__main__":
    main()
