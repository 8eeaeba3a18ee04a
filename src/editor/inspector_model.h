#pragma once
// What the inspector shows of one object: its header and every component's described fields,
// each with its value (as set in the file, else the template's, else the default), its kind,
// its contract, and the checker's words when the content breaks it.
#include <string>
#include <vector>

#include "editor/scene_document.h"
#include "editor/edits.h"
#include "host/content/problems.h"
#include "host/core/fields.h"

namespace host {
class ContentLibrary;
}

namespace editor {

enum class FieldKind { Bool, Int, Float, Text, Vec2, Vec3, Color, Layers, Enum, List, ObjectRef, TemplateRef, AssetRef, Calls, Other };

struct FieldRow {
  std::string name;
  FieldKind kind = FieldKind::Other;
  host::FieldContract contract;
  std::vector<std::string> choices;  // enum names
  std::string refType;               // the type a reference must name
  Json value;                        // what the object has now
  bool set = false;                  // written in the file (or the copy's override)
  std::string problem;               // the checker's words, when broken
  std::string pointer;               // where the file holds it
};

struct ComponentRows {
  std::string type;
  ComponentPlace place;
  bool fromTemplate = false;  // a template copy's component: changes go in "override"
  std::vector<FieldRow> fields;
};

struct InspectorModel {
  std::string object;
  std::vector<FieldRow> header;
  std::vector<ComponentRows> components;
  std::vector<std::string> objectProblems;  // problems of the object itself
};

InspectorModel Inspect(const SceneDocument& doc, host::ContentLibrary& content, const host::Problems& problems,
                       const std::string& object);

// How a field's value reads in one line ("[1, 2, 0]", "#dog", "3 calls").
std::string ValueText(const FieldRow& row);

}  // namespace editor
