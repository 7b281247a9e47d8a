"""Turns a figure into lit pictures, each as large as the canvas."""

from workshop import vector

from . import face
from .figure import HEIGHT, WIDTH
from .light import Light


def _render(drawing, zoom=1):
    return vector.rasterise(vector.document(WIDTH, HEIGHT, drawing), zoom)


def parts(figure):
    """Maps each part of the rig to its pictures by name."""
    place, features, moods = figure.pose.place, figure.face, figure.moods.items()
    drawings = {
        "back": {"back": place(figure.back)} if figure.back else {},
        "body": {"body": figure.body},
        "prop": figure.props,
        "face": {"face": place(figure.head)},
        "eyes": {f"eyes_{name}": place(face.eyes(features, mood)) for name, mood in moods}
        | {"eyes_shut": place(face.shut_eyes(features))},
        "brows": {f"brows_{name}": place(face.brows(features, mood)) for name, mood in moods},
        "mouth": {f"mouth_{name}": place(face.mouth(features, mood)) for name, mood in moods},
        "hair": {"hair": place(figure.hair)},
    }
    light = Light(_render(figure.whole()))
    return {
        part: {name: light.on(_render(drawing)) for name, drawing in named.items()}
        for part, named in drawings.items()
        if named
    }


def flat(drawing, zoom=1):
    picture = _render(drawing, zoom)
    return Light(picture).on(picture)


def silhouette(drawing, glint=""):
    """The drawing in blue-black; only the glint keeps its colour."""
    picture = _render(drawing)
    picture = Light(picture, silhouette=True).on(picture)
    picture.alpha_composite(_render(glint))
    return picture
