#include "host/core/wired_calls.h"

#include "host/core/component.h"
#include "host/core/log.h"
#include "host/core/scene_object.h"

namespace host {

namespace {

// Finds a described method by name; prefers the one whose argument kind matches.
class MethodFinder : public NullFieldVisitor {
 public:
  MethodFinder(const std::string& name, ArgKind kind) : name_(name), kind_(kind) {}
  using NullFieldVisitor::Method;
  void Method(const char* name, ArgKind kind, const std::function<void(const CallArg&)>& call) override {
    if (name_ != name || exact) return;
    if (kind == kind_ || !found) {
      found = call;
      foundKind = kind;
      exact = kind == kind_;
    }
  }
  std::function<void(const CallArg&)> found;
  ArgKind foundKind = ArgKind::None;
  bool exact = false;

 private:
  const std::string& name_;
  ArgKind kind_;
};

CallArg Convert(const CallArg& a, ArgKind to) {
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

void WiredCalls::Invoke() const {
  auto snapshot = calls;
  for (auto& c : snapshot) InvokeOne(c, c.argument);
}

void WiredCalls::Invoke(const CallArg& dynamicArg) const {
  auto snapshot = calls;
  for (auto& c : snapshot) InvokeOne(c, c.argument.kind == ArgKind::None ? dynamicArg : c.argument);
}

}  // namespace host
