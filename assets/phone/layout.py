"""Where things are on the display, in millimetres from its top left corner.

The pictures draw the buttons, and the model (items/puzzles.py) has a touch area over each.
"""

WIDTH, HEIGHT = 62, 118
CLOCK = (31, 5.5)

DOTS = [(19 + 8 * index, 33) for index in range(4)]
KEY = 17.5
KEYS = {
    token: (12.5 + 18.5 * (place % 3), 49.5 + 18.5 * (place // 3))
    for place, token in enumerate([*"123456789", None, "0", "cancel"])
    if token
}

ENVELOPE, ENVELOPE_SIZE = (31, 82), 28
CODE = (31, 73)
BACK, BACK_SIZE = (31, 108), 16
