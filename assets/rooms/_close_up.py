"""A close-up that brings its own lamp."""

from kit import *


def close_up(room, name, node, middle, distance, rise=0, given=(), **film):
    """Square on to the place `middle` of a node that faces -y, from `rise` above it."""
    target = node.point(middle)
    at = target + np.array((-0.45, -0.8, 0.45)) * distance
    light = spotlight(at, target, 20 * distance**2, cone=55, size=0.1, hidden=True)
    return room.close_up(name, target + (0, -distance, rise), target, given=[light, *given], **film)
