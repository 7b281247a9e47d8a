"""Turns the sources into the tables that the game loads. Their member names are the game's."""

import re

from text.sources import LANGUAGES, read

SECTIONS = ("ui", "tutorial", "achievements", "items", "zoom_hints", "dialogue", "remarks")
COLUMNS = ("Korean", "English", "Japanese", "ChineseT", "German", "Spanish", "ChineseS")
SPEAKERS = ("kim", "choi", "kang", "jay", "ha", "mina", "ha_2", "jay_sihouettet", "kangSihouette")
FACES = ("nomal", "smile", "angry")
HINT_ICONS = 2  # the item view can open no more


def build(paths):
    """Every table, by its path under Data/ without the extension."""
    source = read(paths, SECTIONS)
    items = [_item(id, entry) for id, entry in _by_number(source["items"])]
    lines = _lines(source["dialogue"], source["remarks"])
    tables = {
        "UI_Localization": _keyed_texts(source["ui"]),
        "Tutorial_Localization": _keyed_texts(source["tutorial"]),
        "Achivement_Localization": [
            _achievement(*row) for row in _by_number(source["achievements"])
        ],
        "Item_kor": [_catalogue_row(item) for item in items],
        "item_Localization": [_translation_row(item) for item in items],
    }
    for language in LANGUAGES:
        tables[f"Dialogue_{language}"] = [
            {**line, "talk": line["talk"][language]} for line in lines
        ]
        tables[f"HintList/HintList_ITem_{language}"] = _item_hints(items, language)
        tables[f"HintList/HintList_Zoom_{language}"] = _zoom_hints(source["zoom_hints"], language)
    return tables


def _by_number(entries):
    return sorted(((key.number(), value) for key, value in entries), key=lambda pair: pair[0])


def _keyed_texts(entries):
    rows = []
    for key, value in entries:
        texts = value.translations()
        columns = {column: texts[language] for column, language in zip(COLUMNS, LANGUAGES)}
        rows.append({"key": key.text(), **columns})
    return rows


def _achievement(id, entry):
    fields = entry.fields(("reward", "title", "text"))
    title, text = fields["title"].translations(), fields["text"].translations()
    row = {"id": id, "reward": fields["reward"].number()}
    for language in LANGUAGES:
        row |= {f"title_{language}": title[language], f"contens_{language}": text[language]}
    return row


def _item(id, entry):
    fields = entry.fields(("is", "name", "text"), ("hints",))
    hints = [_hint(hint) for hint in fields["hints"].list()] if "hints" in fields else []
    if id == 0:
        entry.fail("no item may have id 0: objects that need no item ask for it")
    if len(hints) > HINT_ICONS:
        fields["hints"].fail(f"an item has at most {HINT_ICONS} hints")
    return {
        "id": id,
        "is": fields["is"].text(),
        "name": fields["name"].translations(),
        "text": fields["text"].translations(),
        "hints": hints,
    }


def _hint(entry):
    texts = entry.translations()
    for language, text in texts.items():
        tags = "".join(re.findall("<[^>]*>?", text.replace("<SPIDER>", "")))
        if not re.fullmatch("(<RED><END>)*", tags):
            entry.fail(f"{language}: the tags are <RED>...<END> and <SPIDER>, not {tags}")
    return texts


def _catalogue_row(item):
    return {
        "id": item["id"],
        "itemName": item["name"]["kor"],
        "imageName": item["is"],
        "modelName": item["is"],
        "isHint1": True,
        "isHint2": False,
        "isHint3": False,
        "hintText1": item["text"]["kor"],
        "hintText2": "",
        "hintText3": "",
    }


def _translation_row(item):
    row = {"id": item["id"]}
    for language in LANGUAGES[1:]:
        row[f"name_{language}"] = item["name"][language]
        row[f"contents_{language}"] = item["text"][language]
    return row


def _item_hints(items, language):
    return [
        {
            "Item_Id": item["id"],
            "List_number": number,
            "object_title": item["name"][language],
            "object_contents": hint[language],
        }
        for item in items
        for number, hint in enumerate(item["hints"])
    ]


def _zoom_hints(entries, language):
    rows = []
    for name, entry in entries:
        fields = entry.fields(("title", "text"))
        rows.append(
            {
                "zoom_name": name.text(),
                "object_title": fields["title"].translations()[language],
                "object_contents": _hint(fields["text"])[language],
            }
        )
    return rows


def _lines(dialogue, remarks):
    """Every line in group order, with the texts of all languages under "talk"."""
    groups = {
        group: [_spoken_line(group, number, line) for number, line in enumerate(entry.list(), 1)]
        for group, entry in _by_number(dialogue)
    }
    for key, entry in remarks:
        if key.number() in groups:
            key.fail(f"{key.number()} is both a remark and a dialogue")
        groups[key.number()] = [_line(key.number(), entry.translations())]
    return [line for group in sorted(groups) for line in groups[group]]


def _spoken_line(group, number, entry):
    fields = entry.fields(("who", *LANGUAGES), ("face", "effect"))
    who = fields["who"].one_of((*SPEAKERS, "none"))
    return _line(
        group,
        {language: fields[language].text() for language in LANGUAGES},
        character=who,
        face=fields["face"].one_of(FACES) if "face" in fields else FACES[0],
        effect=fields["effect"].one_of(("shake",)) if "effect" in fields else "",
        voice="" if who == "none" else f"d{group}_{number}",
    )


def _line(group, talk, character="none", face=FACES[0], effect="", voice=""):
    return {
        "group_id": group,
        "character": character,
        "image": "",
        "face": face,
        "talk": talk,
        "effect": effect,
        "sfx": "",
        "bgm": "",
        "voice": voice,
    }
