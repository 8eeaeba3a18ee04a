/*
 * Spoils a temporary copy of the fixture's content folder and compares the checker's problem lines
 * with the exact text a designer should read. A test writes its broken files first and calls
 * Lines() afterwards, since the checker reads the folder as it stands at that moment. Most
 * expectations cover the full list, so an extra line fails a test just as a missing one does.
 * Tests that use the host's own component types, such as Text or the 2D colliders, register them
 * before checking. The picture test also builds small PNG files byte by byte and ends by asking
 * the game's own reader about one of them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "host/content/checker.h"
#include "host/content/content_copy.h"
#include "host/core/log.h"
#include "host/render/png_file.h"
#include "host/setup/host_types.h"
#include "support/recorder.h"

namespace fs = std::filesystem;

namespace {

// ContentCopy makes the folder in its constructor and removes it in its destructor, so the copy
// exists before SetUp runs and is gone after the test, even a failed one. The component types are
// registered in SetUp because the checker judges a component's fields by its registered type.
struct CheckerTest : ::testing::Test, host::test::ContentCopy {
  CheckerTest() : ContentCopy("flockwork-check") {}
  void SetUp() override { testing_support::RegisterTestComponents(); }
  std::vector<std::string> Lines() { return CheckLines(); }
};

// The baseline for the other tests: the untouched copy gives no lines, so whatever they see comes
// from their own edits.
TEST_F(CheckerTest, CleanContentHasNoProblems) { EXPECT_EQ(Lines(), std::vector<std::string>{}); }

TEST_F(CheckerTest, AFileCutInHalfIsNamed) {
  std::ifstream in(dir / "scenes/First.json");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  Write("scenes/First.json", text.substr(0, text.size() / 2));
  auto lines = Lines();
  // A file that cannot be parsed gives one line for the whole file, with "/" as its place, and no
  // follow-up lines about what it should have held.
  ASSERT_EQ(lines.size(), 1u);
  // rfind with position 0 only matches at the start, so this compares a prefix and leaves the
  // parser's own wording after it free.
  EXPECT_EQ(lines[0].rfind("scenes/First.json: /: is not valid JSON", 0), 0u) << lines[0];
}

TEST_F(CheckerTest, ReportsEachProblemWithFileAndPointer) {
  Write("scenes/Second.json", R"({ "objects": [
    { "name": "A", "tag": "goat", "layer": "Nowhere", "components": [
        { "type": "Plain", "speed": "fast", "colour": 1 },
        { "type": "Ghost" },
        { "type": "Recorder", "other": "#missing", "peer": "#b" } ] },
    { "id": "b", "name": "B" },
    { "template": "templates/none.json" } ] })");
  // The order counts here. Problems of the objects themselves, an unknown component type and an
  // unreadable template come first, for all objects; the fields of the known components follow.
  // That is why /objects/2/template stands before /objects/0/components/0/speed.
  std::vector<std::string> expected = {
      "scenes/Second.json: /objects/0/tag: names \"goat\", which is not a tag of project.json",
      "scenes/Second.json: /objects/0/layer: must be one of \"General\", \"Actors\" or a number 0..31",
      "scenes/Second.json: /objects/0/components/1/type: \"Ghost\" is not a component type",
      "scenes/Second.json: /objects/2/template: template \"templates/none.json\" cannot be read (no such file?)",
      "scenes/Second.json: /objects/0/components/0/speed: must be a number, not a string",
      "scenes/Second.json: /objects/0/components/0/colour: is not a field of this type",
      "scenes/Second.json: /objects/0/components/2/other: refers to \"#missing\", which is not an object of this file",
      "scenes/Second.json: /objects/0/components/2/peer: refers to \"B\", which has no Recorder",
  };
  EXPECT_EQ(Lines(), expected);
}

TEST_F(CheckerTest, ProjectListingAMissingSceneIsAProblem) {
  // Write replaces the whole file, so the tags and layers are given again beside the changed scene
  // list. Positions in a pointer count from 0: the missing scene is the second entry and is
  // reported as /scenes/1.
  Write("project.json", R"({ "scenes": ["scenes/First.json", "scenes/Gone.json"], "tags": ["sheep", "player"],
                            "layers": { "8": "Actors" } })");
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "project.json: /scenes/1: \"scenes/Gone.json\" does not exist");
}

TEST_F(CheckerTest, ATranslationMissingFromATableIsNamedWhereItIsUsed) {
  host::RegisterHostTypes();
  fs::create_directories(dir / "i18n");
  Write("i18n/languages.json", R"({ "languages": [ { "code": "en" }, { "code": "de" } ] })");
  Write("i18n/en.json", R"({ "entries": { "menu.play": { "text": "Play" }, "menu.quit": { "text": "Quit" } } })");
  Write("i18n/de.json", R"({ "entries": { "menu.play": { "text": 4 } } })");
  Write("scenes/Second.json", R"({ "objects": [ { "name": "Play", "components": [
      { "type": "Text" }, { "type": "LocalizedText", "translationName": "menu.play" } ] },
    { "name": "Help", "components": [ { "type": "Text" }, { "type": "LocalizedText", "translationName": "menu.help" } ] } ] })");
  // "menu.play" is used and present in both tables, so only its numeric text in de.json is
  // reported. "menu.help" is in neither table and gives one line for each. "menu.quit" is used by
  // no object in Second.json, but de.json still has to have it because en.json does.
  std::vector<std::string> expected = {
      "i18n/de.json: /entries/menu.play/text: is not a string",
      "scenes/Second.json: /objects/1/components/1/translationName: the translation \"menu.help\" is not in i18n/en.json",
      "scenes/Second.json: /objects/1/components/1/translationName: the translation \"menu.help\" is not in i18n/de.json",
      "i18n/de.json: /entries: has no \"menu.quit\", which en.json has",
  };
  EXPECT_EQ(Lines(), expected);
}

TEST_F(CheckerTest, WordsOutsideTheTablesAreNamed) {
  host::RegisterHostTypes();
  fs::create_directories(dir / "i18n");
  Write("i18n/languages.json", R"({ "languages": [ { "code": "en" } ] })");
  Write("i18n/en.json", R"({ "entries": { "menu.play": { "text": "Play" } } })");
  Write("templates/label.json", R"({ "name": "Label", "components": [ { "type": "Text" } ] })");
  Write("templates/named.json", R"({ "name": "Named", "components": [
      { "type": "Text" }, { "type": "LocalizedText", "translationName": "menu.play" } ] })");
  // Five ways for an object to show text, of which two are faults. "0/10" passes without a
  // translation, and "Play" passes where a LocalizedText sits beside the Text, whether in the
  // scene or in the template. "Level" is caught because label.json has no LocalizedText.
  Write("scenes/Second.json", R"({ "objects": [
    { "name": "Hard-coded", "components": [ { "type": "Text", "text": "Watch this" } ] },
    { "name": "Translated", "components": [ { "type": "Text", "text": "Play" }, { "type": "LocalizedText", "translationName": "menu.play" } ] },
    { "name": "Counter", "components": [ { "type": "Text", "text": "0/10" } ] },
    { "template": "templates/label.json", "override": { "Text": { "text": "Level" } } },
    { "template": "templates/named.json", "override": { "Text": { "text": "Play" } } } ] })");
  // The line for the override of object 3 comes before the one for object 0, because overrides are
  // judged ahead of the fields of components written in the scene.
  std::vector<std::string> expected = {
      "scenes/Second.json: /objects/3/override/Text/text: shows \"Level\", which is in no translation table: give the "
      "object a LocalizedText with a translationName, or leave the text empty for the code to fill",
      "scenes/Second.json: /objects/0/components/0/text: shows \"Watch this\", which is in no translation table: give "
      "the object a LocalizedText with a translationName, or leave the text empty for the code to fill",
  };
  EXPECT_EQ(Lines(), expected);
}

// The bytes of a PNG file: its signature, an IHDR chunk of `w`×`h` and, when `whole`, an
// IEND chunk at the end (a checker reading headers sees nothing else).
std::string PngBytes(std::uint32_t w, std::uint32_t h, bool whole = true) {
  // The length is passed with each of the binary literals here. Without it the string would end at
  // the first zero byte, and the IEND literal, which starts with one, would add nothing.
  std::string b("\x89PNG\r\n\x1a\n", 8);
  auto be32 = [&](std::uint32_t v) {
    // Writes the most significant byte first, the order PNG uses: 16000 is 0x3E80 and becomes 00
    // 00 3E 80.
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<char>((v >> shift) & 0xff));
  };
  be32(13);
  b += "IHDR";
  be32(w);
  be32(h);
  b += std::string("\x08\x06\x00\x00\x00", 5);
  be32(0);  // the chunk's CRC: not read by the header check
  if (whole) b += std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12);
  return b;
}

TEST_F(CheckerTest, SizesBeyondAnyLevelAndPicturesThatCannotBeShownAreNamed) {
  host::RegisterHostTypes();
  Write("project.json", R"({ "scenes": ["scenes/First.json", "scenes/Second.json", "project.json"],
                            "tags": ["sheep", "player"], "layers": { "8": "Actors" }, "gravity3D": [0, 0, 1e38] })");
  // "Fine" shows what must stay allowed: a mirrored scale of -40 and a collider of 30 by 0.4. The
  // other three objects each exceed 1000 in a different field.
  Write("scenes/Second.json", R"({ "objects": [
    { "name": "Wing north", "scale": [99999, 1, 1] },
    { "name": "Box", "components": [ { "type": "BoxCollider2D", "size": [99999, 2] } ] },
    { "name": "Ring", "components": [ { "type": "CircleCollider2D", "radius": 5000 } ] },
    { "name": "Fine", "scale": [-40, 2, 1], "components": [ { "type": "BoxCollider2D", "size": [30, 0.4] } ] } ] })");
  Write("art/empty.png", "");
  Write("art/text.png", "not a picture at all");
  // 20 bytes hold the signature (8), the chunk's length (4), its name (4) and the width (4), so
  // the file stops just before the height.
  Write("art/header.png", PngBytes(64, 64).substr(0, 20));
  // The header is whole at 33 bytes and 100 filler bytes follow, so only the missing end chunk can
  // give this file away.
  Write("art/cut.png", PngBytes(64, 64, false) + std::string(100, '\x01'));
  Write("art/flat.png", PngBytes(0, 0));
  Write("art/huge.png", PngBytes(16000, 16000));
  Write("art/fine.png", PngBytes(256, 128));
  std::vector<std::string> expected = {
      "project.json: /gravity3D: is stronger than 1000 m/s²; the default gravity stands",
      "project.json: /scenes: lists project.json itself as a scene",
      "scenes/Second.json: /objects/0/scale: is larger than 1000 on an axis; no object's scale may be",
      "scenes/Second.json: /objects/1/components/0/size: BoxCollider2D on \"Box\": is larger than 1000 m on an axis; no collider may be",
      "scenes/Second.json: /objects/2/components/0/radius: CircleCollider2D on \"Ring\": is larger than 1000 m; no collider may be",
      "art/cut.png: /: is cut short: it does not end with its IEND chunk",
      "art/empty.png: /: is empty",
      "art/flat.png: /: is 0×0 pixels: a picture needs at least 1×1",
      "art/header.png: /: is cut short: it ends inside its header",
      "art/huge.png: /: is 16000×16000 pixels, larger than 4096 on a side",
      "art/text.png: /: is not a PNG picture",
  };
  auto lines = Lines();
  // Sorting both sides leaves the order of the files open, while the comparison still fails on a
  // missing, extra or repeated line.
  std::sort(lines.begin(), lines.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(lines, expected);

  // The game refuses the huge picture before decoding it.
  host::Log::Clear();
  // The log is emptied just before, so the line found below can only come from this read.
  EXPECT_FALSE(host::ReadPng((dir / "art/huge.png").string()).has_value());
  EXPECT_TRUE(host::Log::Contains("art/huge.png: picture not read: is 16000×16000 pixels"));
}

}  // namespace
