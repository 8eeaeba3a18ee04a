#pragma once
// Test components shared by the host tests: one records every call it receives.
#include <string>
#include <vector>

#include "host/core/component.h"
#include "host/core/scene_object.h"
#include "host/core/fields.h"

namespace testing_support {

// Appends "<label>.<hook>" to a shared journal for every call it receives.
class Recorder : public host::Component {
  HOST_COMPONENT(Recorder)
 public:
  static std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
  }
  std::string label = "r";
  host::Ref<host::SceneObject> other;
  host::Ref<Recorder> peer;
  int number = 0;

  void Describe(host::FieldVisitor& v) override {
    v.Field("label", label);
    v.Field("other", other);
    v.Field("peer", peer);
    v.Field("number", number);
    v.Method("Bump", this, &Recorder::Bump);
    v.Method("SetNumber", this, &Recorder::SetNumber);
  }
  void Bump() { ++number; }
  void SetNumber(int n) { number = n; }

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnPhysicsStep() override { Note("step"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  void Note(const char* hook) { Journal().push_back(label + "." + hook); }
};

// A component with no per-frame hooks at all.
class Plain : public host::Component {
  HOST_COMPONENT(Plain)
 public:
  float speed = 1.5f;
  std::string word = "baa";
  void Describe(host::FieldVisitor& v) override {
    v.Field("speed", speed);
    v.Field("word", word);
  }
};

void RegisterTestComponents();

}  // namespace testing_support
