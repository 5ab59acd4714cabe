#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets from the real content (fuzz/corpus/<name>/).

Run from the repository root after the content changes; the settings-store seeds are real store
files (fuzz/corpus/settings_store/) and are kept as they are.
"""
import json
import pathlib
import shutil

ROOT = pathlib.Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"
CORPUS = ROOT / "fuzz" / "corpus"


def fresh(name):
    folder = CORPUS / name
    if folder.exists():
        shutil.rmtree(folder)
    folder.mkdir(parents=True)
    return folder


def compact(value):
    return json.dumps(value, separators=(",", ":"))


def track():
    out = fresh("track_content")
    first = None
    for file in sorted((CONTENT / "track" / "segments").glob("*.json")):
        segments = json.loads(file.read_text())["segments"]
        for i, segment in enumerate(segments):
            text = compact({"segments": [segment]})
            (out / f"{file.stem}-{i:02}.json").write_text(text)
            first = first or text
    scenes = json.loads((CONTENT / "track" / "scenes.json").read_text())
    scenes["segmentFiles"] = ["segments/a.json"]
    (out / "scenes-and-segment.txt").write_text(compact(scenes) + "\n#SEGMENTS#\n" + first)


def characters():
    out = fresh("character_content")
    for file in sorted((CONTENT / "characters").glob("*.glb")):
        (out / file.name).write_bytes(file.read_bytes())


def clips():
    """The clips are glTF animations now; their extras are what the clip reader parses."""
    out = fresh("clips")
    for file in sorted((CONTENT / "characters").glob("*.glb")):
        data = file.read_bytes()
        length = int.from_bytes(data[12:16], "little")
        document = json.loads(data[20 : 20 + length])
        for i, animation in enumerate(document.get("animations", [])):
            extras = animation.get("extras")
            if extras:
                (out / f"{file.stem}-{i:02}.json").write_text(compact(extras))


def atlas():
    out = fresh("atlas")
    shutil.copy(CONTENT / "ui" / "atlas.json", out / "atlas.json")


def scenario():
    out = fresh("scenario")
    for file in sorted((ROOT / "tests" / "scenarios").glob("*.json")):
        shutil.copy(file, out / file.name)
    every_kind = {
        "modules": {"gameGuide": "NO", "totalCoin": 10},
        "settings": {"SaveCoin": "5", "SaveVersionCode": 2},
        "inputs": [
            {"at": 6.0, "do": "tap", "x": 240, "y": 400},
            {"at": 7.0, "do": "swipe", "direction": "left"},
            {"at": 7.5, "do": "doubleTap"},
            {"at": 8.0, "do": "press", "hold": 0.5},
            {"at": 9.0, "do": "back"},
            {"at": 9.5, "do": "button", "object": "ButtonPause"},
            {"at": 10.0, "do": "call", "object": "MainCamera", "method": "ResetGame", "arg": 1},
            {"at": 11.0, "do": "modules", "operation": "BonusMissionsChallenge", "args": [0, "t", 100]},
        ],
        "trace": {"fields": ["statusGame", "hero.position"], "every": 10, "at": [1.5, 2.5]},
    }
    (out / "every-kind.json").write_text(json.dumps(every_kind, indent=1))


if __name__ == "__main__":
    track()
    characters()
    clips()
    atlas()
    scenario()
