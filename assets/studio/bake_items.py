"""Bakes one file of assets/items: each item's model for the item view, and its picture."""

import importlib
import json
from dataclasses import replace

import numpy as np
from PIL import Image

from kit.lights import softbox
from kit.nodes import group, placement, show, walk
from workshop import PREVIEW, RESOURCES

from . import develop, gltf
from .camera import Camera
from .cycles import trace
from .darkroom import fingerprint, points, scene_fingerprint
from .denoise import denoise
from .launch import ledger_path
from .sheets import contact_sheet, say

PICTURE, MARGIN = 256, 12
AMBIENT = "#8f9298"
VIEW_DISTANCE, VIEW_LENS = 0.45, 16.5  # the item view's camera: 60 degrees from top to bottom
VIEW_ANGLES = {"front": (0, 5), "above": (35, 50), "back": (180, 5)}


def main(name, sketch=False, only=()):
    """A sketch also shows each item as the item view will, with its hidden parts."""
    module = importlib.import_module(f"items.{name}")
    path = ledger_path(name, "items")
    ledger = json.loads(path.read_text()) if path.exists() else {}
    proofs = {}
    for title, build in vars(module).items():
        if not hasattr(build, "staging") or build.__module__ != module.__name__:
            continue
        if only and title not in only:
            continue
        model = build()
        fit = _fit(model, build.staging)
        folder = PREVIEW / "items" if sketch else RESOURCES
        for part in gltf.write(model, title, fit, folder / "Models" / f"{title}.glb"):
            say(part)
        placed = list(walk(model, (), placement(turn=build.staging.tilt) @ fit))
        key = fingerprint(scene_fingerprint(placed), build.staging)
        file = folder / "Image" / "Item" / f"{title}.webp"
        if sketch or ledger.get(title) != key or not file.exists():
            develop.save(_picture(model, placed, build.staging.seen_from), file)
            ledger[title] = key
        proofs[title] = Image.open(file)
        if sketch:
            whole = list(walk(model, [show(node) for node in model.family()], fit))
            for side, angles in VIEW_ANGLES.items():
                camera = Camera(_orbit(*angles, VIEW_DISTANCE), (0, 0, 0), VIEW_LENS, (400, 400))
                proofs[f"{title} {side}"] = _render(whole, camera, 8)
    if not sketch:
        path.write_text(json.dumps(ledger, indent=0, sort_keys=True) + "\n")
    cell, columns = ((400, 400), 4) if sketch else ((PICTURE + 4,) * 2, 6)
    contact_sheet(proofs, PREVIEW / "items" / f"{name}.jpg", cell, columns)


def _fit(model, staging):
    """Poses the model, and brings it to its size round the origin."""
    pose = placement(turn=staging.pose)
    corners = points([model], list(walk(model, (), pose)))
    centre = (corners.min(axis=0) + corners.max(axis=0)) / 2
    scale = staging.size / 2 / np.linalg.norm(corners - centre, axis=1).max()
    return placement(-centre * scale, scale=scale) @ pose


def _orbit(yaw, pitch, distance):
    return tuple(placement(turn=(-pitch, 0, yaw))[:3, :3] @ (0, -distance, 0))


def _picture(model, placed, seen_from):
    camera = Camera(_orbit(*seen_from, 1), (0, 0, 0), 50, (2 * PICTURE,) * 2)
    pixels = camera.project(points([model], placed))
    middle = (pixels.min(axis=0) + pixels.max(axis=0)) / 2
    target = camera.rotation @ (*middle / camera.focal_pixels, 0)
    lens = camera.lens * 2 * (PICTURE - 2 * MARGIN) / np.ptp(pixels, axis=0).max()
    picture = _render(placed, replace(camera, target=tuple(target), lens=lens), 16)
    return picture.resize((PICTURE, PICTURE), Image.LANCZOS)


def _render(placed, camera, samples):
    """Warm from the left with a cold rim on the right, like the portraits."""
    with group() as lights:
        softbox((-0.9, 0.8, 0.55), (0, 0, 0), 30, "#ffe6c4", 0.9)
        softbox((0.9, 0.5, -0.5), (0, 0, 0), 24, "#a8c8ff", 0.6)
        softbox((0.5, -0.3, 1.2), (0, 0, 0), 7, "#ffffff", 1.2)
    lights.matrix[:3, :3] = camera.rotation
    subject = {node for node, _ in placed}
    passes = trace([*placed, *walk(lights)], camera, AMBIENT, samples, subject=subject)
    return develop.image(develop.cut_out(denoise(passes), passes["Image"][3]))
