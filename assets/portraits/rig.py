"""Lays cropped parts out as a prefab, and writes the clips that keep it alive."""

import yaml

from .figure import HEIGHT, WIDTH

BREATH = 4.4  # seconds; every clip is one breath long
BLINK = 0.12
BLINKS_AT = {"calm": 2.9, "smile": 1.8, "angry": 3.7}
RISE = 4  # of the head, in units, on breathing in
SWAY = 0.5  # degrees

_JOINT_OF = {"back": "behind", "body": "torso", "prop": "torso"}  # the rest hang from the head


def _place(x, y):
    """A point of the canvas, as seen from its middle with y up."""
    return [round(x - WIDTH / 2, 1), round(HEIGHT / 2 - y, 1)]


def _joint(name, x, y):
    """A rectangle that covers the canvas and turns about a point of it."""
    pivot = [round(x / WIDTH, 5), round(1 - y / HEIGHT, 5)]
    size = [WIDTH, HEIGHT]
    return {"name": name, "size": size, "pivot": pivot, "position": _place(x, y), "children": []}


def _image(name, sprite, box):
    left, top, right, bottom = box
    return {
        "name": name,
        "size": [right - left, bottom - top],
        "position": _place((left + right) / 2, (top + bottom) / 2),
        "Image": {"sprite": sprite},
    }


def _breathing(rest, full):
    return {0: rest, BREATH / 2: full, BREATH: rest}


def _clip(tracks):
    swell = {"torso:scale.y": _breathing(1, 1.01)}
    return {"loop": True, "length": BREATH, "tracks": swell | tracks}


def _root(name, children, clips):
    player = {"default": next(iter(clips)), "autoplay": True, "clips": clips}
    rectangle = {"name": name, "size": [WIDTH, HEIGHT], "pivot": "bottom"}
    return rectangle | {"Rig": {}, "ClipPlayer": player, "children": children}


def _face_clip(figure, folder, mood, prop):
    height, tilt = _place(*figure.pose.nape)[1], figure.moods[mood].tilt
    tracks = {}
    for joint in ("behind", "head") if figure.back else ("head",):
        tracks[f"{joint}:position.y"] = _breathing(height, height + RISE)
        tracks[f"{joint}:rotation.z"] = _breathing(tilt, tilt + SWAY)
    blink, eyes = BLINKS_AT[mood], f"{folder}/eyes_{mood}"
    tracks["head/eyes:Image.sprite"] = {
        0: eyes,
        blink: f"{folder}/eyes_shut",
        round(blink + BLINK, 2): eyes,
    }
    for part in ("brows", "mouth"):
        tracks[f"head/{part}:Image.sprite"] = {0: f"{folder}/{part}_{mood}"}
    if figure.props:
        tracks["torso/prop:active"] = {0: prop is not None}
    if prop:
        tracks["torso/prop:Image.sprite"] = {0: f"{folder}/{prop}"}
    return _clip(tracks)


def speaker(name, figure, folder, layout, faces):
    """`layout` maps a part to its first picture and its box; `faces` a clip to a mood and a prop."""
    joints = {
        "behind": _joint("behind", *figure.pose.nape),
        "torso": _joint("torso", WIDTH / 2, HEIGHT),
        "head": _joint("head", *figure.pose.nape),
    }
    for part, (picture, box) in layout.items():
        joints[_JOINT_OF.get(part, "head")]["children"].append(
            _image(part, f"{folder}/{picture}", box)
        )
    clips = {clip: _face_clip(figure, folder, *face) for clip, face in faces.items()}
    return _root(name, [joint for joint in joints.values() if joint["children"]], clips)


def silhouette(name, sprite, box):
    torso = _joint("torso", WIDTH / 2, HEIGHT)
    torso["children"].append(_image("body", sprite, box))
    return _root(name, [torso], {"breathe": _clip({})})


def write(prefab, path):
    text = yaml.safe_dump(prefab, sort_keys=False, default_flow_style=None, width=100)
    path.write_text("# Written by assets/bake portraits; edit assets/portraits instead.\n" + text)
