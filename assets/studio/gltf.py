"""Writes a model as binary glTF: one node for each named part, with its origin where it was built.

glTF's y is up and its z points at the viewer, so the kit's (x, y, z) is written as (x, z, -y).
"""

import io
import json
import struct

import numpy as np
from PIL import Image
from scipy.spatial.transform import Rotation

from kit.materials import linear
from kit.mesh import Mesh, weld

AXES = np.array([[1, 0, 0, 0], [0, 0, 1, 0], [0, -1, 0, 0], [0, 0, 0, 1]], float)
TILED_PIXELS, FITTED_PIXELS = 256, 768
FLOAT, SHORT, INTEGER = 5126, 5123, 5125
VERTICES, INDICES = 34962, 34963
REPEAT, CLAMP = 10497, 33071


def write(model, name, fit, path):
    """Moves the model by `fit` and saves it. Shapes in no named part make up `<name>_body`.

    Returns the name, origin and bounds of each part, the bounds in the part's own space.
    """
    document = _Document()
    parts = _parts(model, f"{name}_body", AXES @ fit)
    for part in parts:
        document.add_part(part)
    for part, node in zip(parts[1:], document.nodes[1:]):
        if children := [i for i, other in enumerate(parts) if other.parent is part]:
            node["children"] = children
    tops = [i for i, part in enumerate(parts) if part.parent in (None, parts[0])]
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(document.packed(tops))
    return parts


class Part:
    """Its frame has no scale, and the kit's axes renamed to glTF's."""

    def __init__(self, name, frame, parent):
        self.name, self.frame, self.parent, self.shapes = name, frame, parent, {}
        self.local = np.linalg.inv(parent.frame) @ frame if parent else frame

    def __str__(self):
        line = f"{self.name}: at {np.round(self.local[:3, 3], 3) + 0}"
        if self.parent and self.parent.parent:
            line += f" in {self.parent.name}"
        if self.shapes:
            points = np.vstack([mesh.points for meshes in self.shapes.values() for mesh in meshes])
            centre = (points.min(axis=0) + points.max(axis=0)) / 2
            line += (
                f", centre {np.round(centre, 3) + 0}, size {np.round(np.ptp(points, axis=0), 3)}"
            )
        return line


def _parts(model, body, fit):
    parts = [Part(body, np.identity(4), None)]

    def visit(node, outer, part):
        matrix = outer @ node.matrix
        if node.name:
            if any(node.name == other.name for other in parts):
                raise ValueError(f"two parts are called {node.name}")
            frame = matrix @ AXES.T
            frame[:3, :3] /= np.linalg.norm(frame[:3, :3], axis=0)
            parts.append(part := Part(node.name, frame, part))
        if node.mesh:
            mesh = node.mesh.transformed(np.linalg.inv(part.frame) @ matrix)
            part.shapes.setdefault(node.material, []).append(mesh)
        for child in node.children:
            visit(child, matrix, part)

    visit(model, fit, parts[0])
    return parts


class _Document:
    def __init__(self):
        self._tables, self._bytes, self._known = {}, b"", {}
        self.nodes = self._tables["nodes"] = []

    def add_part(self, part):
        node = {"name": part.name, "translation": _numbers(part.local[:3, 3])}
        node["rotation"] = _numbers(Rotation.from_matrix(part.local[:3, :3]).as_quat())
        if part.shapes:
            primitives = [self._primitive(*each) for each in part.shapes.items()]
            node["mesh"] = self._add("meshes", {"name": part.name, "primitives": primitives})
        self.nodes.append(node)

    def packed(self, tops):
        header = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": tops}]}
        header |= {"buffers": [{"byteLength": len(self._bytes)}], **self._tables}
        text = json.dumps(header, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        chunks += struct.pack("<I4s", len(self._bytes), b"BIN") + self._bytes
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks

    def _add(self, table, row):
        self._tables.setdefault(table, []).append(row)
        return len(self._tables[table]) - 1

    def _view(self, data, **fields):
        row = {"buffer": 0, "byteOffset": len(self._bytes), "byteLength": len(data), **fields}
        self._bytes += data + b"\0" * (-len(data) % 4)
        return self._add("bufferViews", row)

    def _accessor(self, values, component, kind, target, **fields):
        row = {"bufferView": self._view(values.tobytes(), target=target), "count": len(values)}
        return self._add("accessors", {**row, "componentType": component, "type": kind, **fields})

    def _primitive(self, material, meshes):
        mesh = Mesh.joined(meshes)
        index = mesh.triangles.ravel()
        uvs = (mesh.uvs.reshape(-1, 2) * (1, -1) + (0, 1)) * bool(material.texture)
        rows, triangles = weld(np.hstack([mesh.points[index], mesh.normals[index], uvs]))
        points, normals, uvs = np.split(rows.astype("<f4"), (3, 6), axis=1)
        bounds = {"min": points.min(axis=0).tolist(), "max": points.max(axis=0).tolist()}
        width, component = ("<u2", SHORT) if len(rows) < 65535 else ("<u4", INTEGER)
        return {
            "attributes": {
                "POSITION": self._accessor(points, FLOAT, "VEC3", VERTICES, **bounds),
                "NORMAL": self._accessor(normals, FLOAT, "VEC3", VERTICES),
                "TEXCOORD_0": self._accessor(uvs, FLOAT, "VEC2", VERTICES),
            },
            "indices": self._accessor(
                triangles.ravel().astype(width), component, "SCALAR", INDICES
            ),
            "material": self._material(material),
        }

    def _material(self, material):
        if material not in self._known:
            colour = _numbers(linear(material.colour))
            surface = {"baseColorFactor": [*colour, material.opacity]}
            surface |= {"metallicFactor": material.metallic, "roughnessFactor": material.roughness}
            row = {"pbrMetallicRoughness": surface, "doubleSided": True}
            if material.texture:
                surface["baseColorTexture"] = {"index": self._texture(material)}
            if material.glow:
                row["emissiveFactor"] = [value * min(material.glow, 1) for value in colour]
                if material.texture:
                    row["emissiveTexture"] = surface["baseColorTexture"]
            if material.cut or material.opacity < 1:
                row["alphaMode"] = "BLEND"
            self._known[material] = self._add("materials", row)
        return self._known[material]

    def _texture(self, material):
        if material.texture not in self._known:
            picture, data = Image.open(material.texture.path), io.BytesIO()
            picture.thumbnail(
                (TILED_PIXELS if material.tile else FITTED_PIXELS,) * 2, Image.LANCZOS
            )
            kind = "png" if material.cut else "jpeg"
            picture.convert("RGBA" if material.cut else "RGB").save(data, kind, quality=88)
            image = {"bufferView": self._view(data.getvalue()), "mimeType": f"image/{kind}"}
            wrap = REPEAT if material.tile else CLAMP
            row = {"source": self._add("images", image)}
            row["sampler"] = self._add("samplers", {"wrapS": wrap, "wrapT": wrap})
            self._known[material.texture] = self._add("textures", row)
        return self._known[material.texture]


def _numbers(values):
    return [round(float(value), 6) + 0.0 for value in values]
