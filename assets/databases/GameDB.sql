-- Items, and an editor's model of the rooms' objects and their states.
-- Flags are the texts 'True' and 'False'; enumerations are their members' names.

CREATE TABLE ItemInfo (
  id        INTEGER PRIMARY KEY AUTOINCREMENT,
  itemIndex INTEGER,
  itemName  TEXT,
  imageName TEXT,
  modelName TEXT,
  isHint1   TEXT,
  isHint2   TEXT,
  isHint3   TEXT,
  hintText1 TEXT,
  hintText2 TEXT,
  hintText3 TEXT
);

CREATE TABLE Object_info (
  id     INTEGER PRIMARY KEY AUTOINCREMENT,
  myType TEXT,
  myRoom TEXT
);

CREATE TABLE Object_state (
  id        INTEGER PRIMARY KEY AUTOINCREMENT,
  object_id INTEGER,
  condition TEXT,
  summary   TEXT
);

CREATE TABLE Object_state_list (
  object_state_id INTEGER,
  state_order     INTEGER,
  target_object   TEXT,
  state_type      TEXT
);
