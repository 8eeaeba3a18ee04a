/*
 * Turns each thing a designer can do to the scene into one Command: a label and a list of changes,
 * each a JSON pointer with the value before and after. The document is only read here; the
 * returned command carries what is needed to alter it. Changes are meant to be applied in list
 * order, so where a command adds several items or moves one, a later pointer names the place as
 * the earlier changes leave it. A refused request comes back as a command without changes. New ids
 * are picked against the ids already in the document.
 */
#include "editor/edits.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <filesystem>
#include <map>
#include <set>

namespace editor {

namespace {

// A missing pointer gives a shared null value, so callers need just one is_object() test to turn
// away both missing and malformed objects.
const Json& Object(const SceneDocument& doc, const std::string& pointer) {
  static const Json none;
  const Json* o = doc.At(pointer);
  return o ? *o : none;
}

// Brings a value to exactly n numbers: entries that are missing or not numbers become the fill,
// and further ones are dropped. With n 3 and fill 0, [5] becomes [5, 0, 0] and null becomes [0, 0,
// 0], so callers can index the result without checks.
Json Vec(const Json& v, std::size_t n, float fill) {
  Json out = Json::array();
  for (std::size_t i = 0; i < n; ++i) out.push_back(v.is_array() && i < v.size() && v[i].is_number() ? v[i] : Json(fill));
  return out;
}

// Rounded to a hundredth of a millimetre, so that dragged values read as a person would type them.
double Tidy(double v) { return std::round(v * 1e5) / 1e5; }

// An empty before means the member was not there, an empty after means it is to go. AddedObject
// relies on the empty before to recognise additions.
Change SetMember(const Json& object, const std::string& pointer, const std::string& key, std::optional<Json> value) {
  Change c;
  c.pointer = pointer + "/" + key;
  if (object.is_object() && object.contains(key)) c.before = object[key];
  c.after = std::move(value);
  return c;
}

// Walks every member and array entry, so a text member called "id" counts as taken however deep it
// sits.
std::set<std::string> AllIds(const Json& node) {
  std::set<std::string> ids;
  std::function<void(const Json&)> walk = [&](const Json& j) {
    if (j.is_object()) {
      if (j.contains("id") && j["id"].is_string()) ids.insert(j["id"].get<std::string>());
      for (auto& [k, v] : j.items()) walk(v);
    } else if (j.is_array()) {
      for (auto& v : j) walk(v);
    }
  };
  walk(node);
  return ids;
}

// Counting starts at 2 because the bare name stands for the first one: with "pen" and "pen_2"
// taken, the result is "pen_3". It is put into taken at once, so a later call with the same set
// cannot hand it out again.
std::string FreshId(const std::string& base, std::set<std::string>& taken) {
  for (int n = 2;; ++n) {
    std::string id = base + "_" + std::to_string(n);
    if (taken.insert(id).second) return id;
  }
}

// A copy whose ids are new; "#id" texts inside it that named its own ids name the new ones.
Json FreshCopy(const Json& original, std::set<std::string>& taken) {
  // All new ids are settled before copying begins, so a reference that comes ahead of the object
  // it names is renamed too.
  std::map<std::string, std::string> renamed;
  for (const std::string& id : AllIds(original)) renamed[id] = FreshId(id, taken);
  std::function<Json(const Json&, const std::string&)> copy = [&](const Json& j, const std::string& key) -> Json {
    if (j.is_object()) {
      Json out = Json::object();
      for (auto it = j.begin(); it != j.end(); ++it) out[it.key()] = copy(it.value(), it.key());
      return out;
    }
    if (j.is_array()) {
      Json out = Json::array();
      for (auto& v : j) out.push_back(copy(v, key));
      return out;
    }
    if (j.is_string()) {
      const std::string& s = j.get_ref<const std::string&>();
      if (key == "id" && renamed.count(s)) return renamed[s];
      // If "pen" becomes "pen_2", a "#pen" inside the copy becomes "#pen_2". A "#dog" from outside
      // the copy is not in the map and goes on naming the same dog.
      if (s.size() > 1 && s[0] == '#' && renamed.count(s.substr(1))) return "#" + renamed[s.substr(1)];
    }
    return j;
  };
  return copy(original, "");
}

// Deleting several objects: the deepest and last first, so the pointers of the rest still hold.
bool LaterFirst(const std::string& a, const std::string& b) {
  std::string la, lb;
  std::size_t ia = 0, ib = 0;
  // Siblings are compared by number. As text, "/objects/9" would be taken before "/objects/10",
  // and removing it would shift the other down to 9.
  if (SplitItemPointer(a, la, ia) && SplitItemPointer(b, lb, ib) && la == lb) return ia > ib;
  return a > b;
}

}  // namespace

Command SetHeader(const SceneDocument& doc, const std::string& object, const std::string& key, std::optional<Json> value) {
  const Json& o = Object(doc, object);
  if (!o.is_object()) return {};
  // Setting a member to what it already holds, or removing one that is not there, gives a command
  // without changes.
  if (value && o.contains(key) && o[key] == *value) return {};
  if (!value && !o.contains(key)) return {};
  return Command{"Set " + key, {SetMember(o, object, key, std::move(value))}};
}

Command MoveTo(const SceneDocument& doc, const std::vector<std::string>& objects, const std::vector<Point2>& positions) {
  Command c{objects.size() == 1 ? "Move" : "Move " + std::to_string(objects.size()) + " objects", {}};
  // Objects and positions are paired by index; whatever is left over in the longer list is
  // ignored.
  for (std::size_t i = 0; i < objects.size() && i < positions.size(); ++i) {
    const Json& o = Object(doc, objects[i]);
    if (!o.is_object()) continue;
    // Filling up to three numbers keeps the depth: [1, 2, 7] moved to (4, 5) becomes [4, 5, 7],
    // and an object without a position starts from zeros.
    Json p = Vec(o.value("position", Json()), 3, 0);
    p[0] = Tidy(positions[i].x);
    p[1] = Tidy(positions[i].y);
    // An object already at its new place adds no change, so a drag that ends where it began leaves
    // the command without any.
    if (o.contains("position") && o["position"] == p) continue;
    c.changes.push_back(SetMember(o, objects[i], "position", p));
  }
  return c;
}

Command RotateBy(const SceneDocument& doc, const std::vector<std::string>& objects, float degrees) {
  Command c{"Rotate", {}};
  for (const std::string& ptr : objects) {
    const Json& o = Object(doc, ptr);
    if (!o.is_object()) continue;
    const Json& r = o.value("rotation", Json(0.0));
    // A rotation is a z angle in degrees, or [x, y, z] degrees.
    if (r.is_array()) {
      Json v = Vec(r, 3, 0);
      // The sum stays within one turn but keeps its sign: 350 plus 30 gives 20, while 10 minus 30
      // gives -20. The x and y angles are kept.
      v[2] = Tidy(std::fmod(v[2].get<double>() + degrees, 360.0));
      c.changes.push_back(SetMember(o, ptr, "rotation", v));
    } else {
      float z = r.is_number() ? r.get<float>() : 0;
      // The single-number form stays a single number, so turning an object does not change how its
      // file spells the rotation.
      c.changes.push_back(SetMember(o, ptr, "rotation", Tidy(std::fmod(double(z) + degrees, 360.0))));
    }
  }
  return c;
}

Command ScaleBy(const SceneDocument& doc, const std::vector<std::string>& objects, float factor) {
  Command c{"Scale", {}};
  for (const std::string& ptr : objects) {
    const Json& o = Object(doc, ptr);
    if (!o.is_object()) continue;
    const Json& s = o.value("scale", Json(1.0));
    if (s.is_array()) {
      Json v = s;
      // Each number is multiplied on its own, which keeps the proportions: [2, 3] by 1.5 gives [3,
      // 4.5]. An object without a scale takes the branch below and starts from 1.
      for (auto& x : v)
        if (x.is_number()) x = Tidy(x.get<double>() * factor);
      c.changes.push_back(SetMember(o, ptr, "scale", v));
    } else {
      c.changes.push_back(SetMember(o, ptr, "scale", Tidy((s.is_number() ? s.get<double>() : 1.0) * factor)));
    }
  }
  return c;
}

Command SetField(const SceneDocument& doc, const ComponentPlace& where, const std::string& field, std::optional<Json> value) {
  const Json& o = Object(doc, where.object);
  if (!o.is_object()) return {};
  Command c{"Set " + field, {}};
  // Template copies are found by component type and plain objects by index, so the caller must
  // fill in the part of ComponentPlace that fits the object.
  if (o.contains("template")) {
    if (where.type.empty()) return {};
    // A template copy keeps only what differs from its template, under "override".
    Json override = o.value("override", Json::object());
    // Edits are made on local copies of the override and of this type's fields; the change then
    // replaces the whole "override" member, even for a single field.
    Json fields = override.value(where.type, Json::object());
    if (value) fields[field] = *value;
    else fields.erase(field);
    if (fields.empty()) override.erase(where.type);
    else override[where.type] = fields;
    // Emptied levels are pruned from the inside out. Removing the last field of the last
    // overridden type drops that type, then the "override" member itself, so no empty shells stay
    // in the file.
    if (override.empty()) {
      if (o.contains("override")) c.changes.push_back(SetMember(o, where.object, "override", std::nullopt));
    } else if (!o.contains("override") || o["override"] != override) {
      c.changes.push_back(SetMember(o, where.object, "override", override));
    }
    return c;
  }
  const Json& comps = o.value("components", Json::array());
  // Guards the index before it is used, and turns away an entry that is not an object.
  if (where.index < 0 || where.index >= static_cast<int>(comps.size()) || !comps[where.index].is_object()) return {};
  const Json& comp = comps[where.index];
  if (value && comp.contains(field) && comp[field] == *value) return {};
  if (!value && !comp.contains(field)) return {};
  c.changes.push_back(SetMember(comp, where.object + "/components/" + std::to_string(where.index), field, std::move(value)));
  return c;
}

Command AddComponent(const SceneDocument& doc, const std::string& object, const std::string& type) {
  const Json& o = Object(doc, object);
  // Template copies are refused: their components come from the template, and the copy holds just
  // overrides.
  if (!o.is_object() || o.contains("template")) return {};
  Json comp = Json::object();
  comp["type"] = type;
  // Without a list there is nothing to append to, so the list is created with the component
  // already in it. Otherwise the pointer's index equals the list's size, which means one past the
  // last.
  if (!o.contains("components")) return Command{"Add " + type, {SetMember(o, object, "components", Json::array({comp}))}};
  std::size_t n = o["components"].size();
  return Command{"Add " + type, {Change{object + "/components/" + std::to_string(n), std::nullopt, comp}}};
}

Command RemoveComponent(const SceneDocument& doc, const std::string& object, int index) {
  const Json& o = Object(doc, object);
  if (!o.is_object() || !o.contains("components") || index < 0 || index >= static_cast<int>(o["components"].size())) return {};
  // The whole component is kept as the before value, so the command itself holds what it removes.
  return Command{"Remove component", {Change{object + "/components/" + std::to_string(index), o["components"][index], std::nullopt}}};
}

Command AddObject(const SceneDocument& doc, Json object, const std::string& label) {
  const Json& list = doc.json().value("objects", Json::array());
  // A document without "objects" gets the list and its first object in one change.
  if (!doc.json().contains("objects")) return Command{label, {Change{"/objects", std::nullopt, Json::array({object})}}};
  return Command{label, {Change{"/objects/" + std::to_string(list.size()), std::nullopt, std::move(object)}}};
}

Command PlaceTemplate(const SceneDocument& doc, const std::string& templatePath, Point2 at, const std::string& name) {
  Json o = Json::object();
  // Every copy gets an id, so other objects can name it ("#dog", "#pen_2").
  std::set<std::string> taken = AllIds(doc.json());
  std::string id = std::filesystem::path(templatePath).stem().string();
  // "templates/dog.json" gives "dog" for the first copy and "dog_2" for the next.
  if (!taken.insert(id).second) id = FreshId(id, taken);
  o["id"] = id;
  o["template"] = templatePath;
  if (!name.empty()) o["name"] = name;
  o["position"] = Json::array({Tidy(at.x), Tidy(at.y), 0});
  return AddObject(doc, std::move(o), "Place " + std::filesystem::path(templatePath).stem().string());
}

Command Delete(const SceneDocument& doc, std::vector<std::string> objects) {
  // An object inside another that is deleted goes with it.
  std::vector<std::string> tops;
  for (const std::string& p : objects) {
    bool inside = false;
    // The slash added to q matters: "/objects/1" is a plain text prefix of "/objects/10" but does
    // not contain it.
    for (const std::string& q : objects)
      if (q != p && p.rfind(q + "/", 0) == 0) inside = true;
    if (!inside && doc.At(p)) tops.push_back(p);
  }
  std::sort(tops.begin(), tops.end(), LaterFirst);
  Command c{tops.size() == 1 ? "Delete" : "Delete " + std::to_string(tops.size()) + " objects", {}};
  for (const std::string& p : tops) c.changes.push_back(Change{p, *doc.At(p), std::nullopt});
  return c;
}

Command Duplicate(const SceneDocument& doc, const std::vector<std::string>& objects, Point2 offset) {
  std::set<std::string> taken = AllIds(doc.json());
  Command c{"Duplicate", {}};
  // Each copy goes last among its original's siblings, so no other pointer moves.
  std::map<std::string, std::size_t> added;
  for (const std::string& p : objects) {
    const Json* o = doc.At(p);
    std::string list;
    std::size_t index = 0;
    if (!o || !SplitItemPointer(p, list, index)) continue;
    const Json* siblings = doc.At(list);
    if (!siblings || !siblings->is_array()) continue;
    // taken is shared by the whole loop, so two originals copied in one command cannot receive the
    // same new id.
    Json copy = FreshCopy(*o, taken);
    Json pos = Vec(copy.value("position", Json()), 3, 0);
    pos[0] = Tidy(pos[0].get<double>() + offset.x);
    pos[1] = Tidy(pos[1].get<double>() + offset.y);
    copy["position"] = pos;
    // Counts the copies already sent to this list. With five siblings and two copies, the pointers
    // end in 5 and 6, each being the end of the list when its change is applied.
    std::size_t at = siblings->size() + added[list]++;
    c.changes.push_back(Change{list + "/" + std::to_string(at), std::nullopt, std::move(copy)});
  }
  return c;
}

Command Reparent(const SceneDocument& doc, const std::string& object, const std::string& newParent) {
  const Json* o = doc.At(object);
  std::string list;
  std::size_t index = 0;
  if (!o || !SplitItemPointer(object, list, index)) return {};
  // An object placed under itself or its own descendant would be removed together with its new
  // parent.
  if (newParent == object || newParent.rfind(object + "/", 0) == 0) return {};
  std::string target = newParent.empty() ? "/objects" : newParent + "/children";
  if (target == list) return {};
  // The new parent's pointer once the object has left its old list.
  std::string parentAfter = newParent;
  // Removing the object closes its gap, so a parent further on in the same list moves down by one.
  // Moving "/objects/1" under "/objects/3" must therefore add to "/objects/2/children"; a parent
  // deeper inside "/objects/3" has the same part of its pointer corrected.
  if (!newParent.empty() && newParent.rfind(list + "/", 0) == 0) {
    std::string rest = newParent.substr(list.size() + 1);
    std::size_t slash = rest.find('/');
    std::size_t i = std::stoul(rest.substr(0, slash));
    if (i > index) parentAfter = list + "/" + std::to_string(i - 1) + (slash == std::string::npos ? "" : rest.substr(slash));
  }
  // The removal is tried on a scratch copy, so that the existence and size of the target list are
  // read as they will be when the second change runs.
  Json after = doc.json();
  Apply(after, Change{object, *o, std::nullopt});
  Command c{"Reparent", {Change{object, *o, std::nullopt}}};
  std::string targetAfter = parentAfter.empty() ? "/objects" : parentAfter + "/children";
  Json::json_pointer tp(targetAfter);
  if (!after.contains(tp)) {
    c.changes.push_back(Change{targetAfter, std::nullopt, Json::array({*o})});
  } else {
    // The object is carried over unchanged, so its position, rotation and scale now count from the
    // new parent and it may appear elsewhere in the world.
    c.changes.push_back(Change{targetAfter + "/" + std::to_string(after.at(tp).size()), std::nullopt, *o});
  }
  return c;
}

Command LayFence(const SceneDocument& doc, const std::string& fenceTemplate, const std::vector<Point2>& posts,
                 const std::vector<bool>& gapAfter, float thickness) {
  Command c{"Lay fence", {}};
  // The index grows only when a piece is laid, so gaps and skipped spans leave no holes in the
  // numbering.
  std::size_t next = doc.json().value("objects", Json::array()).size();
  for (std::size_t i = 0; i + 1 < posts.size(); ++i) {
    // A gapAfter shorter than the posts is allowed; spans beyond its end are closed.
    if (i < gapAfter.size() && gapAfter[i]) continue;
    float dx = posts[i + 1].x - posts[i].x, dy = posts[i + 1].y - posts[i].y;
    float length = std::sqrt(dx * dx + dy * dy);
    // Two posts on practically the same spot have no usable direction, so no piece is laid between
    // them.
    if (length < 1e-3f) continue;
    Json piece = Json::object();
    piece["template"] = fenceTemplate;
    piece["name"] = "Fence";
    piece["position"] = Json::array({Tidy((posts[i].x + posts[i + 1].x) / 2), Tidy((posts[i].y + posts[i + 1].y) / 2), 0});
    // Converts radians to degrees, the unit of the file. Posts at (0, 0) and (0, 4) with thickness
    // 0.3 give a piece at (0, 2), turned 90 degrees, with scale [4.3, 0.3].
    piece["rotation"] = Tidy(std::atan2(double(dy), double(dx)) * 57.29577951308232);
    // The piece overlaps its posts by half its thickness, so corners close.
    piece["scale"] = Json::array({Tidy(length + thickness), Tidy(thickness)});
    c.changes.push_back(Change{"/objects/" + std::to_string(next++), std::nullopt, std::move(piece)});
  }
  // Numbered pointers need an existing list. Without one, the pieces are gathered into a single
  // change that creates it.
  if (!doc.json().contains("objects") && !c.changes.empty()) {
    Json all = Json::array();
    for (auto& ch : c.changes) all.push_back(*ch.after);
    c.changes = {Change{"/objects", std::nullopt, all}};
  }
  return c;
}

std::string AddedObject(const Command& command) {
  // Searched from the end, so after duplicating several objects the last copy is found. Removals
  // have no after value and are passed over; a command of nothing but removals gives an empty
  // pointer.
  for (auto it = command.changes.rbegin(); it != command.changes.rend(); ++it)
    if (!it->before && it->after && it->after->is_object()) return it->pointer;
  return {};
}

}  // namespace editor
