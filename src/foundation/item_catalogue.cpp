/*
 * Builds the item catalogue from the Korean base table and, for any other language, lays names and
 * descriptions from a second table over it, matched by id. The caller gets a map of its own, in
 * the order of the base table.
 */
#include "foundation/item_catalogue.h"

#include "engine/core/log.h"
#include "foundation/data_table.h"
#include "foundation/language.h"
#include "frontend/localisation/localisation.h"

namespace game {
namespace {

/// An item's name and description in the six other languages.
struct LocalTextData {
  int id = 0;
  std::string name_eng, contents_eng;
  std::string name_jap, contents_jap;
  std::string name_cht, contents_cht;
  std::string name_de, contents_de;
  std::string name_es, contents_es;
  std::string name_chs, contents_chs;

  void describe(Fields& fields) {
    FIELD(id);
    FIELD(name_eng), FIELD(contents_eng);
    FIELD(name_jap), FIELD(contents_jap);
    FIELD(name_cht), FIELD(contents_cht);
    FIELD(name_de), FIELD(contents_de);
    FIELD(name_es), FIELD(contents_es);
    FIELD(name_chs), FIELD(contents_chs);
  }

  // Only the name and hintText1 change. The item's present texts are passed as the Korean choice,
  // so this must run on an item that still holds them.
  void translate(ItemValue& item, GameLanguage language) const {
    item.itemName =
        pick_for(language, item.itemName, name_eng, name_jap, name_cht, name_de, name_es, name_chs);
    item.hintText1 = pick_for(language, item.hintText1, contents_eng, contents_jap, contents_cht,
                              contents_de, contents_es, contents_chs);
  }
};

}  // namespace

void ItemValue::describe(Fields& fields) {
  FIELD(id);
  FIELD(itemName);
  FIELD(imageName);
  FIELD(modelName);
  FIELD(isHint1);
  FIELD(isHint2);
  FIELD(isHint3);
  FIELD(hintText1);
  FIELD(hintText2);
  FIELD(hintText3);
}

ItemMap ItemParser::ItemJosnLoad() {
  ItemMap items;
  for (const ItemValue& item : read_table<ItemValue>(kItemTable)) {
    // For an id listed twice the first entry stays, because add changes nothing when the key is
    // there.
    if (!items.add(item.id, item)) log_error("The catalogue lists item {} twice", item.id);
  }

  const GameLanguage language = text_language();
  if (language == GameLanguage::Korean) return items;
  for (const LocalTextData& row : read_table<LocalTextData>(kItemTranslationTable)) {
    // A row whose id the catalogue lacks is passed over.
    if (ItemValue* item = items.find(row.id)) row.translate(*item, language);
  }
  return items;
}

}  // namespace game
