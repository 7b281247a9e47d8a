"""Bakes the portraits' pictures and prefabs, and the title screen's stills."""

from functools import partial
from pathlib import Path

from workshop import RESOURCES, Job, vector

from . import painting, rig
from .cast import choi, ha, jay, kang, kim, mina

HERE = Path(__file__).parent
QUALITY = 92
TITLE_ZOOM = 1.2  # a still is as high as the screen
MARGIN = 2  # clear pixels round a part, so that its edge stays smooth when it turns


def _faces(prop=None, names=("1_nomal", "2_smile", "3_angry")):
    """Clips by the names that the dialogue asks for, each with its mood and its prop."""
    return {name: (mood, prop) for name, mood in zip(names, ("calm", "smile", "angry"))}


_SECOND_EPISODE = _faces(names=("1_normal", "2_smile", "3_angry"))
_PENDANT = _faces("pendant", ("1_nomal_pandant", "2_smile_pandant", "3_angry_pantant"))
_TORCH = _faces("torch", ("1_nomal_gun_x", "2_smile_gun_x", "3_angry_gun_x"))

SPEAKERS = {
    "kim": (kim, kim.figure, _faces()),
    "choi": (choi, choi.figure, _faces("revolver") | _TORCH),
    "kang": (kang, kang.figure, _faces() | _PENDANT),
    "jay": (jay, jay.figure, _faces()),
    "ha": (ha, ha.on_record, _faces()),
    "ha_2": (ha, ha.today, _SECOND_EPISODE),
    "mina": (mina, mina.figure, _SECOND_EPISODE),
}
SILHOUETTES = {"kang_silhouette": kang, "jay_silhouette": jay}
STILLS = {"kim": kim, "kang": kang, "mina": mina}


def _folder(name):
    return f"Image/Portraits/{name}"


def _prefab(name):
    return RESOURCES / "Scenes" / "Portraits" / f"{name}.yaml"


def _save_cropped(name, pictures):
    """Crops the pictures of one part alike, so that a clip swaps them in place."""
    left, top, right, bottom = zip(*(p.getchannel("A").getbbox() for p in pictures.values()))
    box = min(left) - MARGIN, min(top) - MARGIN, max(right) + MARGIN, max(bottom) + MARGIN
    box = (*box[:3], min(box[3], rig.HEIGHT))
    for title, picture in pictures.items():
        vector.save(picture.crop(box), RESOURCES / _folder(name) / f"{title}.webp", QUALITY)
    return box


def _bake_speaker(name, draw, faces):
    figure = draw()
    layout = {
        part: (next(iter(pictures)), _save_cropped(name, pictures))
        for part, pictures in painting.parts(figure).items()
    }
    rig.write(rig.speaker(name, figure, _folder(name), layout, faces), _prefab(name))


def _bake_silhouette(name, person):
    box = _save_cropped(name, {"body": painting.silhouette(*person.unrecognised())})
    rig.write(rig.silhouette(name, f"{_folder(name)}/body", box), _prefab(name))


def _bake_still(person, path):
    figure = person.figure()
    vector.save(
        painting.flat(figure.whole(figure.props.get("pendant", "")), TITLE_ZOOM), path, QUALITY
    )


def _job(name, person, output, run):
    sources = [*sorted(HERE.glob("*.py")), Path(vector.__file__), Path(person.__file__)]
    return Job(f"portraits/{name}", sources, [output], run)


def jobs():
    for name, (person, draw, faces) in SPEAKERS.items():
        yield _job(name, person, _prefab(name), partial(_bake_speaker, name, draw, faces))
    for name, person in SILHOUETTES.items():
        yield _job(name, person, _prefab(name), partial(_bake_silhouette, name, person))
    for name, person in STILLS.items():
        path = RESOURCES / "Image" / "Title" / f"{name}.webp"
        yield _job(f"title_{name}", person, path, partial(_bake_still, person, path))
