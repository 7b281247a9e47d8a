"""Marks a prop as an item that the player can hold."""

from dataclasses import dataclass

from .nodes import prop


@dataclass(frozen=True)
class Staging:
    size: float = 0.34  # metres across the ball that holds it in the item view
    pose: tuple = 0  # its turn in the item view
    tilt: tuple = 0  # a further turn for its picture: long things look best on the diagonal
    seen_from: tuple = (-20, 18)  # its picture's yaw and pitch in degrees


def item(**staging):
    """Build it at its true size, facing the viewer. Rooms place it like any prop."""

    def mark(build):
        placed = prop(build)
        placed.staging = Staging(**staging)
        return placed

    return mark
