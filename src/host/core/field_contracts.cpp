/*
 * Runs a component's own Describe with a visitor that tests values instead of copying them.
 * FieldVisitor puts a field's contract in force just while that field is visited, so the helpers
 * read contract() during the visit and report breaches through the component's Problem.
 */
#include "host/core/field_contracts.h"

#include <sstream>

#include "host/core/component.h"
#include "host/core/template_ref.h"

namespace host {

namespace {

class ContractCheck : public NullFieldVisitor {
 public:
  explicit ContractCheck(Component& c) : c_(c) {}

  void Field(const char* name, int& v) override { Number(name, v); }
  void Field(const char* name, float& v) override { Number(name, v); }
  void Field(const char* name, std::vector<int>& v) override {
    // The message carries no index, so several entries that are too low log one line: Problem
    // drops repeats.
    for (int x : v) Number(name, x);
  }
  void Field(const char* name, std::vector<float>& v) override {
    for (float x : v) Number(name, x);
  }
  void Field(const char* name, std::string& v) override { Set(name, !v.empty()); }
  void Field(const char* name, Ref<SceneObject>& v) override { Set(name, v.get() != nullptr); }
  void Field(const char* name, TemplateRef& v) override { Set(name, v.IsSet()); }
  void ComponentRef(const char* name, RefSlot& slot) override { Slot(name, slot); }
  void AssetRef(const char* name, RefSlot& slot) override { Slot(name, slot); }
  using NullFieldVisitor::Field;

 private:
  void Set(const char* name, bool set) {
    if (contract().required && !set) c_.Problem(std::string(name) + " is not set");
  }
  void Slot(const char* name, RefSlot& slot) {
    // A list passes even when required, whether empty or holding nulls.
    if (!slot.isList) Set(name, slot.get(0) != nullptr);
  }
  void Number(const char* name, double v) {
    // The minimum itself passes: with Min{1}, 1 is accepted and 0 reported. The stream prints that
    // limit as 1, where std::to_string would give 1.000000.
    if (!contract().hasMin || v >= contract().min) return;
    std::ostringstream least;
    least << contract().min;
    c_.Problem(std::string(name) + " must be at least " + least.str());
  }

  Component& c_;
};

}  // namespace

void CheckFieldContracts(Component& component) {
  ContractCheck check(component);
  component.Describe(check);
}

}  // namespace host
