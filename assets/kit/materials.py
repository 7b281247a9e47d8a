"""What things are made of. Everything but `bump` and `wet` survives in a glTF model."""

from dataclasses import dataclass, replace
from typing import Optional

import numpy as np

from . import textures
from .textures import Texture


def linear(colour):
    """The light that a colour such as "#c08040" stands for."""
    value = textures.rgb(colour)
    return tuple(np.where(value < 0.04045, value / 12.92, ((value + 0.055) / 1.055) ** 2.4))


@dataclass(frozen=True)
class Material:
    colour: str = "#ffffff"  # multiplies the texture
    roughness: float = 0.6
    metallic: float = 0
    texture: Optional[Texture] = None
    tile: float = 1  # metres to one repeat; 0 fits the texture to the shape's front
    grain: bool = False  # the texture runs along the shape's longest side
    bump: float = 0  # metres from the texture's black to its white
    glow: float = 0  # gives off its own colour; lights its surroundings only faintly
    opacity: float = 1
    cut: bool = False  # the texture has transparent areas
    wet: bool = False
    shadow: bool = True

    def but(self, **changes):
        return replace(self, **changes)

    def shaded(self, share):
        """The same, darker."""
        channels = (textures.rgb(self.colour) * share * 255).astype(np.uint8)
        return self.but(colour=f"#{channels.tobytes().hex()}")


def paint(colour, roughness=0.42):
    return Material(colour, roughness, texture=textures.mottle(0.025), tile=0.8)


def wood(colour, roughness=0.36):
    return Material(colour, roughness, texture=textures.grain(), tile=0.7, grain=True)


def metal(colour, roughness=0.3, tarnish=0.05):
    return Material(colour, roughness, 0.78, textures.mottle(tarnish), tile=0.25)


def fabric(colour, tile=0.25):
    return Material(colour, 0.95, texture=textures.weave(), tile=tile)


def leather(colour):
    return Material(colour, 0.45, texture=textures.mottle(0.06), tile=0.35, bump=0.001)


def plaster(colour):
    return Material(colour, 0.9, texture=textures.mottle(0.04), tile=2)


def stone(colour):
    return Material(colour, 0.75, texture=textures.mottle(0.08), tile=1.1, bump=0.006)


def marble(colour):
    return Material(colour, 0.18, texture=textures.veins(), tile=0.9)


def glaze(colour):
    """China, enamel, lacquer."""
    return Material(colour, 0.16)


def wallpaper(ground, ink, motif="damask", repeat=0.32):
    """The motif is damask, stripes, trellis or sprigs. Good for upholstery too."""
    return Material(roughness=0.8, texture=textures.pattern(motif, ground, ink), tile=4 * repeat)


def brick(colours=("#8a4a36", "#74402f", "#96583e", "#5f3a30"), joint="#2e2a27"):
    bond = textures.bond(colours, joint, 6, 18, 0.5, 0.09, 0.08)
    return Material(roughness=0.8, texture=bond, tile=1.4, bump=0.02)


def masonry(colours=("#77787a", "#686c70", "#827e76"), size=0.5, courses=2):
    """Dressed stone; flagstones with one course to a length."""
    bond = textures.bond(colours, "#202224", 4, 4 * courses, 0.5, 0.016 * courses, 0.07)
    return Material(roughness=0.7, texture=bond, tile=4 * size, bump=0.02)


def tiles(*colours, size=0.15, joint="#33322e"):
    """Two colours make a chequerboard."""
    bond = textures.bond(colours, joint, 6, 6, 0, 0.018, 0.025)
    return Material(roughness=0.2, texture=bond, tile=6 * size, bump=0.001)


def wet(material):
    return material.but(wet=True, roughness=0.45)


def glowing(colour, strength=3):
    """A bulb, a flame, a diode. Light shines through it: put a lamp inside."""
    return Material(colour, glow=strength, shadow=False)


def lit(colour="#ffd9a0", strength=2):
    """A lampshade or a window with a lamp behind it."""
    return Material(colour, texture=textures.glow(), tile=0, glow=strength, shadow=False)


def picture(texture, roughness=0.7, **options):
    return Material(roughness=roughness, texture=texture, tile=0, **options)


def printed(svg, width, height, paper="#eadfc4", **options):
    """A page, a dial or a label, from SVG elements in a frame `width` by `height`. With
    `paper=None` only the ink is there."""
    return picture(textures.drawing(svg, width, height, paper), cut=not paper, **options)


WALNUT, OAK, PINE = wood("#7d4f31"), wood("#a9794a", 0.45), wood("#c9a273", 0.6)
MAHOGANY, EBONY, DRIFTWOOD = wood("#74372a", 0.28), wood("#352924"), wood("#82705e", 0.75)
BRASS, COPPER = metal("#dfb057"), metal("#d98a5f")
STEEL, SILVER = metal("#b4bac0", 0.35), metal("#e6e8ea", 0.22, 0.03)
IRON = metal("#4a4d52", 0.45).but(metallic=0.5)
GLASS = Material("#a8c8d0", 0.04, 1, opacity=0.13, shadow=False)
MIRROR = Material("#c8d4d6", 0.03, 1)
CHINA, IVORY, TERRACOTTA = glaze("#e9e6dc"), paint("#e4d8bc"), plaster("#b4653f").but(tile=0.5)
PAPER, INK, SOOT = paint("#eadfc4", 0.8), Material("#1c1a20", 0.7), Material("#08080a", 1)
ROPE, SOIL = fabric("#b89a66", 0.1), stone("#2c231c").but(tile=0.5, bump=0.03)
