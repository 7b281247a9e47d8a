/*
 * Checks how models from binary glTF files are drawn, kept and let go of. A small file is put
 * together in memory from one JSON description and four corners, and tests swap pieces of that
 * description to make a textured or a faulty one. The fixture writes it as cards.glb and loads a
 * scene that shows it; tests then move, hide or repaint the cards and compare pixels, frame
 * statistics or logged errors.
 */
#include <GLES3/gl3.h>

#include "engine/graphics/highlight.h"
#include "engine/graphics/mesh_renderer.h"
#include "graphics/drawing_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Two one-sided cards a metre square: a red one, and a green one to its right and in front of it.
constexpr std::string_view kCards = R"({
  "asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1]}],
  "nodes": [{"name": "front", "mesh": 1, "translation": [0.5, 0, 0.2]},
            {"name": "back", "mesh": 0, "children": [2]},
            {"name": "hinge", "rotation": [0, 0.7071068, 0, 0.7071068]}],
  "meshes": [
    {"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1, "TEXCOORD_0": 2}, "indices": 3, "material": 0}]},
    {"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1, "TEXCOORD_0": 2}, "indices": 3, "material": 1}]}],
  "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1], "metallicFactor": 0}},
                {"pbrMetallicRoughness": {"baseColorFactor": [0, 1, 0, 1], "metallicFactor": 0}}],
  "accessors": [{"bufferView": 0, "count": 4, "componentType": 5126, "type": "VEC3"},
                {"bufferView": 0, "byteOffset": 12, "count": 4, "componentType": 5126, "type": "VEC3"},
                {"bufferView": 0, "byteOffset": 24, "count": 4, "componentType": 5126, "type": "VEC2"},
                {"bufferView": 1, "count": 6, "componentType": 5121, "type": "SCALAR"}],
  "bufferViews": [{"buffer": 0, "byteLength": 128, "byteStride": 32},
                  {"buffer": 0, "byteOffset": 128, "byteLength": 6}],
  "buffers": [{"byteLength": 136}]})";

// The number as four bytes in the machine's own order, which glTF needs to be little-endian. The
// size is passed because the bytes include zeros: word(2) is 2, 0, 0, 0.
std::string word(std::size_t value) {
  const auto narrow = static_cast<std::uint32_t>(value);
  return {reinterpret_cast<const char*>(&narrow), sizeof narrow};
}

/// The cards as a file, with pieces of their description replaced and more bytes after theirs.
std::string cards_file(const std::vector<std::pair<std::string_view, std::string>>& changes,
                       std::string more_bytes = "") {
  std::string json(kCards);
  for (const auto& [piece, replacement] : changes) {
    // The first match alone is replaced, so a change to "count": 4 touches the positions and not
    // the normals. A piece that is not found makes replace() throw std::out_of_range, which fails
    // the test.
    json.replace(json.find(piece), piece.size(), replacement);
  }
  json.resize((json.size() + 3) / 4 * 4, ' ');

  std::vector<float> corners;
  for (const vec2 at : {vec2(0, 0), vec2(1, 0), vec2(1, 1), vec2(0, 1)}) {
    // Position, normal and texture coordinates are eight floats or 32 bytes, the byteStride in
    // kCards. glTF counts v from the top of a picture, hence 1 - y.
    corners.insert(corners.end(), {at.x - 0.5F, at.y - 0.5F, 0, 0, 0, 1, at.x, 1 - at.y});
  }
  // Four corners take 128 bytes, and six one-byte indices with two zeros fill up to 136. The
  // offsets in kCards rest on this, and more_bytes begins at 136.
  std::string data = std::string(reinterpret_cast<const char*>(corners.data()), 128) +
                     std::string{0, 1, 2, 0, 2, 3, 0, 0} + more_bytes;
  data.resize((data.size() + 3) / 4 * 4, '\0');
  // The 4 keeps the zero that ends the chunk's type, which a plain C string would lose.
  const std::string chunks =
      word(json.size()) + "JSON" + json + word(data.size()) + std::string("BIN\0", 4) + data;
  return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

std::string cards_file(std::string_view piece = "", std::string_view replacement = "") {
  return cards_file({{piece, std::string(replacement)}});
}

/// The back card wears a picture, which the file holds.
std::string cards_wearing(const std::string& picture) {
  const std::string size = std::to_string(picture.size());
  // The picture becomes buffer view 2, right behind the indices, and the buffer is declared
  // longer: with 100 bytes of picture it says 236. White as base colour leaves the picture's
  // colours alone.
  return cards_file(
      {{R"("baseColorFactor": [1, 0, 0, 1])",
        R"("baseColorTexture": {"index": 0}, "baseColorFactor": [1, 1, 1, 1])"},
       {R"("byteLength": 6}])",
        R"("byteLength": 6}, {"buffer": 0, "byteOffset": 136, "byteLength": )" + size + "}]"},
       {R"("buffers": [{"byteLength": 136}])",
        R"("buffers": [{"byteLength": )" + std::to_string(136 + picture.size()) +
            R"(}], "images": [{"bufferView": 2, "mimeType": "image/webp"}],
           "textures": [{"source": 0}])"}},
      picture);
}

class ModelTest : public DrawingTest {
 protected:
  /// The back card is 50 pixels square, in the middle of a blue screen.
  void load_cards(const std::string& file = cards_file(), const std::string& more = "") {
    files.write("cards.glb", file);
    load(R"(
- name: camera
  position: [0, 0, -1]
  Camera: {projection: perspective, field_of_view: 90, clear_color: "#0000ff"}
- name: cards
  model: cards
  Highlight: {color: "#ffffff"}
  change: {back: {MeshRenderer: {material: {is_lit: false}}}}
)" + more);
  }

  Material& material(const std::string& card) {
    return at<MeshRenderer>("/cards/" + card).material;
  }

  /// The pictures that the hidden cards' first frame waits for, once they have been foreseen.
  int awaited_on_showing_foreseen_cards() {
    // The cards have to be hidden before this call. Hint and settling come first, so that
    // capture() is the first frame with the cards in it and its statistics count what is still
    // missing then.
    renderer().foresee(at("/cards"));
    draw_until_settled();
    at("/cards").show();
    renderer().capture();
    return renderer().statistics().pictures_awaited;
  }
};

TEST_F(ModelTest, ItsFrontFacesTheCameraLitAndNearerPartsHideOthers) {
  load_cards(cards_file(),
             "- {position: [0, 0.4, -0.1], scale: [3, 0.1], SpriteRenderer: {sprite: white}}");
  EXPECT_EQ(seen_at(-10, 0), kRed);
  EXPECT_GT(seen_at(10, 0).g, 180);
  EXPECT_LT(seen_at(10, 0).r, 80);
  EXPECT_EQ(seen_at(-30, 0), kBlue);
  EXPECT_EQ(seen_at(-10, 22), kBright) << "a flat picture between the cards";
  EXPECT_LT(seen_at(10, 22).r, 80);

  // The file turns the hinge's front, which is -z here, to the right.
  EXPECT_NEAR(at("/cards/back/hinge").forward().x, -1, 0.001F);
  EXPECT_EQ(at<MeshRenderer>("/cards/back").mesh.triangles().size(), 6U);

  at<MeshRenderer>("/cards/front").set_enabled(false);
  EXPECT_EQ(seen_at(10, 0), kRed);
  // Mirroring reverses the winding of the triangles, and a depth of 0 leaves a matrix without an
  // inverse; the card has to show its front all the same.
  for (const vec3 scale : {vec3(-1, 1, 1), vec3(1, 1, 0)}) {
    at("/cards").scale = scale;
    EXPECT_EQ(seen_at(10, 0), kRed);
  }
  at("/cards").set_euler({0, 180, 0});
  at("/cards").scale = vec3(1);
  EXPECT_EQ(seen_at(10, 0), kBlue);
}

TEST_F(ModelTest, AMaterialChangesItsOwnRendererAtOnce) {
  paint_quarters();
  load_cards();

  material("back").set_color("_EmissionColor", {0, 1, 0, 1});
  EXPECT_EQ(seen_at(-10, 0), Rgb(255, 255, 0));
  material("back").set_keyword("_EMISSION", false);
  EXPECT_EQ(seen_at(-10, 0), kRed);

  material("front").is_lit = false;
  // White leaves the card green, so _Color multiplies the file's colour and does not replace it.
  // Half transparent, the green mixes with the red card at x = 10 and with the blue background at
  // x = 40.
  material("front").set_color("_Color", {1, 1, 1, 0.5F});
  EXPECT_THAT(seen_at(10, 0), IsAbout(Rgb(128, 128, 0)));
  EXPECT_THAT(seen_at(40, 0), IsAbout(Rgb(0, 128, 128)));

  // The texture takes the place of the file's red instead of being tinted by it, or its blue
  // quarter would come out black.
  material("back").texture = Sprite::load("quarters");
  EXPECT_EQ(seen_at(-15, 15), kRed);
  // The point lies at about (0.2, 0.8) of the card, from its lower left. Halved, that is (0.1,
  // 0.4), in the blue quarter; with 1.5 added it is (1.6, 1.9), which wraps to (0.6, 0.9), in the
  // green one.
  material("back").texture_scale = vec2(0.5F);
  EXPECT_EQ(seen_at(-15, 15), kBlue);
  material("back").texture_offset = vec2(1.5F);
  EXPECT_EQ(seen_at(-15, 15), kGreen);

  EXPECT_THROW(material("back").set_color("_Colour", kWhite), std::invalid_argument);
}

TEST_F(ModelTest, AHighlightPulsesOnTheMeshesBelowItWithGameTime) {
  load_cards();
  at<Highlight>("/cards").is_on = true;
  const int at_first = seen_at(-10, 0).g;
  EXPECT_GT(at_first, 60);
  EXPECT_EQ(seen_at(-10, 0).g, at_first);
  step(30);
  EXPECT_LT(seen_at(-10, 0).g, at_first - 20);
  at<Highlight>("/cards").is_on = false;
  EXPECT_EQ(seen_at(-10, 0), kRed);
}

TEST_F(ModelTest, AtRestTheWindowShowsTheSameSmoothOutlinesAsACapture) {
  load_cards();
  at("/cards").set_euler({0, 0, 30});
  // A renderer of its own takes the reference, so the one under test has not yet drawn the turned
  // cards.
  const Bitmap smooth = Renderer().capture();
  const auto row_in_window = [] {
    std::vector<std::uint8_t> row(4 * kSize.x);
    renderer().draw();
    // OpenGL counts rows from the bottom and Bitmap from the top: row 40 there is row 59 here.
    glReadPixels(0, kSize.y - 1 - 40, kSize.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
    return row;
  };
  const auto expected = std::span(smooth.bytes).subspan(40 * 4 * kSize.x, 4 * kSize.x);
  EXPECT_EQ(row_in_window()[4 * 85], 255) << "the red card, in the frame in which it moved";
  for (int frame = 0; frame < 10; ++frame) renderer().draw();
  EXPECT_THAT(row_in_window(), testing::ElementsAreArray(expected));
}

TEST_F(ModelTest, ItsSmoothOutlinesAreWholeOnALargeScreen) {
  load_cards();
  // A metre at the back card is now 600 pixels, so it spans 300 to 899 both ways. Column 400 stays
  // clear of the front card, which begins at 600.
  service<Screen>().size = {1200, 1200};
  const Bitmap shot = renderer().capture();
  // The back card fills the middle half; its smooth outlines are drawn in several strips.
  for (const int y : {320, 500, 700, 880}) EXPECT_EQ(Rgb(shot.at(400, y)), kRed) << y;
  EXPECT_EQ(Rgb(shot.at(400, 280)), kBlue);
  EXPECT_EQ(Rgb(shot.at(400, 920)), kBlue);
}

TEST_F(ModelTest, AForeseenModelIsReadBeforeItIsShown) {
  load_cards();
  at("/cards").hide();
  renderer().foresee(at("/cards"));
  draw_until_settled();
  files.write("cards.glb", "changed after it was read");
  at("/cards").show();
  EXPECT_EQ(seen_at(-10, 0), kRed);
  EXPECT_EQ(seen_at(-30, 0), kBlue);
}

TEST_F(ModelTest, AModelThatIsLeftIsLetGoOf) {
  load_cards();
  EXPECT_EQ(seen_at(-10, 0), kRed);
  at("/cards").hide();
  // A frame without the cards lets the renderer drop the model. The file changes after that, so
  // yellow proves a second reading.
  renderer().draw();
  files.write("cards.glb", cards_file("[1, 0, 0, 1]", "[1, 1, 0, 1]"));
  at("/cards").show();
  EXPECT_EQ(seen_at(-10, 0), Rgb(255, 255, 0)) << "what was held of it is still shown";
}

TEST_F(ModelTest, ItWearsThePictureThatItsFileHolds) {
  paint("card", [](int, int) { return glm::ivec4(0, 0, 255, 255); });
  load_cards(cards_wearing(*resources.read("card.webp")));
  EXPECT_EQ(seen_at(-10, 0), kBlue);
}

// Before it is decoded, a picture inside a model is guessed from the size of its file, and one
// that compresses well is larger than guessed: handed over, it may put the budget over. It is not
// the one that is let go of then, though it has never been shown, for its view may open next.
TEST_F(ModelTest, AnExpectedModelsPictureIsTheLastLetGoOf) {
  constexpr std::size_t kPictureBytes = 100 * 100 * 4 * 4 / 3;
  // A picture takes 100 * 100 * 4 bytes and a third more for its smaller copies, 53333 in all. The
  // budget of 79999 holds one of the two pictures but not both.
  stage.services().emplace<Renderer>(kPictureBytes * 3 / 2);
  for (const char* name : {"card", "door"}) {
    paint(name, [](int x, int y) { return glm::ivec4(x, y, 9, 255); });
  }
  load_cards(cards_wearing(*resources.read("card.webp")),
             "- {name: door, scale: 0.5, SpriteRenderer: {sprite: door}}\n");
  at("/cards").hide();
  renderer().draw();
  at("/door").hide();
  EXPECT_EQ(awaited_on_showing_foreseen_cards(), 0);
}

// A picture that code lays over a model's own, as a phone lays its screens, is known only from the
// renderer's material.
TEST_F(ModelTest, APictureLaidOnItIsReadyWhenItsForeseenViewOpens) {
  paint("screen", [](int, int) { return glm::ivec4(0, 255, 0, 255); });
  load_cards();
  at("/cards").hide();
  material("back").texture = Sprite::load("screen");
  EXPECT_EQ(awaited_on_showing_foreseen_cards(), 0);
}

TEST_F(ModelTest, AFaultyFileLogsOneErrorThatNamesIt) {
  // Node 1 is made its own child in one file; in another, a count of 3 positions leaves index 3
  // without a corner.
  const std::pair<const char*, std::string> faults[] = {
      {"no model", "nonsense"},
      {"cut short", cards_file().substr(0, cards_file().size() - 40)},
      {"a node within itself", cards_file(R"("children": [2])", R"("children": [1])")},
      {"no such mesh", cards_file(R"("mesh": 1)", R"("mesh": 7)")},
      {"too many vertices", cards_file(R"("count": 4)", R"("count": 4000000000)")},
      {"an index past the end", cards_file(R"("count": 4)", R"("count": 3)")},
      {"a view past the end", cards_file(R"("byteOffset": 128)", R"("byteOffset": 999)")},
      {"no such material", cards_file(R"("material": 1)", R"("material": 5)")},
      {"no such indices", cards_file(R"("indices": 3)", R"("indices": 99)")},
  };
  for (const auto& [fault, file] : faults) {
    SCOPED_TRACE(fault);
    load("[]");
    load_cards(file);
    EXPECT_EQ(seen_at(0, 0), kBlue);
    // The second frame shows that the fault is not logged again, as the list below has to hold
    // exactly one error.
    EXPECT_EQ(seen_at(0, 0), kBlue);
    EXPECT_THAT(take_logged_errors(), ElementsAre(HasSubstr("cards.glb")));
  }
}

}  // namespace
}  // namespace engine
