"""The modelling kit. `from kit import *` brings all of it; docs/rooms-and-items.md is the guide."""

import numpy as np

from . import textures
from .emblems import *
from .item import item
from .lights import *
from .materials import *
from .nodes import *
from .outlines import *
from .shapes import *
