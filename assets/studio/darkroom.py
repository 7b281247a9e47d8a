"""Renders the backdrops, patches and cut-outs of one room, and never the same light twice.

A negative is (7, rows, columns): the light, the depth, and the colour of the surfaces. Negatives
are kept in the preview folder under the fingerprint of everything that shows in them.
"""

import functools
import hashlib
from dataclasses import replace

import numpy as np
from scipy import ndimage

from kit.nodes import walk

from . import develop
from .cycles import trace
from .denoise import denoise

REVISION = 1  # raise it to render everything again after a change to the studio itself
PROBE_ROWS = 135


def fingerprint(*things):
    return hashlib.sha1(repr((REVISION, things)).encode()).hexdigest()[:16]


def scene_fingerprint(placed):
    digest = hashlib.sha1()
    for node, matrix in placed:
        if node.mesh or node.light:
            digest.update(_content(node) + _rounded(matrix))
    return digest.hexdigest()


def points(nodes, placed):
    """The corners of whatever is visible of these nodes."""
    members = {member for node in nodes for member in node.family()}
    found = [n.mesh.points @ m[:3, :3].T + m[:3, 3] for n, m in placed if n.mesh and n in members]
    return np.vstack(found or [np.empty((0, 3))])


def _rounded(array):
    return np.round(array * 1e4 + 0.123).astype(np.int64).tobytes()


_describe = functools.cache(repr)


@functools.cache
def _content(node):
    if node.light:
        return repr(node.light).encode()
    shape = _rounded(node.mesh.points) + _rounded(node.mesh.uvs)
    return hashlib.sha1(shape + _describe(node.material).encode()).digest()


class Darkroom:
    def __init__(self, root, folder):
        self._root, self._folder, self._wanted = root, folder, set()
        self.placed = functools.cache(lambda state: list(walk(root, state)))
        self._scene = functools.cache(lambda state: scene_fingerprint(self.placed(state)))
        self._probe = functools.cache(self._probe)
        folder.mkdir(parents=True, exist_ok=True)

    def key(self, shot, look=None):
        """Differs whenever the negative of a backdrop, or of a look on it, would."""
        if look is None:
            key = fingerprint(self._scene(shot.state), shot.camera, *self._lighting(shot))
        else:
            key = fingerprint(self.key(shot, look.over), look.kind, self._scene(look.state))
        self._wanted.add(key)
        return key

    def discard_unwanted(self):
        for path in self._folder.glob("*.npz"):
            if path.stem not in self._wanted:
                path.unlink()

    def backdrop(self, shot):
        return develop.image(self._developed(shot, self._negative(shot)))

    def patch(self, shot, look):
        """Returns the picture and its (left, top) in the backdrop."""
        before, after = self._negative(shot, look.over), self._negative(shot, look)
        solid = np.abs(after[4:] - before[4:]).max(axis=0) > 0.004
        solid |= np.abs(after[3] - before[3]) > 0.004 * before[3]
        solid = ndimage.binary_opening(solid) | (np.abs(after[4:] - before[4:]).max(axis=0) > 0.1)
        pixels = develop.patch(self._developed(shot, before), self._developed(shot, after), solid)
        picture = develop.image(pixels)
        box = picture.getchannel("A").getbbox()
        if not box:
            raise ValueError("it changes nothing that can be seen")
        return picture.crop(box), box[:2]

    def cutout(self, shot, look):
        (node,), placed, (width, height) = look.touch, self.placed(look.state), shot.camera.size
        centre = np.round(self._pixels(shot, node.point(state=look.state))[0])
        reach = np.ceil(np.abs(self._pixels(shot, points([node], placed)) - centre).max(axis=0)) + 3
        box = np.r_[centre - reach, centre + reach].astype(int)
        region = np.clip(box, 0, (width, height) * 2)
        film, subject = shot.film, set(node.family())
        passes = trace(placed, shot.camera, film.ambient, 32, film.fill, region, subject)
        pixels = develop.cut_out(denoise(passes) * film.exposure, passes["Image"][3])
        return develop.image(pixels).crop(box - np.tile(region[:2], 2)), tuple(box[:2])

    @staticmethod
    def _lighting(shot):
        return shot.film.ambient, shot.film.samples, shot.film.fill

    @staticmethod
    def _developed(shot, negative):
        return develop.develop(negative[:3], negative[3], shot.film, shot.camera.distance)

    @staticmethod
    def _pixels(shot, places):
        return shot.camera.project(places) * (1, -1) + np.array(shot.camera.size) / 2

    def _negative(self, shot, look=None):
        if look and look.kind != "patch":
            return self._negative(shot, look.over)
        path = self._folder / f"{self.key(shot, look)}.npz"
        if not path.exists():
            region = self._region(shot, look) if look else (0, 0, *shot.camera.size)
            passes = trace(
                self.placed((look or shot).state), shot.camera, *self._lighting(shot), region
            )
            colour = sum(passes[name][:3] for name in ("DiffCol", "GlossCol", "Emit"))
            planes = np.vstack([denoise(passes), passes["Mist"][:1], colour])
            np.savez(path, planes=np.minimum(planes, 6e4).astype(np.float16), region=region)
        with np.load(path) as kept:
            planes, region = kept["planes"].astype(np.float32), kept["region"]
        if not look:
            return planes
        whole = self._negative(shot, look.over)
        inside = whole[:, region[1] : region[3], region[0] : region[2]]
        inside += (planes - inside) * develop.feather(region, shot.camera.size)
        return whole

    def _region(self, shot, look):
        """What has to be rendered again: the changed things, and wherever their shadows fall."""
        before, after = (look.over or shot).state, look.state
        nodes = [change.node for change in after[len(before) :]]
        places = np.vstack([points(nodes, self.placed(state)) for state in (before, after)])
        probes = [self._probe(shot.camera, state) for state in (before, after)]
        change = ndimage.uniform_filter(np.abs(probes[1] - probes[0]).max(axis=2), 3)
        shaded = np.argwhere(change > 0.035)[:, ::-1] * shot.camera.size[1] / PROBE_ROWS
        pixels = np.vstack([self._pixels(shot, places), shaded])
        if not len(pixels):
            raise ValueError("it changes nothing that can be seen")
        margin = develop.FEATHER + 40
        region = np.r_[pixels.min(axis=0) - margin, pixels.max(axis=0) + margin]
        region = np.clip(region, 0, shot.camera.size * 2).astype(int)
        if np.any(region[2:] <= region[:2]):
            raise ValueError("it is outside the picture")
        return region

    def _probe(self, camera, state):
        """A thumbnail of the direct light alone, which changes only where a shadow does."""
        size = (camera.size[0] * PROBE_ROWS // camera.size[1], PROBE_ROWS)
        passes = trace(self.placed(state), replace(camera, size=size), "#000000", 8)
        return develop.tone(passes["DiffDir"][:3] * passes["DiffCol"][:3] + 0.02)
