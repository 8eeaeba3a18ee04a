#pragma once
// What a component's Validate hook sees of the scene file it was built from: the file's
// objects (active or not, before any hook has run) and a place to say what is wrong.
#include <string>
#include <vector>

#include "host/core/scene_object.h"

namespace host {

class ContentRules {
 public:
  virtual ~ContentRules() = default;

  // The roots of the scene file's objects, in file order.
  virtual const std::vector<SceneObject*>& Roots() const = 0;
  // Reports a problem of the component being validated, at its field `field` (or at the
  // component itself when empty), as "file: /pointer: message".
  virtual void Problem(const std::string& field, const std::string& message) = 0;
  // What is wrong with a text that must name a scene, a content file, a tag or a layer; empty
  // when the content holds it.
  virtual std::string CheckName(NameKind kind, const std::string& text) const = 0;

  // The first object of the file with this exact name, active or not.
  SceneObject* FindObject(const std::string& name) const {
    SceneObject* found = nullptr;
    for (SceneObject* root : Roots())
      if (!found)
        root->VisitTree(true, [&](const SceneObject& o) {
          if (o.name == name) found = const_cast<SceneObject*>(&o);
          return !found;
        });
    return found;
  }
  // The first T of the file, on an object active or not.
  template <class T>
  T* FindFirst() const {
    for (SceneObject* root : Roots())
      if (T* t = root->GetComponentInChildren<T>(true)) return t;
    return nullptr;
  }
};

}  // namespace host
