#pragma once
// A reference to something the game copies into the scene: a template file under
// content/templates, or a designer-made object of the scene itself.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "host/core/ref.h"

namespace host {

class SceneObject;

struct TemplateRef {
  std::string path;                            // "templates/sheep.json", or empty
  std::shared_ptr<const nlohmann::json> tree;  // the parsed template file
  Ref<SceneObject> object;                     // an object of the scene used as a template

  bool IsSet() const { return tree != nullptr || object.get() != nullptr; }
};

}  // namespace host
