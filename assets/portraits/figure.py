"""What a portrait is made of."""

from dataclasses import dataclass, field

from workshop.vector import group

from .face import Face, Mood, brows, eyes, mouth

WIDTH, HEIGHT = 700, 900


@dataclass(frozen=True)
class Pose:
    """Where the head's own space lies on the canvas."""

    x: float
    y: float
    scale: float
    lean: float = 0

    def place(self, *drawing):
        transform = f"translate({self.x} {self.y}) rotate({self.lean}) scale({self.scale})"
        return group(*drawing, transform=transform)

    @property
    def nape(self):
        """The point that the head nods about."""
        return self.x + 15 * self.scale, self.y + 120 * self.scale


@dataclass(frozen=True)
class Figure:
    """Drawn in the order back, body, prop, head, features, hair. Body and props are on the canvas,
    the rest in the head's space."""

    pose: Pose
    face: Face
    body: str
    head: str
    hair: str
    back: str = ""
    calm: Mood = Mood()
    smile: Mood = Mood()
    angry: Mood = Mood()
    props: dict = field(default_factory=dict)

    @property
    def moods(self):
        return {"calm": self.calm, "smile": self.smile, "angry": self.angry}

    def whole(self, prop=""):
        """The calm figure as one drawing."""
        features = (draw(self.face, self.calm) for draw in (eyes, brows, mouth))
        place = self.pose.place
        return place(self.back) + self.body + prop + place(self.head, *features, self.hair)
