#pragma once
// Builds scene objects from JSON: scene files, template files and copies of live objects.
// Structure first (objects, components, ids), then fields, so references may point forward.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/content/json_fields.h"
#include "host/content/problems.h"

namespace host {

class ContentLibrary;
class Host;
class SceneObject;
class Component;

class ObjectBuilder {
 public:
  ObjectBuilder(Host& host, ContentLibrary* library, Problems& problems);

  // Builds one object tree (an object, or a {"template": ...} instance) under `parent`.
  // One builder serves one file: ids are shared by all trees it builds.
  // The objects are not yet part of the scene's lifecycle.
  SceneObject* Build(const nlohmann::json& object, const std::string& file, const std::string& pointer,
                     SceneObject* parent);
  // Outside objects that "@n" references of a live copy name.
  void SetExternals(std::vector<Lifetime*> externals) { externals_ = std::move(externals); }
  // Reads every component's fields, in build order.
  void ReadFields();

 private:
  using Scope = std::map<std::string, SceneObject*>;
  SceneObject* BuildNode(const nlohmann::json& object, const std::string& file, const std::string& pointer,
                         SceneObject* parent, Scope& scope, int depth);
  SceneObject* BuildInstance(const nlohmann::json& object, const std::string& file, const std::string& pointer,
                             SceneObject* parent, Scope& scope, int depth);
  // Name, tag, layer, active flag, pose, and the object's id in `scope`.
  void ApplyObjectHeader(SceneObject& o, const nlohmann::json& j, const std::string& file,
                         const std::string& pointer, Scope& scope);
  void BuildChildren(const nlohmann::json& j, const std::string& file, const std::string& pointer,
                     SceneObject& o, Scope& scope, int depth);

  struct Job {
    Component* component;
    const nlohmann::json* fields;
    std::string file, pointer;
    Scope* scope;
  };
  class Resolver;

  Host& host_;
  ContentLibrary* library_;
  Problems& problems_;
  std::deque<Scope> scopes_;
  std::vector<Job> jobs_;
  std::vector<Lifetime*> externals_;
  std::vector<std::shared_ptr<const nlohmann::json>> keepAlive_;
};

}  // namespace host
