#pragma once
// `flockwork edit SCENE`: the level editor, a mode of the game's own program. The scene is shown
// as it is drawn in play but still; the designer places templates from the palette, selects,
// moves, turns, scales, copies and deletes objects, lays fences post to post, edits every
// described field in the inspector, undoes and redoes, saves, plays the level (F5) and asks the
// autopilot whether it can be won (F6).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "host/content/problems.h"
#include "host/core/math.h"
#include "host/input/input_script.h"
#include "host/render/presentation.h"

namespace editor {

struct EditOptions {
  std::filesystem::path content;
  std::string scene;  // a scene of project.json, or the name of a new one
  host::DisplayOptions display = host::DisplayOptions::Window(1280, 720);
  std::optional<host::InputScript> script;
  std::optional<double> seconds;  // ends the session after this much time (scripts, tests)
  std::string screenshot;         // the last frame, written as the session ends
  // The game's program, for the "can it be won?" runs; empty: the program running now.
  std::filesystem::path binary;
};

int RunEditor(const EditOptions& options);

class EditorApp;

// One open editor: the window (or offscreen picture), its document and history. RunEditor
// drives one frame by frame; tests drive one the same way with injected input.
class EditorSession {
 public:
  explicit EditorSession(const EditOptions& options);
  ~EditorSession();
  EditorSession(const EditorSession&) = delete;
  EditorSession& operator=(const EditorSession&) = delete;

  // False (with `error`) when the scene could not be opened.
  bool ok() const { return app_ != nullptr; }
  const std::string& error() const { return error_; }
  // One frame of `dt` seconds; false once the window is closed.
  bool Step(float dt = 1.0f / 60.0f);
  bool WriteScreenshot(const std::string& png);

  // Where things are on the screen, as a person sees them: a palette row (scrolled into view),
  // a scene tree row, a world point, an inspector row by field name.
  host::Vec2 PaletteRow(const std::string& templatePath);
  host::Vec2 ScreenOf(host::Vec2 world) const;
  // The first value cell of the selected object's field (or header member) of that name.
  host::Vec2 InspectorValue(const std::string& field) const;
  host::Vec2 InspectorLineNamed(const std::string& text) const;
  host::Vec2 TreeRow(const std::string& name) const;
  // A choice of the list open now (enum names, ids, component types, methods).
  host::Vec2 Choice(const std::string& text);
  const class SceneDocument& document() const;
  const std::string& status() const;
  // What the checker says of the document as it is now.
  const host::Problems& problems() const;
  bool probeRunning() const;
  int probeWins() const;
  int probeRuns() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
  EditorApp* app_ = nullptr;
  std::string error_;
};

// Loads a scene or template file and saves it to `out` unchanged, as the editor does: the same
// bytes for every file the editor did not touch. Exit code 0, or 1 with the reason on stderr.
int Resave(const std::filesystem::path& in, const std::filesystem::path& out);

}  // namespace editor
