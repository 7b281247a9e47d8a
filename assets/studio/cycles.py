"""Path-traces a list of shapes and lamps, and returns the light in separate passes.

The seed is fixed and a pixel's samples depend only on its place in the whole picture, so a region
rendered alone matches the whole wherever nothing has changed.
"""

import functools
import tempfile
from pathlib import Path

import bpy
import numpy as np
from mathutils import Matrix
from scipy import ndimage

from kit import textures
from kit.materials import linear
from kit.mesh import Mesh

from .camera import FILM_HEIGHT

FAR = 400  # metres
FILL_COLOUR = np.float32([0.72, 0.95, 1.25])[:, None, None]
PASSES = {
    "Image": "combined",
    "DiffDir": "diffuse_direct",
    "DiffInd": "diffuse_indirect",
    "DiffCol": "diffuse_color",
    "GlossDir": "glossy_direct",
    "GlossInd": "glossy_indirect",
    "GlossCol": "glossy_color",
    "Emit": "emit",
    "Env": "environment",
    "Normal": "normal",
    "Mist": "mist",
    "Depth": "z",
    "AO": "ambient_occlusion",
}
SETTINGS = dict(
    use_denoising=False,
    use_adaptive_sampling=False,
    max_bounces=3,
    diffuse_bounces=2,
    glossy_bounces=2,
    transparent_max_bounces=12,
    caustics_reflective=False,
    caustics_refractive=False,
    sample_clamp_indirect=3,
    blur_glossy=1,
    filter_width=1.3,
    # After one true bounce a ray only asks whether the way is clear, and takes the ambient light.
    use_fast_gi=True,
    ao_bounces_render=2,
)


def trace(placed, camera, ambient, samples, fill=0, region=None, subject=None):
    """Returns each of PASSES as (4, rows, columns), top row first, "Mist" in metres.

    `placed` is (node, matrix) pairs and `region` (left, top, right, bottom). With a `subject`, a
    set of nodes, only those are seen, on nothing; the rest still lights and shades them.
    """
    scene = _scene()
    for collection in (bpy.data.objects, bpy.data.meshes, bpy.data.lights, bpy.data.cameras):
        bpy.data.batch_remove(list(collection))
    batches = {}
    for node, matrix in placed:
        if node.light:
            _add_light(node.light, matrix)
        elif node.mesh:
            kind = (subject is None or node in subject, node.material.shadow)
            batches.setdefault(kind, []).append((node.mesh.transformed(matrix), node.material))
    for (seen, shadow), shapes in batches.items():
        holder = _add_shapes(*zip(*shapes))
        holder.visible_camera, holder.visible_shadow, holder.visible_diffuse = seen, shadow, shadow
    _set_camera(camera, region)
    scene.world.node_tree.nodes["Background"].inputs[0].default_value = (*linear(ambient), 1)
    scene.render.film_transparent = subject is not None
    scene.cycles.samples = samples

    with tempfile.TemporaryDirectory() as folder:
        scene.node_tree.nodes["passes"].base_path = folder
        bpy.ops.render.render()
        passes = {name: _read(Path(folder) / f"{name}0001.exr") for name in PASSES}
    # The mist pass has smooth edges but goes astray behind glass; the depth pass keeps it honest.
    depth = np.minimum(passes["Depth"][0], FAR)
    nearest, farthest = ndimage.minimum_filter(depth, 3), ndimage.maximum_filter(depth, 3)
    passes["Mist"] = np.clip(passes["Mist"][:1] * FAR, nearest, farthest)
    if fill:
        from_above = 0.8 + 0.35 * passes["Normal"][2] - 0.15 * passes["Normal"][0]
        openness = passes["AO"][0] ** 2 * from_above * fill
        passes["DiffInd"][:3] += openness * FILL_COLOUR
    return passes


def _assign(target, **values):
    for name, value in values.items():
        setattr(target, name, value)
    return target


@functools.cache
def _scene():
    scene = bpy.context.scene
    _assign(scene.render, engine="CYCLES", use_border=True, use_crop_to_border=True)
    _assign(scene.cycles, **SETTINGS)
    _assign(scene.world.mist_settings, start=0, depth=FAR, falloff="LINEAR")
    _assign(scene.world.light_settings, ao_factor=1, distance=0.6)
    scene.world.cycles.sampling_method = "NONE"
    _assign(scene.view_layers[0], **{f"use_pass_{name}": True for name in PASSES.values()})
    scene.use_nodes = True
    tree = scene.node_tree
    output = _assign(tree.nodes.new("CompositorNodeOutputFile"), name="passes")
    _assign(output.format, file_format="OPEN_EXR", color_depth="32", exr_codec="NONE")
    output.file_slots.clear()
    for name in PASSES:
        tree.links.new(tree.nodes["Render Layers"].outputs[name], output.file_slots.new(name))
    return scene


def _read(path):
    image = bpy.data.images.load(str(path))
    image.colorspace_settings.name = "Non-Color"
    pixels = np.empty(len(image.pixels), np.float32)
    image.pixels.foreach_get(pixels)
    planes = pixels.reshape(image.size[1], image.size[0], 4)[::-1].transpose(2, 0, 1)
    bpy.data.images.remove(image)
    return np.nan_to_num(np.ascontiguousarray(planes), copy=False)


def _add(data, matrix=np.identity(4)):
    holder = bpy.data.objects.new("", data)
    holder.matrix_world = Matrix(matrix.tolist()).normalized()
    bpy.context.scene.collection.objects.link(holder)
    return holder


def _set_camera(camera, region):
    width, height = camera.size
    lens = _assign(
        bpy.data.cameras.new(""),
        lens=camera.lens,
        sensor_fit="VERTICAL",
        sensor_height=FILM_HEIGHT,
        shift_y=camera.shift / height,
        clip_start=0.02,
        clip_end=FAR,
    )
    holder = bpy.context.scene.camera = _add(lens)
    holder.location, holder.rotation_euler = camera.eye, Matrix(camera.rotation.tolist()).to_euler()

    left, top, right, bottom = (0, 0, width, height) if region is None else region
    nudge = 0.25  # Blender rounds the border down
    _assign(
        bpy.context.scene.render,
        resolution_x=width,
        resolution_y=height,
        border_min_x=(left + nudge) / width,
        border_max_x=(right + nudge) / width,
        border_min_y=(height - bottom + nudge) / height,
        border_max_y=(height - top + nudge) / height,
    )


def _add_light(light, matrix):
    data = bpy.data.lights.new("", light.kind)
    _assign(data, color=linear(light.colour), energy=light.power)
    setattr(data, {"AREA": "size", "SUN": "angle"}.get(light.kind, "shadow_soft_size"), light.size)
    if light.cone:
        _assign(data, spot_size=np.radians(light.cone), spot_blend=0.6)
    upright = matrix.copy()
    upright[:3, :3] /= np.linalg.norm(matrix[:3, :3], axis=0)
    _assign(_add(data, upright), visible_camera=False, visible_glossy=light.shine)


def _add_shapes(meshes, materials):
    mesh, data = Mesh.joined(meshes), bpy.data.meshes.new("")
    count = len(mesh.triangles)
    slots = {material: slot for slot, material in enumerate(dict.fromkeys(materials))}
    for material in slots:
        data.materials.append(_shader(material))
    slot_of = np.repeat([slots[m] for m in materials], [len(m.triangles) for m in meshes])
    data.vertices.add(len(mesh.points))
    data.loops.add(3 * count)
    data.polygons.add(count)
    data.uv_layers.new()
    data.attributes.new("shading", "FLOAT_VECTOR", "POINT")
    for rows, field, values, kind in [
        (data.vertices, "co", mesh.points, np.float32),
        (data.loops, "vertex_index", mesh.triangles, np.int32),
        (data.polygons, "loop_start", np.arange(count) * 3, np.int32),
        (data.polygons, "loop_total", np.full(count, 3), np.int32),
        (data.polygons, "use_smooth", np.ones(count), bool),
        (data.uv_layers[0].data, "uv", mesh.uvs, np.float32),
        (data.attributes["shading"].data, "vector", mesh.normals, np.float32),
    ]:
        rows.foreach_set(field, values.astype(kind).ravel())
    slot_layer = data.attributes.new("material_index", "INT", "FACE")
    slot_layer.data.foreach_set("value", slot_of.astype(np.int32))
    data.update(calc_edges=True)
    return _add(data)


@functools.cache
def _shader(material):
    shader = _assign(bpy.data.materials.new(""), use_nodes=True)
    shader.cycles.sample_as_light = False
    tree = shader.node_tree

    def node(kind, inputs=(), **fields):
        made = _assign(tree.nodes.new(f"ShaderNode{kind}"), **fields)
        for key, value in dict(inputs).items():
            if isinstance(value, bpy.types.NodeSocket):
                tree.links.new(value, made.inputs[key])
            else:
                made.inputs[key].default_value = value
        return made.outputs

    def lookup(texture, inputs=(), **fields):
        image = bpy.data.images.load(str(texture.path), check_existing=True)
        return node("TexImage", inputs, image=image, **fields)

    geometry = node("NewGeometry")
    side = node("Math", {0: geometry["Backfacing"], 1: -2, 2: 1}, operation="MULTIPLY_ADD")[0]
    normal = node("Attribute", attribute_name="shading")["Vector"]
    normal = node("VectorMath", {0: normal, "Scale": side}, operation="SCALE")[0]
    normal = node("VectorMath", {0: normal}, operation="NORMALIZE")[0]
    colour, roughness, alpha = (*linear(material.colour), 1), material.roughness, material.opacity
    if material.texture:
        image = lookup(material.texture, extension="REPEAT" if material.tile else "EXTEND")
        colour = node("MixRGB", {0: 1, 1: image[0], 2: colour}, blend_type="MULTIPLY")[0]
        if material.cut:
            alpha = node("Math", {0: image[1], 1: alpha}, operation="MULTIPLY")[0]
        if material.bump:
            inputs = {"Height": image[0], "Distance": material.bump, "Normal": normal}
            normal = node("Bump", inputs)[0]
    if material.wet:
        place = node("VectorMath", {0: geometry["Position"], "Scale": 0.3}, operation="SCALE")[0]
        water = lookup(textures.puddles(), {0: place})[0]
        roughness = node("MapRange", {0: water, 3: 0.07, 4: roughness})[0]

    if material.glow:
        surface = node("Emission", {0: colour, 1: material.glow})[0]
        surface = node("MixShader", {0: alpha, 1: node("BsdfTransparent")[0], 2: surface})[0]
    else:
        inputs = {"Base Color": colour, "Metallic": material.metallic, "Roughness": roughness}
        inputs |= {"Specular": 0.4 * (material.roughness < 0.8), "Alpha": alpha, "Normal": normal}
        surface = node("BsdfPrincipled", inputs)[0]
    tree.links.new(surface, tree.nodes["Material Output"].inputs[0])
    return shader
