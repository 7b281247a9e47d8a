"""Measures the baked clips and draws their spectrograms in assets/preview/.

Run from assets/: /usr/bin/python3 -m sound.review
"""

import numpy as np
from PIL import Image, ImageDraw
from scipy import signal

from sound import dsp, master
from workshop import PREVIEW, RESOURCES

WIDTH, HEIGHT, CAPTION = 390, 130, 26
COLUMNS, MOST_TILES = 5, 50


def seam(sound):
    """The step from the last sample to the first, over the largest step near them: 1 is smooth."""
    steps = np.abs(np.diff(np.concatenate([sound[-500:], sound[:500]])))
    return steps[499] / max(np.delete(steps, 499).max(), 1e-4)


def _spectrogram(sound):
    size = 4096 if len(sound) > dsp.samples(10) else 512
    hertz, _, power = signal.spectrogram(sound, dsp.RATE, "hann", size, size * 3 // 4)
    rows = np.searchsorted(hertz, np.geomspace(14000, 50, HEIGHT))
    heat = np.clip(1 + np.log10(power[rows] / (power.max() + 1e-20) + 1e-12) / 6, 0, 1)
    colours = np.stack([heat, heat**2, heat * (1 - heat) * 2], axis=-1)
    return Image.fromarray((colours * 255).astype(np.uint8)).resize((WIDTH, HEIGHT))


def _tile(path):
    sound = master.read(path)
    figures = f"{len(sound) / dsp.RATE:.1f}s silent"
    if sound.any():
        figures = (
            f"{len(sound) / dsp.RATE:.1f}s peak {20 * np.log10(np.abs(sound).max()):.1f}"
            f" mean {master.loudness(sound):.1f} max {master.loudest_moment(sound):.1f}"
            f" seam {seam(sound):.1f}"
        )
    print(f"{path.stem:30}{figures}")
    tile = Image.new("RGB", (WIDTH, HEIGHT + CAPTION))
    tile.paste(_spectrogram(sound), (0, CAPTION))
    ImageDraw.Draw(tile).text((2, 1), f"{path.stem}\n{figures}", spacing=0)
    return tile


def main():
    PREVIEW.mkdir(exist_ok=True)
    for folder in sorted({path.parent for path in RESOURCES.glob("Audio/**/*.ogg")}):
        tiles = [_tile(path) for path in sorted(folder.glob("*.ogg"))]
        for first in range(0, len(tiles), MOST_TILES):
            page = tiles[first : first + MOST_TILES]
            width, height = WIDTH + 4, HEIGHT + CAPTION
            sheet = Image.new("RGB", (COLUMNS * width, -(-len(page) // COLUMNS) * height), "#333")
            for index, tile in enumerate(page):
                sheet.paste(tile, (index % COLUMNS * width, index // COLUMNS * height))
            sheet.save(PREVIEW / f"sound_{folder.name}_{first // MOST_TILES}.png")


if __name__ == "__main__":
    main()
