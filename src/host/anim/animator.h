#pragma once
// An animation controller's parameters. A fired trigger stays set until something consumes
// it (a state transition, or ConsumeTrigger).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/core/component.h"

namespace host {

class Animator : public Component {
  HOST_COMPONENT(Animator)
 public:
  void SetTrigger(std::string_view name) { Slot(triggers_, name) = true; }
  void ResetTrigger(std::string_view name) { Slot(triggers_, name) = false; }
  bool IsTriggerSet(std::string_view name) const { return Find(triggers_, name, false); }
  // True once per firing.
  bool ConsumeTrigger(std::string_view name) {
    bool* set = Existing(triggers_, name);
    if (!set || !*set) return false;
    *set = false;
    return true;
  }
  void SetBool(std::string_view name, bool v) { Slot(bools_, name) = v; }
  bool GetBool(std::string_view name) const { return Find(bools_, name, false); }
  void SetInteger(std::string_view name, int v) { Slot(ints_, name) = v; }
  int GetInteger(std::string_view name) const { return Find(ints_, name, 0); }
  void SetFloat(std::string_view name, float v) { Slot(floats_, name) = v; }
  float GetFloat(std::string_view name) const { return Find(floats_, name, 0.0f); }

  void Describe(FieldVisitor& v) override {
    v.Field("controller", controller);
    v.Method("SetTrigger", this, &Animator::SetTriggerByName);
  }
  // The controller's name (states and clips come with drawing).
  std::string controller;

 private:
  // A controller has a handful of parameters, set and read every frame: a short list searched
  // in place beats a tree of strings.
  template <class T>
  using Params = std::vector<std::pair<std::string, T>>;

  void SetTriggerByName(const std::string& name) { SetTrigger(name); }
  // The value stored under `name` in `params` (const or not), or none.
  template <class P>
  static auto Existing(P& params, std::string_view name) -> decltype(&params.front().second) {
    for (auto& entry : params)
      if (entry.first == name) return &entry.second;
    return nullptr;
  }
  template <class T>
  static T& Slot(Params<T>& params, std::string_view name) {
    if (T* v = Existing(params, name)) return *v;
    return params.emplace_back(std::string(name), T{}).second;
  }
  template <class T>
  static T Find(const Params<T>& params, std::string_view name, T fallback) {
    const T* v = Existing(params, name);
    return v ? *v : fallback;
  }
  Params<bool> triggers_;
  Params<bool> bools_;
  Params<int> ints_;
  Params<float> floats_;
};

}  // namespace host
