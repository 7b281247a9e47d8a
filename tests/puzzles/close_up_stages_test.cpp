// Each stage of a close-up whose pieces change, and what its room shows once the player steps
// back: the same stage. A row plays its way there from the room, with the items that it needs, and
// names the pictures of the room that must show and those that must not. Unless no save keeps the
// stage, it must hold again in the game continued after a crash there.
#include "engine/core/enum_names.h"
#include "puzzles/episode_test.h"
#include "puzzles/screens/episode_2_test.h"

namespace {

// Rows fill this by position, so the order of the fields is part of the tables' format. A row that
// stops after unseen gets is_kept true and no view. One that needs a view must spell out is_kept
// as well, as FuseBoxOpen does with true before "Entrance/coats".
struct Stage {
  // Becomes the end of the test's name, so it must be unique within its table and made of letters,
  // digits and underscores.
  std::string name;
  std::string room;
  // Ids put into the inventory before the script runs. Anything that the script selects has to be
  // among them or be picked up on the way, as the crank is in DrainRingTaken.
  std::vector<int> items;
  // A script with one step to a line. Rows join shared fragments to their own steps, so a fragment
  // that others extend must end in a line break, or two steps would run together.
  std::string how;
  // Either list may be empty, and its loop then checks nothing: TelevisionDiscIn only names
  // pictures that must be gone, LastLockReady only pictures that must show.
  std::vector<std::string> shown, unseen;
  bool is_kept = true;  ///< False where no save keeps it, as for the television's power.
  std::string view;     ///< Turned to with the right button, unless it is the room's first.
};

// Googletest prints a parameter through this operator, and PrintToStringParamName makes the test's
// name from the result. Writing more than the name would put characters into it that a test name
// cannot hold.
std::ostream& operator<<(std::ostream& out, const Stage& stage) { return out << stage.name; }

// The checks are the same for both episodes, while Base brings the fixture that starts and drives
// one of them. Since Base is a template parameter, its members are reached through this-> or
// Base::, without which the compiler would not look for them there.
template <class Base>
class CloseUpStage : public Base, public testing::WithParamInterface<Stage> {
 protected:
  // Expects the game to be in the row's room already, with its items in the inventory. The crash
  // comes in as a function and runs only for stages that a save keeps, after the room has been
  // checked once. A failure marked "as played" therefore concerns the room's pictures, and one
  // marked only "after a crash" concerns what was saved or restored.
  void play_and_look(const std::function<void()>& continue_after_crash) {
    const Stage& stage = this->GetParam();
    this->play(stage.how);
    // A script may end in the room itself, as the row that merely settles does, so the close
    // button is tapped only while a close-up is open. The talk after it plays out before the
    // pictures are looked at.
    if (Base::ctrl().isZoomSearch) this->play("tap button_zoom_close \n talk");
    expect_room("as played");
    if (!stage.is_kept) return;
    // Play resumes from the save here, so the second look sees a room built from saved data and
    // not the pictures that the script changed.
    continue_after_crash();
    expect_room("after a crash");
  }

 private:
  void expect_room(std::string_view when) {
    // Runs on both looks, because the continued game need not open on the view where the first
    // look ended. An empty view skips the turning, which leaves the room as it stands.
    if (const std::string& view = this->GetParam().view; !view.empty())
      this->play(fmt::format("until {}:shown true tap button_right", view));
    // These checks do not stop at the first failure, so one run reports each wrong picture by its
    // path.
    for (const std::string& picture : this->GetParam().shown)
      EXPECT_TRUE(Base::is_shown(picture)) << picture << " is not shown " << when;
    for (const std::string& picture : this->GetParam().unseen)
      EXPECT_FALSE(Base::is_shown(picture)) << picture << " is shown " << when;
  }
};

// The first episode's items.
constexpr int kPowerButton = 12, kEjectButton = 13, kSilverDisc = 14, kFuse = 8, kScrewdriver = 9;
// Rows hand out these ids, while scripts take up the same items by name: 71 goes into the
// inventory as kIvy and is picked with "select ivy_emblem". The two have to agree, or the script
// would select something that the player does not hold.
constexpr int kBook2 = 52, kBook7 = 57, kSun = 70, kIvy = 71, kNest = 72;
constexpr int kHose = 22, kValve = 23, kIce = 24, kBoilerKey = 60, kWheel = 65, kPipe = 66;
constexpr int kWindingKey = 6, kLeftHalf = 75, kRightHalf = 76, kBigGear = 17, kSmallGear = 18;
// Places 1, 6 and 7 have no tile among these items, so place_tiles can only be asked for the six
// places listed.
const std::vector<int> kTiles{45, 46, 47, 48, 49, 50};  // 0, 2, 3, 4, 5 and 8 by their places

// Gives the picture of each filled gap, so tiles({8}) is the single path
// "bed/obj_tile_safe/gaps/tile_8/filled". Rows use the result for gaps that must show as well as
// for gaps that must not.
std::vector<std::string> tiles(std::initializer_list<int> places) {
  std::vector<std::string> pictures;
  for (const int place : places)
    pictures.push_back(fmt::format("bed/obj_tile_safe/gaps/tile_{}/filled", place));
  return pictures;
}

// Opens the frame once and then lays the tiles in the order given: for {8, 3} it selects tile_8,
// taps obj_tiles, lets the talk finish, and does the same with tile_3. The tap names the whole
// frame and not a gap, so the selected tile alone decides which place is filled.
std::string place_tiles(std::initializer_list<int> places) {
  std::string how = "tap obj_tile_safe \n settle \n";
  for (const int place : places)
    how += fmt::format("select tile_{} \n tap obj_tiles \n talk \n", place);
  return how;
}

// Opens the television and fits both of its buttons, so a row that uses it needs kPowerButton and
// kEjectButton. It ends with the close-up still open, ready for Button_Power or Button_Eject.
const std::string kTv = R"(
tap obj_tv
settle
select power_button
tap obj_power
talk
select eject_button
tap obj_eject
talk
)";
// Brings the tray out before the disc can go in. The tray is in again at the end: TelevisionDiscIn
// runs just this script and expects no tray picture, and another Button_Eject shows the tray with
// the disc. As strings at namespace scope are built in the order they are written, a fragment has
// to stand below the ones it is made from.
const std::string kSilverIn =
    kTv + "tap Button_Eject \n settle \n select silver_disc \n tap CDRom \n talk \n";
const std::vector<std::string> kScreens{"tv_light/static", "tv_light/silver", "tv_light/gold"};
// The tray's pictures for the empty tray and for either disc. With the disc inside none of them
// may show, and this is all that TelevisionDiscIn can check.
const std::vector<std::string> kTray{"tv_tray/open", "tv_tray/silver", "tv_tray/gold"};

// The box is not in the Entrance's first view, hence the turn to the right. Rows that end here
// name "Entrance/coats" as their view, whereas HallKeypadPowered turns back to the left to look at
// the keypad's light.
const std::string kFuseBox = R"(
tap button_right
settle
tap obj_fuse_box
settle
select screwdriver
tap obj_cover
talk
)";
// Waits for the socket's ready part to take touches before settling, because the rows that go on
// tap obj_socket next to reach the board behind it.
const std::string kFuseIn = kFuseBox + R"(
select fuse
tap obj_socket
until obj_socket/ready:touchable true
settle
)";

// Fits the hose and then the valve, with a tap on the stove before each and one more at the end.
// Rows can therefore go straight on to the switch or the pan. The gas is still off at this point:
// StoveHoseAndValve expects no flames until obj_switch has been tapped.
const std::string kStove = R"(
tap obj_stove
settle
select gas_hose
tap obj_hose
talk
tap obj_stove
settle
select gas_valve
tap obj_valve
talk
tap obj_stove
settle
)";
// Fits the pipe and the wheel from the room and opens the boiler only afterwards. The key is left
// to the row, since the buttons wake only with all three parts: BoilerKeyed uses the key alone and
// expects them asleep, and BoilerAwake adds it to this script and expects them awake.
const std::string kBoiler = R"(
select copper_pipe
tap obj_boiler_pipe
talk
select valve_wheel
tap obj_boiler_valve
talk
tap obj_boiler
settle
)";
// Sets the left half only. LastLockReady appends the right half, and only then may the ready
// picture show.
const std::string kLastLock =
    "tap obj_last_lock \n settle \n select pendant_left \n tap obj_left_half \n talk \n";

// The porch offers the tutorial first.
const std::string kNoTutorial = "tap popup_cancel \n talk \n";

// Rows of one close-up follow its progress, such as one tile, five tiles and the whole frame. A
// stage on the way also lists pictures of other stages as unseen, so a room that shows two stages
// at once fails. The emblem rows show that the order of placing does not matter: the nest goes in
// before the sun, and both must show while the ivy does not. With the third emblem the shut
// pictures give way to the open one.
const Stage kEpisode1[]{
    {"PotKeyTaken",
     "Door",
     {},
     kNoTutorial + "tap obj_pot \n settle \n tap obj_winding_key \n talk",
     {"obj_pot/searched"},
     {"obj_pot/hiding"}},
    {"LanternCrankTaken",
     "Door",
     {kWindingKey},
     kNoTutorial + "select winding_key \n tap obj_clock \n talk \n tap obj_lantern \n settle \n "
                   "tap obj_crank \n "
                   "talk",
     {"obj_lantern/searched", "obj_winch/waiting"},
     {"obj_lantern/noted"}},
    {"DrainRingTaken",
     "Door",
     {kWindingKey},
     kNoTutorial + "select winding_key \n tap obj_clock \n talk \n tap obj_lantern \n settle \n "
                   "tap obj_crank \n "
                   "talk \n"
                   "select crank \n tap obj_winch \n talk \n tap obj_basket \n talk \n tap "
                   "obj_drain \n settle \n"
                   "tap obj_signet_ring \n talk",
     {"obj_drain/searched"},
     {"obj_drain/glinting"}},

    {"TileFrameOneTile", "Bedroom", kTiles, place_tiles({8}), tiles({8}),
     [] {
       // The lambda is called on the spot because the list mixes the five empty gaps with a
       // picture that tiles() cannot name. Tile 8 is missing from it, as that is the one just
       // placed.
       auto unseen = tiles({0, 2, 3, 4, 5});
       unseen.push_back("obj_tile_safe/whole");
       return unseen;
     }()},
    {"TileFrameFiveTiles",
     "Bedroom",
     kTiles,
     place_tiles({8, 3, 0, 5, 2}),
     tiles({0, 2, 3, 5, 8}),
     {"bed/obj_tile_safe/gaps/tile_4/filled", "obj_tile_safe/whole"}},
    {"TileFrameWhole",
     "Bedroom",
     kTiles,
     place_tiles({8, 3, 0, 5, 2, 4}),
     {"obj_tile_safe/whole"},
     {"obj_tile_safe/gaps"}},

    {"NightstandPlateAwake",
     "Bedroom",
     {},
     "tap bed/obj_lamp \n talk",
     {"obj_nightstand/shut/plate/awake"},
     {"obj_nightstand/open"}},
    {"NightstandOpen",
     "Bedroom",
     {},
     "tap bed/obj_lamp \n talk \n tap obj_nightstand \n settle \n repeat 10 tap obj_plate \n talk",
     {"obj_nightstand/open"},
     {"obj_nightstand/shut"}},

    {"EmblemSafeSun",
     "Library",
     {kSun, kIvy, kNest},
     "tap obj_emblem_safe \n settle \n select sun_emblem \n tap obj_hollow_sun \n talk",
     {"obj_emblem_safe/shut/sun/filled"},
     {"obj_emblem_safe/shut/ivy/filled", "obj_emblem_safe/shut/nest/filled"}},
    {"EmblemSafeSunAndNest",
     "Library",
     {kSun, kIvy, kNest},
     "tap obj_emblem_safe \n settle \n select nest_emblem \n tap obj_hollow_nest \n talk \n"
     "select sun_emblem \n tap obj_hollow_sun \n talk",
     {"obj_emblem_safe/shut/sun/filled", "obj_emblem_safe/shut/nest/filled"},
     {"obj_emblem_safe/shut/ivy/filled"}},
    {"EmblemSafeOpen",
     "Library",
     {kSun, kIvy, kNest},
     "tap obj_emblem_safe \n settle \n select nest_emblem \n tap obj_hollow_nest \n talk \n"
     "select sun_emblem \n tap obj_hollow_sun \n talk \n select ivy_emblem \n tap obj_hollow_ivy \n"
     "talk",
     {"obj_emblem_safe/open"},
     {"obj_emblem_safe/shut"}},

    {"BookshelfOneBook",
     "Library",
     {kBook2, kBook7},
     "tap obj_shelf \n settle \n select book_7 \n tap obj_gap_7 \n talk",
     {"obj_shelf/gaps/book_7/filled"},
     {"obj_shelf/gaps/book_2/filled", "obj_shelf/whole"}},
    {"BookshelfBothBooks",
     "Library",
     {kBook2, kBook7},
     "tap obj_shelf \n settle \n select book_7 \n tap obj_gap_7 \n talk \n select book_2 \n"
     "tap obj_gap_2 \n talk",
     {"obj_shelf/whole"},
     {"obj_shelf/gaps"}},

    {"TelevisionStatic",
     "Livingroom_0",
     {kPowerButton, kEjectButton, kSilverDisc},
     kTv + "tap Button_Power \n settle",
     {"tv_light/static"},
     {"tv_light/silver", "tv_light/gold"},
     false},
    {"TelevisionFilm",
     "Livingroom_0",
     {kPowerButton, kEjectButton, kSilverDisc},
     kSilverIn + "tap Button_Power \n settle",
     {"tv_light/silver"},
     {"tv_light/static"},
     false},
    {"TelevisionTrayOut",
     "Livingroom_0",
     {kPowerButton, kEjectButton, kSilverDisc},
     kTv + "tap Button_Eject \n settle",
     {"tv_tray/open"},
     {"tv_tray/silver", "tv_light"},
     false},
    {"TelevisionTrayOutWithDisc",
     "Livingroom_0",
     {kPowerButton, kEjectButton, kSilverDisc},
     kSilverIn + "tap Button_Eject \n settle",
     {"tv_tray/silver"},
     {"tv_tray/open", "tv_light"},
     false},
    {"TelevisionDiscIn",
     "Livingroom_0",
     {kPowerButton, kEjectButton, kSilverDisc},
     kSilverIn,
     {},
     kTray},

    {"HallKeypadPowered",
     "Entrance",
     {kFuse, kScrewdriver},
     kFuseIn + "tap obj_socket \n settle \n include tests/playthroughs/parts/boards/fuse_box.play "
               "\n talk \n"
               "tap button_left \n settle",
     {"obj_keypad_light/shown", "obj_webs/lit"},
     {"obj_webs/dark"}},
    {"FuseBoxOpen",
     "Entrance",
     {kFuse, kScrewdriver},
     kFuseBox,
     {"obj_box_open/shown"},
     {"obj_box_fused/shown", "obj_box_live/shown"},
     true,
     "Entrance/coats"},
    {"FuseBoxFused",
     "Entrance",
     {kFuse, kScrewdriver},
     kFuseIn,
     {"obj_box_open/shown", "obj_box_fused/shown"},
     {"obj_box_live/shown"},
     true,
     "Entrance/coats"},
    {"FuseBoxLive",
     "Entrance",
     {kFuse, kScrewdriver},
     kFuseIn +
         "tap obj_socket \n settle \n include tests/playthroughs/parts/boards/fuse_box.play \n"
         "talk",
     {"obj_box_live/shown"},
     {},
     true,
     "Entrance/coats"},

    {"StoveHoseAndValve",
     "Kitchen_0",
     {kHose, kValve},
     kStove,
     {"obj_far_hose/shown", "obj_far_valve/shown"},
     {"obj_far_flames/shown"}},
    {"StoveLit",
     "Kitchen_0",
     {kHose, kValve},
     kStove + "tap obj_switch \n talk",
     {"obj_far_flames/shown"},
     {"far_pan/water"}},
    {"PanIce",
     "Kitchen_0",
     {kHose, kValve, kIce},
     kStove + "select ice_block \n tap obj_pan \n talk",
     {"far_pan/ice"},
     {"far_pan/water", "far_pan/key"}},
    {"PanWaterAndKey",
     "Kitchen_0",
     {kHose, kValve, kIce},
     kStove + "select ice_block \n tap obj_pan \n talk \n tap obj_switch \n talk",
     {"far_pan/water", "far_pan/key"},
     {"far_pan/ice"}},
    {"PanWaterAlone",
     "Kitchen_0",
     {kHose, kValve, kIce},
     kStove + "select ice_block \n tap obj_pan \n talk \n tap obj_switch \n talk \n tap obj_key \n"
              "talk",
     {"far_pan/water"},
     {"far_pan/ice", "far_pan/key"}},

    {"BoilerKeyed",
     "Warehouse",
     {kBoilerKey},
     "tap obj_boiler \n settle \n select boiler_key \n tap obj_keyhole \n talk",
     {"boiler_key/keyed"},
     {"boiler_buttons/awake"}},
    {"BoilerAwake",
     "Warehouse",
     {kBoilerKey, kWheel, kPipe},
     kBoiler + "select boiler_key \n tap obj_keyhole \n talk",
     {"boiler_key/keyed", "boiler_buttons/awake"},
     {"obj_boiler/hot"}},

    {"MantelSolved",
     "Livingroom_1",
     {},
     "reach obj_mantel \n tap obj_mantel \n settle \n tap obj_mantel_lock \n settle \n"
     "include tests/playthroughs/parts/boards/frames.play \n talk",
     {"obj_mantel/open"},
     {"obj_mantel/shut"}},
    {"ShapeBoxSolved",
     "Livingroom_1",
     {},
     "reach obj_shape_box \n tap obj_shape_box \n settle \n tap obj_shape_lock \n settle \n"
     "include tests/playthroughs/parts/boards/shape_box.play \n talk",
     {"obj_shape_box/open"},
     {"obj_shape_box/shut"}},
    {"TelephoneSolved",
     "Livingroom_0",
     {},
     "tap obj_telephone \n settle \n tap obj_telephone_keys \n settle \n"
     "include tests/playthroughs/parts/boards/telephone.play \n talk",
     {"obj_telephone/open"},
     {"obj_telephone/shut"}},
    {"ToyLockerSolved",
     "Warehouse",
     {},
     "tap obj_toy_locker \n settle \n tap obj_padlock \n settle \n"
     "include tests/playthroughs/parts/boards/toy_locker.play \n talk",
     {"obj_toy_locker/open"},
     {"obj_toy_locker/shut"}},

    {"GearBoxBigGear",
     "Livingroom_1",
     {kBigGear, kSmallGear},
     "tap obj_gear_door \n settle \n select big_gear \n tap obj_big_axle \n talk",
     {"obj_big_from_afar/fitted"},
     {"obj_small_from_afar/fitted", "obj_gear_door/open"}},
    {"GearBoxBothGears",
     "Livingroom_1",
     {kBigGear, kSmallGear},
     "tap obj_gear_door \n settle \n select big_gear \n tap obj_big_axle \n talk \n"
     "select small_gear \n tap obj_small_axle \n talk",
     {"obj_gear_door/open"},
     {"obj_gear_door/shut"}},

    {"LastLockOneHalf",
     "Entrance_1",
     {kLeftHalf, kRightHalf},
     kLastLock,
     {"lock_from_afar/left_half"},
     {"lock_from_afar/right_half", "lock_from_afar/ready"}},
    {"LastLockReady",
     "Entrance_1",
     {kLeftHalf, kRightHalf},
     kLastLock + "select pendant_right \n tap obj_right_half \n talk",
     {"lock_from_afar/left_half", "lock_from_afar/right_half", "lock_from_afar/ready"},
     {}},
};

// Adds nothing to the template; it gives this episode's table a suite name of its own to be bound
// to.
class Episode1CloseUp : public CloseUpStage<EpisodeTest> {};

TEST_P(Episode1CloseUp, ShowsInTheRoom) {
  begin_in(GetParam().room, GetParam().items);
  // Wrapped in a lambda so that play_and_look can decide whether to crash at all and do so after
  // its first look.
  play_and_look([this] { die_and_continue(); });
}

// With no prefix given, a row runs under a name like Episode1CloseUp.ShowsInTheRoom/PotKeyTaken,
// which also serves to filter for one stage.
INSTANTIATE_TEST_SUITE_P(, Episode1CloseUp, testing::ValuesIn(kEpisode1),
                         testing::PrintToStringParamName());

// The second episode's items.
constexpr int kBattery = 103, kSwitchKnob = 106, kDoorButton = 108, kHatchHandle = 114;
constexpr int kTapeReel = 117, kChildsKey = 125;

// No row here switches is_kept off, so each stage is checked again after a crash.
// CabinetDoorsSwapped taps the first door and then the second, after which only the first cabinet
// may show as open. NicheOpen has to play the tape before it goes to the niche. LanternTakenByJay
// does nothing but settle: the picture has to follow from where the episode starts.
const Stage kEpisode2[]{
    {"CuckooBattery",
     "StrangeRoom_0",
     {kBattery},
     "tap obj_cuckoo \n settle \n select battery \n tap obj_battery \n settle",
     {"obj_cuckoo/going"},
     {"obj_cuckoo/stopped"}},
    {"ToolBagOpen",
     "StrangeRoom_0",
     {},
     "tap obj_tool_bag \n settle \n tap obj_bag_lock \n settle \n repeat 2 tap "
     "bag_locker/wheel_0/up \n"
     "repeat 5 tap bag_locker/wheel_1/up \n repeat 3 tap bag_locker/wheel_2/down \n"
     "tap bag_locker/wheel_3/down \n talk",
     {"obj_tool_bag/open"},
     {"obj_tool_bag/shut"}},
    {"LightPanelKnob",
     "StrangeRoom_0",
     {kSwitchKnob},
     "tap obj_light_panel \n settle \n select switch_knob \n tap obj_switches \n talk",
     {"obj_light_panel/ready"},
     {"obj_light_panel/bare", "obj_frieze/lit"}},
    {"MiddleDoorButton",
     "StrangeRoom_0",
     {kDoorButton},
     "tap obj_middle_door \n settle \n select door_button \n tap obj_buttons \n talk",
     {"obj_middle_door/ready"},
     {"obj_middle_door/bare", "obj_middle_door/open"}},
    {"CabinetDoorsSwapped",
     "StrangeRoom_1",
     {},
     "tap obj_cabinet \n settle \n tap obj_door_1 \n settle \n tap obj_door_2 \n settle",
     {"obj_cabinet_1/open"},
     {"obj_cabinet_2/open", "obj_cabinet_3/open", "obj_cabinet_4/open"}},
    {"BlindUp",
     "Livingroom_0",
     {},
     "tap obj_blind \n settle \n tap obj_control \n settle \n tap blind_device/right \n"
     "tap blind_device/right \n tap blind_device/up \n tap blind_device/left \n tap "
     "blind_device/up \n"
     "tap blind_device/right \n tap blind_device/right \n tap blind_device/down \n talk",
     {"obj_blind/up"},
     {"obj_blind/down"}},
    {"NicheOpen",
     "AtticRoom",
     {kTapeReel, kChildsKey},
     "select tape_reel \n tap obj_recorder \n talk \n tap obj_niche \n settle \n select childs_key "
     "\n"
     "tap obj_little_door \n talk",
     {"obj_niche/open"},
     {"obj_niche/shown"}},
    {"HatchHandle",
     "StrangeRoom_1",
     {kHatchHandle},
     "tap obj_hatch \n settle \n select hatch_handle \n tap obj_hatch_lock \n talk",
     {"obj_hatch/ready"},
     {"obj_hatch/bare", "obj_hatch/open"}},
    {"LanternTakenByJay", "Livingroom_0", {}, "settle", {"sheeted_parlour/lantern/taken"}, {}},
};

class Episode2CloseUp : public CloseUpStage<Episode2Test> {};

TEST_P(Episode2CloseUp, ShowsInTheRoom) {
  // The room's text must match a ROOMTYPE enumerator letter for letter, as StrangeRoom_0 does,
  // because the result of the lookup is dereferenced at once.
  start_in(*engine::enum_from_name<ROOMTYPE>(GetParam().room));
  // The ids are handed over first and the slots loaded from them afterwards. Both must come before
  // play_and_look, whose script starts selecting items straight away.
  inventory().SetLoadItemData(GetParam().items);
  inventory().Load_MyItemSlot();
  play_and_look([this] { die_and_continue(); });
}

// Binds the second table to its own suite, so a stage name only has to be unique within its
// episode.
INSTANTIATE_TEST_SUITE_P(, Episode2CloseUp, testing::ValuesIn(kEpisode2),
                         testing::PrintToStringParamName());

}  // namespace
