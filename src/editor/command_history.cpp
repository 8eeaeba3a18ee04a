/*
 * Edits a JSON document by lists of value changes and keeps the commands on two stacks, so that
 * edits can be taken back and made again. Do, Undo and Redo all go through ApplyAll, which runs
 * Apply for one change after another on a copy and puts the copy in place once the last has
 * fitted. A command moves between the stacks only after the document has changed, so a failed call
 * leaves both stacks and the last label alone.
 */
#include "editor/command_history.h"

namespace editor {

bool Apply(Json& document, const Change& change) {
  Json::json_pointer p;
  try {
    p = Json::json_pointer(change.pointer);
  } catch (const Json::exception&) {
    return false;
  }
  if (p.empty()) {
    if (!change.after) return false;
    document = *change.after;
    return true;
  }
  Json::json_pointer parentPointer = p.parent_pointer();
  if (!document.contains(parentPointer)) return false;
  Json& parent = document.at(parentPointer);
  const std::string& last = p.back();
  if (parent.is_object()) {
    if (change.after) parent[last] = *change.after;
    else if (parent.contains(last)) parent.erase(last);
    else return false;
    return true;
  }
  if (!parent.is_array()) return false;
  std::size_t index = 0;
  try {
    index = std::stoul(last);
  } catch (...) {
    return false;
  }
  // An insert may name the place just past the end, which appends; erasing or replacing needs an
  // item already there.
  if (!change.before) {
    if (!change.after || index > parent.size()) return false;
    parent.insert(parent.begin() + static_cast<std::ptrdiff_t>(index), *change.after);
  } else if (!change.after) {
    if (index >= parent.size()) return false;
    parent.erase(index);
  } else {
    if (index >= parent.size()) return false;
    parent[index] = *change.after;
  }
  return true;
}

bool CommandHistory::ApplyAll(Json& document, const std::vector<Change>& changes, bool reverse) {
  // Applied to a copy, so that a command that does not fit leaves the document as it was.
  Json work = document;
  if (!reverse) {
    for (const Change& c : changes)
      if (!Apply(work, c)) return false;
  } else {
    // Undo runs from the last change to the first, since later indices may count items that
    // earlier changes added. Swapping before and after turns an insert at 2 into an erase of 2.
    for (auto it = changes.rbegin(); it != changes.rend(); ++it)
      if (!Apply(work, Change{it->pointer, it->after, it->before})) return false;
  }
  document = std::move(work);
  return true;
}

bool CommandHistory::Do(SceneDocument& doc, Command command) {
  if (command.Empty() || !ApplyAll(doc.json(), command.changes, false)) return false;
  last_ = command.label;
  done_.push_back(std::move(command));
  undone_.clear();
  return true;
}

bool CommandHistory::Undo(SceneDocument& doc) {
  if (done_.empty() || !ApplyAll(doc.json(), done_.back().changes, true)) return false;
  last_ = "Undo " + done_.back().label;
  undone_.push_back(std::move(done_.back()));
  done_.pop_back();
  return true;
}

bool CommandHistory::Redo(SceneDocument& doc) {
  if (undone_.empty() || !ApplyAll(doc.json(), undone_.back().changes, false)) return false;
  last_ = "Redo " + undone_.back().label;
  done_.push_back(std::move(undone_.back()));
  undone_.pop_back();
  return true;
}

}  // namespace editor
