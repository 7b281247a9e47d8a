-- The items that are held, by their slot.

CREATE TABLE MyItem (
  id      INTEGER,
  slotNum INTEGER
);
