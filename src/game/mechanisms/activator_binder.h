#pragma once
// Wires activators to mechanisms at scene start: each activator of `MyActivators` gets a list
// of its own whose element j is the first mechanism on the j-th object of `Mechanisms`.
#include <string>
#include <vector>

#include "game/mechanisms/activators.h"
#include "host/core/component.h"

namespace game {

class ActivatorBinder : public host::Component {
  HOST_COMPONENT(ActivatorBinder)
 public:
  std::string Dedication;
  std::vector<host::Ref<Activators>> MyActivators;
  std::vector<host::Ref<host::SceneObject>> Mechanisms;

  void Describe(host::FieldVisitor& v) override;
  void OnStart() override;
  void Bind();
};

}  // namespace game
