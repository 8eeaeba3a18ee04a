// The editor's document: saving writes back only what changed, and every edit can be undone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor/command_history.h"
#include "editor/edits.h"
#include "editor/scene_document.h"

namespace fs = std::filesystem;
using editor::Json;

namespace {

// Binary mode keeps line endings untranslated, so a comparison with a document's text is byte for
// byte. A file that cannot be opened reads as an empty string.
std::string ReadText(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Goes through a real file because a document is made by reading one. The name keeps the tests'
// files apart in the shared temp folder; a second call with the same name overwrites the first
// file.
editor::SceneDocument FromText(const std::string& text, const std::string& name) {
  fs::path p = fs::temp_directory_path() / ("flockwork_editor_" + name + ".json");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before Read opens it. A named stream could still hold the text in its buffer.
  std::ofstream(p, std::ios::binary) << text;
  std::string error;
  auto d = editor::SceneDocument::Read(p, error);
  EXPECT_TRUE(d) << error;
  return *d;
}

}  // namespace

TEST(SceneDocumentTest, EveryShippedSceneAndTemplateSavesUnchangedAsItWasRead) {
  int files = 0;
  for (const char* sub : {"scenes", "templates", "examples"}) {
    for (auto& e : fs::directory_iterator(fs::path(FLOCKWORK_CONTENT_DIR) / sub)) {
      if (e.path().extension() != ".json") continue;
      std::string error;
      auto doc = editor::SceneDocument::Read(e.path(), error);
      ASSERT_TRUE(doc) << error;
      EXPECT_FALSE(doc->Changed());
      // Compares the raw text rather than parsed JSON, so a change in spacing, member order or
      // number format fails too.
      EXPECT_EQ(doc->Text(), ReadText(e.path())) << e.path();
      ++files;
    }
  }
  // Folders with no JSON files would let the loop pass without checking anything; this floor
  // catches that.
  EXPECT_GT(files, 30);
}

TEST(SceneDocumentTest, AnEditRewritesOnlyTheValueItTouched) {
  // A hand-written compact line, a member order no writer would choose, and a top comment.
  const std::string text =
      "{\n \"comment\": \"hand made\",\n \"objects\": [\n"
      "  { \"template\": \"templates/sheep.json\", \"id\": \"a\", \"position\": [1, 2, 0] },\n"
      "  {\n   \"name\": \"Pen\",\n   \"scale\": [2, 3],\n   \"position\": [\n    5,\n    0,\n    0\n   ]\n  }\n ]\n}\n";
  auto doc = FromText(text, "partial");
  editor::CommandHistory history;
  // Objects are addressed by their path in the JSON, counted from 0, so this moves Pen, and the
  // second list holds one target for each path.
  ASSERT_TRUE(history.Do(doc, editor::MoveTo(doc, {"/objects/1"}, {{6.5f, -1}})));
  std::string saved = doc.Text();
  EXPECT_NE(saved.find("  { \"template\": \"templates/sheep.json\", \"id\": \"a\", \"position\": [1, 2, 0] },\n"), std::string::npos) << saved;
  // Only x and y are rewritten: 5 becomes 6.5 and 0 becomes -1.0, written as floats. The third
  // element stays a bare 0, the array keeps its one-per-line layout, and the scale beside it stays
  // on one line.
  EXPECT_NE(saved.find("\"scale\": [2, 3],\n   \"position\": [\n    6.5,\n    -1.0,\n    0\n   ]"), std::string::npos) << saved;
  // The text is patched piecemeal, so it must still parse to the same value the document holds in
  // memory.
  EXPECT_EQ(Json::parse(saved), doc.json());

  // Removing the first object keeps the second's text, though its place moved.
  auto doc2 = FromText(text, "moved");
  ASSERT_TRUE(history.Do(doc2, editor::Delete(doc2, {"/objects/0"})));
  EXPECT_NE(doc2.Text().find("   \"scale\": [2, 3],\n   \"position\": [\n    5,"), std::string::npos) << doc2.Text();
}

TEST(SceneDocumentTest, ATemplateCopyKeepsOnlyItsChangedFieldsInOverride) {
  auto doc = FromText(R"({"objects": [{"template": "templates/sheep.json", "position": [0, 0, 0]}]})", "override");
  editor::CommandHistory history;
  // The index -1 with a type name reaches a component that the object gets from its template and
  // does not list itself. A component in the object's own list is addressed by its index, as in
  // the "field" case further down.
  editor::ComponentPlace where{"/objects/0", -1, "SheepGroup"};
  ASSERT_TRUE(history.Do(doc, editor::SetField(doc, where, "group", 2)));
  EXPECT_EQ(doc.json()["objects"][0]["override"], Json::parse(R"({"SheepGroup": {"group": 2}})"));
  // Setting it back to the template's value drops the override altogether.
  ASSERT_TRUE(history.Do(doc, editor::SetField(doc, where, "group", std::nullopt)));
  EXPECT_FALSE(doc.json()["objects"][0].contains("override"));
  EXPECT_EQ(doc.json()["objects"][0]["template"], "templates/sheep.json");
}

// Each kind of edit, done, undone and redone, leaves the document as it was at each point.
TEST(CommandHistoryTest, EveryKindOfEditUndoesAndRedoes) {
  // The paths in the cases rely on this order: pen 0 with its wall, dog 1 with its bark, template
  // copy 2.
  const std::string base = R"({"objects": [
    {"id": "pen", "name": "Pen", "position": [4, 0, 0], "components": [{"type": "SpriteRenderer", "order": 1}],
     "children": [{"id": "wall", "name": "Wall", "components": [{"type": "BoxCollider2D"}]}]},
    {"id": "dog", "name": "Dog", "position": [-3, 1, 0], "components": [{"type": "GoodBoy", "DialogueBox": "#bark"}],
     "children": [{"id": "bark", "name": "Bark"}]},
    {"template": "templates/sheep.json", "position": [0, 0, 0]}]})";
  using Make = std::function<editor::Command(const editor::SceneDocument&)>;
  // Each entry builds its command from the document it is given, without applying it, so every
  // case can start from a fresh one. "delete" names a child together with its parent, and then a
  // later sibling, so undo has to bring back nested and shifted places correctly.
  const std::vector<std::pair<const char*, Make>> cases = {
      {"move", [](auto& d) { return editor::MoveTo(d, {"/objects/0", "/objects/1"}, {{1, 1}, {2, 2}}); }},
      {"rotate", [](auto& d) { return editor::RotateBy(d, {"/objects/0"}, 15); }},
      {"scale", [](auto& d) { return editor::ScaleBy(d, {"/objects/1"}, 2); }},
      {"rename", [](auto& d) { return editor::SetHeader(d, "/objects/0", "name", Json("Big pen")); }},
      {"field", [](auto& d) { return editor::SetField(d, {"/objects/0", 0, ""}, "order", 7); }},
      {"override", [](auto& d) { return editor::SetField(d, {"/objects/2", -1, "SheepGroup"}, "group", 3); }},
      {"add component", [](auto& d) { return editor::AddComponent(d, "/objects/0/children/0", "SpriteRenderer"); }},
      {"remove component", [](auto& d) { return editor::RemoveComponent(d, "/objects/0", 0); }},
      {"place", [](auto& d) { return editor::PlaceTemplate(d, "templates/sheep.json", {3, 4}); }},
      {"delete", [](auto& d) { return editor::Delete(d, {"/objects/0/children/0", "/objects/0", "/objects/2"}); }},
      {"duplicate", [](auto& d) { return editor::Duplicate(d, {"/objects/1"}, {1, 0}); }},
      {"reparent", [](auto& d) { return editor::Reparent(d, "/objects/0", "/objects/1/children/0"); }},
      {"fence", [](auto& d) { return editor::LayFence(d, "templates/fence.json", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {false, true, false}); }},
  };
  for (auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    auto doc = FromText(base, "undo");
    // A copy, so that the edits below cannot change what they are compared with.
    const Json before = doc.json();
    editor::CommandHistory history;
    editor::Command c = make(doc);
    // An edit that came out empty would make the undo and redo checks meaningless.
    ASSERT_FALSE(c.Empty());
    ASSERT_TRUE(history.Do(doc, c));
    const Json after = doc.json();
    EXPECT_NE(after, before);
    ASSERT_TRUE(history.Undo(doc));
    EXPECT_EQ(doc.json(), before);
    // One undo took back the whole edit, even for a command that touches several objects, so
    // nothing is left to undo.
    EXPECT_FALSE(history.Undo(doc));
    ASSERT_TRUE(history.Redo(doc));
    EXPECT_EQ(doc.json(), after);
    EXPECT_FALSE(history.Redo(doc));
  }
}

TEST(EditsTest, ShapesOfTheResults) {
  auto doc = FromText(R"({"objects": [
    {"id": "dog", "name": "Dog", "components": [{"type": "GoodBoy", "DialogueBox": "#bark"}], "children": [{"id": "bark", "name": "Bark"}]},
    {"name": "Pen", "children": [{"name": "Wall"}]}]})", "shapes");
  editor::CommandHistory history;

  // A duplicate's ids are new, and its references point into itself.
  ASSERT_TRUE(history.Do(doc, editor::Duplicate(doc, {"/objects/0"}, {1, 0})));
  // The copy goes at the end of the list, after the dog at 0 and the pen at 1.
  const Json& copy = doc.json()["objects"][2];
  EXPECT_EQ(copy["id"], "dog_2");
  EXPECT_EQ(copy["children"][0]["id"], "bark_2");
  EXPECT_EQ(copy["components"][0]["DialogueBox"], "#bark_2");
  EXPECT_EQ(doc.json()["objects"][0]["components"][0]["DialogueBox"], "#bark");

  // Moving the dog under the pen's wall, which sits after it: the wall's place shifts up.
  ASSERT_TRUE(history.Do(doc, editor::Reparent(doc, "/objects/0", "/objects/1/children/0")));
  EXPECT_EQ(doc.json()["objects"][0]["name"], "Pen");
  EXPECT_EQ(doc.json()["objects"][0]["children"][0]["children"][0]["name"], "Dog");
  // Never under itself.
  EXPECT_TRUE(editor::Reparent(doc, "/objects/0", "/objects/0/children/0").Empty());

  // A fence of three spans with the middle one skipped: two pieces, each spanning its posts.
  auto fence = editor::LayFence(doc, "templates/fence.json", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {false, true, false});
  // Four posts make three spans, with one skip flag for each. The command is only inspected here,
  // never applied.
  ASSERT_EQ(fence.changes.size(), 2u);
  // The piece sits at the midpoint of its span: from (0, 0) to (4, 0) gives (2, 0).
  EXPECT_EQ((*fence.changes[0].after)["position"], Json::parse("[2.0, 0.0, 0]"));
  // The posts are 4 apart and the piece is 4.3 long, so it reaches 0.15 past each post's centre.
  EXPECT_EQ((*fence.changes[0].after)["scale"], Json::parse("[4.3, 0.3]"));
  // The second piece is the third span, from (4, 4) back to (0, 4). It runs towards negative x,
  // hence 180 degrees.
  EXPECT_FLOAT_EQ((*fence.changes[1].after)["rotation"].get<float>(), 180.0f);
}

TEST(SceneDocumentTest, SavingIsAtomicAndKeepsTheLastGoodFileWhenItCannotWrite) {
  fs::path dir = fs::temp_directory_path() / "flockwork_editor_save";
  // Leftovers of an earlier run would upset the folder listing at the end.
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::path file = dir / "Level.json";
  std::ofstream(file) << "{\"objects\": []}\n";
  std::string error;
  auto doc = editor::SceneDocument::Read(file, error);
  ASSERT_TRUE(doc);
  editor::CommandHistory history;
  // The edit makes the document differ from the file on disk, so the comparison after saving shows
  // that the new content arrived.
  ASSERT_TRUE(history.Do(*doc, editor::PlaceTemplate(*doc, "templates/sheep.json", {1, 1})));
  // A folder where the file should go: the write fails and says why.
  EXPECT_NE(doc->Write(dir), "");
  // The failed attempt must not stop the same document from saving to its proper place afterwards.
  EXPECT_EQ(doc->Write(file), "");
  EXPECT_EQ(Json::parse(ReadText(file)), doc->json());
  // Saving must leave no helper file beside the level.
  for (auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path().filename(), "Level.json");
}
