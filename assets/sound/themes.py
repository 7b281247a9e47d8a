"""The tunes. Every track is made of these."""

from sound.score import Theme

# The house and its maker: a waltz in D minor that opens like a key being turned, in three steps.
QUESTION = Theme(
    3,
    "Dm Bb Gm A7 Dm F Gm A",
    "A4 D5 E5 | F5:2 D5 | G5:1.5 F5:.5 D5 | E5:2 C#5 | A4 D5 F5 | A5:2 F5 | G5 Bb5 D5 | E5:3",
)
ANSWER = Theme(
    3,
    "Dm Bb Gm C F Gm6 A7 Dm",
    """A4 D5 E5 | F5:2 Bb5 | Bb5:1.5 A5:.5 G5 | G5:2 E5 |
    A5:1.5 G5:.5 F5 | D5 G5:1.5 E5:.5 | E5:1.5 D5:.5 C#5 | D5:3""",
)
STAIRCASE = Theme(
    3,
    "Bb C Am Dm Gm Eb Em7b5 A7",
    """D5 F5 Bb5 | G5:2 E5 | C5 E5 A5 | F5:2 D5 |
    Bb4 D5 G5 | Bb5:1.5 G5:.5 Eb5 | G5 E5 D5 | C#5:2 r""",
)

# The same three steps, tried and dropped.
THRESHOLD = Theme(
    4,
    "Dm Bbmaj7 Gm6 Asus Dm Bbmaj7 Em7b5 A7",
    """r A4 D5 E5 | F5:3 r | r:2 G5 D5 | E5:3 r |
    r A4 D5 F5 | A5:3 r | r G5 E5 Bb4 | A4:3 r""",
)

# The workshop: small wheels in A minor.
ESCAPEMENT = Theme(
    4,
    "Am Am Dm6 E7 Am F Bm7b5 E7",
    """E5:.5 r:.5 A5:.5 B5:.5 C6:.5 r:.5 A5 | E5:.5 D#5:.5 E5:.5 C5:.5 A4 r |
    F5:.5 r:.5 A5:.5 B5:.5 D6:.5 r:.5 B5 | G#5:.5 A5:.5 B5:.5 G#5:.5 E5 r |
    E5:.5 r:.5 A5:.5 B5:.5 C6:.5 r:.5 E6 | C6:.5 B5:.5 C6:.5 A5:.5 F5 r |
    D5:.5 F5:.5 A5:.5 F5:.5 B5 A5 | G#5 E5 r:2""",
)
MAINSPRING = Theme(
    4,
    "Dm G C F Dm6 Am B7 E7",
    """F5:1.5 E5:.5 D5 A4 | B4:1.5 D5:.5 G5:2 | E5:1.5 D5:.5 C5 G4 | A4:1.5 C5:.5 F5:2 |
    F5 D5 B4 D5 | E5 C5 A4 C5 | B4 D#5 F#5 A5 | G#5:2 r:2""",
)

# Below the house: a semitone that will not settle.
UNDERCROFT = Theme(
    4,
    "Dm Eb Dm Bbm Gm Eb A7",
    "D4:3 A3 | Bb3:2 Eb4:2 | D4:3 r | r F4 Db4:2 | D4:2 G4:2 | G4 Eb4 Bb3:2 | C#4:3 r",
)
PURSUIT = Theme(
    4,
    "Dm Dm Eb Dm Gm Bbm Em7b5 A7",
    """A4 D5 E5 F5 | F5:3 r | G5:2 Eb5:2 | D5:3 r |
    D5 G5 A5 Bb5 | Bb5:2 F5:2 | G5:2 Bb5:2 | A5:2 C#5:2""",
)

# Kang, in G minor: two halves, like her pendant. The first falls and the second rises to meet it.
PENDANT = Theme(
    4,
    "Gm Eb Cm6 D7 Gm Bb Cm D",
    """D5:2 Bb4 A4:.5 G4:.5 | G4:1.5 Bb4:.5 Eb5:2 | Eb5 D5:.5 C5:.5 G4 A4 | F#4:3 r |
    D5:2 Bb4 A4:.5 G4:.5 | F4:1.5 Bb4:.5 F5:2 | Eb5:1.5 D5:.5 C5 G4 | A4:3 r""",
)
OTHER_HALF = Theme(
    4,
    "Eb F Bb Gm Cm Am7b5 D7 Gm",
    """G4 Bb4 Eb5 G5 | F5:2 C5:2 | F4 Bb4 D5 F5 | D5:3 Bb4 |
    C5 Eb5 G5:2 | G5:1.5 Eb5:.5 C5:2 | D5:1.5 C5:.5 A4 F#4 | G4:3 r""",
)

# Mina, in E minor: a child's tune that wakes, and then finds its way up.
WAKING = Theme(
    4,
    "Em A Em Cmaj7 Am Em F#m7b5 B7",
    """B4 E5:.5 F#5:.5 G5 B4 | C#5:2 E5 r | B4 E5:.5 F#5:.5 G5 B5 | G5:1.5 E5:.5 E5 r |
    A5:1.5 G5:.5 E5 C5 | B4 G5 E5:2 | A4 C5 F#5 E5 | D#5:3 r""",
)
CLIMBING = Theme(
    4,
    "C D Bm Em Am D B7 Em",
    """G4 C5:.5 D5:.5 E5:2 | A4 D5:.5 E5:.5 F#5:2 | B4 D5:.5 F#5:.5 B5 A5 | G5:3 E5 |
    C5 E5:.5 G5:.5 A5:2 | A5 F#5 D5 E5 | F#5:1.5 E5:.5 D#5 B4 | E5:3 r""",
)
