"""Where a picture is taken from, and where things are in it."""

from dataclasses import dataclass

import numpy as np

from kit.lights import aim

SCREEN = (2040, 1080)
FILM_HEIGHT = 19.06  # millimetres: the screen is as wide as 35 mm film


@dataclass(frozen=True)
class Camera:
    eye: tuple
    target: tuple
    lens: float = 28  # millimetres
    size: tuple = SCREEN
    level: bool = False  # keeps uprights parallel by shifting the film instead of tilting

    @property
    def distance(self):
        return np.linalg.norm(np.subtract(self.target, self.eye))

    @property
    def focal_pixels(self):
        return self.lens / FILM_HEIGHT * self.size[1]

    @property
    def rotation(self):
        return aim(np.subtract(self.target, self.eye) * (1, 1, not self.level))

    @property
    def shift(self):
        """Pixels by which the picture's centre lies above the lens's axis."""
        _, up, back = np.subtract(self.target, self.eye) @ self.rotation
        return up / -back * self.focal_pixels

    def project(self, points):
        """Pixels from the picture's centre, y up. What is behind the lens lands far outside."""
        local = (np.atleast_2d(points) - self.eye) @ self.rotation
        depth = np.maximum(-local[:, 2:], 0.01)
        return local[:, :2] / depth * self.focal_pixels - (0, self.shift)
