"""What a room's file declares: its pictures, and the looks that lie on them."""

from dataclasses import dataclass, field, fields, replace

from kit.nodes import Change, Node, show

from .camera import Camera
from .develop import Film

VIEW, CLOSE_UP, BOARD = 0, 20, 30  # the sorting order of each kind of backdrop
HOTSPOT_RISE = 1
PATCH_RISE = {VIEW: 10, CLOSE_UP: 4, BOARD: 4}  # leaves orders free for hotspots within hotspots


@dataclass
class Look:
    name: str
    kind: str  # "hotspot", "patch" or "cutout"
    state: tuple  # the changes to the room as it is built
    touch: tuple  # the nodes whose outline takes taps
    order: int
    over: "Look" = None


@dataclass
class Shot:
    """A picture through one camera."""

    name: str
    camera: Camera
    film: Film
    state: tuple
    order: int = None  # None for a picture that is no part of the room's scene
    looks: list = field(default_factory=list)

    def hotspot(self, name, *nodes, over=None, order=None):
        """A place to tap on things that are already in the picture, or in the look `over`."""
        return self._add(name, "hotspot", (), nodes, over, order, HOTSPOT_RISE)

    def look(self, name, *changes, touch=None, over=None, order=None):
        """A patch that shows changes, with their shadows; a bare node stands for `show(node)`.

        With `over` it continues from that look, and is right only on top of it. Taps land on what
        was shown or moved, unless `touch` lists other nodes, or none.
        """
        changes = _changes(changes)
        if touch is None:
            touch = [change.node for change in changes if not change.hidden]
        return self._add(name, "patch", changes, touch, over, order, PATCH_RISE[self.order])

    def cutout(self, name, node, *changes, over=None, order=None):
        """The node alone on a transparent picture that is centred on its origin, for the game to
        move or turn. Build it `hidden` to keep it out of the backdrop."""
        changes = (show(node), *_changes(changes))
        return self._add(name, "cutout", changes, node, over, order, PATCH_RISE[self.order])

    def _add(self, name, kind, changes, touch, over, order, rise):
        touch = (touch,) if isinstance(touch, Node) else tuple(touch)
        if order is None:
            order = max(self.order + rise, over.order + 1 if over else 0)
        self.looks.append(Look(name, kind, (over or self).state + changes, touch, order, over))
        return self.looks[-1]


class Room:
    """Each way to declare a picture takes `eye` and `target`, the fields of `Camera` and `Film`,
    and `given`, the changes that hold for this picture alone."""

    def __init__(self):
        self.shots = []
        self._film = Film()

    def film(self, **settings):
        """Sets fields of `Film` for the pictures that follow."""
        self._film = replace(self._film, **settings)

    def view(self, name, eye, target, level=True, **options):
        return self._add(name, VIEW, eye, target, level=level, **options)

    def close_up(self, name, eye, target, lens=45, **options):
        return self._add(name, CLOSE_UP, eye, target, lens=lens, **options)

    def board(self, name, eye, target, lens=70, **options):
        return self._add(name, BOARD, eye, target, lens=lens, **options)

    def picture(self, path, eye, target, **options):
        """A picture for a cutscene or a menu, by its path under resources/Image."""
        self._add(path, None, eye, target, **options)

    def _add(self, name, order, eye, target, given=(), **options):
        film = {f.name: options.pop(f.name) for f in fields(Film) if f.name in options}
        camera = Camera(tuple(map(float, eye)), tuple(map(float, target)), **options)
        self.shots.append(Shot(name, camera, replace(self._film, **film), _changes(given), order))
        return self.shots[-1]


def _changes(changes):
    return tuple(change if isinstance(change, Change) else show(change) for change in changes)
