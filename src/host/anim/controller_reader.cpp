// Reads a controller file (docs/animation.md): parameters, states, the default state and the
// transitions with their conditions.
#include <algorithm>
#include <array>

#include "host/anim/animation_library.h"
#include "host/anim/json_piece.h"

namespace host {

using nlohmann::json;

namespace {

// Named reads this table from word to value, KindName from value to word. A new kind needs an
// entry here and a case in Fits.
constexpr std::array<std::pair<const char*, ParameterKind>, 4> kKinds{{
    {"trigger", ParameterKind::Trigger},
    {"bool", ParameterKind::Bool},
    {"int", ParameterKind::Int},
    {"float", ParameterKind::Float},
}};
constexpr std::array<std::pair<const char*, ConditionMode>, 7> kModes{{
    {"trigger", ConditionMode::Trigger},
    {"true", ConditionMode::True},
    {"false", ConditionMode::False},
    {"equals", ConditionMode::Equals},
    {"notEquals", ConditionMode::NotEquals},
    {"greater", ConditionMode::Greater},
    {"less", ConditionMode::Less},
}};

const char* KindName(ParameterKind k) {
  for (auto& [name, kind] : kKinds)
    if (kind == k) return name;
  return "";
}

// Which modes test which kind of parameter.
bool Fits(ConditionMode m, ParameterKind k) {
  switch (k) {
    case ParameterKind::Trigger: return m == ConditionMode::Trigger;
    case ParameterKind::Bool: return m == ConditionMode::True || m == ConditionMode::False;
    // Relies on the enum's order: Equals and the modes after it are taken as the ones that compare
    // with a number. ReadCondition's needsValue makes the same cut.
    case ParameterKind::Int: return m >= ConditionMode::Equals;
    case ParameterKind::Float: return m == ConditionMode::Greater || m == ConditionMode::Less;
  }
  return false;
}

// Looks up a member's word in a table. On failure `out` keeps its value and the problem lists the
// choices: a parameter of type "number" gives "must be one of trigger, bool, int, float".
template <class T, std::size_t N>
bool Named(JsonPiece& piece, const char* member, const std::array<std::pair<const char*, T>, N>& names, T& out) {
  std::string text;
  piece.Field(member, text);
  for (auto& [name, value] : names)
    if (text == name) {
      out = value;
      return true;
    }
  std::string known;
  for (auto& [name, value] : names) known += std::string(known.empty() ? "" : ", ") + name;
  piece.Bad(member, (piece.Has(member) ? "must be one of " : "is missing: one of ") + known);
  return false;
}

// A missing member, a non-string and an empty string all give the same problem. `out` is then
// untouched, which lets ReadTransitions test its names with empty().
bool RequiredName(JsonPiece& piece, const char* member, std::string& out) {
  const json* j = piece.Has(member);
  if (!j || !j->is_string() || j->get<std::string>().empty()) {
    piece.Bad(member, "must be a name");
    return false;
  }
  out = j->get<std::string>();
  return true;
}

void ReadParameters(JsonPiece& root, AnimatorController& c) {
  const json* list = root.Has("parameters");
  if (!list) return;
  if (!list->is_array()) return root.Bad("parameters", "must be an array of {\"name\", \"type\", \"default\"}");
  for (std::size_t i = 0; i < list->size(); ++i) {
    JsonPiece piece = root.Child("parameters", i);
    if (!piece.IsObject()) continue;
    ControllerParameter p;
    // Both are read before either is judged, so one look reports a missing name and an unknown
    // type together (a short-circuiting && would hide the second problem).
    bool named = RequiredName(piece, "name", p.name);
    bool typed = Named(piece, "type", kKinds, p.kind);
    bool ok = named && typed;
    // The first parameter of a name wins; a later one is reported and dropped.
    if (ok && c.FindParameter(p.name)) {
      piece.Bad("name", "a second parameter named \"" + p.name + "\"");
      ok = false;
    }
    if (ok && piece.Has("default")) {
      // All defaults share one float field: int 3 is kept as 3.0, true as 1.0, and a trigger's
      // default is read as a bool. Reading into an int or bool first lets the field reader check
      // the declared type.
      if (p.kind == ParameterKind::Int) {
        int v = 0;
        piece.Field("default", v);
        p.defaultValue = static_cast<float>(v);
      } else if (p.kind == ParameterKind::Float) {
        piece.Field("default", p.defaultValue);
      } else {
        bool v = false;
        piece.Field("default", v);
        p.defaultValue = v ? 1.0f : 0.0f;
      }
    }
    piece.Done();
    if (ok) c.parameters.push_back(std::move(p));
  }
}

void ReadStates(JsonPiece& root, AnimatorController& c, const ClipSource& clips) {
  const json* list = root.Has("states");
  if (!list || !list->is_array() || list->empty())
    return root.Bad("states", "must be an array of one or more states {\"name\", \"clip\", \"speed\"}");
  for (std::size_t i = 0; i < list->size(); ++i) {
    JsonPiece piece = root.Child("states", i);
    if (!piece.IsObject()) continue;
    ControllerState s;
    bool ok = RequiredName(piece, "name", s.name);
    // FindState searches the states kept so far, so an index is a position in c.states, not in the
    // file's array: if the first state is rejected, the second gets index 0.
    if (ok && c.FindState(s.name) >= 0) {
      piece.Bad("name", "a second state named \"" + s.name + "\"");
      ok = false;
    }
    piece.Field("clip", s.clipFile);
    piece.Number("speed", s.speed, 0, 1000);
    if (!s.clipFile.empty()) {
      std::string error;
      // An unusable clip is a problem but does not clear ok: the state stays, without a clip, so
      // transitions and defaultState can still name it.
      s.clip = clips(s.clipFile, error);
      if (!s.clip) piece.Bad("clip", "\"" + s.clipFile + "\" cannot be used: " + error);
    }
    piece.Done();
    if (ok) c.states.push_back(std::move(s));
  }
}

// The parameters must have been read by now: the declared kind decides which modes fit and how the
// value is read.
void ReadCondition(JsonPiece& piece, const AnimatorController& c, TransitionCondition& cond, bool& ok) {
  ok = RequiredName(piece, "parameter", cond.parameter) && Named(piece, "mode", kModes, cond.mode);
  if (!ok) return piece.Done();
  const ControllerParameter* p = c.FindParameter(cond.parameter);
  if (!p) {
    piece.Bad("parameter", "\"" + cond.parameter + "\" is not among the controller's parameters");
    ok = false;
    return piece.Done();
  }
  cond.kind = p->kind;
  if (!Fits(cond.mode, p->kind)) {
    piece.Bad("mode", std::string("does not test a parameter of type ") + KindName(p->kind));
    ok = false;
  }
  // The other modes never look at "value", so one given with "true" stays unread and Done reports
  // it.
  bool needsValue = cond.mode >= ConditionMode::Equals;
  if (needsValue && !piece.Has("value")) {
    piece.Bad("value", "is missing");
    ok = false;
  } else if (needsValue && p->kind == ParameterKind::Int && (cond.mode == ConditionMode::Equals ||
                                                             cond.mode == ConditionMode::NotEquals)) {
    // Equality on an int parameter takes an int. "greater" and "less" fall to the float branch
    // below, so a bound of 2.5 works there.
    int v = 0;
    // Field returns nothing, so a failed read shows only as a longer problem list.
    std::size_t before = piece.problems.list().size();
    piece.Field("value", v);
    ok = ok && piece.problems.list().size() == before;
    cond.value = static_cast<float>(v);
  } else if (needsValue) {
    std::size_t before = piece.problems.list().size();
    piece.Field("value", cond.value);
    ok = ok && piece.problems.list().size() == before;
  }
  piece.Done();
}

void ReadTransitions(JsonPiece& root, AnimatorController& c) {
  const json* list = root.Has("transitions");
  if (!list) return;
  if (!list->is_array()) return root.Bad("transitions", "must be an array of transitions");
  for (std::size_t i = 0; i < list->size(); ++i) {
    JsonPiece piece = root.Child("transitions", i);
    if (!piece.IsObject()) continue;
    ControllerTransition t;
    bool ok = true;
    std::string from, to;
    if (RequiredName(piece, "from", from) && from != "any") {
      t.from = c.FindState(from);
      if (t.from < 0) piece.Bad("from", "\"" + from + "\" is not a state (nor \"any\")");
    }
    // A failed lookup is recognised by t.from equalling kAnyState while the name is not "any", so
    // FindState's not-found value and kAnyState must stay the same number.
    if (from.empty() || (t.from == ControllerTransition::kAnyState && from != "any")) ok = false;
    if (RequiredName(piece, "to", to)) {
      t.to = c.FindState(to);
      if (t.to < 0) piece.Bad("to", "\"" + to + "\" is not a state");
    }
    if (to.empty() || t.to < 0) ok = false;
    if (piece.Has("exitTime")) {
      // Number leaves `exit` alone when it refuses a value, and accepts nothing below 0, so a
      // remaining -1 means refused: an exitTime of -0.5 is reported and drops the transition.
      float exit = -1;
      piece.Number("exitTime", exit, 0, 1e6f);
      if (exit >= 0) t.exitTime = exit;
      else ok = false;
    }
    piece.Number("duration", t.duration, 0, 1e6f);
    if (const json* conds = piece.Has("conditions")) {
      if (!conds->is_array()) {
        piece.Bad("conditions", "must be an array of {\"parameter\", \"mode\", \"value\"}");
        ok = false;
      } else {
        for (std::size_t k = 0; k < conds->size(); ++k) {
          JsonPiece cp = piece.Child("conditions", k);
          if (!cp.IsObject()) {
            ok = false;
            continue;
          }
          TransitionCondition cond;
          bool condOk = true;
          ReadCondition(cp, c, cond, condOk);
          ok = ok && condOk;
          t.conditions.push_back(std::move(cond));
        }
      }
    }
    // An empty conditions array counts as none. With no exit time either, nothing would hold the
    // transition back. Testing ok first spares an already refused transition this second message.
    if (ok && t.conditions.empty() && !t.exitTime) {
      piece.Bad("conditions", "a transition needs a condition or an exit time");
      ok = false;
    }
    piece.Done();
    // A broken transition is left out whole: half its conditions would fire it too early.
    if (ok) c.transitions.push_back(std::move(t));
  }
}

}  // namespace

// Null comes back only when the root is not an object or no usable state is left. Other problems
// go into `problems` and a controller is still returned, so a non-null result may lack parameters
// or transitions that the file lists.
std::shared_ptr<AnimatorController> ReadController(const json& j, const std::string& file, const ClipSource& clips,
                                                   Problems& problems) {
  JsonPiece root(j, file, "", problems);
  if (!root.IsObject()) return nullptr;
  auto c = std::make_shared<AnimatorController>();
  c->file = file;
  // Parameters and states come before the default state and the transitions, which look them up by
  // name.
  ReadParameters(root, *c);
  ReadStates(root, *c, clips);
  if (c->states.empty()) return nullptr;
  std::string first;
  if (RequiredName(root, "defaultState", first)) {
    c->defaultState = c->FindState(first);
    if (c->defaultState < 0) {
      root.Bad("defaultState", "\"" + first + "\" is not a state");
      // An unknown name falls back to the first state kept, which exists because an empty list has
      // returned above.
      c->defaultState = 0;
    }
  }
  ReadTransitions(root, *c);
  // Must come last: members not asked for by now are reported as unknown.
  root.Done();
  return c;
}

}  // namespace host
