"""SVG composed in Python, and its way into a WebP."""

import io
import subprocess

import numpy
from PIL import Image
from scipy import ndimage


def tag(name, *children, **attributes):
    """One element. `stroke_width=2` is written `stroke-width="2"`, `in_` is `in`."""
    written = "".join(
        f' {key.rstrip("_").replace("_", "-")}="{value}"'
        for key, value in attributes.items()
        if value is not None
    )
    return f"<{name}{written}>{''.join(children)}</{name}>"


def group(*children, **attributes):
    return tag("g", *children, **attributes)


def shape(outline, fill, **attributes):
    return tag("path", d=outline, fill=fill, **attributes)


def line(outline, colour, width, **attributes):
    return shape(outline, "none", stroke=colour, stroke_width=width, **attributes)


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def ellipse(x, y, across, down):
    arc = f"a{across} {down} 0 1 0"
    return f"M{x - across} {y}{arc} {2 * across} 0{arc} {-2 * across} 0Z"


def linear(name, stops, start=(0, 0), end=(0, 1), **attributes):
    """A gradient over the bounds of what it fills. A stop is (offset, colour[, opacity])."""
    ends = dict(x1=start[0], y1=start[1], x2=end[0], y2=end[1])
    return tag("linearGradient", *map(_stop, stops), id=name, **ends, **attributes)


def radial(name, stops, **attributes):
    return tag("radialGradient", *map(_stop, stops), id=name, **attributes)


def _stop(stop):
    offset, colour, opacity = (*stop, 1)[:3]
    return tag("stop", offset=offset, stop_color=colour, stop_opacity=opacity)


def effect(name, *steps):
    """A filter that may reach well beyond the shape it is put on."""
    reach = dict(filterUnits="userSpaceOnUse", x="-50%", y="-50%", width="200%", height="200%")
    return tag("filter", *steps, id=name, color_interpolation_filters="sRGB", **reach)


def blurred(radius, *children, **attributes):
    name = f"blur{radius}"
    soften = effect(name, tag("feGaussianBlur", stdDeviation=radius))
    return soften + group(*children, filter=f"url(#{name})", **attributes)


def shadowed(drawing, radius, drop=0, colour="#000", strength=1):
    """The drawing over its own shadow. A strength above 1 thickens the shadow."""
    name = f"shadow{radius}_{drop}"
    shadow = effect(
        name,
        tag("feGaussianBlur", in_="SourceAlpha", stdDeviation=radius),
        tag("feOffset", dy=drop),
        tag("feComponentTransfer", tag("feFuncA", type="linear", slope=strength), result="shape"),
        tag("feFlood", flood_color=colour),
        tag("feComposite", in2="shape", operator="in"),
        tag("feComposite", in_="SourceGraphic"),
    )
    return shadow + group(drawing, filter=f"url(#{name})")


def document(width, height, *children):
    return tag(
        "svg",
        group(*children, stroke_linecap="round", stroke_linejoin="round"),
        xmlns="http://www.w3.org/2000/svg",
        width=width,
        height=height,
    )


def rasterise(svg, zoom=1):
    command = ["rsvg-convert", f"--zoom={zoom}"]
    png = subprocess.run(command, input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def save(picture, path, quality=None):
    """Writes a WebP, without loss unless a quality is given.

    Clear pixels take the colour of the nearest visible one, so filtering leaves no dark fringe.
    """
    pixels = numpy.array(picture)
    rows, columns = ndimage.distance_transform_edt(
        pixels[..., 3] == 0, return_distances=False, return_indices=True
    )
    pixels[..., :3] = pixels[rows, columns, :3]
    path.parent.mkdir(parents=True, exist_ok=True)
    Image.fromarray(pixels).save(path, lossless=not quality, quality=quality or 80, exact=True)
