/*
 * Finds the method that a wired call names on its component, then either checks the call or runs
 * it. Both paths send a MethodFinder through Component::Describe, so for the same kind of argument
 * they settle on the same overload. A call that cannot be resolved at run time is logged, and the
 * calls after it still run.
 */
#include "host/core/wired_calls.h"

#include "host/core/component.h"
#include "host/core/log.h"
#include "host/core/scene_object.h"

namespace host {

namespace {

// Bool counts as a number because Convert can turn it into 0 or 1 and back.
bool Numeric(ArgKind k) { return k == ArgKind::Int || k == ArgKind::Float || k == ArgKind::Bool; }

// How well a method taking `taken` fits an argument of kind `given`; higher is better.
int Fit(ArgKind taken, ArgKind given) {
  // For a given Int, the scores are Int 4, Float 3, Bool 2, no argument 1, String or Object 0.
  if (taken == given) return 4;
  if (Numeric(taken) && Numeric(given))
    return taken == ArgKind::Bool || given == ArgKind::Bool ? 2 : 3;  // a whole number to a float
  if (taken == ArgKind::None) return 1;  // the argument is dropped
  return 0;                              // the method gets an empty argument
}

// Finds a described method by name: of its overloads, the one that fits the argument best
// (the first described of equals), so "argument": 2 reaches LoadNextLevel(float), not LoadNextLevel().
class MethodFinder : public NullFieldVisitor {
 public:
  MethodFinder(const std::string& name, ArgKind kind) : name_(name), kind_(kind) {}
  using NullFieldVisitor::Method;
  void Method(const char* name, ArgKind kind, const std::function<void(const CallArg&)>& call) override {
    if (name_ != name) return;
    int fit = Fit(kind, kind_);
    // A score of 0 is still accepted when nothing else was found, so a badly fitting method is not
    // mistaken for a missing one.
    if (found && fit <= fit_) return;
    found = call;
    foundKind = kind;
    // The contract is in force only during this visit, so its names are copied now.
    foundNames = contract().names;
    fit_ = fit;
  }
  std::function<void(const CallArg&)> found;
  ArgKind foundKind = ArgKind::None;
  NameKind foundNames = NameKind::None;

 private:
  // Held by reference: the string must outlive the finder.
  const std::string& name_;
  ArgKind kind_;
  int fit_ = -1;
};

const char* KindText(ArgKind k) {
  switch (k) {
    case ArgKind::None: return "no argument";
    case ArgKind::Bool: return "true or false";
    case ArgKind::Int: return "a whole number";
    case ArgKind::Float: return "a number";
    case ArgKind::String: return "a string";
    case ArgKind::Object: return "an object";
  }
  return "";
}

CallArg Convert(const CallArg& a, ArgKind to) {
  // Starts from a copy, so whatever is not converted passes through. The numeric cases fill both
  // other number fields whatever `to` is: a Float 2.7 gives i = 2 and b = true.
  CallArg r = a;
  r.kind = to;
  switch (a.kind) {
    case ArgKind::Int: r.f = static_cast<float>(a.i); r.b = a.i != 0; break;
    case ArgKind::Float: r.i = static_cast<int>(a.f); r.b = a.f != 0; break;
    case ArgKind::Bool: r.i = a.b ? 1 : 0; r.f = a.b ? 1.0f : 0.0f; break;
    default: break;
  }
  return r;
}

}  // namespace

// Returns an empty string when the call is sound, otherwise the first reason it is not.
// `argumentNames` may be null, and it is written only once the method is found.
std::string CheckWiredCall(const WiredCall& call, NameKind* argumentNames) {
  SceneObject* o = call.object.get();
  if (!o) return "its object is missing";
  Component* c = o->GetComponentByTypeName(call.component);
  if (!c) return "\"" + o->name + "\" has no " + call.component;
  const CallArg& a = call.argument;
  MethodFinder finder(call.method, a.kind);
  c->Describe(finder);
  if (!finder.found) return call.component + " has no method " + call.method;
  ArgKind taken = finder.foundKind;
  if (argumentNames) *argumentNames = a.kind == ArgKind::String ? finder.foundNames : NameKind::None;
  // A call without an argument passes whatever the method takes, since Invoke can supply one at
  // run time.
  if (taken == a.kind || a.kind == ArgKind::None) return {};
  if (taken == ArgKind::None) return call.method + " takes no argument; this one would be ignored";
  // The round trip through int detects a fraction: 2.0 comes back equal and passes, 2.5 comes back
  // as 2 and is refused.
  if (taken == ArgKind::Int && a.kind == ArgKind::Float && a.f != static_cast<float>(static_cast<int>(a.f)))
    return call.method + " takes a whole number, not " + std::to_string(a.f);
  if (!Numeric(taken) || !Numeric(a.kind)) return call.method + " takes " + KindText(taken) + ", not " + KindText(a.kind);
  return {};
}

bool InvokeMethod(Component& component, const std::string& method, const CallArg& arg) {
  MethodFinder finder(method, arg.kind);
  component.Describe(finder);
  if (!finder.found) return false;
  finder.found(Convert(arg, finder.foundKind));
  return true;
}

static void InvokeOne(const WiredCall& call, const CallArg& arg) {
  SceneObject* o = call.object.get();
  if (!o) {
    Log::Error("Wired call " + call.component + "." + call.method + ": its object is missing");
    return;
  }
  Component* c = o->GetComponentByTypeName(call.component);
  if (!c) {
    Log::Error("Wired call on '" + o->name + "': no component " + call.component);
    return;
  }
  if (!InvokeMethod(*c, call.method, arg))
    Log::Error("Wired call on '" + o->name + "': " + call.component + " has no method " + call.method);
}

// Runs over a copy, so a called method may change `calls` without upsetting the loop; such changes
// count from the next Invoke.
void WiredCalls::Invoke() const {
  auto snapshot = calls;
  for (auto& c : snapshot) InvokeOne(c, c.argument);
}

// An argument set on the call itself wins; `dynamicArg` reaches just the calls that have none.
void WiredCalls::Invoke(const CallArg& dynamicArg) const {
  auto snapshot = calls;
  for (auto& c : snapshot) InvokeOne(c, c.argument.kind == ArgKind::None ? dynamicArg : c.argument);
}

}  // namespace host
