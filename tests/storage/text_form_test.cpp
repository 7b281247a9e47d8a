/*
 * Checks the text forms of stored data: JSON written out and read into a struct, dates with their
 * offsets, and MD5 digests. A Visit plays the stored record: its text is parsed first and its
 * members are filled after, so an error may come from either step.
 */
#include <gmock/gmock.h>

#include "engine/storage/json.h"
#include "engine/storage/md5.h"

namespace {

using namespace engine;

enum class Room { Hall, Attic };

struct Visit {
  Room room = Room::Hall;
  std::vector<int> ids;
  float timer = 9;
  std::string name = "unset";
  DateTime time;
};

void read_json(const Json& json, Visit& visit) {
  read_member(json, "room", visit.room);
  read_member(json, "ids", visit.ids);
  read_member(json, "timer", visit.timer);
  read_member(json, "name", visit.name);
  read_member(json, "time", visit.time);
}

Visit parse_visit(std::string_view text) {
  Visit visit;
  read_json(parse_json(text), visit);
  return visit;
}

TEST(JsonText, HasTheFormOfStoredSaves) {
  // Members keep the order they are given in, 0.1F is written in its short form, and the offset
  // 540 is in minutes: +09:00.
  const Json json{{"room", Room::Attic},
                  {"ids", std::vector<int>()},
                  {"timers", {0.1F, 12.0F}},
                  {"name", nullptr},
                  {"time", DateTime::from_local({2030, 1, 31, 23, 50}, 540).plus_seconds(0.25)},
                  {"현관", Json::array({{{"done", true}}})}};
  EXPECT_EQ(to_json_text(json), R"({
  "room": 1,
  "ids": [],
  "timers": [
    0.1,
    12.0
  ],
  "name": null,
  "time": "2030-01-31T23:50:00.25+09:00",
  "현관": [
    {
      "done": true
    }
  ]
})");
}

TEST(JsonText, IsReadLenientlyInMembersAndStrictlyInKinds) {
  const Visit visit = parse_visit(R"({"room": 1, "ids": [4, -2], "name": null, "other": {}})");
  // The absent timer keeps its default 9, while the null name becomes empty instead of staying
  // "unset", and `other` is passed over.
  EXPECT_THAT(visit,
              testing::FieldsAre(Room::Attic, testing::ElementsAre(4, -2), 9, "", DateTime()));

  // Some fail in the parse, others in a member: 2 and -1 are no Room, 2147483648 is one past the
  // largest int, and 1e99 is beyond a float.
  for (const char* text :
       {"", "{", "[]", "{} x", R"({"room": 2})", R"({"room": -1})", R"({"ids": 4})",
        R"({"ids": [1.5]})", R"({"ids": [true]})", R"({"ids": [2147483648]})", R"({"timer": "1"})",
        R"({"timer": 1e99})", R"({"name": 1})", R"({"time": "today"})"}) {
    EXPECT_THROW(parse_visit(text), JsonError) << text;
  }
}

TEST(DateTimeText, ReadsWhatItWritesAndNothingImpossible) {
  for (const char* text : {"2030-01-31T23:50:00+09:00", "2024-02-29T00:00:10.0000001-03:30",
                           "1969-12-31T23:59:59.12-00:30", "0001-01-01T00:00:00+00:00"}) {
    EXPECT_EQ(DateTime::from_text(text).value().to_text(), text);
  }
  // 2023 has no 29 February, a point needs digits after it, and an offset needs its minutes.
  for (const char* text : {"", "2030-01-31", "2023-02-29T00:00:00Z", "2030-01-31T24:00:00Z",
                           "2030-01-31T23:50:00.+09:00", "2030-01-31T23:50:00+9"}) {
    EXPECT_FALSE(DateTime::from_text(text)) << text;
  }
}

TEST(DateTimeText, DifferencesHoldAcrossOffsets) {
  // A text without an offset takes the 540 given: 08:00 at +09:00 is 23:00 UTC the day before, 1.5
  // seconds before `london`.
  const DateTime seoul = DateTime::from_text("2030-02-01T08:00:00", 540).value();
  const DateTime london = DateTime::from_text("2030-01-31T23:00:01.5Z").value();
  EXPECT_EQ(london.seconds_since(seoul), 1.5);
  EXPECT_THAT(seoul.local(), testing::FieldsAre(2030, 2, 1, 8, 0, 0, 5));
}

TEST(Md5, GivesTheStandardDigestInLowerCase) {
  EXPECT_EQ(md5_hex("a"), "0cc175b9c0f1b6a831c399e269772661");
}

}  // namespace
