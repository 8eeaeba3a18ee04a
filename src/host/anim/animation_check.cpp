/*
 * Gathers what can be said about animation files without running a scene, and adds it to the
 * caller's problem list. CheckAnimations loads the files under anim/ through one AnimationLibrary,
 * then walks the JSON of scenes, examples and templates for animators and loads the controllers
 * they name from the same library, so a file is read once. Where an animator sits on a known
 * object, that object is held against the controller's clips in both directions: the components
 * the events call, and the events its components need. Pictures and event methods belong to a clip
 * alone, so they are checked last, once for each clip loaded by then.
 */
#include "host/anim/animation_check.h"

#include <algorithm>
#include <filesystem>

#include "host/anim/animation_library.h"
#include "host/anim/animator.h"
#include "host/content/checker.h"
#include "host/content/component_registry.h"
#include "host/content/content_library.h"

namespace host {

using nlohmann::json;

namespace {

// The size test comes first because the subtraction is unsigned: for "a.json" (6) and ".clip.json"
// (10) it would wrap round to a huge position.
bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Handed to a component's Describe in place of a working visitor: the pointers and callables of
// the methods are dropped and only their names are kept, so nothing is called.
class MethodNames : public NullFieldVisitor {
 public:
  using NullFieldVisitor::Method;
  void Method(const char* name, ArgKind, const std::function<void(const CallArg&)>&) override { names.push_back(name); }
  std::vector<std::string> names;
};

// Pictures that sprite tracks show must be files of the content folder.
void CheckPictures(const AnimationClip& clip, const ContentLibrary& content, Problems& problems) {
  for (const ClipTrack& t : clip.tracks) {
    if (t.property != ClipProperty::Sprite) continue;
    for (std::size_t k = 0; k < t.keys.size(); ++k) {
      // With an error code the lookup does not throw; a path that cannot be examined counts as no
      // file and is reported like a missing one.
      std::error_code ec;
      const std::string& picture = t.keys[k].text;
      if (!picture.empty() && !std::filesystem::is_regular_file(content.root() / picture, ec))
        problems.Add(clip.file, "/tracks/" + std::to_string(t.index) + "/keys/" + std::to_string(k) + "/value",
                     "\"" + picture + "\" is not a file of the content folder");
    }
  }
}

void CheckEvents(const AnimationClip& clip, Problems& problems) {
  const ComponentRegistry& registry = ComponentRegistry::Instance();
  for (const ClipEvent& e : clip.events) {
    // The event's own index is used, not its position in clip.events, which is in time order and
    // so may differ from the order in the file.
    std::string ptr = "/events/" + std::to_string(e.index);
    // A sample made from the type name alone, put on no object: Describe has to work on a
    // component in that condition.
    std::unique_ptr<Component> sample = registry.Create(e.component);
    if (!sample) {
      problems.Add(clip.file, ptr + "/component", "\"" + e.component + "\" is not a component type");
      continue;
    }
    MethodNames methods;
    sample->Describe(methods);
    if (std::find(methods.names.begin(), methods.names.end(), e.method) == methods.names.end())
      problems.Add(clip.file, ptr + "/method", e.component + " has no method \"" + e.method + "\"");
  }
}

// A member's text, or empty when it is missing or no string (the scene checks say so).
std::string TextOf(const json& object, const char* member) {
  auto it = object.find(member);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The object a path of children names inside a scene or template file's object, or none.
const json* ChildAt(const json& object, const std::string& path) {
  // Goes down one name at a time, as Animator::Target does at run time. "Arm/Hand" gives "Arm"
  // from 0 to 3, then "Hand" from 4 to 8, and start becomes 9, which ends the loop. An empty path
  // never enters the loop and gives the object itself; a name not found makes o null and ends it
  // too.
  const json* o = &object;
  std::size_t start = 0;
  while (o && start < path.size()) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    std::string name = path.substr(start, slash - start);
    const json* found = nullptr;
    if (auto kids = o->find("children"); kids != o->end() && kids->is_array())
      for (const json& k : *kids)
        if (k.is_object() && TextOf(k, "name") == name) found = &k;
    o = found;
    start = slash + 1;
  }
  return o;
}

// An event calls a component of the object at its path: said here, where the object is known.
void CheckEventTargets(const json& object, const AnimatorController& c, const std::string& file,
                       const std::string& at, Problems& problems) {
  for (const ControllerState& s : c.states) {
    if (!s.clip) continue;
    for (const ClipEvent& e : s.clip->events) {
      const json* target = ChildAt(object, e.path);
      // The message names the clip and the event, but the problem is filed under the scene or
      // template: the same clip may fit another object that has the child and the component.
      std::string where = "\"" + s.clip->file + "\" /events/" + std::to_string(e.index) + " calls " + e.component;
      if (!target) {
        problems.Add(file, at, where + " on \"" + e.path + "\", which is not a child here");
        continue;
      }
      // A template copy's components live in its template: nothing to see here.
      if (target->contains("template")) continue;
      auto comps = target->find("components");
      bool has = comps != target->end() && comps->is_array() &&
                 std::any_of(comps->begin(), comps->end(),
                             [&](const json& k) { return k.is_object() && TextOf(k, "type") == e.component; });
      if (!has)
        problems.Add(file, at, where + ", which " + (e.path.empty() ? "this object" : "\"" + e.path + "\"") +
                                   " does not have");
    }
  }
}

// The states the animator can ever play: the default one and those transitions lead to.
std::vector<bool> ReachableStates(const AnimatorController& c) {
  std::vector<bool> reached(c.states.size(), false);
  if (c.states.empty()) return reached;
  // The same clamp as in Animator::Advance, so both start from the same state when the default
  // index is out of range.
  const int start = std::clamp(c.defaultState, 0, static_cast<int>(c.states.size()) - 1);
  reached[static_cast<std::size_t>(start)] = true;
  // Sweeps the transitions until a sweep adds nothing, since a transition may be listed before the
  // one that reaches its source. With default 0 and the list 1 to 2, 0 to 1, the first sweep
  // reaches 1, the second 2, and the third ends the loop. A state is added at most once, so cycles
  // end as well. Conditions and exit times are not looked at: a transition counts even if its
  // parameters are never set.
  for (bool grew = true; grew;) {
    grew = false;
    for (const ControllerTransition& t : c.transitions) {
      const bool from = t.from == ControllerTransition::kAnyState ||
                        (t.from >= 0 && t.from < static_cast<int>(reached.size()) && reached[t.from]);
      if (from && t.to >= 0 && t.to < static_cast<int>(reached.size()) && !reached[t.to]) grew = reached[t.to] = true;
    }
  }
  return reached;
}

// Each component of `object` that needs calls from its animator's clips gets them from a
// state the controller can reach.
void CheckNeededEvents(const json& object, const AnimatorController& c, const std::string& file,
                       const std::string& at, Problems& problems) {
  auto comps = object.find("components");
  if (comps == object.end() || !comps->is_array()) return;
  const std::vector<bool> reached = ReachableStates(c);
  for (const json& k : *comps) {
    const std::string type = k.is_object() ? TextOf(k, "type") : "";
    std::unique_ptr<Component> made = type.empty() ? nullptr : ComponentRegistry::Instance().Create(type);
    // A type the registry does not know is passed over here, as there is no component to ask for
    // its needs.
    if (!made) continue;
    for (const std::string& method : made->AnimationEventsNeeded()) {
      bool called = false;
      for (std::size_t i = 0; i < c.states.size() && !called; ++i)
        if (reached[i] && c.states[i].clip)
          for (const ClipEvent& e : c.states[i].clip->events)
            called = called || (e.component == type && e.method == method);
      if (!called)
        problems.Add(file, at, "\"" + c.file + "\" reaches no clip whose events call " + type + "." + method +
                                   ", which " + type + " needs");
    }
  }
}

// Animators in a scene or template file: components {"type": "Animator", "controller": ...} and
// template overrides {"Animator": {"controller": ...}}, wherever they sit in the object tree.
void CheckAnimatorsIn(const json& j, const std::string& file, const std::string& ptr, AnimationLibrary& library,
                      Problems& problems) {
  // `object` is the JSON object holding the animator, or null for a template override, whose
  // children and components are not in this file. Then only the controller itself is checked. A
  // missing, empty or non-string name ends the check without a message.
  auto check = [&](const json& fields, const std::string& at, const json* object) {
    auto it = fields.find("controller");
    if (it == fields.end() || !it->is_string() || it->get<std::string>().empty()) return;
    std::string error;
    auto c = library.Controller(it->get<std::string>(), error);
    if (!c) problems.Add(file, at + "/controller", "\"" + it->get<std::string>() + "\" cannot be used: " + error);
    else if (object) {
      CheckEventTargets(*object, *c, file, at + "/controller", problems);
      CheckNeededEvents(*object, *c, file, at + "/controller", problems);
    }
  };
  if (j.is_object()) {
    // Handled at the object, not when the walk reaches the component itself, because the event
    // checks need the object's children and components, which the component's JSON does not
    // contain.
    if (auto comps = j.find("components"); comps != j.end() && comps->is_array())
      for (std::size_t i = 0; i < comps->size(); ++i)
        if (const json& k = (*comps)[i]; k.is_object() && TextOf(k, "type") == Animator::kTypeName)
          check(k, ptr + "/components/" + std::to_string(i), &j);
    // Goes into every member, whatever its name, so animators are found in nested children and
    // overrides without knowing the file's layout. `ptr` grows along with it and gives the JSON
    // pointer for messages.
    for (auto& [k, v] : j.items()) {
      std::string at = ptr + "/" + PointerToken(k);
      if (k == Animator::kTypeName && v.is_object()) check(v, at, nullptr);
      CheckAnimatorsIn(v, file, at, library, problems);
    }
  } else if (j.is_array()) {
    for (std::size_t i = 0; i < j.size(); ++i)
      CheckAnimatorsIn(j[i], file, ptr + "/" + std::to_string(i), library, problems);
  }
}

}  // namespace

void CheckAnimations(ContentLibrary& content, Problems& problems) {
  AnimationLibrary library(content);
  // The library still keeps the faults it finds; they are passed on at the end instead of being
  // logged on the way.
  library.SetLogging(false);
  Problems own;
  for (const std::string& file : JsonFilesUnder(content.root(), "anim")) {
    std::string error;
    bool ok = true;
    if (EndsWith(file, ".controller.json")) ok = library.Controller(file, error) != nullptr;
    else if (EndsWith(file, ".clip.json")) ok = library.Clip(file, error) != nullptr;
    else own.Add(file, "", "is neither a controller (NAME.controller.json) nor a clip (NAME.clip.json)");
    // A file that was read but cannot be used has normally left its problems in the library, and
    // adding the error would say the same twice. An unreadable one leaves none there, so its error
    // is added here.
    auto& said = library.problems().list();
    if (!ok && std::none_of(said.begin(), said.end(), [&](auto& p) { return p.file == file; }))
      own.Add(file, "", error);
  }
  for (const char* sub : {"scenes", "examples", "templates"})
    for (const std::string& file : JsonFilesUnder(content.root(), sub)) {
      json j;
      Problems unreadable;  // the scene checks already say so
      if (content.ReadJson(file, j, unreadable)) CheckAnimatorsIn(j, file, "", library, own);
    }
  // Taken only after the scenes are walked, so that clips first loaded through a controller named
  // there are included. The library holds one entry for each file name, so a clip shared by
  // several states is checked once.
  for (auto& clip : library.LoadedClips()) {
    CheckPictures(*clip, content, own);
    CheckEvents(*clip, own);
  }
  for (auto& p : library.problems().list()) problems.Add(p.file, p.pointer, p.message);
  for (auto& p : own.list()) problems.Add(p.file, p.pointer, p.message);
}

}  // namespace host
