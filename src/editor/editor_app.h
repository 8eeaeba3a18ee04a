#pragma once
// `flockwork edit SCENE`: the level editor, a mode of the game's own program. The scene is shown
// as it is drawn in play but still; the designer places templates from the palette, selects,
// moves, turns, scales, copies and deletes objects, lays fences post to post, edits every
// described field in the inspector, undoes and redoes, saves, plays the level (F5) and asks the
// autopilot whether it can be won (F6).
#include <filesystem>
#include <optional>
#include <string>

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
};

int RunEditor(const EditOptions& options);

// Loads a scene or template file and saves it to `out` unchanged, as the editor does: the same
// bytes for every file the editor did not touch. Exit code 0, or 1 with the reason on stderr.
int Resave(const std::filesystem::path& in, const std::filesystem::path& out);

}  // namespace editor
