"""Bakes one file of assets/rooms: its pictures, and the scene file that places its looks.

A ledger beside the stamps holds each picture's fingerprint and place, so a picture is rendered
again only when something in it has changed. A sketch is the same bake at half the size, kept in
the preview folder.
"""

import importlib
import json
import time
from dataclasses import replace

import numpy as np
import yaml
from PIL import Image, ImageDraw

from kit.nodes import group
from workshop import PREVIEW, RESOURCES

from . import develop
from .darkroom import Darkroom, fingerprint, points
from .launch import ledger_path
from .outline import outline
from .room import Room
from .sheets import contact_sheet, say

PIXELS_PER_UNIT = 100
SKETCH_SCALE, SKETCH_SAMPLES = 0.5, 6
OUTLINE_COLOURS = {"hotspot": "cyan", "patch": "yellow", "cutout": "magenta"}


def main(name, sketch=False, only=()):
    """`only` names the pictures to sketch; a look brings its backdrop."""
    room = Room()
    with group() as root:
        importlib.import_module(f"rooms.{name}").build(room)
    names = [each.name for shot in room.shots for each in (shot, *shot.looks)]
    if repeated := {each for each in names if names.count(each) > 1}:
        raise ValueError(f"{name} has more than one {', '.join(repeated)}")
    if unknown := set(only) - set(names):
        raise ValueError(f"{name} has no {', '.join(unknown)}; it has {', '.join(names)}")

    bake = _Bake(name, root, sketch)
    for shot in room.shots:
        looks = [look for look in shot.looks if _is_wanted(look, only)]
        if not only or shot.name in only or any(look.name in only for look in looks):
            bake.shot(shot, looks)
    if not only:
        bake.finish()
    contact_sheet(bake.proofs, PREVIEW / "rooms" / f"{name}.jpg")


def _is_wanted(look, only):
    return not only or look.name in only or look.kind == "hotspot"


class _Bake:
    def __init__(self, name, root, sketch):
        self.proofs = {}  # each picture as the player would see it
        self._name, self._sketch, self._objects, self._made = name, sketch, {}, set()
        cache = PREVIEW / "cache" / ("sketches" if sketch else "rooms") / name
        self._darkroom = Darkroom(root, cache)
        self._resources = cache if sketch else RESOURCES
        self._ledger_path = cache / "ledger.json" if sketch else ledger_path(name)
        known = self._ledger_path.exists()
        self._ledger = json.loads(self._ledger_path.read_text()) if known else {}

    def shot(self, shot, looks):
        camera = shot.camera
        if self._sketch:
            small = replace(camera, size=tuple(round(side * SKETCH_SCALE) for side in camera.size))
            shot = replace(shot, camera=small, film=replace(shot.film, samples=SKETCH_SAMPLES))
        self._picture(shot)
        self._prove(shot)
        if shot.order is None:
            return
        size = [side / PIXELS_PER_UNIT for side in camera.size]
        self._add(shot, (0, 0), {"sprite": self._sprite(shot)}, BoxCollider={"size": size})

        chart = self.proofs[shot.name].copy()
        for look in looks:
            try:
                polygon = self._look(shot, look, camera)
            except ValueError as fault:
                raise ValueError(f"{self._name}/{look.name}: {fault}") from None
            if polygon is not None:
                corners = (polygon * (1, -1) / camera.size + 0.5) * chart.size
                pen, colour = ImageDraw.Draw(chart), OUTLINE_COLOURS[look.kind]
                pen.line([*map(tuple, corners), tuple(corners[0])], colour, 2)
                pen.text(tuple(corners.mean(axis=0)), f"{look.name} {look.order}", colour)
        if looks:
            self._keep_proof(f"{shot.name}_outlines", chart)

    def finish(self):
        """Writes the scene file, and removes the pictures that the room no longer has."""
        for sprite in set(self._ledger) - self._made:
            self._file(sprite).unlink(missing_ok=True)
            del self._ledger[sprite]
        self._save_ledger()
        self._darkroom.discard_unwanted()
        if self._objects:
            path = self._resources / "Scenes" / "Looks" / f"{self._name}.yaml"
            path.parent.mkdir(parents=True, exist_ok=True)
            lines = [f"# Baked from assets/rooms/{self._name}.py.\n"]
            for name, fields in self._objects.items():
                lines.append(
                    f"{name}: {yaml.dump(fields, default_flow_style=True, sort_keys=False, width=9999)}"
                )
            path.write_text("".join(lines))

    def _look(self, shot, look, camera):
        polygon, collider, sprite = None, {}, {}
        places = points(look.touch, self._darkroom.placed(look.state))
        if len(places):
            polygon = outline(camera.project(places), camera.size)
        if look.kind != "hotspot":
            left, top, width, height = self._picture(shot, look)
            centre = (
                np.array([left + width / 2, top + height / 2]) - np.array(shot.camera.size) / 2
            ) * (1, -1)
            sprite = {"sprite": self._sprite(look)}
            self._prove(shot, look)
        elif polygon is None:
            raise ValueError("nothing of it is visible")
        else:
            centre = np.round((polygon.min(axis=0) + polygon.max(axis=0)) / 2)
        if polygon is not None:
            corners = np.round((polygon - centre) / PIXELS_PER_UNIT, 2) + 0.0
            collider = {"PolygonCollider": {"points": corners.tolist()}}
        self._add(look, centre, sprite, **collider)
        return polygon

    def _add(self, subject, centre, sprite, **collider):
        self._objects[subject.name] = {
            "position": [int(value) if value % 1 == 0 else float(value) for value in centre],
            "scale": PIXELS_PER_UNIT,
            "layer": "Play Background",
            "SpriteRenderer": {**sprite, "order": subject.order},
            **collider,
        }

    def _picture(self, shot, look=None):
        """Makes the picture unless it is up to date; returns its left, top, width and height."""
        sprite = self._sprite(look or shot)
        key = fingerprint(self._darkroom.key(shot, look), shot.film)
        self._made.add(sprite)
        if self._ledger.get(sprite, [None])[0] != key or not self._file(sprite).exists():
            began = time.monotonic()
            if look:
                picture, corner = getattr(self._darkroom, look.kind)(shot, look)
            else:
                picture, corner = self._darkroom.backdrop(shot), (0, 0)
            develop.save(picture, self._file(sprite))
            self._ledger[sprite] = [key, *map(int, corner), *picture.size]
            self._save_ledger()
            say(f"{sprite}: {picture.width}x{picture.height}, {time.monotonic() - began:.0f} s")
        return self._ledger[sprite][1:]

    def _prove(self, shot, look=None):
        """Puts the saved files together as the game will."""
        if look and look.kind == "hotspot":
            return self._prove(shot, look.over)
        is_piece = look and look.kind == "cutout"  # a shot's cut-outs share one proof
        name = f"{shot.name}_cutouts" if is_piece else (look or shot).name
        if is_piece or name not in self.proofs:
            corner = self._picture(shot, look)[:2]
            picture = Image.open(self._file(self._sprite(look or shot))).convert("RGBA")
            below = self.proofs.get(name) or (self._prove(shot, look.over) if look else picture)
            proof = below.convert("RGB")
            proof.paste(picture, tuple(corner), picture)
            self._keep_proof(name, proof)
        return self.proofs[name]

    def _keep_proof(self, name, proof):
        path = PREVIEW / "rooms" / self._name / f"{name.split('/')[-1]}.jpg"
        path.parent.mkdir(parents=True, exist_ok=True)
        proof.save(path, quality=93)
        self.proofs[name] = proof

    def _sprite(self, subject):
        folder = "Image" if subject.order is None else f"Image/Rooms/{self._name}"
        return f"{folder}/{subject.name}"

    def _file(self, sprite):
        return self._resources / f"{sprite}.webp"

    def _save_ledger(self):
        rows = [
            f"{json.dumps(sprite)}: {json.dumps(row)}"
            for sprite, row in sorted(self._ledger.items())
        ]
        self._ledger_path.write_text("{\n" + ",\n".join(rows) + "\n}\n")
