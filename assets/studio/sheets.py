"""Contact sheets."""

import sys

from PIL import Image, ImageDraw

BACKGROUND = "#1c262c"


def say(message):
    print(f"  {message}", file=sys.stderr, flush=True)


def contact_sheet(pictures, path, cell=(680, 360), columns=3):
    """Lays out a map of names to pictures."""
    columns = min(columns, len(pictures))
    rows = -(-len(pictures) // columns)
    sheet = Image.new("RGB", (cell[0] * columns, cell[1] * rows), BACKGROUND)
    for index, (name, picture) in enumerate(pictures.items()):
        corner = (index % columns * cell[0], index // columns * cell[1])
        small = picture.convert("RGBA")
        small.thumbnail((cell[0] - 4, cell[1] - 4), Image.LANCZOS)
        sheet.paste(small, corner, small)
        ImageDraw.Draw(sheet).text((corner[0] + 6, corner[1] + 4), name, "yellow")
    path.parent.mkdir(parents=True, exist_ok=True)
    sheet.save(path, quality=92)
    say(path)
