"""The arrangements: which instrument plays what, in which stretch of each track."""

from sound import ambience
from sound.orchestra import Instrument, Part, Track
from sound.score import figure, tune
from sound.themes import (
    ANSWER,
    CLIMBING,
    ESCAPEMENT,
    MAINSPRING,
    OTHER_HALF,
    PENDANT,
    PURSUIT,
    QUESTION,
    STAIRCASE,
    THRESHOLD,
    UNDERCROFT,
    WAKING,
)

PIANO = Instrument(0, 0.0)
PEDALLED_PIANO = Instrument(0, -0.1, pedal=True)
CELESTA = Instrument(8, 0.2)
MUSIC_BOX = Instrument(10, 0.1, pedal=True)
VIBRAPHONE = Instrument(11, 0.2)
MARIMBA = Instrument(12, -0.35)
PLUCKED_BASS = Instrument(32, 0.0)
VIOLIN = Instrument(40, -0.2, bowed=True)
CELLO = Instrument(42, 0.25, bowed=True)
DOUBLE_BASS = Instrument(43, 0.1, bowed=True)
TREMOLO = Instrument(44, -0.2, bowed=True)
PIZZICATO = Instrument(45, 0.3)
HARP = Instrument(46, -0.35, pedal=True)
TIMPANI = Instrument(47, 0.0, pedal=True)
STRINGS = Instrument(48, -0.1, bowed=True)
SLOW_STRINGS = Instrument(49, 0.0, bowed=True)
CHOIR = Instrument(52, 0.0, bowed=True)
HORN = Instrument(60, -0.25, bowed=True)
OBOE = Instrument(68, 0.15, bowed=True)
BASSOON = Instrument(70, 0.2)
CLARINET = Instrument(71, -0.15, bowed=True)
FLUTE = Instrument(73, 0.15, bowed=True)

HELD = figure("012", "G3")
ROOT = figure("B")
INNER_VOICE = figure("1", "D3")
RIPPLE_IN_THREE = figure("B 0 1 2 3 1")
RIPPLE_IN_FOUR = figure("B 0 1 2 3 2 1 0")

# fmt: off
TRACKS = {
    "Title": Track(80, [QUESTION, ANSWER, STAIRCASE, ANSWER], [
        Part(MUSIC_BOX, tune(), 0, "mm-p"),
        Part(PIANO, tune(), 0, "--mm"),
        Part(HARP, RIPPLE_IN_THREE, -5, "pmmp"),
        Part(SLOW_STRINGS, HELD, -9, "-pmp"),
    ]),
    "Hollow_Keep_Master_V1": Track(92, [QUESTION, ANSWER, STAIRCASE, QUESTION, ANSWER], [
        Part(PIANO, tune(), 0, "mm---"),
        Part(CELLO, tune(-1), -1, "--m--"),
        Part(STRINGS, tune(), 0, "---fm"),
        Part(MUSIC_BOX, tune(), -6, "m---m"),
        Part(PEDALLED_PIANO, RIPPLE_IN_THREE, -5, "pmmfm"),
        Part(SLOW_STRINGS, HELD, -9, "-pmfp"),
        Part(DOUBLE_BASS, ROOT, -11, "--mfp"),
    ]),
    "Last_Choice_Master": Track(66, [WAKING, CLIMBING.in_major("E")], [
        Part(PIANO, tune(), 0, "mf"),
        Part(STRINGS, tune(), -2, "-f"),
        Part(HORN, INNER_VOICE, -9, "-m"),
        Part(HARP, RIPPLE_IN_FOUR, -5, "mf"),
        Part(SLOW_STRINGS, HELD, -7, "pf"),
        Part(DOUBLE_BASS, ROOT, -10, "pf"),
    ], rubato=0.2),
    "ambi_jay": Track(60, [QUESTION, ANSWER], [
        Part(MUSIC_BOX, tune(), -3, "pp"),
        Part(DOUBLE_BASS, ROOT, -13, "pp"),
    ], hall=1.1, bed=lambda seconds: ambience.rain(seconds, 4000)),
    "bgm_doorstep": Track(58, [THRESHOLD, THRESHOLD], [
        Part(PIANO, tune(), 0, "m-"),
        Part(VIBRAPHONE, tune(), -1, "-m"),
        Part(PEDALLED_PIANO, figure("B 0 2 . 1 . . ."), -4, "pp"),
        Part(SLOW_STRINGS, HELD, -11, "pm"),
    ]),
    "bgm_parlour": Track(96, [QUESTION, ANSWER, STAIRCASE, STAIRCASE, ANSWER], [
        Part(CLARINET, tune(-1), -1, "mm-m-"),
        Part(VIBRAPHONE, tune(), -1, "--m-m"),
        Part(PIANO, figure(". 012 012", "A3"), -7, "pppmp"),
        Part(PLUCKED_BASS, figure("B - ."), -6, "mmmmm"),
        Part(CELLO, INNER_VOICE, -10, "-pm-p"),
    ]),
    "bgm_clockwork": Track(100, [ESCAPEMENT, MAINSPRING, ESCAPEMENT, MAINSPRING], [
        Part(CELESTA, tune(), 0, "m--m"),
        Part(CLARINET, tune(), -2, "-m--"),
        Part(BASSOON, tune(-2), -2, "--m-"),
        Part(MARIMBA, figure("0 2 1 2 0 2 1 2", "A3"), -8, "ppmm"),
        Part(PIZZICATO, figure("B 12 0 12", "E3"), -5, "mmpm"),
        Part(SLOW_STRINGS, HELD, -12, "-p-m"),
    ], rubato=0, hall=0.45),
    "bgm_cellar": Track(50, [UNDERCROFT, UNDERCROFT], [
        Part(CELLO, tune(-1), -2, "m-"),
        Part(PIANO, tune(), -2, "-p"),
        Part(DOUBLE_BASS, ROOT, -6, "mm"),
        Part(CHOIR, HELD, -11, "pm"),
        Part(CELESTA, figure(". . . 2 . . 0 .", "C5"), -11, "pp"),
        Part(TIMPANI, figure("B B . . . . . ."), -11, "-p"),
    ], hall=0.9),
    "bgm_memory": Track(76, [QUESTION.in_major("D"), ANSWER.in_major("D"), ANSWER], [
        Part(MUSIC_BOX, tune(), 0, "mmp"),
        Part(CELESTA, figure("0 2 1", "A3"), -7, "mmp"),
        Part(SLOW_STRINGS, figure("B012"), -10, "-mp"),
    ], rubato=0.25),
    "bgm_pendant": Track(64, [PENDANT, OTHER_HALF], [
        Part(CELLO, tune(-1), 0, "mp"),
        Part(VIOLIN, tune(), 0, "-m"),
        Part(PEDALLED_PIANO, RIPPLE_IN_FOUR, -4, "pm"),
        Part(SLOW_STRINGS, HELD, -11, "-m"),
    ], rubato=0.2),
    "bgm_tension": Track(116, [PURSUIT, PURSUIT, PURSUIT], [
        Part(PIANO, figure("B B 0 B B 1 B 0", "D3"), -2, "mff"),
        Part(TREMOLO, figure("012", "D4"), -5, "pmf"),
        Part(HORN, tune(-1), -1, "-mf"),
        Part(STRINGS, tune(), -1, "--f"),
        Part(TIMPANI, figure("B . . B . . . ."), -6, "pmf"),
    ], rubato=0, hall=0.5),
    "bgm_hidden_room": Track(56, [WAKING, CLIMBING], [
        Part(CELESTA, tune(), 0, "m-"),
        Part(FLUTE, tune(), -2, "-p"),
        Part(HARP, figure("B . 0 1 . 2 . ."), -4, "mm"),
        Part(CHOIR, HELD, -12, "pm"),
    ], hall=0.8),
    "bgm_attic": Track(84, [WAKING, CLIMBING, CLIMBING], [
        Part(OBOE, tune(), -1, "m--"),
        Part(PIANO, tune(), 0, "-mf"),
        Part(STRINGS, tune(-1), -4, "--m"),
        Part(HARP, figure("0 1 2 3 1 2 3 4", "E3"), -5, "mmf"),
        Part(PIZZICATO, figure("B . . B . . 0 .", "E2"), -7, "mmf"),
        Part(SLOW_STRINGS, HELD, -10, "-pm"),
    ]),
    "bgm_farewell": Track(66, [STAIRCASE, ANSWER, ANSWER.in_major("D")], [
        Part(PIANO, tune(), 0, "pmm"),
        Part(CELLO, tune(-1), -3, "-m-"),
        Part(MUSIC_BOX, tune(), -6, "--m"),
        Part(PEDALLED_PIANO, figure("B 0 12"), -5, "ppp"),
        Part(SLOW_STRINGS, HELD, -8, "pmm"),
    ], rubato=0.25),
}
# fmt: on
