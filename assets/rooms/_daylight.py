"""Skies by day, and snow."""

from kit import *

SNOW = Material("#f2f6ff", 0.8, texture=textures.mottle(0.025), tile=9, bump=0.5)


@textures.texture
def clouds(zenith, horizon, cloud, cover):
    """Twice as wide as high. `cover` runs from -1 for a clear sky to 1 for an overcast one."""
    shape = (512, 1024)
    y = np.linspace(0, 1, shape[0])[:, None] * np.ones(shape)
    clear = textures.blend(
        textures.rgb(zenith), textures.rgb(horizon), (y * 1.5 - 0.2).clip(0) ** 2
    )
    density = textures.noise(31, 8, 0.82, 4, shape)
    tone = textures.rgb(cloud) * (1 - 0.07 * density)[..., None]
    return textures.blend(clear, tone, (density + cover) * 0.5 * (1.25 - y))


def day_sky(width, at, zenith, horizon, cloud, cover=0, brightness=1, **place):
    painted = picture(clouds(zenith, horizon, cloud, cover), glow=brightness, shadow=False)
    return sheet((width, width / 2), at, painted, **place)
