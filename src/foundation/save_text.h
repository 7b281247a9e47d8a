// The save records as JSON. Stored saves are in this form, so it never changes.
#pragma once

#include "engine/storage/json.h"
#include "foundation/prelude.h"
#include "foundation/save_records.h"

namespace game {

void to_json(Json& json, const PlayData& play);
void to_json(Json& json, const ObjectStatesData& state);
void to_json(Json& json, const ItemEvnetData& part);
Json snapshot_to_json(const RoomSnapshot& snapshot);

// These throw JsonError.

using engine::read_json;

void read_json(const Json& json, PlayData& play);
void read_json(const Json& json, ObjectStatesData& state);
void read_json(const Json& json, ItemEvnetData& part);
void read_json(const Json& json, RoomSnapshot& snapshot);

}  // namespace game
