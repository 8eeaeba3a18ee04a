#pragma once
// Every change the editor makes to a document goes through one history, so that each can be
// undone and redone. A command is a list of value changes at JSON pointers, applied in order
// and undone in reverse.
#include <optional>
#include <string>
#include <vector>

#include "editor/scene_document.h"

namespace editor {

// One value change. At an object member: no `before` adds the key, no `after` removes it. At an
// array item: no `before` inserts at that place, no `after` erases it.
struct Change {
  std::string pointer;
  std::optional<Json> before, after;
};

struct Command {
  std::string label;  // what the designer did, for the status line ("Move 3 objects")
  std::vector<Change> changes;
  bool Empty() const { return changes.empty(); }
};

// Applies one change; false when its pointer no longer fits the document (nothing changes).
bool Apply(Json& document, const Change& change);

class CommandHistory {
 public:
  // Applies the command and records it; a new command drops whatever could be redone. False
  // (and nothing applied) when a change does not fit the document.
  bool Do(SceneDocument& doc, Command command);
  bool Undo(SceneDocument& doc);
  bool Redo(SceneDocument& doc);
  bool CanUndo() const { return !done_.empty(); }
  bool CanRedo() const { return !undone_.empty(); }
  const std::string& LastLabel() const { return last_; }

 private:
  static bool ApplyAll(Json& document, const std::vector<Change>& changes, bool reverse);
  std::vector<Command> done_, undone_;
  std::string last_;
};

}  // namespace editor
