"""The shapes that everything is built from.

x is right, y is away from the viewer, z is up, in metres. Each shape takes its measures, `at` and
a material, then `turn`, `scale`, `name` or `hidden`. Boxes, cylinders and lathes stand on `at`.
Plates, discs, sheets, mouldings and text face the viewer with their backs at `at`.
"""

import functools
import subprocess

import bpy
import numpy as np

from .mesh import Mesh, unit
from .nodes import FORWARD, Node, placement
from .outlines import arc, upright

SERIF, BOLD, ITALIC = "Vollkorn:medium", "DejaVu Serif:bold", "Vollkorn:medium:italic"
SANS, MONO = "DejaVu Sans:bold", "DejaVu Sans Mono:bold"


def shape(mesh, at, material, **place):
    """Adds any mesh."""
    node = Node(at=at, **place)
    if mesh.uvs is None:
        tile = material.tile
        mesh = mesh.tiled(tile, np.asarray(at), material.grain) if tile else mesh.fitted()
    node.mesh, node.material = mesh, material
    return node


def box(size, at, material, bevel=0.004, **place):
    """A large `bevel` makes a cushion."""
    return shape(_box(tuple(size), min(bevel, min(size) * 0.49)), at, material, **place)


def lathe(profile, at, material, sides=32, flutes=0, **place):
    """Spins (radius, height) pairs, given from the bottom up, about the upright axis."""
    return shape(_lathe(tuple(map(tuple, profile)), sides, flutes), at, material, **place)


def cylinder(radius, height, at, material, sides=24, **place):
    return lathe(_rounded_profile(radius, height), at, material, sides, **place)


def disc(radius, depth, at, material, sides=40, **place):
    mesh = _lathe(_rounded_profile(radius, depth), sides, 0)
    return shape(mesh.transformed(placement(turn=FORWARD)), at, material, **place)


def ball(radius, at, material, sides=20, **place):
    """Centred on `at`. Three radii make an ellipsoid."""
    mesh = _lathe(tuple(arc(1, -90, 90, steps=sides // 2)), sides, 0)
    return shape(mesh.transformed(placement(scale=radius)), at, material, **place)


def tube(path, radius, material, at=(0, 0, 0), sides=10, **place):
    """Follows points in space. Several radii are spread along it; `curve` smooths a path."""
    path = np.asarray(path, float)
    closed = np.allclose(path[0], path[-1])
    radii = np.atleast_1d(radius)
    radii = np.interp(np.linspace(0, len(radii) - 1, len(path)), range(len(radii)), radii)
    ahead = unit(np.gradient(path, axis=0))
    if closed:
        ahead[0] = ahead[-1] = unit(path[1] - path[-2])
    across, rings = np.identity(3)[np.abs(ahead).sum(axis=0).argmin()], []
    section = np.array(arc(1, 0, 360, steps=sides))
    for point, direction, reach in zip(path, ahead, radii):
        across = unit(across - direction * (across @ direction))
        rings.append(point + reach * section @ (across, np.cross(direction, across)))
    if not closed:
        rings = [np.tile(path[0], (sides + 1, 1)), *rings, np.tile(path[-1], (sides + 1, 1))]
    return shape(Mesh.of_grids(np.array(rings)), at, material, **place)


def ring(radius, thickness, at, material, **place):
    """A hoop that faces the viewer, of wire with the radius `thickness`."""
    return tube(upright(arc(radius, 0, 360, steps=36)), thickness, material, at, **place)


def plate(outline, depth, at, material, holes=(), bevel=0.001, **place):
    """An outline of (x, z) points cut from a board."""
    lines = tuple(tuple(map(tuple, line)) for line in (outline, *holes))
    return shape(_plate(lines, depth, min(bevel, depth * 0.45)), at, material, **place)


def moulding(path, profile, at, material, closed=True, **place):
    """A mitred frame round a counter-clockwise (x, z) path. The profile is (outwards, towards the
    viewer) pairs from the inner edge to the outer one."""
    path = np.array([*path, path[0]] if closed else path, float)
    sides = unit(np.diff(path, axis=0)) @ ((0, -1), (1, 0))
    before = np.vstack([sides[-1 if closed else 0], sides])
    after = np.vstack([sides, sides[0 if closed else -1]])
    mitres = (before + after) / (1 + (before * after).sum(axis=1, keepdims=True))
    grid = np.array([upright(path + mitres * out, -forth) for out, forth in profile[::-1]])
    return shape(Mesh.of_grids(grid), at, material, **place)


def sheet(size, at, material, **place):
    """A flat (width, height) rectangle centred on `at`: a picture, a label, a pane."""
    width, height = size
    return surface(
        lambda u, v: (width * (u - 0.5), 0, height * (v - 0.5)), 1, at, material, **place
    )


def surface(point, steps, at, material, **place):
    """Cloth, paper, a hill: `point(u, v)` gives (x, y, z) for arrays that run from 0 to 1."""
    u, v = np.meshgrid(*[np.linspace(0, 1, count + 1) for count in np.broadcast_to(steps, 2)])
    grid = np.stack(np.broadcast_arrays(*point(u, v), u)[:3], axis=-1)
    return shape(Mesh.of_grids(grid), at, material, **place)


def text(words, height, at, material, depth=0.001, font=BOLD, **place):
    """Raised letters centred on `at`; `height` is about that of a capital."""
    return shape(_text(str(words), height, depth, font), at, material, **place)


def _rounded_profile(radius, height):
    edge = min(0.003, radius / 5, height / 3)
    lower = arc(edge, -90, 0, (radius - edge, edge), 2)
    return ((0, 0), *lower, *arc(edge, 0, 90, (radius - edge, height - edge), 2), (0, height))


@functools.cache
def _box(size, bevel):
    half = np.array(size) / 2
    core = half - bevel
    shares = np.tan(np.linspace(0, np.pi / 4, 5 if bevel > 0.012 else 2)) if bevel else np.zeros(1)
    stops = [np.r_[-(c + bevel * shares)[::-1], c + bevel * shares] for c in core]
    faces = []
    for axis in range(3):
        u, v = (axis + 1) % 3, (axis + 2) % 3
        for sign in (1, -1):
            face = np.full((len(stops[v]), len(stops[u]), 3), sign * half[axis])
            face[..., u], face[..., v] = np.meshgrid(sign * stops[u], stops[v])
            inside = np.clip(face, -core, core)
            faces.append(inside + unit(face - inside) * bevel + (0, 0, half[2]))
    return Mesh.of_grids(*faces)


@functools.cache
def _lathe(profile, sides, flutes):
    sides = max(sides, flutes * 6)
    angles = np.linspace(0, 2 * np.pi, sides + 1) + np.pi / sides
    radius, height = np.array(profile).T[..., None]
    radius = radius * (1 + 0.04 * np.cos(angles * flutes) * bool(flutes))
    rings = np.broadcast_arrays(radius * np.cos(angles), radius * np.sin(angles), height)
    return Mesh.of_grids(np.stack(rings, axis=-1))


@functools.cache
def _plate(lines, depth, bevel):
    figure = bpy.data.curves.new("plate", "CURVE")
    figure.dimensions, figure.fill_mode = "2D", "BOTH"
    for line in lines:
        spline = figure.splines.new("POLY")
        spline.points.add(len(line) - 1)
        spline.points.foreach_set("co", [value for x, z in line for value in (x, z, 0, 1)])
        spline.use_cyclic_u = True
    figure.offset, figure.bevel_depth, figure.bevel_resolution = -bevel, bevel, 1
    figure.extrude = depth / 2 - bevel
    return _solid(figure).transformed(placement((0, -depth / 2, 0), FORWARD))


@functools.cache
def _text(words, height, depth, font):
    figure = bpy.data.curves.new("text", "FONT")
    path = subprocess.check_output(["fc-match", "--format=%{file}", font], text=True)
    figure.font = bpy.data.fonts.load(path, check_existing=True)
    figure.body, figure.align_x, figure.resolution_u, figure.extrude = "H", "CENTER", 3, 0.5
    size = height / np.ptp(_solid(figure).points[:, 1])
    figure.body = words
    mesh = _solid(figure)
    middle = (mesh.points[:, 1].min() + mesh.points[:, 1].max()) / 2
    return mesh.transformed(
        placement((0, -depth / 2, -middle * size), FORWARD, (size, size, depth))
    )


def _solid(figure):
    """Has Blender fill and thicken a flat curve."""
    holder = bpy.data.objects.new("figure", figure)
    solid = holder.to_mesh()
    solid.calc_loop_triangles()
    points = [tuple(vertex.co) for vertex in solid.vertices]
    mesh = Mesh.of(points, np.array([tuple(face.vertices) for face in solid.loop_triangles]))
    bpy.data.objects.remove(holder)
    return mesh
