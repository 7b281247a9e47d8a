"""Bakes the sources under assets/ that have changed into resources/."""

import argparse
import importlib
import time

from workshop import ASSETS


def select_jobs(prefixes):
    """Yields the jobs whose names start with one of the prefixes; all of them for none."""
    areas = {prefix.split("/")[0] for prefix in prefixes}
    for module in sorted(ASSETS.glob("*/jobs.py")):
        area = module.parent.name
        if areas and area not in areas:
            continue
        for job in importlib.import_module(f"{area}.jobs").jobs():
            if not prefixes or job.name.startswith(tuple(prefixes)):
                yield job


def main():
    parser = argparse.ArgumentParser(prog="assets/bake", description=__doc__)
    parser.add_argument("names", nargs="*", help="only these, such as 'text' or 'rooms/door'")
    parser.add_argument("--force", action="store_true", help="bake what is up to date too")
    parser.add_argument("--list", action="store_true", help="only name what would be baked")
    options = parser.parse_args()

    jobs = list(select_jobs(options.names))
    if options.names and not jobs:
        parser.error(f"nothing is called {' or '.join(options.names)}")
    for job in jobs:
        if job.is_fresh() and not options.force:
            continue
        print(job.name, flush=True)
        if not options.list:
            began = time.monotonic()
            job.bake()
            print(f"  {time.monotonic() - began:.1f} s", flush=True)


main()
