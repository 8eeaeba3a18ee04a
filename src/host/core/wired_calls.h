#pragma once
// Designer-wired calls (a button's click, a slider's change, an animation event):
// each names an object, a component type on it, a method and an argument.
#include <string>
#include <vector>

#include "host/core/fields.h"
#include "host/core/ref.h"

namespace host {

struct WiredCall {
  Ref<SceneObject> object;
  std::string component;
  std::string method;
  CallArg argument;
};

struct WiredCalls {
  std::vector<WiredCall> calls;
  // Calls every entry in order; a missing object, component or method is logged and skipped.
  void Invoke() const;
  // Same, but the argument of calls that take a float (or bool) comes from the caller,
  // as a slider's value-changed list does.
  void Invoke(const CallArg& dynamicArg) const;
  bool Empty() const { return calls.empty(); }
};

// Runs the method `method` of `component`, converting the argument where its kind differs.
// Returns false (and logs) when no such method exists.
bool InvokeMethod(Component& component, const std::string& method, const CallArg& arg);
// What is wrong with a call as the content wrote it (no such component or method, an argument
// the method cannot take); empty when it will run as written. `argumentNames` receives what the
// method's text argument must name, for the caller to check against the content.
std::string CheckWiredCall(const WiredCall& call, NameKind* argumentNames = nullptr);

}  // namespace host
