#pragma once
// An animation controller's parameters. A fired trigger stays set until something consumes
// it (a state transition, or ConsumeTrigger).
#include <map>
#include <string>

#include "host/core/component.h"

namespace host {

class Animator : public Component {
  HOST_COMPONENT(Animator)
 public:
  void SetTrigger(const std::string& name) { triggers_[name] = true; }
  void ResetTrigger(const std::string& name) { triggers_[name] = false; }
  bool IsTriggerSet(const std::string& name) const { return Find(triggers_, name, false); }
  // True once per firing.
  bool ConsumeTrigger(const std::string& name) {
    auto it = triggers_.find(name);
    if (it == triggers_.end() || !it->second) return false;
    it->second = false;
    return true;
  }
  void SetBool(const std::string& name, bool v) { bools_[name] = v; }
  bool GetBool(const std::string& name) const { return Find(bools_, name, false); }
  void SetInteger(const std::string& name, int v) { ints_[name] = v; }
  int GetInteger(const std::string& name) const { return Find(ints_, name, 0); }
  void SetFloat(const std::string& name, float v) { floats_[name] = v; }
  float GetFloat(const std::string& name) const { return Find(floats_, name, 0.0f); }

  void Describe(FieldVisitor& v) override {
    v.Field("controller", controller);
    v.Method("SetTrigger", this, &Animator::SetTriggerByName);
  }
  // The controller's name (states and clips come with drawing).
  std::string controller;

 private:
  void SetTriggerByName(const std::string& name) { SetTrigger(name); }
  template <class M, class T>
  static T Find(const M& m, const std::string& k, T fallback) {
    auto it = m.find(k);
    return it == m.end() ? fallback : it->second;
  }
  std::map<std::string, bool> triggers_;
  std::map<std::string, bool> bools_;
  std::map<std::string, int> ints_;
  std::map<std::string, float> floats_;
};

}  // namespace host
