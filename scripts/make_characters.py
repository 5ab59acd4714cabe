#!/usr/bin/env python3
"""Writes the character content under content/characters/: one glTF binary model (<code>.glb) per
body, prop, the camera and every power-up model, with its clips as glTF animations (scripts/glb.py
does the writing). Poses are written as bone angles; each clip of a body keys every bone it can
move, so no pose of an earlier clip lingers after a switch.

Run from the repository root: scripts/make_characters.py. The .glb files it writes are the content
(a model made in a modelling tool may replace one); this script is only the tool that keeps the
many poses consistent.

Conventions: the runner looks along +z, y is up, left is -x (where the left lane is). Euler angles
are degrees, applied z, then x, then y. A positive x angle tips a bone's top forward and swings a
hanging limb backward; knees bend with positive x, elbows with negative x. A clip's times are clip
seconds: the controllers play clips faster than 1 (runs at 1.75, jumps at 5.25, side steps at 2.25,
rolls, falls, crashes and other one-shots at 3; the chaser at 0.75), so each clip is authored in
real seconds and stretched by the speed it is played at.
"""
import glob
import math
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import glb  # noqa: E402  (the .glb writer beside this script)

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "characters")

# ----------------------------------------------------------------------------------------- bodies

BODY_BONES = ["hips", "spine", "chest", "neck", "head", "upperArm.L", "upperArm.R", "lowerArm.L",
              "lowerArm.R", "hand.L", "hand.R", "upperLeg.L", "upperLeg.R", "lowerLeg.L", "lowerLeg.R",
              "foot.L", "foot.R"]
ANIMATED = BODY_BONES + ["board"]


def skeleton(s):
    """Bone list of a humanoid with proportions s (hip height, thigh, shin, shoulder width ...)."""
    nodes = [
        ("hips", "", [0, s["hipY"], 0]),
        ("spine", "hips", [0, s["spine"], 0]),
        ("chest", "spine", [0, s["chest"], 0]),
        ("neck", "chest", [0, s["neck"], 0]),
        ("head", "neck", [0, 0.08, 0]),
        ("upperArm.L", "chest", [-s["shoulder"], s["shoulderY"], 0]),
        ("lowerArm.L", "upperArm.L", [0, -s["upperArm"], 0]),
        ("hand.L", "lowerArm.L", [0, -s["lowerArm"], 0]),
        ("upperArm.R", "chest", [s["shoulder"], s["shoulderY"], 0]),
        ("lowerArm.R", "upperArm.R", [0, -s["upperArm"], 0]),
        ("hand.R", "lowerArm.R", [0, -s["lowerArm"], 0]),
        ("upperLeg.L", "hips", [-s["hipWidth"], -0.05, 0]),
        ("lowerLeg.L", "upperLeg.L", [0, -s["thigh"], 0]),
        ("foot.L", "lowerLeg.L", [0, -s["shin"], 0]),
        ("upperLeg.R", "hips", [s["hipWidth"], -0.05, 0]),
        ("lowerLeg.R", "upperLeg.R", [0, -s["thigh"], 0]),
        ("foot.R", "lowerLeg.R", [0, -s["shin"], 0]),
    ]
    return [{"name": n, "parent": p, "position": pos} for n, p, pos in nodes]


RUNNER = {"hipY": 1.15, "spine": 0.18, "chest": 0.3, "neck": 0.32, "shoulder": 0.34, "shoulderY": 0.25,
          "upperArm": 0.4, "lowerArm": 0.36, "hipWidth": 0.15, "thigh": 0.52, "shin": 0.5, "ankle": 0.08}
INSPECTOR = {"hipY": 1.05, "spine": 0.2, "chest": 0.32, "neck": 0.34, "shoulder": 0.46, "shoulderY": 0.22,
             "upperArm": 0.38, "lowerArm": 0.34, "hipWidth": 0.2, "thigh": 0.46, "shin": 0.45, "ankle": 0.1}


def part(bone, primitive, position, scale, colour, name=None, rotation=None, **extra):
    p = {"bone": bone} if bone else {}
    p.update({"primitive": primitive, "position": position, "scale": scale, "colour": colour})
    if name:
        p = {"name": name, **p}
    if rotation:
        p["rotation"] = rotation
    p.update(extra)
    return p


def limbs(s, sleeve, skin, trouser, shin, shoe, sole):
    """Arms and legs dressed in the given colours, shared by both bodies."""
    out = []
    for side in ("L", "R"):
        ua, la = s["upperArm"], s["lowerArm"]
        out += [
            part("upperArm." + side, "box", [0, -ua / 2, 0], [0.17, ua + 0.04, 0.17], sleeve),
            part("lowerArm." + side, "box", [0, -la / 2, 0], [0.14, la, 0.14], skin),
            part("hand." + side, "ball", [0, -0.07, 0.01], [0.15, 0.17, 0.13], skin),
            part("upperLeg." + side, "box", [0, -s["thigh"] / 2, 0], [0.21, s["thigh"] + 0.04, 0.21], trouser),
            part("lowerLeg." + side, "box", [0, -s["shin"] / 2, 0], [0.18, s["shin"], 0.18], shin),
            part("foot." + side, "box", [0, -0.02, 0.07], [0.2, 0.12, 0.36], shoe),
            part("foot." + side, "box", [0, -0.075, 0.07], [0.215, 0.04, 0.38], sole),
        ]
    return out


def runner_parts():
    orange, teal, denim, skin, red = "#ff7a1a", "#19c2b0", "#2f5fb3", "#e0a878", "#e8283c"
    return [
        part("hips", "box", [0, -0.02, 0], [0.46, 0.28, 0.3], denim, "shorts"),
        part("spine", "box", [0, 0.15, 0], [0.44, 0.32, 0.28], orange, "hoodie"),
        part("chest", "box", [0, 0.15, 0], [0.56, 0.38, 0.32], orange, "jacket"),
        part("chest", "box", [0, 0.1, 0], [0.57, 0.07, 0.33], teal, "stripe"),
        part("chest", "box", [0, 0.12, -0.25], [0.42, 0.46, 0.2], "#8e3bd1", "backpack"),
        part("chest", "box", [0, 0.02, -0.36], [0.3, 0.18, 0.05], "#ffd23f", "backpackPocket"),
        part("chest", "box", [-0.17, 0.14, -0.02], [0.05, 0.42, 0.36], "#5a2390", "strapL"),
        part("chest", "box", [0.17, 0.14, -0.02], [0.05, 0.42, 0.36], "#5a2390", "strapR"),
        part("neck", "cylinder", [0, 0.05, 0], [0.14, 0.12, 0.14], skin, "throat"),
        part("head", "ball", [0, 0.2, 0], [0.42, 0.44, 0.42], skin, "face", detail=2),
        part("head", "cylinder", [0, 0.37, -0.01], [0.45, 0.12, 0.45], red, "cap", sides=10),
        part("head", "box", [0, 0.33, 0.25], [0.36, 0.04, 0.22], red, "visor"),
        part("head", "box", [-0.08, 0.24, 0.2], [0.06, 0.07, 0.03], "#222222", "eyeL"),
        part("head", "box", [0.08, 0.24, 0.2], [0.06, 0.07, 0.03], "#222222", "eyeR"),
        part("head", "box", [0, 0.12, 0.2], [0.12, 0.03, 0.03], "#9c4a3a", "mouth"),
    ] + limbs(RUNNER, orange, skin, denim, "#24477f", "#f2f2f2", "#9be22d")


def inspector_parts():
    coat, belt, skin, hat = "#3c4f6b", "#222831", "#d99a6c", "#6b4a2b"
    return [
        part("hips", "box", [0, 0, 0], [0.62, 0.32, 0.44], coat, "coatTail"),
        part("spine", "ball", [0, 0.12, 0.06], [0.72, 0.56, 0.6], coat, "belly", detail=2),
        part("spine", "box", [0, 0.0, 0.04], [0.7, 0.08, 0.56], belt, "belt"),
        part("spine", "box", [0, 0.0, 0.32], [0.12, 0.1, 0.03], "#e0c040", "buckle"),
        part("chest", "box", [0, 0.16, 0], [0.78, 0.4, 0.46], coat, "coat"),
        part("chest", "box", [0, 0.2, 0.235], [0.08, 0.36, 0.02], "#f0f0f0", "shirt"),
        part("chest", "box", [-0.24, 0.28, 0.24], [0.12, 0.12, 0.02], "#e0c040", "badge"),
        part("neck", "cylinder", [0, 0.05, 0], [0.2, 0.12, 0.2], skin, "throat"),
        part("head", "ball", [0, 0.22, 0], [0.48, 0.46, 0.46], skin, "face", detail=2),
        part("head", "box", [0, 0.15, 0.23], [0.24, 0.05, 0.05], "#4a3020", "moustache"),
        part("head", "box", [-0.09, 0.27, 0.21], [0.06, 0.06, 0.03], "#222222", "eyeL"),
        part("head", "box", [0.09, 0.27, 0.21], [0.06, 0.06, 0.03], "#222222", "eyeR"),
        part("head", "cylinder", [0, 0.41, 0], [0.72, 0.04, 0.72], hat, "hatBrim", sides=12),
        part("head", "cylinder", [0, 0.53, 0], [0.46, 0.22, 0.46], hat, "hatCrown", sides=12),
        part("head", "cylinder", [0, 0.46, 0], [0.47, 0.05, 0.47], "#2b2b2b", "hatBand", sides=12),
    ] + limbs(INSPECTOR, coat, skin, "#2e3440", "#2e3440", "#1d1d1d", "#4c4c4c")


# ------------------------------------------------------------------------------------------ poses

def rest():
    pose = {b: [0.0, 0.0, 0.0] for b in ANIMATED}
    pose["upperArm.L"] = [0.0, 0.0, -8.0]
    pose["upperArm.R"] = [0.0, 0.0, 8.0]
    pose["lowerArm.L"] = [-10.0, 0.0, 0.0]
    pose["lowerArm.R"] = [-10.0, 0.0, 0.0]
    pose["hipsY"] = 0.0  # offset of the hips above their rest height
    pose["hipsZ"] = 0.0
    return pose


def leg_drop(s, thigh, knee):
    """How much a leg bent by (thigh, knee) x angles is shorter than straight."""
    straight = s["thigh"] + s["shin"]
    bent = s["thigh"] * math.cos(math.radians(thigh)) + s["shin"] * math.cos(math.radians(thigh + knee))
    return straight - bent


def mix(a, b, t):
    out = {}
    for k in a:
        if isinstance(a[k], list):
            out[k] = [a[k][i] + (b[k][i] - a[k][i]) * t for i in range(3)]
        else:
            out[k] = a[k] + (b[k] - a[k]) * t
    return out


def with_(pose, **changes):
    """A copy of pose with bones set; names use _ for the dot (upperArm_L)."""
    out = {k: (list(v) if isinstance(v, list) else v) for k, v in pose.items()}
    for k, v in changes.items():
        out[k.replace("_", ".") if k not in ("hipsY", "hipsZ") else k] = v
    return out


def add(pose, **changes):
    """Adds angles to bones of a copy of pose."""
    out = with_(pose)
    for k, v in changes.items():
        key = k.replace("_", ".") if k not in ("hipsY", "hipsZ") else k
        if isinstance(v, list):
            out[key] = [out[key][i] + v[i] for i in range(3)]
        else:
            out[key] += v
    return out


# The running style of the character whose clips are being written: stride, arm swing and forward
# lean of the run cycle, and the sway of the menu idle. Every runner shares the skeleton, so only
# the angles differ.
STYLE = {"stride": 38.0, "arm": 42.0, "lean": 10.0, "sway": 1.0}


def run_pose(p, s=RUNNER, stride=None, arm=None, lean=None):
    """The run cycle at phase p (0..1): at 0 the left leg reaches forward and the right arm."""
    stride = STYLE["stride"] if stride is None else stride
    arm = STYLE["arm"] if arm is None else arm
    lean = STYLE["lean"] if lean is None else lean
    c, sn = math.cos(2 * math.pi * p), math.sin(2 * math.pi * p)
    kneeL = 15 + 80 * max(0.0, -sn)
    kneeR = 15 + 80 * max(0.0, sn)
    pose = rest()
    pose["upperLeg.L"] = [-stride * c, 0, 0]
    pose["upperLeg.R"] = [stride * c, 0, 0]
    pose["lowerLeg.L"] = [kneeL, 0, 0]
    pose["lowerLeg.R"] = [kneeR, 0, 0]
    pose["foot.L"] = [-12 * c, 0, 0]
    pose["foot.R"] = [12 * c, 0, 0]
    pose["upperArm.L"] = [arm * c, 0, -10]
    pose["upperArm.R"] = [-arm * c, 0, 10]
    pose["lowerArm.L"] = [-80 - 10 * c, 0, 0]
    pose["lowerArm.R"] = [-80 + 10 * c, 0, 0]
    pose["spine"] = [lean, 0, 0]
    pose["chest"] = [2, 9 * c, 0]
    pose["hips"] = [0, -7 * c, 0]
    pose["head"] = [-lean * 0.6, -4 * c, 0]
    drop = min(leg_drop(s, -stride * c, kneeL), leg_drop(s, stride * c, kneeR))
    pose["hipsY"] = -drop + 0.05 * abs(sn)
    return pose


def hold_magnet(pose):
    """The right arm held forward, the magnet pointing ahead."""
    return with_(pose, upperArm_R=[-75, 0, 12], lowerArm_R=[-15, 0, 0], hand_R=[0, 0, 0])


def board_pose(p, s=RUNNER, sway=1.0):
    """Riding the hoverboard: knees bent, arms out for balance, a slow sway."""
    sn = math.sin(2 * math.pi * p)
    pose = rest()
    pose["hips"] = [0, 20 + 4 * sn * sway, 0]
    pose["spine"] = [14, 0, 3 * sn * sway]
    pose["chest"] = [4, -14, 0]
    pose["head"] = [-10, -6, 0]
    for side, sign in (("L", -1), ("R", 1)):
        pose["upperLeg." + side] = [-38, 0, sign * 6]
        pose["lowerLeg." + side] = [62, 0, 0]
        pose["foot." + side] = [-22, 0, 0]
        pose["upperArm." + side] = [-10, 0, sign * (48 + 6 * sn * sway)]
        pose["lowerArm." + side] = [-30, 0, 0]
    pose["hipsY"] = -leg_drop(s, -38, 62) + 0.1
    pose["board"] = [0, 0, -2 * sn * sway]
    return pose


def rocket_pose(p):
    """Flying with the jetpack: body tipped forward, legs trailing, arms back along the sides."""
    sn = math.sin(2 * math.pi * p)
    pose = rest()
    pose["spine"] = [28, 0, 0]
    pose["chest"] = [6, 0, 3 * sn]
    pose["head"] = [-28, 0, 0]
    for side, sign in (("L", -1), ("R", 1)):
        pose["upperLeg." + side] = [18 + 5 * sign * sn, 0, sign * 4]
        pose["lowerLeg." + side] = [30 - 5 * sign * sn, 0, 0]
        pose["foot." + side] = [35, 0, 0]
        pose["upperArm." + side] = [30, 0, sign * 22]
        pose["lowerArm." + side] = [-20, 0, 0]
    pose["hipsY"] = 0.04 * sn
    return pose


def cable_pose(p):
    """Hanging from the cable gadget above the head: both arms up, legs swinging."""
    sn = math.sin(2 * math.pi * p)
    pose = rest()
    for side, sign in (("L", -1), ("R", 1)):
        pose["upperArm." + side] = [-168, 0, sign * -6]
        pose["lowerArm." + side] = [-6, 0, 0]
        pose["upperLeg." + side] = [-14 + 10 * sign * sn, 0, sign * 4]
        pose["lowerLeg." + side] = [30 + 10 * sign * sn, 0, 0]
        pose["foot." + side] = [25, 0, 0]
    pose["spine"] = [-4 + 3 * sn, 0, 0]
    pose["head"] = [-6, 0, 0]
    pose["hipsY"] = 0.03 * sn
    return pose


def cable_magnet_pose(p):
    return with_(cable_pose(p), upperArm_R=[-75, 0, 12], lowerArm_R=[-15, 0, 0])


def star_pose(p):
    """High in the air off the trampoline: arms and legs spread, waving."""
    sn = math.sin(2 * math.pi * p)
    pose = rest()
    for side, sign in (("L", -1), ("R", 1)):
        pose["upperArm." + side] = [-20, 0, sign * (135 + 15 * sn)]
        pose["lowerArm." + side] = [-10, 0, 0]
        pose["upperLeg." + side] = [-10, 0, sign * (22 + 6 * sn)]
        pose["lowerLeg." + side] = [20, 0, 0]
        pose["foot." + side] = [20, 0, 0]
    pose["spine"] = [-6, 0, 0]
    pose["head"] = [-14, 0, 0]
    return pose


def tuck_pose(amount=1.0):
    """Knees pulled up in the air."""
    pose = rest()
    for side, sign in (("L", -1), ("R", 1)):
        pose["upperLeg." + side] = [-85 * amount, 0, sign * 6]
        pose["lowerLeg." + side] = [110 * amount, 0, 0]
        pose["foot." + side] = [-10, 0, 0]
        pose["upperArm." + side] = [-35 * amount, 0, sign * 30]
        pose["lowerArm." + side] = [-70 * amount, 0, 0]
    pose["spine"] = [18 * amount, 0, 0]
    pose["head"] = [-10 * amount, 0, 0]
    return pose


def crouch_pose(s=RUNNER):
    """Take-off and landing crouch."""
    pose = rest()
    for side, sign in (("L", -1), ("R", 1)):
        pose["upperLeg." + side] = [-55, 0, sign * 5]
        pose["lowerLeg." + side] = [95, 0, 0]
        pose["foot." + side] = [-35, 0, 0]
        pose["upperArm." + side] = [35, 0, sign * 15]
        pose["lowerArm." + side] = [-40, 0, 0]
    pose["spine"] = [28, 0, 0]
    pose["head"] = [-22, 0, 0]
    pose["hipsY"] = -leg_drop(s, -55, 95)
    return pose


def reach_pose(s=RUNNER):
    """Stretched upward at take-off."""
    pose = rest()
    for side, sign in (("L", -1), ("R", 1)):
        pose["upperArm." + side] = [-150, 0, sign * 20]
        pose["lowerArm." + side] = [-15, 0, 0]
    pose["upperLeg.L"] = [-30, 0, 0]
    pose["lowerLeg.L"] = [60, 0, 0]
    pose["upperLeg.R"] = [15, 0, 0]
    pose["lowerLeg.R"] = [20, 0, 0]
    pose["foot.R"] = [30, 0, 0]
    pose["spine"] = [-8, 0, 0]
    pose["head"] = [-12, 0, 0]
    return pose


def split_pose():
    """A long leap: front leg reaching, back leg trailing, arms opposite."""
    pose = rest()
    pose["upperLeg.L"] = [-75, 0, 0]
    pose["lowerLeg.L"] = [20, 0, 0]
    pose["upperLeg.R"] = [40, 0, 0]
    pose["lowerLeg.R"] = [70, 0, 0]
    pose["foot.R"] = [30, 0, 0]
    pose["upperArm.L"] = [45, 0, -30]
    pose["upperArm.R"] = [-110, 0, 25]
    pose["lowerArm.L"] = [-30, 0, 0]
    pose["lowerArm.R"] = [-20, 0, 0]
    pose["spine"] = [14, 0, 0]
    pose["head"] = [-10, 0, 0]
    return pose


def fall_pose(p=0.0):
    """Dropping down: legs reaching for the floor, arms up and out."""
    sn = math.sin(2 * math.pi * p)
    pose = rest()
    for side, sign in (("L", -1), ("R", 1)):
        pose["upperLeg." + side] = [-30 + 8 * sign * sn, 0, sign * 5]
        pose["lowerLeg." + side] = [45, 0, 0]
        pose["foot." + side] = [-10, 0, 0]
        pose["upperArm." + side] = [-40, 0, sign * 70]
        pose["lowerArm." + side] = [-25, 0, 0]
    pose["spine"] = [4, 0, 0]
    pose["head"] = [10, 0, 0]
    return pose


def roll_pose(angle, s=RUNNER):
    """Curled into a ball, the whole body turned forward by `angle` about the hips."""
    pose = tuck_pose(1.0)
    pose["hips"] = [angle, 0, 0]
    pose["spine"] = [45, 0, 0]
    pose["head"] = [30, 0, 0]
    for side, sign in (("L", -1), ("R", 1)):
        pose["upperLeg." + side] = [-120, 0, sign * 4]
        pose["lowerLeg." + side] = [135, 0, 0]
        pose["upperArm." + side] = [-60, 0, sign * 20]
        pose["lowerArm." + side] = [-110, 0, 0]
    pose["hipsY"] = -0.7
    return pose


def slide_pose(s=RUNNER):
    """A low slide on one hip: legs ahead, body leaning back, one hand down."""
    pose = rest()
    pose["hips"] = [-55, 0, 0]
    pose["spine"] = [20, 0, 0]
    pose["chest"] = [10, 0, 0]
    pose["head"] = [25, 0, 0]
    pose["upperLeg.L"] = [-35, 0, 0]
    pose["lowerLeg.L"] = [15, 0, 0]
    pose["upperLeg.R"] = [-55, 0, 0]
    pose["lowerLeg.R"] = [80, 0, 0]
    pose["upperArm.L"] = [30, 0, -35]
    pose["upperArm.R"] = [-60, 0, 50]
    pose["lowerArm.R"] = [-40, 0, 0]
    pose["hipsY"] = -0.75
    return pose


def lean(pose, side, amount):
    """Leans the body toward a side (-1 left, +1 right) as in a sidestep."""
    return add(pose, hips=[0, 0, -side * 12 * amount], spine=[0, 0, -side * 10 * amount],
               head=[0, 0, side * 12 * amount], upperArm_L=[0, 0, -side * 20 * amount * (1 if side < 0 else 0.3)],
               upperArm_R=[0, 0, -side * 20 * amount * (1 if side > 0 else 0.3)])


def idle_pose(p, s=RUNNER):
    """Standing at ease, breathing, weight shifting."""
    sn = math.sin(2 * math.pi * p) * STYLE["sway"]
    pose = rest()
    pose["spine"] = [2 + 2 * sn, 0, 0]
    pose["chest"] = [-2 * sn, 0, 0]
    pose["head"] = [0, 10 * math.sin(math.pi * p), 0]
    pose["upperLeg.L"] = [-5, 0, -4]
    pose["upperLeg.R"] = [5, 0, 4]
    pose["lowerLeg.L"] = [8, 0, 0]
    pose["upperArm.L"] = [0, 0, -10 - 2 * sn]
    pose["upperArm.R"] = [0, 0, 10 + 2 * sn]
    pose["hips"] = [0, 0, 2 * sn]
    pose["hipsY"] = -0.01 + 0.01 * sn
    return pose


# ------------------------------------------------------------------------------------------ clips

def keys_for(times_poses, base_y):
    """Curves of the poses: every bone's angles, the hips' position; linear between keys."""
    curves = []
    paths = bone_paths()
    for bone in ANIMATED:
        if bone == "board" and not include_board:
            continue
        keys = [{"t": round(t, 4), "v": [round(v, 1) + 0.0 for v in pose[bone]]} for t, pose in times_poses]
        if all(k["v"] == keys[0]["v"] for k in keys):
            keys = keys[:1]  # a bone held still in this clip: one key keeps it there
        curves.append({"path": paths[bone], "property": "localEulerAngles", "interpolation": "smooth", "keys": keys})
    keys = [{"t": round(t, 4), "v": [0, round(base_y + pose["hipsY"], 4), round(pose["hipsZ"], 4)]}
            for t, pose in times_poses]
    curves.append({"path": paths["hips"], "property": "localPosition", "interpolation": "smooth", "keys": keys})
    return curves


include_board = True
PATHS = {}


def bone_paths():
    return PATHS


def set_body(nodes):
    PATHS.clear()
    by = {n["name"]: n for n in nodes}
    for n in nodes:
        chain, cur = [], n
        while cur:
            chain.append(cur["name"])
            cur = by.get(cur["parent"]) if cur["parent"] else None
        PATHS[n["name"]] = "/".join(reversed(chain))


CLIPS = {}  # folder -> list of clip dicts


def clip(folder, name, length, wrap, times_poses, base_y, events=None):
    """Adds a clip keyed at (real seconds, pose) pairs, stretched by nothing: times are clip time."""
    c = {"name": name, "length": round(length, 4), "wrap": wrap, "curves": keys_for(times_poses, base_y)}
    if events:
        c["events"] = events
    CLIPS.setdefault(folder, []).append(c)


def cycle(folder, name, seconds, speed, pose_at, base_y, samples=8, wrap="loop"):
    """A looping clip of pose_at(phase), lasting `seconds` when played at `speed`."""
    length = seconds * speed
    tp = [(length * i / samples, pose_at(i / samples)) for i in range(samples + 1)]
    clip(folder, name, length, wrap, tp, base_y)


def shot(folder, name, speed, real_keys, base_y, wrap="once", events=None):
    """A clip through (real seconds, pose) keys, stretched by the speed it is played at."""
    tp = [(t * speed, pose) for t, pose in real_keys]
    clip(folder, name, tp[-1][0], wrap, tp, base_y, events)


RUN, JUMP, POWER, SIDE, ONE = 1.75, 5.25, 6.0, 2.25, 3.0
# The runner's own tunables: a lane change of 5 units at 14 units a second (0.36 s), a jump rising
# 5 units at 14 slowing to 9.3 (0.45 s), the rides rising 20 units at 12 a second, the push-back
# at 10 a second, the balloon climbing at 20.
RUNNER_TUNABLES = {"speedMoveLeftRight": 7, "speedJumpNormal": 7, "speedJumpPower": 7,
                   "speedJumpJumper": 6, "speedJumpRocket": 6, "speedJumpCable": 6, "speedJumpBonus": 6,
                   "speedMoveBack": 5, "speedBalloonFly": 10}
# Air time of a jump with those tunables at 60 frames a second: the rise (0.45 s), the 0.2 s hold
# at the top and the fall with the downward push of 7 x game speed x 2 (about 0.35 s). The sneaker
# jump rises 7 units and holds 0.5 s. Change these with the tunables and run the script again.
AIR_NORMAL = 1.0
AIR_POWER = 1.6


def runner_clips():
    f, y = "clips/N01", RUNNER["hipY"]
    run = lambda p: run_pose(p)
    # Run sets: one stride pair lasts 0.34 s on screen.
    cycle(f, "N01RunNormal", 0.34, RUN, run, y)
    cycle(f, "N01RunMagnet", 0.34, RUN, lambda p: hold_magnet(run_pose(p)), y)
    cycle(f, "N01RunSkis", 1.2, RUN, board_pose, y)
    cycle(f, "N01RunSkisMagnet", 1.2, RUN, lambda p: hold_magnet(board_pose(p)), y)
    cycle(f, "N01RunRocket", 0.6, RUN, rocket_pose, y)
    cycle(f, "N01RunRocketMagnet", 0.6, RUN, lambda p: hold_magnet(rocket_pose(p)), y)
    cycle(f, "N01RunCable", 1.0, RUN, cable_pose, y)
    cycle(f, "N01RunCableMagnet", 1.0, RUN, cable_magnet_pose, y)
    cycle(f, "N01RunJumper", 0.9, RUN, star_pose, y)
    # The bonus road's start: a spin in the air, once at 3.
    spin = [(0.0, crouch_pose()), (0.15, reach_pose()), (0.35, add(star_pose(0.25), hips=[0, 120, 0])),
            (0.6, add(star_pose(0.5), hips=[0, 240, 0])), (0.85, add(tuck_pose(0.6), hips=[0, 360, 0])),
            (1.0, add(fall_pose(), hips=[0, 360, 0]))]
    shot(f, "N01RunBonus", ONE, spin, y)

    # Jumps: a crouch, the take-off, the air pose held until the landing returns to the run.
    # Jumps: a crouch, the take-off, a slow drift through the rise, the reach for the floor at
    # the end. They last the air time of the jump (see AIR_NORMAL); the landing cuts a jump short.
    def through_air(take_off, air, land, air_time, hm):
        drift = mix(air, rest(), 0.35)
        rise = air_time - 1.0
        return take_off + [(0.45 + rise * 0.35, hm(drift)), (0.45 + rise * 0.7, hm(air)),
                           (air_time - 0.35, hm(mix(air, land, 0.5))), (air_time, hm(land))]

    def jump_keys(air, magnet=False):
        hm = hold_magnet if magnet else (lambda q: q)
        take_off = [(0.0, hm(run_pose(0.0))), (0.08, hm(crouch_pose())), (0.2, hm(reach_pose())), (0.45, hm(air))]
        return through_air(take_off, air, fall_pose(), AIR_NORMAL, hm)

    boardify = lambda q: with_(q, board=[-25, 0, 0])
    jumps = {"Tuck": tuck_pose(), "Split": split_pose(), "Reach": add(reach_pose(), spine=[-6, 0, 0])}
    for set_name, magnet in (("", False), ("Magnet", True)):
        hm = hold_magnet if magnet else (lambda q: q)
        for air_name, air in jumps.items():
            shot(f, "N01Jump" + set_name + air_name, JUMP, jump_keys(air, magnet), y)
        grab = board_pose(0.25)
        grab = with_(grab, upperArm_R=[-20, 0, 80], lowerArm_R=[-60, 0, 0], board=[-20, 0, 10])
        shot(f, "N01JumpSkis" + set_name + "Grab", JUMP, through_air(
            [(0.0, hm(board_pose(0))), (0.08, hm(add(board_pose(0), hipsY=-0.15))), (0.3, hm(grab)),
             (0.45, hm(grab))], grab, boardify(board_pose(0)), AIR_NORMAL, hm), y)
        # A kick-flip of the board under the feet.
        shot(f, "N01JumpSkis" + set_name + "Flip", JUMP, through_air(
            [(0.0, hm(board_pose(0))), (0.1, hm(add(board_pose(0), hipsY=-0.15))),
             (0.3, hm(with_(tuck_pose(0.7), board=[0, 0, 180]))), (0.45, hm(with_(tuck_pose(0.7), board=[0, 0, 360])))],
            with_(board_pose(0.5), board=[0, 0, 360]), with_(board_pose(0), board=[0, 0, 360]), AIR_NORMAL, hm), y)
        # Sneaker jumps loop in the air until the landing (on foot) or play once (on the board).
        shot(f, "N01JumpPower" + set_name + "Bike", POWER, [
            (0.0, mix(run_pose(0.0), tuck_pose(0.5), 0.5) if not magnet else hold_magnet(mix(run_pose(0), tuck_pose(0.5), 0.5))),
            (0.2, run_pose(0.25) if not magnet else hold_magnet(run_pose(0.25))),
            (0.4, run_pose(0.5) if not magnet else hold_magnet(run_pose(0.5))),
            (0.6, run_pose(0.75) if not magnet else hold_magnet(run_pose(0.75))),
            (0.8, mix(run_pose(0.0), tuck_pose(0.5), 0.5) if not magnet else hold_magnet(mix(run_pose(0), tuck_pose(0.5), 0.5)))],
            y, wrap="loop")
        # The sneaker jump on the board plays once: a full turn on the way up.
        spun = lambda q: add(q, hips=[0, 360, 0])
        shot(f, "N01JumpSkisPower" + set_name + "Spin", JUMP, through_air(
            [(0.0, hm(board_pose(0))), (0.1, hm(add(board_pose(0), hipsY=-0.15))),
             (0.3, hm(add(with_(board_pose(0.25), board=[0, 180, 0]), hips=[0, 180, 0]))),
             (0.45, hm(add(with_(board_pose(0.5), board=[0, 360, 0]), hips=[0, 360, 0])))],
            spun(with_(board_pose(0.25), board=[0, 360, 0])), spun(with_(board_pose(0), board=[0, 360, 0])),
            AIR_POWER, hm), y)

    # Rolls: a tumble forward and a low slide, once at 1 (so 3 on screen); 0.7 s on screen.
    for set_name, magnet in (("", False), ("Magnet", True)):
        hm = hold_magnet if magnet else (lambda q: q)
        shot(f, "N01Roll" + set_name, ONE, [(0.0, hm(crouch_pose())), (0.12, roll_pose(90)), (0.3, roll_pose(200)),
                                             (0.48, roll_pose(340)), (0.6, add(crouch_pose(), hips=[360, 0, 0])),
                                             (0.7, add(hm(run_pose(0.0)), hips=[360, 0, 0]))], y)
        shot(f, "N01Slide" + set_name, ONE, [(0.0, hm(run_pose(0.0))), (0.12, hm(slide_pose())), (0.55, hm(slide_pose())),
                                              (0.7, hm(run_pose(0.5)))], y)
        low = add(board_pose(0), hipsY=-0.45, spine=[25, 0, 0])
        low = with_(low, upperLeg_L=[-80, 0, -6], upperLeg_R=[-80, 0, 6], lowerLeg_L=[125, 0, 0], lowerLeg_R=[125, 0, 0])
        low["hipsY"] = -leg_drop(RUNNER, -80, 125) + 0.1
        shot(f, "N01RollSkis" + set_name, ONE, [(0.0, hm(board_pose(0))), (0.15, hm(low)), (0.55, hm(low)),
                                                 (0.7, hm(board_pose(0.5)))], y)

    # Falls: once at 3; 0.5 s on screen, ending ready to land.
    for name, start, hm in (("N01FallNormal", run_pose(0.5), lambda q: q),
                            ("N01FallMagnet", hold_magnet(run_pose(0.5)), hold_magnet)):
        shot(f, name, ONE, [(0.0, start), (0.2, hm(fall_pose(0.0))), (0.5, hm(fall_pose(0.25)))], y)
    for name, hm in (("N01FallSkis", lambda q: q), ("N01FallSkisMagnet", hold_magnet)):
        shot(f, name, ONE, [(0.0, hm(board_pose(0))), (0.25, hm(add(board_pose(0.25), hipsY=0.1, spine=[-10, 0, 0]))),
                            (0.5, hm(board_pose(0.5)))], y)
    shot(f, "N01FallRocket", ONE, [(0.0, rocket_pose(0)), (0.25, mix(rocket_pose(0), fall_pose(0), 0.6)),
                                   (0.6, fall_pose(0.25))], y)
    shot(f, "N01FallCable", ONE, [(0.0, cable_pose(0)), (0.2, mix(cable_pose(0), fall_pose(0), 0.5)), (0.6, fall_pose(0.25))], y)
    shot(f, "N01FallJumper", ONE, [(0.0, star_pose(0)), (0.3, mix(star_pose(0), fall_pose(0), 0.7)), (0.6, fall_pose(0.25))], y)

    # Side steps: once at 0.75 (2.25 on screen), 0.3 s, leaning into the move.
    sides = (("Left", -1), ("Right", 1))
    for side_name, side in sides:
        for set_name, base in (("Normal", lambda p: run_pose(p)), ("Magnet", lambda p: hold_magnet(run_pose(p))),
                               ("Skis", board_pose), ("SkisMagnet", lambda p: hold_magnet(board_pose(p))),
                               ("Rocket", rocket_pose), ("RocketMagnet", lambda p: hold_magnet(rocket_pose(p)))):
            shot(f, "N01" + side_name + set_name, SIDE, [(0.0, base(0.0)), (0.1, lean(base(0.25), side, 1.0)),
                                                        (0.2, lean(base(0.5), side, 0.6)), (0.3, base(0.75))], y)
        # Two cable side steps to draw from: a swing and a kick.
        for set_name, base in (("Cable", cable_pose), ("CableMagnet", cable_magnet_pose)):
            shot(f, "N01" + side_name + set_name + "Swing", SIDE,
                 [(0.0, base(0)), (0.12, add(base(0.25), hips=[0, 0, -side * 25], spine=[0, 0, side * 8])),
                  (0.3, base(0.5))], y)
            shot(f, "N01" + side_name + set_name + "Kick", SIDE,
                 [(0.0, base(0)), (0.12, add(base(0.25), upperLeg_L=[-40, 0, side * 30], upperLeg_R=[-40, 0, side * 30],
                                             lowerLeg_L=[-20, 0, 0], lowerLeg_R=[-20, 0, 0])),
                  (0.3, base(0.5))], y)

    # Hoverboard call: jump onto the board, once at 3, 0.5 s.
    shot(f, "N01CallSkis", ONE, [(0.0, run_pose(0.0)), (0.12, crouch_pose()), (0.28, with_(tuck_pose(0.6), board=[0, 0, 0])),
                                 (0.5, board_pose(0.0))], y)

    # Balloon: grab the basket (once, 0.8 s), hang on swinging (loop at 1.75), let go on landing.
    hang = lambda p: add(cable_pose(p), hips=[0, 0, 6 * math.sin(2 * math.pi * p)])
    shot(f, "N01BalloonUp", ONE, [(0.0, run_pose(0.0)), (0.2, crouch_pose()), (0.45, reach_pose()), (0.8, hang(0.0))], y)
    cycle(f, "N01BalloonDriver", 1.6, RUN, hang, y)
    shot(f, "N01BalloonDown", ONE, [(0.0, fall_pose(0.25)), (0.15, crouch_pose()), (0.4, idle_pose(0)),
                                    (0.6, run_pose(0.0))], y)

    # Looking over the shoulder after a bump, once at 3, 0.6 s.
    for side_name, side in sides:
        look = add(run_pose(0.25), chest=[0, side * -55, 0], head=[0, side * -60, 0], spine=[-8, 0, 0])
        shot(f, "N01See" + side_name, ONE, [(0.0, run_pose(0.0)), (0.15, look), (0.45, add(run_pose(0.75), chest=[0, side * -40, 0],
                                                                                            head=[0, side * -50, 0])),
                                             (0.6, run_pose(0.0))], y)

    # Wall rides on the board: leaning onto the wall, once at 3, 0.6 s.
    for side_name, side in sides:
        for set_name, hm in (("", lambda q: q), ("Magnet", hold_magnet)):
            tilt = add(board_pose(0.25), hips=[0, 0, side * 30], board=[0, 0, side * 35], spine=[0, 0, -side * 15])
            shot(f, "N01" + side_name + "SkisWall" + set_name, ONE,
                 [(0.0, hm(board_pose(0))), (0.15, hm(tilt)), (0.45, hm(tilt)), (0.6, hm(board_pose(0.5)))], y)

    # Crashes: once at 3; the end pose holds while the save-me offer waits.
    splat = rest()
    splat = with_(splat, spine=[-25, 0, 0], head=[-30, 0, 0], upperArm_L=[-20, 0, -100], upperArm_R=[-20, 0, 100],
                  upperLeg_L=[10, 0, -15], upperLeg_R=[10, 0, 15], hipsZ=-0.3)
    down = with_(rest(), hips=[-85, 0, 0], upperArm_L=[-150, 0, -30], upperArm_R=[-150, 0, 30], lowerLeg_L=[20, 0, 0],
                 head=[10, 0, 0], hipsY=-0.95, hipsZ=-0.9)
    shot(f, "N01DieFront", ONE, [(0.0, run_pose(0.0)), (0.08, splat), (0.4, mix(splat, down, 0.5)), (0.8, down)], y)
    face_down = with_(rest(), hips=[85, 0, 0], upperArm_L=[-160, 0, -40], upperArm_R=[-160, 0, 40],
                      upperLeg_L=[0, 0, -10], upperLeg_R=[0, 0, 10], head=[-40, 0, 0], hipsY=-0.95, hipsZ=0.9)
    shot(f, "N01DieBack", ONE, [(0.0, run_pose(0.0)), (0.1, add(fall_pose(0.25), spine=[30, 0, 0])),
                                (0.45, mix(fall_pose(0.25), face_down, 0.6)), (0.8, face_down)], y)
    flail = lambda a: with_(fall_pose(a), spine=[-20, 0, 0], head=[-25, 0, 0], hipsY=0.6 + 0.2 * a, hipsZ=-1.5 - 2.5 * a)
    shot(f, "N01DieBackScene", ONE, [(0.0, run_pose(0.0)), (0.15, flail(0.2)), (0.45, add(flail(0.6), hips=[-40, 0, 20])),
                                     (0.75, add(flail(1.0), hips=[-70, 0, 30])), (1.2, add(flail(1.0), hips=[-70, 0, 30]))], y)
    caught = with_(rest(), upperArm_L=[20, 0, -30], upperArm_R=[20, 0, 30], lowerArm_L=[-100, 0, 0], lowerArm_R=[-100, 0, 0],
                   hand_L=[0, 0, 0], spine=[15, 0, 0], head=[20, 0, 0], lowerLeg_L=[15, 0, 0], lowerLeg_R=[15, 0, 0])
    shot(f, "N01DieCatch", ONE, [(0.0, run_pose(0.0)), (0.2, crouch_pose()), (0.5, add(caught, chest=[0, 150, 0], head=[0, 20, 0])),
                                 (0.9, add(caught, hips=[0, 160, 0])), (1.6, add(caught, hips=[0, 180, 0], head=[25, 0, 0])),
                                 (2.0, add(caught, hips=[0, 180, 0], head=[30, 0, 0]))], y)

    # Menu poses, played at speed 1.
    cycle(f, "N01IdleMenu", 2.4, 1.0, idle_pose, y, samples=6)

    def action(p):  # bouncing on the spot, spinning a cap-brim salute
        sn = math.sin(4 * math.pi * p)
        pose = idle_pose(p)
        pose = with_(pose, upperArm_R=[-60 + 20 * sn, 0, 70], lowerArm_R=[-90, 0, 0], hipsY=0.03 * abs(sn))
        pose = add(pose, head=[0, 15 * math.sin(2 * math.pi * p), 0], lowerLeg_L=[6 * abs(sn), 0, 0],
                   lowerLeg_R=[6 * abs(sn), 0, 0])
        return pose
    cycle(f, "N01ActionMenu", 3.0, 1.0, action, y, samples=8)
    startled = with_(idle_pose(0), upperArm_L=[-40, 0, -80], upperArm_R=[-40, 0, 80], lowerArm_L=[-60, 0, 0],
                     lowerArm_R=[-60, 0, 0], chest=[-8, 160, 0], head=[-10, 20, 0], hipsY=0.05)
    shot(f, "N01OhNoMenu", 1.0, [(0.0, idle_pose(0)), (0.25, startled), (0.55, add(startled, chest=[0, -160, 0], head=[0, -20, 0])),
                                 (0.8, crouch_pose()), (1.0, run_pose(0.0)), (1.2, run_pose(0.5))], y)


def runner_roles():
    r = {
        "aniIdleMenu": "N01IdleMenu", "aniActionMenu": "N01ActionMenu", "aniOhNoMenu": "N01OhNoMenu",
        "aniRunNormal": "N01RunNormal", "aniRunMagnet": "N01RunMagnet", "aniRunSkis": "N01RunSkis",
        "aniRunSkisMagnet": "N01RunSkisMagnet", "aniRunRocket": "N01RunRocket", "aniRunRocketMagnet": "N01RunRocketMagnet",
        "aniRunCable": "N01RunCable", "aniRunCableMagnet": "N01RunCableMagnet", "aniRunJumper": "N01RunJumper",
        "aniRunBonus": "N01RunBonus",
        "aniJumpNormal": ["N01JumpTuck", "N01JumpSplit", "N01JumpReach"],
        "aniJumpPower": ["N01JumpPowerBike"],
        "aniJumpMagnet": ["N01JumpMagnetTuck", "N01JumpMagnetSplit", "N01JumpMagnetReach"],
        "aniJumpMagnetPower": ["N01JumpPowerMagnetBike"],
        "aniJumpSkis": ["N01JumpSkisGrab", "N01JumpSkisFlip"],
        "aniJumpSkisPower": ["N01JumpSkisPowerSpin"],
        "aniJumpSkisMagnet": ["N01JumpSkisMagnetGrab", "N01JumpSkisMagnetFlip"],
        "aniJumpSkisMagnetPower": ["N01JumpSkisPowerMagnetSpin"],
        "aniFallNormal": "N01FallNormal", "aniFallMagnet": "N01FallMagnet", "aniFallSkis": "N01FallSkis",
        "aniFallSkisMagnet": "N01FallSkisMagnet", "aniFallRocket": "N01FallRocket", "aniFallCable": "N01FallCable",
        "aniFallJumper": "N01FallJumper",
        "aniDownNormal": ["N01Roll", "N01Slide"], "aniDownMagnet": ["N01RollMagnet", "N01SlideMagnet"],
        "aniDownSkis": ["N01RollSkis"], "aniDownSkisMagnet": ["N01RollSkisMagnet"],
        "aniCallSkis": "N01CallSkis",
        "aniMoveUp": "N01BalloonUp", "aniMoveDown": "N01BalloonDown", "aniDriver": "N01BalloonDriver",
        "aniSideLeft": "N01SeeLeft", "aniSideRight": "N01SeeRight",
        "aniLeftSkisWall": "N01LeftSkisWall", "aniRightSkisWall": "N01RightSkisWall",
        "aniLeftSkisWallMagnet": "N01LeftSkisWallMagnet", "aniRightSkisWallMagnet": "N01RightSkisWallMagnet",
        "aniDieFront": "N01DieFront", "aniDieBack": "N01DieBack", "aniDieBackScene": "N01DieBackScene",
        "aniDieCatch": "N01DieCatch",
    }
    for side in ("Left", "Right"):
        for s in ("Normal", "Magnet", "Skis", "SkisMagnet", "Rocket", "RocketMagnet"):
            r["ani" + side + s] = "N01" + side + s
        r["ani" + side + "Cable"] = ["N01" + side + "CableSwing", "N01" + side + "CableKick"]
        r["ani" + side + "CableMagnet"] = ["N01" + side + "CableMagnetSwing", "N01" + side + "CableMagnetKick"]
    return r


CHASER = 0.75  # the chaser's base clip speed


def inspector_clips():
    f, y, s = "clips/P01", INSPECTOR["hipY"], INSPECTOR
    heavy = lambda p: add(run_pose(p, s, stride=32, arm=50, lean=14), chest=[0, 0, 4 * math.sin(2 * math.pi * p)])
    cycle(f, "P01Run", 0.42, CHASER, heavy, y)
    shot(f, "P01Jump", CHASER, [(0.0, heavy(0)), (0.1, crouch_pose(s)), (0.3, add(split_pose(), upperArm_R=[-60, 0, 0])),
                                (0.7, fall_pose(0.25))], y)
    shot(f, "P01Fall", CHASER, [(0.0, heavy(0.5)), (0.25, fall_pose(0)), (0.5, fall_pose(0.25))], y)
    # Standing at the end of a run: stops, catches his breath, hands on the belly.
    puff = lambda p: with_(idle_pose(p, s), upperArm_L=[-25, 0, -35], upperArm_R=[-25, 0, 35], lowerArm_L=[-95, 0, 0],
                           lowerArm_R=[-95, 0, 0], spine=[20 + 5 * math.sin(4 * math.pi * p), 0, 0], head=[-10, 0, 0])
    shot(f, "P01Stand", 1.0, [(0.0, heavy(0)), (0.3, crouch_pose(s)), (0.7, puff(0)), (1.2, puff(0.25)), (1.7, puff(0.5))], y)
    # The catch: a lunge with both arms, then the collar held up.
    lunge = with_(rest(), upperArm_L=[-90, 0, -10], upperArm_R=[-90, 0, 10], lowerArm_L=[-10, 0, 0], lowerArm_R=[-10, 0, 0],
                  spine=[30, 0, 0], upperLeg_L=[-50, 0, 0], lowerLeg_L=[40, 0, 0], upperLeg_R=[30, 0, 0],
                  lowerLeg_R=[30, 0, 0], hipsY=-0.15, hipsZ=0.4)
    hold = with_(idle_pose(0, s), upperArm_R=[-150, 0, 20], lowerArm_R=[-20, 0, 0], upperArm_L=[-30, 0, -40],
                 lowerArm_L=[-100, 0, 0], head=[-15, 0, 0], hipsZ=0.4)
    shot(f, "P01Attack", 1.0, [(0.0, heavy(0)), (0.2, lunge), (0.6, lunge), (1.0, hold), (1.6, add(hold, head=[0, 15, 0])),
                               (2.0, hold)], y)

    def idle(p):  # tapping a foot, swinging a whistle hand
        pose = idle_pose(p, s)
        tap = max(0.0, math.sin(4 * math.pi * p))
        return add(pose, upperLeg_R=[-8 * tap, 0, 0], foot_R=[-25 * tap, 0, 0],
                   upperArm_R=[-20 * math.sin(2 * math.pi * p), 0, 0])
    cycle(f, "P01Idle", 2.0, 1.0, idle, y)


INSPECTOR_ROLES = {"aniRun": "P01Run", "aniJump": "P01Jump", "aniFall": "P01Fall", "aniStan": "P01Stand",
                   "aniAttack": "P01Attack", "aniIdleStart": "P01Idle"}


# ------------------------------------------------------------------------------------------ props

def police_car():
    white, blue, dark, glass = "#f4f4f4", "#1f4fd1", "#1b1b1b", "#8fc3e8"
    nodes = [{"name": "body", "parent": "", "position": [0, 0.75, 0]},
             {"name": "lightBar", "parent": "body", "position": [0, 1.02, -0.2]}]
    wheels = []
    for name, x, z in (("wheelFL", -1.05, 1.4), ("wheelFR", 1.05, 1.4), ("wheelBL", -1.05, -1.4), ("wheelBR", 1.05, -1.4)):
        nodes.append({"name": name, "parent": "", "position": [x, 0.42, z]})
        wheels += [part(name, "cylinder", [0, 0, 0], [0.84, 0.32, 0.84], dark, "tyre", rotation=[0, 0, 90], sides=12),
                   part(name, "cylinder", [0.02 if x > 0 else -0.02, 0, 0], [0.46, 0.3, 0.46], "#b8b8b8", "hub",
                        rotation=[0, 0, 90], sides=8)]
    parts = [
        part("body", "box", [0, 0, 0], [2.2, 0.7, 4.6], white, "hull"),
        part("body", "box", [0, -0.05, 0], [2.22, 0.2, 4.62], blue, "stripe"),
        part("body", "box", [0, 0.62, -0.2], [1.9, 0.6, 2.3], white, "cabin"),
        part("body", "box", [0, 0.66, 0.96], [1.7, 0.44, 0.02], glass, "windscreen", rotation=[-25, 0, 0]),
        part("body", "box", [0, 0.66, -1.36], [1.7, 0.44, 0.02], glass, "rearWindow", rotation=[25, 0, 0]),
        part("body", "box", [-0.96, 0.66, -0.2], [0.02, 0.4, 2.0], glass, "windowL"),
        part("body", "box", [0.96, 0.66, -0.2], [0.02, 0.4, 2.0], glass, "windowR"),
        part("body", "box", [0, -0.05, 2.32], [2.0, 0.25, 0.08], "#9a9a9a", "bumperFront"),
        part("body", "box", [0, -0.05, -2.32], [2.0, 0.25, 0.08], "#9a9a9a", "bumperBack"),
        part("body", "box", [-0.7, 0.1, 2.31], [0.4, 0.16, 0.04], "#fff6b0", "headlightL", unlit=True),
        part("body", "box", [0.7, 0.1, 2.31], [0.4, 0.16, 0.04], "#fff6b0", "headlightR", unlit=True),
        part("lightBar", "box", [0, 0, 0], [1.3, 0.1, 0.36], "#303030", "lightBase"),
        part("lightBar", "box", [-0.36, 0.12, 0], [0.5, 0.16, 0.3], "#7a1010", "lightRed"),
        part("lightBar", "box", [0.36, 0.12, 0], [0.5, 0.16, 0.3], "#102a7a", "lightBlue"),
        part("lightBar", "box", [-0.36, 0.12, 0], [0.54, 0.2, 0.34], "#ff2020", "lightRedOn", unlit=True, active=False),
        part("lightBar", "box", [0.36, 0.12, 0], [0.54, 0.2, 0.34], "#2060ff", "lightBlueOn", unlit=True, active=False),
    ] + wheels
    return nodes, parts


def police_clips():
    f = "clips/PoliceCar"
    red, blue = "body/lightBar/lightRedOn", "body/lightBar/lightBlueOn"
    # Red and blue alternate four times a second; the body idles on its springs.
    length = 1.0
    flashes = [(0.0, 1, 0), (0.125, 0, 1), (0.25, 1, 0), (0.375, 0, 1), (0.5, 0, 0), (0.625, 1, 1), (0.75, 0, 0),
               (0.875, 1, 1)]
    curves = [
        {"path": red, "property": "active", "keys": [{"t": t, "v": bool(r)} for t, r, _ in flashes]},
        {"path": blue, "property": "active", "keys": [{"t": t, "v": bool(b)} for t, _, b in flashes]},
        {"path": "body", "property": "localPosition", "interpolation": "smooth",
         "keys": [{"t": 0.0, "v": [0, 0.75, 0]}, {"t": 0.5, "v": [0, 0.77, 0]}, {"t": 1.0, "v": [0, 0.75, 0]}]},
    ]
    CLIPS.setdefault(f, []).append({"name": "PoliceCarFlash", "length": length, "wrap": "loop", "curves": curves})
    CLIPS[f].append({"name": "PoliceCarIdle", "length": 2.0, "wrap": "loop", "curves": [
        {"path": red, "property": "active", "keys": [{"t": 0, "v": False}]},
        {"path": blue, "property": "active", "keys": [{"t": 0, "v": False}]},
        {"path": "body", "property": "localPosition", "interpolation": "smooth",
         "keys": [{"t": 0.0, "v": [0, 0.75, 0]}, {"t": 1.0, "v": [0, 0.76, 0]}, {"t": 2.0, "v": [0, 0.75, 0]}]}]})


# The camera: the menu view looks back at the runner from in front; the run view is the follow's
# base pose (CameraController originPoint (0, 8, -12), originAngle (14, 0, 0), as the game scene sets them).
CAMERA_MENU = ([2.2, 2.6, 6.8], [8, -162, 0])
CAMERA_RUN = ([0, 8, -12], [14, 0, 0])


def camera_clips():
    f = "clips/MainCamera"

    def pose_curves(keys):
        return [{"path": "", "property": "localPosition", "interpolation": "smooth",
                 "keys": [{"t": t, "v": p} for t, p, _ in keys]},
                {"path": "", "property": "localEulerAngles", "interpolation": "smooth",
                 "keys": [{"t": t, "v": a} for t, _, a in keys]}]
    menu_p, menu_a = CAMERA_MENU
    drift = [0.0, [menu_p[0], menu_p[1], menu_p[2]], menu_a], [3.0, [menu_p[0] - 0.3, menu_p[1] + 0.15, menu_p[2]], [menu_a[0], menu_a[1] + 3, 0]], \
        [6.0, menu_p, menu_a]
    CLIPS.setdefault(f, []).append({"name": "CameraMenu", "length": 6.0, "wrap": "loop", "curves": pose_curves(drift)})
    # The play animation: a swing around the runner's right side to the view behind; at its end
    # the run starts (the main page's StartMainGame).
    swing = [(0.0, menu_p, menu_a), (0.45, [6.5, 3.6, 0.5], [12, -95, 0]), (1.0, CAMERA_RUN[0], CAMERA_RUN[1])]
    CLIPS[f].append({"name": "CameraMenuToRun", "length": 1.0, "wrap": "once", "curves": pose_curves(swing),
                     "events": [{"time": 1.0, "method": "StartMainGame"}]})
    CLIPS[f].append({"name": "CameraMenuRun", "length": 0.1, "wrap": "clampForever",
                     "curves": pose_curves([(0.0, CAMERA_RUN[0], CAMERA_RUN[1])])})


CAMERA_ANIMATOR = {
    "states": [{"name": "CameraMenu", "clip": "CameraMenu"}, {"name": "CameraMenuToRun", "clip": "CameraMenuToRun"},
               {"name": "CameraMenuRun", "clip": "CameraMenuRun"}],
    "default": "CameraMenu",
    "transitions": [{"from": "CameraMenu", "to": "CameraMenuToRun", "trigger": "TriPlay"},
                    {"from": "CameraMenuToRun", "to": "CameraMenuRun", "exitTime": 1.0},
                    {"from": "Any State", "to": "CameraMenu", "trigger": "TriReset", "canTransitionToSelf": True}],
}


# ------------------------------------------------------------------------------------ power-ups

def items():
    """Power-up models with their placement on body N01 (and the inspector where it makes sense)."""
    out = {}
    for side, bone in (("Left", "foot.L"), ("Right", "foot.R")):
        out["Shoe" + side] = {
            "parts": [part("", "box", [0, 0.02, 0.0], [0.25, 0.17, 0.42], "#9be22d", "upper"),
                      part("", "box", [0, 0.11, -0.12], [0.26, 0.06, 0.18], "#ff3fa4", "collar"),
                      part("", "cylinder", [0, -0.1, -0.1], [0.12, 0.1, 0.12], "#c0c0c0", "springBack", sides=6),
                      part("", "cylinder", [0, -0.1, 0.1], [0.12, 0.1, 0.12], "#c0c0c0", "springFront", sides=6),
                      part("", "box", [0, -0.16, 0], [0.26, 0.04, 0.44], "#ff3fa4", "sole")],
            "attachments": [{"codeBody": "N01", "bone": bone, "localPoint": [0, 0.0, 0.07]}],
            "pickupScale": 1.6}
    out["Magnet"] = {
        "parts": [part("", "box", [-0.12, 0.16, 0], [0.1, 0.32, 0.1], "#e8283c", "armL"),
                  part("", "box", [0.12, 0.16, 0], [0.1, 0.32, 0.1], "#e8283c", "armR"),
                  part("", "box", [0, 0.0, 0], [0.34, 0.1, 0.1], "#e8283c", "bridge"),
                  part("", "box", [-0.12, 0.36, 0], [0.1, 0.08, 0.1], "#e6e6e6", "tipL"),
                  part("", "box", [0.12, 0.36, 0], [0.1, 0.08, 0.1], "#e6e6e6", "tipR"),
                  part("", "box", [0, -0.12, 0], [0.08, 0.16, 0.08], "#333333", "handle")],
        "attachments": [{"codeBody": "N01", "bone": "hand.R", "localPoint": [0, -0.1, 0.0], "localAngle": [180, 0, 0]}],
        "pickupScale": 2.0}
    out["Rocket"] = {
        "parts": [part("", "box", [0, 0, 0], [0.46, 0.5, 0.12], "#555d66", "harness"),
                  part("", "cylinder", [-0.15, 0, -0.12], [0.2, 0.62, 0.2], "#e8e8e8", "tankL", sides=10),
                  part("", "cylinder", [0.15, 0, -0.12], [0.2, 0.62, 0.2], "#e8e8e8", "tankR", sides=10),
                  part("", "cone", [-0.15, 0.4, -0.12], [0.2, 0.18, 0.2], "#e8283c", "noseL", sides=10),
                  part("", "cone", [0.15, 0.4, -0.12], [0.2, 0.18, 0.2], "#e8283c", "noseR", sides=10),
                  part("", "cone", [-0.15, -0.5, -0.12], [0.16, 0.36, 0.16], "#ffb020", "flameL", rotation=[180, 0, 0],
                       unlit=True, sides=8),
                  part("", "cone", [0.15, -0.5, -0.12], [0.16, 0.36, 0.16], "#ffb020", "flameR", rotation=[180, 0, 0],
                       unlit=True, sides=8)],
        "attachments": [{"codeBody": "N01", "bone": "back", "localPoint": [0, 0.0, -0.05]}],
        "pickupScale": 1.4}
    out["Cable"] = {
        "parts": [part("", "box", [0, 0, 0], [1.0, 0.07, 0.07], "#333333", "handlebar"),
                  part("", "box", [-0.46, 0, 0], [0.1, 0.1, 0.12], "#ff7a1a", "gripL"),
                  part("", "box", [0.46, 0, 0], [0.1, 0.1, 0.12], "#ff7a1a", "gripR"),
                  part("", "box", [0, 0.3, 0], [0.1, 0.55, 0.1], "#777777", "mast"),
                  part("", "box", [0, 0.62, 0], [0.44, 0.3, 0.55], "#19c2b0", "motor"),
                  part("", "cylinder", [0, 0.82, 0.18], [0.22, 0.08, 0.22], "#222222", "pulleyFront",
                       rotation=[0, 0, 90], sides=10),
                  part("", "cylinder", [0, 0.82, -0.18], [0.22, 0.08, 0.22], "#222222", "pulleyBack",
                       rotation=[0, 0, 90], sides=10)],
        "attachments": [{"codeBody": "N01", "bone": "grip", "localPoint": [0, 0, 0.05]}],
        "pickupScale": 1.0}
    out["Skis"] = {
        "parts": [part("", "box", [0, 0, 0], [0.7, 0.08, 1.7], "#22d3ee", "deck"),
                  part("", "box", [0, 0.045, 0], [0.18, 0.01, 1.5], "#ff3fa4", "stripe"),
                  part("", "wedge", [0, 0.03, 0.95], [0.7, 0.08, 0.24], "#22d3ee", "nose", rotation=[0, 180, 0]),
                  part("", "wedge", [0, 0.03, -0.95], [0.7, 0.08, 0.24], "#22d3ee", "tail"),
                  part("", "quad", [0, -0.05, 0], [0.6, 1, 1.5], "#9ff7ff", "glow", rotation=[180, 0, 0], unlit=True)],
        "attachments": [{"codeBody": "N01", "bone": "board", "localPoint": [0, 0.06, 0]}],
        "pickupScale": 0.9}
    stripes = []
    for i, colour in enumerate(("#e8283c", "#ffd23f", "#19c2b0", "#8e3bd1")):
        stripes.append(part("", "cylinder", [0, 2.5 + (i - 1.5) * 0.5, 0], [3.25 - abs(i - 1.5) * 0.35, 0.46, 3.25 - abs(i - 1.5) * 0.35],
                            colour, "band" + str(i), sides=12))
    out["Balloon"] = {
        "parts": [part("", "ball", [0, 2.6, 0], [3.2, 3.4, 3.2], "#ff7a1a", "envelope", detail=2)] + stripes + [
            part("", "cone", [0, 0.95, 0], [1.3, 0.6, 1.3], "#ff7a1a", "skirt", rotation=[180, 0, 0], sides=12),
            part("", "box", [-0.4, 0.6, 0], [0.03, 0.7, 0.03], "#5a4630", "ropeL"),
            part("", "box", [0.4, 0.6, 0], [0.03, 0.7, 0.03], "#5a4630", "ropeR"),
            part("", "box", [0, 0.12, 0], [0.9, 0.5, 0.9], "#a0743c", "basket"),
            part("", "box", [0, 0.38, 0], [0.95, 0.06, 0.95], "#6b4a2b", "rim")],
        "attachments": [{"codeBody": "N01", "bone": "grip", "localPoint": [0, 0.05, 0]}],
        "pickupScale": 0.45}
    return out




# ------------------------------------------------------------------------------------- the cast
# Every runner shares the street runner's skeleton, clips (renamed for its body code) and
# collider; each has its own silhouette, colours and clothes, and its own running style.

def head_parts(skin, eyes="#222222", mouth="#9c4a3a"):
    return [
        part("neck", "cylinder", [0, 0.05, 0], [0.14, 0.12, 0.14], skin, "throat"),
        part("head", "ball", [0, 0.2, 0], [0.42, 0.44, 0.42], skin, "face", detail=2),
        part("head", "box", [-0.08, 0.24, 0.2], [0.06, 0.07, 0.03], eyes, "eyeL"),
        part("head", "box", [0.08, 0.24, 0.2], [0.06, 0.07, 0.03], eyes, "eyeR"),
        part("head", "box", [0, 0.12, 0.2], [0.12, 0.03, 0.03], mouth, "mouth"),
    ]


def torso_parts(top, bottom, trim):
    return [
        part("hips", "box", [0, -0.02, 0], [0.46, 0.28, 0.3], bottom, "shorts"),
        part("spine", "box", [0, 0.15, 0], [0.44, 0.32, 0.28], top, "hoodie"),
        part("chest", "box", [0, 0.15, 0], [0.56, 0.38, 0.32], top, "jacket"),
        part("chest", "box", [0, 0.1, 0], [0.57, 0.07, 0.33], trim, "stripe"),
    ]


def drummer_parts():
    """Vavad: a street drummer in a bottle-green bomber, curly black hair, a snare drum on his back."""
    skin, jacket, jeans = "#c68a5e", "#1f6b4a", "#23262e"
    return torso_parts(jacket, jeans, "#f2b134") + head_parts(skin) + [
        part("chest", "box", [0, 0.34, 0], [0.5, 0.08, 0.34], "#f2b134", "collar"),
        part("chest", "cylinder", [0, 0.12, -0.3], [0.46, 0.22, 0.46], "#d9d9d9", "drum", rotation=[90, 0, 0], sides=12),
        part("chest", "cylinder", [0, 0.12, -0.3], [0.48, 0.05, 0.48], "#c0392b", "drumRim", rotation=[90, 0, 0], sides=12),
        part("chest", "box", [0, 0.14, -0.02], [0.6, 0.05, 0.36], "#5c3b1e", "sling", rotation=[0, 0, 35]),
        part("head", "ball", [0, 0.4, -0.02], [0.46, 0.24, 0.46], "#111111", "curls", detail=1),
        part("head", "ball", [-0.16, 0.34, -0.08], [0.2, 0.2, 0.2], "#111111", "curlL", detail=1),
        part("head", "ball", [0.16, 0.34, -0.08], [0.2, 0.2, 0.2], "#111111", "curlR", detail=1),
        part("head", "box", [-0.23, 0.22, 0], [0.06, 0.14, 0.14], "#e8283c", "phoneL"),
        part("head", "box", [0.23, 0.22, 0], [0.06, 0.14, 0.14], "#e8283c", "phoneR"),
    ] + limbs(RUNNER, jacket, skin, jeans, "#1b1d23", "#e8283c", "#f2f2f2")


def skater_parts():
    """Mika: an ice skater in a white and sky-blue parka with a fur rim, a pom-pom beanie, braids."""
    skin, parka, tights = "#f1cfb4", "#eaf4fb", "#5aa9e6"
    return torso_parts(parka, tights, "#5aa9e6") + head_parts(skin, eyes="#2b4a6b", mouth="#c0606a") + [
        part("hips", "box", [0, -0.16, 0], [0.54, 0.16, 0.36], parka, "parkaHem"),
        part("chest", "box", [0, 0.36, -0.04], [0.6, 0.1, 0.38], "#d8c7a8", "furRim"),
        part("chest", "box", [0.1, 0.1, 0.18], [0.14, 0.1, 0.06], "#333333", "camera"),
        part("chest", "cylinder", [0.1, 0.1, 0.22], [0.07, 0.05, 0.07], "#7ec8e3", "lens", rotation=[90, 0, 0], sides=8),
        part("head", "cylinder", [0, 0.36, -0.01], [0.44, 0.16, 0.44], "#2f7dd1", "beanie", sides=10),
        part("head", "ball", [0, 0.5, -0.01], [0.14, 0.14, 0.14], "#ffffff", "pompom", detail=1),
        part("head", "box", [-0.17, 0.02, -0.12], [0.08, 0.34, 0.08], "#f3d36b", "braidL"),
        part("head", "box", [0.17, 0.02, -0.12], [0.08, 0.34, 0.08], "#f3d36b", "braidR"),
    ] + limbs(RUNNER, parka, skin, tights, tights, "#ffffff", "#bfc9d1")


def footballer_parts():
    """Kofi: a freestyle footballer in a kente-striped jersey, shorts, long socks and studded boots."""
    skin, jersey, shorts = "#6b4226", "#f6c90e", "#0b7a3e"
    return torso_parts(jersey, shorts, "#c8102e") + head_parts(skin, mouth="#3a1f12") + [
        part("chest", "box", [0, 0.22, 0], [0.57, 0.05, 0.33], "#0b7a3e", "kenteGreen"),
        part("chest", "box", [-0.3, 0.26, 0], [0.14, 0.14, 0.34], jersey, "shoulderL"),
        part("chest", "box", [0.3, 0.26, 0], [0.14, 0.14, 0.34], jersey, "shoulderR"),
        part("chest", "box", [0, 0.16, 0.165], [0.14, 0.14, 0.01], "#ffffff", "number"),
        part("head", "cylinder", [0, 0.32, 0], [0.44, 0.06, 0.44], "#ffffff", "sweatband", sides=10),
        part("head", "ball", [0, 0.36, -0.02], [0.4, 0.12, 0.4], "#1a1a1a", "hair", detail=1),
    ] + limbs(RUNNER, jersey, skin, shorts, "#ffffff", "#1a1a1a", "#c8102e")


def parkour_parts():
    """Aiko: a parkour runner in a black hoodie with red trim, grey cargo trousers, a bob with a fringe
    and a paper crane pinned to her hood."""
    skin, hoodie, cargo = "#f0c8a0", "#1d1d24", "#8a8f99"
    return torso_parts(hoodie, cargo, "#e63946") + head_parts(skin, mouth="#b04a4a") + [
        part("chest", "box", [0, 0.2, -0.22], [0.44, 0.3, 0.12], hoodie, "hood"),
        part("chest", "wedge", [0.22, 0.34, -0.2], [0.16, 0.1, 0.18], "#ffffff", "crane"),
        part("hips", "box", [-0.25, -0.08, 0.02], [0.06, 0.16, 0.16], "#6d727c", "pocketL"),
        part("hips", "box", [0.25, -0.08, 0.02], [0.06, 0.16, 0.16], "#6d727c", "pocketR"),
        part("head", "ball", [0, 0.3, -0.04], [0.48, 0.34, 0.46], "#101018", "bob", detail=2),
        part("head", "box", [0, 0.34, 0.18], [0.36, 0.1, 0.08], "#101018", "fringe"),
    ] + limbs(RUNNER, hoodie, skin, cargo, cargo, "#e63946", "#ffffff")


def samba_parts():
    """Rafael: a skater in an open flowered teal shirt over a white tee, yellow shorts and a cap
    worn backwards."""
    skin, shirt, shorts = "#b97a4f", "#14a3a3", "#ffd23f"
    return torso_parts(shirt, shorts, "#ff6f91") + head_parts(skin, mouth="#5a2a1a") + [
        part("chest", "box", [0, 0.15, 0.14], [0.2, 0.36, 0.06], "#ffffff", "tee"),
        part("chest", "box", [-0.18, 0.2, 0.166], [0.08, 0.08, 0.01], "#ff6f91", "flowerL"),
        part("chest", "box", [0.2, 0.05, 0.166], [0.08, 0.08, 0.01], "#ff6f91", "flowerR"),
        part("head", "cylinder", [0, 0.37, -0.01], [0.45, 0.12, 0.45], "#2a9d3f", "cap", sides=10),
        part("head", "box", [0, 0.33, -0.25], [0.36, 0.04, 0.22], "#2a9d3f", "visor"),
        part("head", "box", [0, 0.1, 0.2], [0.2, 0.06, 0.04], "#3a2418", "goatee"),
    ] + limbs(RUNNER, "#ffffff", skin, shorts, skin, "#333333", "#ffd23f")


def climber_parts():
    """Lenka: a rock climber with a helmet, a harness over a purple fleece, a chalk bag and a coiled rope."""
    skin, fleece, trousers = "#f3d2be", "#7b3fa0", "#ff8c1a"
    return torso_parts(fleece, trousers, "#ffd23f") + head_parts(skin, eyes="#3b2a1a", mouth="#b05060") + [
        part("hips", "box", [0, 0.02, 0], [0.5, 0.08, 0.34], "#2b2b2b", "harness"),
        part("hips", "box", [0, -0.04, -0.2], [0.14, 0.14, 0.12], "#ffffff", "chalkBag"),
        part("chest", "cylinder", [0, 0.16, -0.2], [0.44, 0.1, 0.44], "#e63946", "rope", rotation=[90, 0, 0], sides=12),
        part("head", "ball", [0, 0.32, 0], [0.48, 0.3, 0.48], "#ffd23f", "helmet", detail=2),
        part("head", "box", [0, 0.05, -0.22], [0.14, 0.3, 0.06], "#8a4b22", "ponytail"),
    ] + limbs(RUNNER, fleece, skin, trousers, trousers, "#4a4a4a", "#ffd23f")


# code, comment, parts, running style
CAST = [
    ("N02", "Vavad, the street drummer: bomber jacket, curls, a snare drum on his back.", drummer_parts,
     {"stride": 40.0, "arm": 46.0, "lean": 12.0, "sway": 1.4}),
    ("N03", "Mika, the ice skater: parka with a fur rim, pom-pom beanie, braids, a camera.", skater_parts,
     {"stride": 34.0, "arm": 36.0, "lean": 8.0, "sway": 0.8}),
    ("N04", "Kofi, the freestyle footballer: kente jersey, shorts, long socks, a sweatband.", footballer_parts,
     {"stride": 44.0, "arm": 40.0, "lean": 13.0, "sway": 1.2}),
    ("N05", "Aiko, the parkour runner: black hoodie, cargo trousers, a bob, a paper crane.", parkour_parts,
     {"stride": 42.0, "arm": 50.0, "lean": 16.0, "sway": 0.6}),
    ("N06", "Rafael, the skater: open flowered shirt, yellow shorts, a cap worn backwards.", samba_parts,
     {"stride": 36.0, "arm": 44.0, "lean": 6.0, "sway": 1.8}),
    ("N07", "Lenka, the climber: helmet, harness, chalk bag and a coiled rope.", climber_parts,
     {"stride": 37.0, "arm": 38.0, "lean": 11.0, "sway": 1.0}),
]
BODIES = ["N01"] + [code for code, _, _, _ in CAST]


def renamed_clips(code):
    """The clips just written for N01, renamed for body `code` (names and the clip folder)."""
    clips = CLIPS.pop("clips/N01")
    for c in clips:
        c["name"] = code + c["name"][3:]
    CLIPS["clips/" + code] = clips


def renamed_roles(code):
    out = {}
    for field, clips in runner_roles().items():
        out[field] = [code + c[3:] for c in clips] if isinstance(clips, list) else code + clips[3:]
    return out


# ----------------------------------------------------------------------------------------- boards
# The ten boards after the first ("Skis", "Kareta"): each its own deck shape, colours and glow, and
# a length and width from its sheet (cm); the first is 75 x 40 and 1.7 x 0.7 units.

def board_parts(length, width, deck, stripe, glow, nose="wedge", extras=()):
    l, w = 1.7 * length / 75.0, 0.7 * width / 40.0
    body = l - 0.48
    parts = [part("", "box", [0, 0, 0], [w, 0.08, body], deck, "deck"),
             part("", "box", [0, 0.045, 0], [w * 0.26, 0.01, body * 0.9], stripe, "stripe")]
    if nose == "wedge":
        parts += [part("", "wedge", [0, 0.03, body / 2 + 0.12], [w, 0.08, 0.24], deck, "nose", rotation=[0, 180, 0]),
                  part("", "wedge", [0, 0.03, -body / 2 - 0.12], [w, 0.08, 0.24], deck, "tail")]
    elif nose == "round":
        parts += [part("", "cylinder", [0, 0, body / 2], [w, 0.08, 0.48], deck, "nose", sides=12),
                  part("", "cylinder", [0, 0, -body / 2], [w, 0.08, 0.48], deck, "tail", sides=12)]
    else:  # pointed
        parts += [part("", "cone", [0, 0, body / 2 + 0.16], [w, 0.32, 0.08], deck, "nose", rotation=[90, 0, 0], sides=4),
                  part("", "wedge", [0, 0.03, -body / 2 - 0.12], [w, 0.08, 0.24], deck, "tail")]
    parts.append(part("", "quad", [0, -0.05, 0], [w * 0.86, 1, l * 0.88], glow, "glow", rotation=[180, 0, 0], unlit=True))
    for e in extras:
        parts.append(e(l, w))
    return parts


def fins(colour):
    return lambda l, w: part("", "wedge", [0, 0.12, -l * 0.36], [0.06, 0.18, 0.3], colour, "fin")


def wings(colour):
    return lambda l, w: part("", "box", [0, 0.05, -l * 0.2], [w * 1.5, 0.03, 0.22], colour, "wings")


def jets(colour):
    return lambda l, w: part("", "cone", [0, 0.02, -l * 0.52], [0.16, 0.3, 0.16], colour, "jet",
                             rotation=[-90, 0, 0], unlit=True, sides=8)


def rails(colour):
    return lambda l, w: part("", "box", [0, 0.0, 0], [w * 1.04, 0.05, l * 0.6], colour, "rails")


# code, comment, (length cm, width cm), deck, stripe, glow, nose shape, extras
BOARDS = [
    ("Skis002", "Ruviruvi DU: a ruby deck with gold rails and a warm glow", (82, 42), "#c81d4a", "#ffd23f", "#ffb3c7",
     "wedge", (rails("#ffd23f"),)),
    ("Skis003", "Zephyra: a pale wind-blue deck with white wings", (78, 38), "#a8dadc", "#ffffff", "#e0fbff",
     "pointed", (wings("#ffffff"),)),
    ("Skis004", "Blitz Tomo: a yellow lightning deck with a black stripe and a jet", (80, 41), "#ffdd00", "#111111",
     "#fff59d", "wedge", (jets("#ff7a00"),)),
    ("Skis005", "Nebulon: a deep violet deck with a magenta stripe and a purple glow", (85, 44), "#3a0ca3", "#f72585",
     "#b388ff", "round", ()),
    ("Skis006", "Koru Wave: a sea-green deck with a white stripe and a fin", (76, 39), "#2a9d8f", "#ffffff", "#a7ffeb",
     "round", (fins("#264653"),)),
    ("Skis007", "Tundra X: a broad ice-white deck with a steel stripe and steel rails", (88, 45), "#f1faee", "#457b9d",
     "#cfe8ff", "wedge", (rails("#8d99ae"),)),
    ("Skis008", "Sparrowtail: a short brown and cream deck with small wings", (72, 36), "#8d5524", "#f3e9d2",
     "#ffe0b2", "pointed", (wings("#f3e9d2"),)),
    ("Skis009", "Magmar: a black deck with a lava stripe, a fin and a flame jet", (84, 43), "#1b1b1b", "#ff4d00",
     "#ff9e40", "wedge", (fins("#ff4d00"), jets("#ffb020"))),
    ("Skis010", "Solstice: a long orange-gold deck with a sun-white stripe and wings", (90, 46), "#ff9f1c", "#fff3b0",
     "#ffe066", "round", (wings("#fff3b0"), jets("#fff3b0"))),
]


def board_items():
    out = {}
    for code, comment, (length, width), deck, stripe, glow, nose, extras in BOARDS:
        out[code] = {"comment": comment, "parts": board_parts(length, width, deck, stripe, glow, nose, extras),
                     "attachments": [{"codeBody": "N01", "bone": "board", "localPoint": [0, 0.06, 0]}],
                     "pickupScale": 0.9}
    return out


def for_every_body(item):
    """An item's attachment rules copied from body N01 to every runner body (same bones)."""
    rules = [r for r in item["attachments"] if r["codeBody"] == "N01"]
    others = [r for r in item["attachments"] if r["codeBody"] != "N01"]
    item["attachments"] = [dict(r, codeBody=body) for body in BODIES for r in rules] + others
    return item

# ------------------------------------------------------------------------------------------ write

MODELS = []  # the model descriptions, in the order written


def write_model(data):
    MODELS.append(data)


def main():
    # The model files and clip folders of the content before it was glTF.
    clips_root = os.path.join(ROOT, "clips")
    if os.path.isdir(clips_root):
        shutil.rmtree(clips_root)
    for old in glob.glob(os.path.join(ROOT, "*.json")):
        os.remove(old)
    global include_board

    runner_nodes = skeleton(RUNNER) + [
        {"name": "back", "parent": "chest", "position": [0, 0.12, -0.36]},
        {"name": "grip", "parent": "chest", "position": [0, 1.07, 0.05]},
        {"name": "board", "parent": "", "position": [0, 0, 0]},
        {"name": "pointShowHero", "parent": "", "position": [0, 0, -2.5],
         "comment": "where the run's start animation begins: the runner sprints from here into place"},
    ]
    set_body(runner_nodes)
    include_board = True
    runner_clips()
    write_model({
        "comment": "The street runner: cap, hoodie, backpack. Feet at the root; the collider's bottom on the root.",
        "code": "N01", "kind": "runner", "nodes": runner_nodes, "parts": runner_parts(),
        "collider": {"position": [0, 1.2, 0], "scale": [0.8, 2.4, 0.6]}, "probe": [0, 1.2, 0],
        "clipFolders": ["clips/N01"], "roles": runner_roles(), "defaultClip": "N01IdleMenu",
        "tunables": RUNNER_TUNABLES})

    own_clips = CLIPS.pop("clips/N01")
    for code, comment, parts_of, style in CAST:
        STYLE.update(style)
        runner_clips()
        renamed_clips(code)
        write_model({
            "comment": comment + " Feet at the root; the collider's bottom on the root.",
            "code": code, "kind": "runner", "nodes": runner_nodes, "parts": parts_of(),
            "collider": {"position": [0, 1.2, 0], "scale": [0.8, 2.4, 0.6]}, "probe": [0, 1.2, 0],
            "clipFolders": ["clips/" + code], "roles": renamed_roles(code), "defaultClip": code + "IdleMenu",
            "tunables": RUNNER_TUNABLES})
    STYLE.update({"stride": 38.0, "arm": 42.0, "lean": 10.0, "sway": 1.0})
    CLIPS["clips/N01"] = own_clips

    inspector_nodes = skeleton(INSPECTOR)
    set_body(inspector_nodes)
    include_board = False
    inspector_clips()
    write_model({
        "comment": "The pursuer: a stout inspector in a long coat and a brimmed hat.",
        "code": "P01", "kind": "pursuer", "nodes": inspector_nodes, "parts": inspector_parts(),
        "clipFolders": ["clips/P01"], "roles": INSPECTOR_ROLES, "defaultClip": "P01Idle"})

    nodes, parts = police_car()
    police_clips()
    write_model({
        "comment": "The decorative police car of the menu: lights flash while it stands.",
        "code": "PoliceCar", "kind": "prop", "nodes": nodes, "parts": parts,
        "clipFolders": ["clips/PoliceCar"], "defaultClip": "PoliceCarFlash"})

    camera_clips()
    write_model({
        "comment": "The main camera's menu view, the play animation to the run view, and the run view held.",
        "code": "MainCamera", "kind": "camera", "clipFolders": ["clips/MainCamera"], "animator": CAMERA_ANIMATOR})

    for code, item in {**items(), **board_items()}.items():
        write_model({"code": code, "kind": "item", **for_every_body(item)})

    for old in glob.glob(os.path.join(ROOT, "*.glb")):
        os.remove(old)
    for model in MODELS:
        clips = [c for folder in model.get("clipFolders", []) for c in CLIPS.get(folder, [])]
        glb.write_model(os.path.join(ROOT, model["code"] + ".glb"), model, clips)


if __name__ == "__main__":
    main()
