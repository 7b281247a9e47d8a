"""Starts Blender for a bake or a sketch."""

import functools
import re
import subprocess

from workshop import ASSETS, STAMPS, Job

BAKERS = {"rooms": "bake_room", "items": "bake_items"}


def ledger_path(name, area="rooms"):
    return STAMPS / area / f"{name}.json"


def files(area):
    """The rooms or the files of items. A name that starts with _ holds only shared props."""
    paths = sorted((ASSETS / area).glob("[!_]*.py"))
    return [path for path in paths if path.name != "jobs.py"]


def jobs(area):
    """A job only finds out cheaply whether to start Blender; the ledger decides what to render."""
    shared = [*sorted(ASSETS.glob("kit/*.py")), *sorted(ASSETS.glob("studio/*.py"))]
    for path in files(area):
        inputs = [*shared, *sorted(_with_imports(path, set()))]
        run = functools.partial(run_blender, area, path.stem)
        yield Job(f"{area}/{path.stem}", inputs, [ledger_path(path.stem, area)], run)


def run_blender(area, *arguments):
    script = (
        f"import sys; sys.path.insert(0, {str(ASSETS)!r}); "
        f"from studio.{BAKERS[area]} import main; main(*{arguments!r})"
    )
    options = ["--background", "--factory-startup", "--python-exit-code", "1"]
    command = ["nice", "blender", *options, "--python-expr", script]
    blender = subprocess.run(command, stdout=subprocess.PIPE, text=True)
    if blender.returncode:
        last_words = blender.stdout.splitlines()[-8:]
        raise SystemExit("\n".join([*last_words, f"{area}/{arguments[0]} failed"]))


def _with_imports(path, found):
    if path not in found:
        found.add(path)
        for area, name in re.findall(r"^from (items|rooms)\.(\w+)", path.read_text(), re.MULTILINE):
            _with_imports(ASSETS / area / f"{name}.py", found)
    return found
