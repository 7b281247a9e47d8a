"""Turns models from the kit into the game's files. Everything but `launch` runs inside Blender."""
