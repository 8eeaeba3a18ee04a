/*
 * Gathers what an inspector shows of one object from the document, its template, the component
 * defaults and the list of problems. Inspect fills the header rows, then makes the component rows
 * through RowsFor, which creates a component of each type and lets it describe its own fields. A
 * template copy takes its component list from the template, a plain object from its own
 * "components". Each row carries the pointer where its value is or would be written, and problems
 * are matched to rows by that pointer. The result is a copy, so it does not follow later edits.
 */
#include "editor/inspector_model.h"

#include <sstream>

#include "host/content/component_registry.h"
#include "host/content/content_library.h"
#include "host/content/json_fields.h"
#include "host/core/component.h"

namespace editor {

namespace {

// Lists the described fields with their kinds and contracts.
class FieldLister : public host::NullFieldVisitor {
 public:
  using host::NullFieldVisitor::Field;
  // In the order in which Describe visits the fields. The visits note name and kind but ignore the
  // value passed in; RowsFor fills the values later.
  std::vector<FieldRow> rows;

  void Field(const char* n, bool&) override { Add(n, FieldKind::Bool); }
  void Field(const char* n, int&) override { Add(n, FieldKind::Int); }
  void Field(const char* n, float&) override { Add(n, FieldKind::Float); }
  void Field(const char* n, std::string&) override { Add(n, FieldKind::Text); }
  void Field(const char* n, host::Vec2&) override { Add(n, FieldKind::Vec2); }
  void Field(const char* n, host::Vec3&) override { Add(n, FieldKind::Vec3); }
  void Field(const char* n, host::Color&) override { Add(n, FieldKind::Color); }
  void Field(const char* n, host::LayerMask&) override { Add(n, FieldKind::Layers); }
  // All lists share one kind. A list of plain values leaves refType empty, while a list of
  // references names there what its entries must be.
  void Field(const char* n, std::vector<bool>&) override { Add(n, FieldKind::List); }
  void Field(const char* n, std::vector<int>&) override { Add(n, FieldKind::List); }
  void Field(const char* n, std::vector<float>&) override { Add(n, FieldKind::List); }
  void Field(const char* n, std::vector<std::string>&) override { Add(n, FieldKind::List); }
  void Field(const char* n, std::vector<host::Vec3>&) override { Add(n, FieldKind::List); }
  void Field(const char* n, host::Ref<host::SceneObject>&) override { Add(n, FieldKind::ObjectRef, "object"); }
  void Field(const char* n, std::vector<host::Ref<host::SceneObject>>&) override { Add(n, FieldKind::List, "object"); }
  void Field(const char* n, host::TemplateRef&) override { Add(n, FieldKind::TemplateRef, "template"); }
  void Field(const char* n, std::vector<host::TemplateRef>&) override { Add(n, FieldKind::List, "template"); }
  void Field(const char* n, host::WiredCalls&) override { Add(n, FieldKind::Calls); }
  void EnumField(const char* n, int&, std::span<const char* const> names) override {
    Add(n, FieldKind::Enum);
    // Add has just appended this field's row, so rows.back() is the one that takes the choices.
    for (const char* c : names) rows.back().choices.push_back(c);
  }
  void ComponentRef(const char* n, host::RefSlot& slot) override {
    Add(n, slot.isList ? FieldKind::List : FieldKind::ObjectRef, slot.typeName);
  }
  void AssetRef(const char* n, host::RefSlot& slot) override {
    Add(n, slot.isList ? FieldKind::List : FieldKind::AssetRef, slot.typeName);
  }

 private:
  // The contract is taken from the visitor while the field is being visited, and stored with the
  // row.
  void Add(const char* n, FieldKind k, std::string refType = {}) {
    FieldRow r;
    r.name = n;
    r.kind = k;
    r.contract = contract();
    r.refType = std::move(refType);
    rows.push_back(std::move(r));
  }
};


// Joins the messages for a pointer and for everything below it, so a problem at ".../points/2"
// shows on the row of "points". The added slash keeps "/components/1" from picking up the problems
// of "/components/10". Empty means no problem was found.
std::string ProblemAt(const host::Problems& problems, const std::string& pointer) {
  std::string out;
  for (const auto& p : problems.list())
    if (p.pointer == pointer || p.pointer.rfind(pointer + "/", 0) == 0) {
      if (!out.empty()) out += "; ";
      out += p.message;
    }
  return out;
}

// A field's rows filled from the component's default, the template and the file.
ComponentRows RowsFor(const std::string& type, const Json* templateFields, const Json* ownFields,
                      const std::string& fieldsPointer, const host::Problems& problems) {
  // ownFields is what the object's file sets and templateFields what its template sets; either may
  // be null. An unknown type returns with its name and no fields, which Inspect uses to decide
  // where the problems are shown.
  ComponentRows rows;
  rows.type = type;
  auto comp = host::ComponentRegistry::Instance().Create(type);
  if (!comp) return rows;
  FieldLister lister;
  comp->Describe(lister);
  nlohmann::ordered_json defaults = nlohmann::ordered_json::object();
  host::JsonFieldWriter writer(defaults, [](host::Lifetime*, bool) { return nlohmann::ordered_json(); });
  // The component is described twice: first to learn names and kinds, now to write out the values
  // it was created with, which serve as defaults. References are written through the callback,
  // which answers null.
  comp->Describe(writer);
  for (FieldRow& r : lister.rows) {
    r.pointer = fieldsPointer + "/" + host::PointerToken(r.name);
    // The nearest source wins. With default 2, template 3 and an own value of 5 the row shows 5
    // and is marked set; without the own value it shows 3 and is not. A field found in none of the
    // three keeps a null value.
    if (ownFields && ownFields->contains(r.name)) {
      r.value = (*ownFields)[r.name];
      r.set = true;
    } else if (templateFields && templateFields->contains(r.name)) {
      r.value = (*templateFields)[r.name];
    } else if (defaults.contains(r.name)) {
      r.value = defaults[r.name];
    }
    r.problem = ProblemAt(problems, r.pointer);
    rows.fields.push_back(std::move(r));
  }
  return rows;
}

FieldRow Header(const Json& o, const std::string& object, const char* key, FieldKind kind, Json fallback,
                const host::Problems& problems) {
  FieldRow r;
  r.name = key;
  r.kind = kind;
  r.pointer = object + "/" + key;
  // Records whether the file holds the member, not whether it differs from the fallback: a written
  // scale of [1, 1] counts as set.
  r.set = o.contains(key);
  r.value = r.set ? o[key] : std::move(fallback);
  r.problem = ProblemAt(problems, r.pointer);
  return r;
}

}  // namespace

InspectorModel Inspect(const SceneDocument& doc, host::ContentLibrary& content, const host::Problems& problems,
                       const std::string& object) {
  InspectorModel m;
  m.object = object;
  const Json* found = doc.At(object);
  // With nothing to inspect, the model has the pointer and no rows.
  if (!found || !found->is_object()) return m;
  const Json& o = *found;
  m.header.push_back(Header(o, object, "name", FieldKind::Text, "", problems));
  m.header.push_back(Header(o, object, "tag", FieldKind::Text, "", problems));
  m.header.push_back(Header(o, object, "layer", FieldKind::Text, "", problems));
  m.header.push_back(Header(o, object, "active", FieldKind::Bool, true, problems));
  m.header.push_back(Header(o, object, "position", FieldKind::Vec3, Json::array({0, 0, 0}), problems));
  m.header.push_back(Header(o, object, "rotation", FieldKind::Float, 0, problems));
  m.header.push_back(Header(o, object, "scale", FieldKind::Vec2, Json::array({1, 1}), problems));
  // Just the problems of the object as a whole and of its template link are taken here; those of
  // single members appear on their rows.
  for (const auto& p : problems.list())
    if (p.pointer == object || p.pointer == object + "/template") m.objectProblems.push_back(p.message);

  if (o.contains("template") && o["template"].is_string()) {
    std::string error;
    auto tree = content.GetTemplate(o["template"].get<std::string>(), error);
    // Without its template the component list is unknown, so the model ends with the header and
    // the reason for the failure.
    if (!tree) {
      m.objectProblems.push_back(error);
      return m;
    }
    // Template trees are plain JSON; the copy's override is ordered like the document.
    const Json root = Json::parse(tree->dump());
    const Json overrides = o.value("override", Json::object());
    if (root.contains("components"))
      for (const Json& c : root["components"]) {
        std::string type = c.value("type", "");
        // Null when the copy overrides nothing of this type; RowsFor then falls back to the
        // template's fields.
        const Json* own = overrides.contains(type) ? &overrides[type] : nullptr;
        // The pointer leads into the copy's "override" even if that is not there yet, because
        // SetField writes a changed field of a template copy there.
        ComponentRows rows = RowsFor(type, &c, own, object + "/override/" + host::PointerToken(type), problems);
        // The index stays -1, since SetField finds a template copy's component by its type.
        rows.place = ComponentPlace{object, -1, type};
        rows.fromTemplate = true;
        m.components.push_back(std::move(rows));
      }
    return m;
  }
  const Json& comps = o.value("components", Json::array());
  for (std::size_t i = 0; i < comps.size(); ++i) {
    const Json& c = comps[i];
    // An entry that is not an object gets an empty type but still takes its turn, so the rows stay
    // in step with the indices in the file.
    std::string type = c.is_object() ? c.value("type", "") : "";
    std::string ptr = object + "/components/" + std::to_string(i);
    ComponentRows rows = RowsFor(type, nullptr, &c, ptr, problems);
    rows.type = type;
    rows.place = ComponentPlace{object, static_cast<int>(i), type};
    // Problems normally show on field rows. With no rows to carry them, they are lifted to the
    // object so that they are not lost.
    if (rows.fields.empty()) {
      std::string p = ProblemAt(problems, ptr);
      if (!p.empty()) m.objectProblems.push_back(type + ": " + p);
    }
    m.components.push_back(std::move(rows));
  }
  return m;
}

std::string ValueText(const FieldRow& row) {
  const Json& v = row.value;
  if (v.is_null()) return row.kind == FieldKind::ObjectRef || row.kind == FieldKind::AssetRef || row.kind == FieldKind::TemplateRef ? "(none)" : "";
  if (row.kind == FieldKind::Calls && v.is_array()) return std::to_string(v.size()) + (v.size() == 1 ? " call" : " calls");
  if (v.is_string()) return v.get<std::string>();
  // A stream prints six significant digits by default, so a float stored as 0.30000001192 reads as
  // 0.3 rather than with its rounding tail.
  if (v.is_number_float()) {
    std::ostringstream s;
    s << v.get<double>();
    return s.str();
  }
  std::string text = v.dump();
  // 57 characters and three dots make 60, so a shortened text is never longer than the longest one
  // shown whole.
  return text.size() > 60 ? text.substr(0, 57) + "..." : text;
}

}  // namespace editor
