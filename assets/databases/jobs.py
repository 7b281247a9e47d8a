"""Makes each SQL script of this folder into the SQLite file of the same name in resources/Data/."""

import sqlite3
from contextlib import closing
from functools import partial
from pathlib import Path

from workshop import RESOURCES, Job


def jobs():
    """One job for each database."""
    for script in sorted(Path(__file__).parent.glob("*.sql")):
        database = RESOURCES / "Data" / script.stem
        yield Job(
            f"databases/{script.stem}", [script], [database], partial(_make, script, database)
        )


def _make(script, database):
    database.unlink(missing_ok=True)
    with closing(sqlite3.connect(database)) as connection:
        connection.executescript(script.read_text(encoding="utf-8"))
