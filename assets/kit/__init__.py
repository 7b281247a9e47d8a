"""The modelling kit. `from kit import *` brings all of it; docs/rooms-and-items.md is the guide."""

import numpy as np

from . import textures
from .architecture import *
from .clocks import *
from .emblems import *
from .furniture import *
from .item import item
from .lamps import *
from .lights import *
from .materials import *
from .nodes import *
from .outlines import *
from .plants import *
from .props import *
from .shapes import *
