"""Renders a room or a file of items small and fast into assets/preview, to look at."""

import argparse

from .launch import BAKERS, files, run_blender

known = [f"{area}/{path.stem}" for area in BAKERS for path in files(area)]
parser = argparse.ArgumentParser(prog="assets/sketch", description=__doc__)
parser.add_argument("name", choices=known, metavar="name", help="such as rooms/door or items/porch")
parser.add_argument("only", nargs="*", help="only these views, looks or items")
options = parser.parse_args()
run_blender(*options.name.split("/"), True, options.only)
