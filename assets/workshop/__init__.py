"""What every part of the bake shares: where things are, and the unit of work.

Each folder of assets/ that has a `jobs.py` is an area. Its `jobs()` yields one `Job` for each
thing that can be baked alone.
"""

import hashlib
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Sequence, Union

ASSETS = Path(__file__).resolve().parent.parent
RESOURCES = ASSETS.parent / "resources"
PREVIEW = ASSETS / "preview"  # contact sheets and trial renders; never committed
STAMPS = ASSETS / "stamps"


@dataclass(frozen=True)
class Job:
    """One thing to bake. It is up to date while its inputs are what they were at its last run."""

    name: str  # "area/thing"
    inputs: Sequence[Union[Path, str]]  # files, or any text that the result depends on
    outputs: Sequence[Path]
    run: Callable[[], None]

    def is_fresh(self) -> bool:
        return (
            self._stamp.exists()
            and self._stamp.read_text() == self._fingerprint()
            and all(output.exists() for output in self.outputs)
        )

    def bake(self) -> None:
        fingerprint = self._fingerprint()
        for path in (*self.outputs, self._stamp):
            path.parent.mkdir(parents=True, exist_ok=True)
        self.run()
        self._stamp.write_text(fingerprint)

    @property
    def _stamp(self) -> Path:
        return STAMPS / self.name

    def _fingerprint(self) -> str:
        digest = hashlib.sha256()
        for source in self.inputs:
            digest.update(source.read_bytes() if isinstance(source, Path) else source.encode())
        return digest.hexdigest() + "\n"
