#!/usr/bin/env python3
"""Writes the seed corpus of the loader fuzz targets (tests/fuzz/corpus/<target>/) from the shipped
files in data/ and tests/data/, and from a real save folder (prefs.db and user_level_list) made by
a scripted play: bash scripts/gen_fuzz_corpus.py SAVE_DIR, where SAVE_DIR was written by
  build/app/tidepin --headless --input tests/data/input/play_through.txt --save SAVE_DIR
Run it again after the shipped data changes; the output is deterministic for the same inputs."""
import glob
import os
import shutil
import sqlite3
import struct
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "tests", "fuzz", "corpus")


def data(*parts):
    return os.path.join(ROOT, *parts)


MINE = ["scene", "asset", "csv", "inputscript", "skeleton", "animator", "audio", "progress", "prefs"]


def put(target, name, content):
    assert target in MINE, target
    folder = os.path.join(OUT, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(content)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def files(pattern):
    return sorted(glob.glob(data(pattern), recursive=True))


def main():
    save = sys.argv[1] if len(sys.argv) > 1 else None
    # Only the folders written here: other targets keep their own seeds.
    for target in MINE if save else MINE[:-2]:
        shutil.rmtree(os.path.join(OUT, target), ignore_errors=True)

    for path in files("data/scenes/*.json") + files("data/resources/managers/*.json") + \
            files("data/resources/fluids/*.json") + files("tests/data/scenes/*.json") + \
            files("tests/data/resources/templates/*.json"):
        put("scene", os.path.relpath(path, ROOT).replace("/", "_"), read(path))

    assets = {
        "GameSettings": "data/resources/gamesettings.json",
        "PublishSettings": "data/resources/settings/publishsettings.json",
        "ChapterListSettings": "data/resources/chapterlistsettings.json",
        "LevelDescListSettings": "data/resources/leveldesclistsettings.json",
        "SoundScheme": "data/resources/soundscheme.json",
        "AnalyticsSettings": "data/resources/settings/analyticssettings.json",
        "DevToDevPredefinedConfig": "data/resources/settings/remoteconfig.json",
        "AdditionalGameSettings": "data/resources/settings/startinventory.json",
    }
    for kind, path in assets.items():
        put("asset", kind.lower(), kind.encode() + b"\n" + read(data(path)))

    put("csv", "languages.csv", read(data("data/resources/languages.csv")))
    for path in files("tests/data/input/*.txt"):
        put("inputscript", os.path.basename(path), read(path))
    for path in files("data/resources/skeletons/*.json"):
        put("skeleton", os.path.basename(path), read(path))
    for path in files("data/resources/animators/*.json"):
        put("animator", os.path.basename(path), read(path))
    # Headers are what is read: the first 4 KB of each kind of sound is enough.
    for path in files("data/resources/audio/sounds/*/*.wav")[:4] + files("data/streaming/music/*.mp3")[:2]:
        put("audio", os.path.basename(path), read(path)[:4096])

    if not save:
        print("no save folder given: progress and prefs seeds not written")
        return
    level_list = read(os.path.join(save, "user_level_list"))
    put("progress", "user_level_list", level_list)
    put("progress", "answers.xml",
        b'<?xml version="1.0" encoding="utf-16"?>\n<PlayerAnswers xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" '
        b'xmlns:xsd="http://www.w3.org/2001/XMLSchema">\n  <playerAnswersData>\n    <PlayerAnswersData>\n'
        b'      <level>0</level>\n      <stage>1</stage>\n      <answer>2</answer>\n    </PlayerAnswersData>\n'
        b'  </playerAnswersData>\n</PlayerAnswers>')

    db = read(os.path.join(save, "prefs.db"))
    put("prefs", "prefs.db", db)
    # The same store mid-session: changes still in its write-ahead log (copied while it is open).
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "prefs.db")
        with open(path, "wb") as f:
            f.write(db)
        conn = sqlite3.connect(path)
        conn.execute("PRAGMA journal_mode=WAL")
        conn.execute("PRAGMA wal_autocheckpoint=0")
        for i, (key, value) in enumerate([("user_money", "350"), ("user_level", 9), ("user_score", "1200")]):
            kind = 2 if isinstance(value, str) else 0
            conn.execute("INSERT INTO prefs(key, type, value) VALUES(?, ?, ?) ON CONFLICT(key) DO UPDATE SET "
                         "type = excluded.type, value = excluded.value", (key, kind, value))
            conn.commit()
        main_file, wal = read(path), read(path + "-wal")
        conn.close()
    put("prefs", "prefs-with-wal", b"WAL1" + struct.pack("<I", len(main_file)) + main_file + wal)


if __name__ == "__main__":
    main()
