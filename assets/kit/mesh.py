"""Triangle meshes as arrays: their normals, their texture coordinates, moving and joining them."""

from dataclasses import dataclass, replace
from typing import Optional

import numpy as np
from scipy import sparse

CREASE = np.cos(np.radians(42))  # faces that meet more steeply keep a sharp edge


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-20)


def weld(corners):
    """Returns the distinct rows of `corners` and the triangles that index them."""
    keys = np.ascontiguousarray(np.round(corners * 1e5).astype(np.int64))
    keys = keys.view(f"V{keys.shape[1] * keys.itemsize}").ravel()
    _, first, index = np.unique(keys, return_index=True, return_inverse=True)
    return corners[first], index.reshape(-1, 3)


@dataclass(frozen=True)
class Mesh:
    points: np.ndarray  # (n, 3), metres
    normals: np.ndarray  # (n, 3)
    triangles: np.ndarray  # (m, 3), counter-clockwise from outside
    uvs: Optional[np.ndarray] = None  # (m, 3, 2)

    @staticmethod
    def of(points, triangles):
        """Shades the triangles smoothly. Large faces outweigh their bevels and so stay flat."""
        points, triangles = weld(np.asarray(points, float)[triangles].reshape(-1, 3))
        corners = points[triangles]
        areas = np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0])
        real = np.linalg.norm(areas, axis=1) > 1e-13
        corners, areas, index = corners[real], areas[real], triangles[real].ravel()

        sides = unit(np.roll(corners, -1, axis=1) - corners)
        angles = np.arccos(np.clip(-(sides * np.roll(sides, 1, axis=1)).sum(-1), -1, 1))
        pull = (areas[:, None] * angles[..., None]).reshape(-1, 3)
        facing = np.repeat(unit(areas), 3, axis=0)

        at_point = sparse.csr_matrix((np.ones(len(index)), (np.arange(len(index)), index)))
        meet = (at_point @ at_point.T).tocoo()
        meet.data = ((facing[meet.row] * facing[meet.col]).sum(-1) > CREASE).astype(float)
        rows, triangles = weld(np.hstack([corners.reshape(-1, 3), unit(meet @ pull)]))
        return Mesh(rows[:, :3], rows[:, 3:], triangles)

    @staticmethod
    def of_grids(*grids):
        """Joins (rows, columns, 3) grids of points. Columns run right and rows up, from outside."""
        points, triangles, start = [], [], 0
        for grid in grids:
            rows, columns, _ = grid.shape
            index = start + np.arange(rows * columns).reshape(rows, columns)
            a, b, c, d = index[:-1, :-1], index[:-1, 1:], index[1:, 1:], index[1:, :-1]
            triangles.append(np.stack([a, b, c, a, c, d], axis=-1).reshape(-1, 3))
            points.append(grid.reshape(-1, 3))
            start += rows * columns
        return Mesh.of(np.vstack(points), np.vstack(triangles))

    @staticmethod
    def joined(meshes):
        starts = np.cumsum([0] + [len(mesh.points) for mesh in meshes])
        return Mesh(
            np.vstack([mesh.points for mesh in meshes]),
            np.vstack([mesh.normals for mesh in meshes]),
            np.vstack([mesh.triangles + start for mesh, start in zip(meshes, starts)]),
            None if meshes[0].uvs is None else np.vstack([mesh.uvs for mesh in meshes]),
        )

    def transformed(self, matrix):
        linear = matrix[:3, :3]
        winding = slice(None, None, -1 if np.linalg.det(linear) < 0 else 1)
        return Mesh(
            self.points @ linear.T + matrix[:3, 3],
            unit(self.normals @ np.linalg.inv(linear)),
            self.triangles[:, winding],
            None if self.uvs is None else self.uvs[:, winding],
        )

    def tiled(self, tile, offset, grain):
        """Projects a texture `tile` metres wide onto each side; a grain runs the longest way."""
        corners = self.points[self.triangles]
        side = np.abs(self.normals[self.triangles].sum(axis=1)).argmax(axis=1)
        axes = np.array([(1, 2), (0, 2), (0, 1)])
        if grain:
            extent = np.ptp(self.points, axis=0)
            axes = np.array([sorted(pair, key=lambda axis: -extent[axis]) for pair in axes])
            offset = np.full(3, np.dot(offset, (3.7, 5.3, 7.1)) % tile)  # no two boards alike
        uvs = np.take_along_axis(corners + offset, axes[side][:, None, :], axis=2)
        return replace(self, uvs=uvs / tile)

    def fitted(self):
        """Stretches one picture over the mesh as it is seen from the front."""
        front = self.points[:, ::2]
        uvs = (front - front.min(axis=0)) / np.maximum(np.ptp(front, axis=0), 1e-9)
        return replace(self, uvs=uvs[self.triangles])
