#pragma once
// The members every object of a scene or template file has besides its components and
// children: read, written for copies and checked through the same field description as a
// component's fields.
#include <array>
#include <set>
#include <string>

#include "host/core/fields.h"
#include "host/core/scene_object.h"

namespace host {


struct ObjectHeader {
  std::string id;
  std::string name = "Object";
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  Vec3 position{};
  Vec3 rotation{};  // Euler degrees
  Vec3 scale{1, 1, 1};
  // The layer names of project.json (unused layers empty), for the layer's name.
  const std::array<std::string, 32>* layerNames = nullptr;

  void Describe(FieldVisitor& v);

  static ObjectHeader Of(const SceneObject& o);
  // Sets the members for which `has(name)` is true (a template instance changes only what it names).
  template <class Has>
  void ApplyTo(SceneObject& o, Has&& has) const;
  // The header's member names, for telling them from the file's other members.
  static const std::set<std::string>& Keys();
};

template <class Has>
void ObjectHeader::ApplyTo(SceneObject& o, Has&& has) const {
  if (has("name")) o.name = name;
  if (has("tag")) o.tag = tag;
  if (has("layer")) o.layer = layer;
  if (has("active")) o.SetActive(active);
  if (has("position")) o.transform().SetLocalPosition(position);
  if (has("rotation")) o.transform().SetLocalEulerAngles(rotation);
  if (has("scale")) o.transform().SetLocalScale(scale);
}

}  // namespace host
