"""The tree that a model is made of, and the changes that give it its other states.

Whatever is made inside `with group(...)` becomes that group's child. A tree is never altered to
show a state: `walk` applies a list of changes while it reads.
"""

import functools
from dataclasses import dataclass

import numpy as np
from scipy.spatial.transform import Rotation

ORIGIN = (0, 0, 0)
FLAT = (-90, 0, 0)  # the turn that lays something that faces the viewer on its back
FORWARD = (90, 0, 0)  # the turn that points something upright at the viewer

_open_groups = []


def placement(at=ORIGIN, turn=0, scale=1):
    """`turn` is degrees about the upright axis, or about x, y and z in that order."""
    matrix = np.identity(4)
    if np.any(turn):
        angles = (0, 0, turn) if np.isscalar(turn) else turn
        matrix[:3, :3] = Rotation.from_euler("xyz", angles, degrees=True).as_matrix()
    matrix[:3, :3] *= scale
    matrix[:3, 3] = at
    return matrix


class Node:
    """A group, a shape (`mesh` and `material`) or a lamp (`light`)."""

    def __init__(self, name=None, at=ORIGIN, turn=0, scale=1, hidden=False):
        self.name, self.hidden = name, hidden
        self.matrix = placement(at, turn, scale)
        self.mesh = self.material = self.light = None
        self.children = []
        self.parent = _open_groups[-1] if _open_groups else None
        if self.parent:
            self.parent.children.append(self)

    def __enter__(self):
        _open_groups.append(self)
        return self

    def __exit__(self, *_):
        _open_groups.pop()

    def __getitem__(self, name):
        """The part of that name, however deep."""
        parts = {node.name: node for node in self.family() if node.name and node is not self}
        if name not in parts:
            raise KeyError(f"no part is called {name}; there are {', '.join(parts) or 'none'}")
        return parts[name]

    def family(self):
        yield self
        for child in self.children:
            yield from child.family()

    def point(self, local=ORIGIN, state=()):
        """Where a point of this node is in the room."""
        outer = (_matrix_in(self, state) @ (*local, 1))[:3]
        return self.parent.point(outer, state) if self.parent else outer


group = Node


def prop(build):
    """Makes a function that builds at the origin take `at`, `turn`, `scale`, `name` and `hidden`,
    and return the group of what it built."""

    @functools.wraps(build)
    def place(*args, name=None, at=ORIGIN, turn=0, scale=1, hidden=False, **options):
        with group(name, at, turn, scale, hidden) as node:
            build(*args, **options)
        return node

    return place


@dataclass(frozen=True, eq=False)
class Change:
    node: Node
    hidden: bool = None
    by: tuple = ORIGIN
    turn: tuple = 0


def show(node):
    return Change(node, hidden=False)


def hide(node):
    return Change(node, hidden=True)


def move(node, by=ORIGIN, turn=0):
    """Shifts a node along its own axes and turns it about its own origin."""
    return Change(node, by=by, turn=turn)


def _matrix_in(node, state):
    matrix = node.matrix
    for change in state:
        if change.node is node:
            matrix = matrix @ placement(change.by, change.turn)
    return matrix


def walk(node, state=(), outer=np.identity(4)):
    """Yields each node that is visible after the changes of `state`, with its whole transform."""
    switches = [c.hidden for c in state if c.node is node and c.hidden is not None]
    if switches[-1] if switches else node.hidden:
        return
    matrix = outer @ _matrix_in(node, state)
    yield node, matrix
    for child in node.children:
        yield from walk(child, state, matrix)
