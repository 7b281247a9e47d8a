"""Lamps. Each one more makes all the others noisier, so a room has about six at most."""

from dataclasses import dataclass

import numpy as np

from .mesh import unit
from .nodes import Node

WARM, CANDLE, MOON, DAY = "#ffcb90", "#ffae62", "#93b8ff", "#fff3e2"


@dataclass(frozen=True)
class Light:
    kind: str
    colour: str
    power: float  # watts; for the moon, watts to the square metre
    size: float
    cone: float = 0
    shine: bool = True  # whether polished things mirror it


def lamp(at, power=40, colour=WARM, size=0.06, **place):
    """Shines all round."""
    return _add(Light("POINT", colour, power, size), at, None, **place)


def spotlight(at, target, power=80, colour=WARM, cone=60, size=0.05, **place):
    return _add(Light("SPOT", colour, power, size, cone), at, target, **place)


def softbox(at, target, power=40, colour=MOON, size=2, shine=True, **place):
    """A glowing square that cannot be seen: the sky in a window, or a fill behind the camera."""
    return _add(Light("AREA", colour, power, size, shine=shine), at, target, **place)


def moonlight(direction, power=2, colour=MOON, size=0.03, **place):
    """Parallel light that travels along `direction`."""
    return _add(Light("SUN", colour, power, size), (0, 0, 0), direction, **place)


def aim(direction):
    """The rotation that points -z along a direction and keeps y upwards."""
    back = -unit(direction)
    right = np.cross((0, 0, 1), back) if abs(back[2]) < 0.99999 else (1, 0, 0)
    return np.column_stack([unit(right), np.cross(back, unit(right)), back])


def _add(light, at, target, **place):
    node = Node(at=at, **place)
    node.light = light
    if target is not None:
        node.matrix[:3, :3] = aim(np.subtract(target, at))
    return node
