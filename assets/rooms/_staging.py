"""Lets a cutscene borrow a room, and light it in its own way."""

from dataclasses import replace

from kit import *
from studio.room import Room


def borrowed(build):
    """Builds a room without any of its pictures."""
    with group() as place:
        build(Room())
    return place


def dim(place, share):
    """Turns down every lamp in a place, and whatever glows there. 0 puts them out."""
    for node in place.family():
        if node.light:
            node.light = replace(node.light, power=node.light.power * share)
            node.hidden |= not share
        elif node.material and node.material.glow:
            node.material = node.material.but(glow=node.material.glow * share)
