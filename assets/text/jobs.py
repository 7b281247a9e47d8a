"""Bakes every YAML file below this folder into the text tables of resources/Data/."""

import json
from functools import partial
from pathlib import Path

from text import sources, tables
from workshop import RESOURCES, Job

HERE = Path(__file__).parent


def jobs():
    """One job for each table, so that work on different tables never meets in one stamp."""
    try:
        built = tables.build(sorted(HERE.rglob("*.yaml")))
    except sources.TextError as error:
        raise SystemExit(error) from error
    for name, rows in built.items():
        path = RESOURCES / "Data" / f"{name}.json"
        text = _one_row_a_line(rows)
        yield Job(f"text/{name}", [text], [path], partial(path.write_text, text, encoding="utf-8"))


def _one_row_a_line(rows):
    return "[\n" + ",\n".join(json.dumps(row, ensure_ascii=False) for row in rows) + "\n]\n"
