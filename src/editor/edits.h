#pragma once
// The designer's edits, each made into one command over the document as it is now. Objects
// are named by their JSON pointer; positions, rotations and scales are the object's own
// (relative to its parent), as the file holds them.
#include <optional>
#include <string>
#include <vector>

#include "editor/command_history.h"

namespace editor {

struct Point2 {
  float x = 0, y = 0;
};

// An object header member ("name", "tag", "layer", "active", "position", "rotation", "scale");
// no value removes it, so the object takes its default (or its template's).
Command SetHeader(const SceneDocument& doc, const std::string& object, const std::string& key, std::optional<Json> value);
// Moves objects to new own positions (x, y), keeping each one's depth (z).
Command MoveTo(const SceneDocument& doc, const std::vector<std::string>& objects, const std::vector<Point2>& positions);
Command RotateBy(const SceneDocument& doc, const std::vector<std::string>& objects, float degrees);
Command ScaleBy(const SceneDocument& doc, const std::vector<std::string>& objects, float factor);

// The place of a component: its index on a plain object, or its type on a template copy (whose
// changed fields live in "override").
struct ComponentPlace {
  std::string object;
  int index = -1;
  std::string type;
};
// Sets one field; no value removes it, so it falls back to the template's or the default.
Command SetField(const SceneDocument& doc, const ComponentPlace& where, const std::string& field, std::optional<Json> value);
Command AddComponent(const SceneDocument& doc, const std::string& object, const std::string& type);
Command RemoveComponent(const SceneDocument& doc, const std::string& object, int index);

// A copy of a template at (x, y) among the scene's top objects.
Command PlaceTemplate(const SceneDocument& doc, const std::string& templatePath, Point2 at, const std::string& name = {});
Command AddObject(const SceneDocument& doc, Json object, const std::string& label);
Command Delete(const SceneDocument& doc, std::vector<std::string> objects);
// Copies beside their originals, with fresh ids; references inside a copy point into it.
Command Duplicate(const SceneDocument& doc, const std::vector<std::string>& objects, Point2 offset);
// Moves an object under another (or to the top when `newParent` is empty), keeping its file
// order last among the new siblings. Refused (empty) under itself or its own descendants.
Command Reparent(const SceneDocument& doc, const std::string& object, const std::string& newParent);

// A fence laid post to post: one piece of `fenceTemplate` between each pair of neighbouring
// posts, except where `gapAfter[i]` leaves the span after post i open.
Command LayFence(const SceneDocument& doc, const std::string& fenceTemplate, const std::vector<Point2>& posts,
                 const std::vector<bool>& gapAfter, float thickness = 0.3f);

// The pointer an object will have once `command` is done, for objects it added (the last one).
std::string AddedObject(const Command& command);

}  // namespace editor
