"""One job for each piece of music, each family of effects and each spoken line."""

from functools import partial
from pathlib import Path

from sound import ambience, dsp, effects, master, orchestra, tracks, voices
from workshop import RESOURCES, Job

AUDIO = RESOURCES / "Audio"

# In dB below full scale. Short sounds are levelled by their loudest moment, long ones as a whole.
MUSIC_LEVEL = -20
AMBIENCE_LEVEL = -26
EFFECT_LEVEL = -16
TYPING_LEVEL = -31
VOICE_LEVEL = -17


def _sources(*names):
    return [Path(__file__).with_name(f"{name}.py") for name in ("jobs", "dsp", "master", *names)]


def _job(name, inputs, folder, makers, **encoding):
    """Bakes each maker's sound into a clip of the maker's name."""
    paths = {clip: AUDIO / folder / f"{clip}.ogg" for clip in makers}

    def run():
        for clip, make in makers.items():
            dsp.seed(clip)
            master.write(paths[clip], make(), **encoding)

    return Job(f"sound/{name}", inputs, list(paths.values()), run)


def _loop(level, make, *arguments):
    return lambda: master.at_loudness(make(*arguments), level)


def _shot(level, make):
    return lambda: master.at_loudness(
        master.trim(make()), EFFECT_LEVEL + level, master.loudest_moment
    )


def _in_room(recipe):
    return dsp.reverb(dsp.mix(*recipe()), 0.55, 0.3)


def _shots(table):
    return {
        clip: _shot(level, partial(_in_room, recipe)) for clip, (level, recipe) in table.items()
    }


def _line(language, voice, words):
    speech = voices.speak(language, voice, words)
    return master.at_loudness(speech, VOICE_LEVEL) if speech.any() else speech


def jobs():
    places = _sources("materials", "ambience")
    scores = places + _sources("score", "themes", "tracks", "orchestra")
    for clip, track in tracks.TRACKS.items():
        music = _loop(MUSIC_LEVEL, orchestra.perform, track)
        yield _job(f"music/{clip}", scores, "BGM", {clip: music}, quality=2)

    atmospheres = {
        "ambi_car": _loop(AMBIENCE_LEVEL + 2, ambience.car, 40),
        "ambi_house": _loop(AMBIENCE_LEVEL, ambience.house, 48),
    }
    yield _job("atmospheres", places, "BGM", atmospheres, quality=1)
    ambiences = {
        "effect_deepSlince": _shot(3, ambience.boom),
        "effect_policeSiren": _shot(-3, ambience.siren),
        "effect_rain": _loop(AMBIENCE_LEVEL, ambience.rain, 20),
        "effect_fire": _loop(AMBIENCE_LEVEL, ambience.fire, 16),
    }
    yield _job("ambiences", places, "SFX/Effect", ambiences, quality=2)

    things = places + _sources("effects")
    yield _job("effects", things, "SFX/SFX", _shots(effects.EFFECTS), quality=4)
    interface = _shots(effects.INTERFACE) | {"ui_typing": _loop(TYPING_LEVEL, ambience.typing)}
    yield _job("interface", things, "SFX/UI", interface, quality=4)

    for language in voices.LANGUAGES:
        for clip, (voice, words) in voices.lines(language).items():
            inputs = [*_sources("voices"), repr(voice), words]
            line = {clip: partial(_line, language, voice, words)}
            yield _job(
                f"voices/{language}/{clip}",
                inputs,
                f"Voice_{language}",
                line,
                quality=0,
                rate=16000,
            )
