#pragma once
// Builds scene objects from JSON: scene files, template files and copies of live objects.
// Structure first (objects, components, ids), then fields, so references may point forward.
#include <deque>
#include <functional>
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
  // Runs every built component's Validate hook against the objects built so far, as one scene
  // file. Names of objects are checked only then, since a template's objects meet a scene later.
  void ValidateScene();
  // Object names in fields are checked against this file's objects (a scene file).
  void CheckObjectNames() { checkObjectNames_ = true; }
  // Called for every object the file itself describes (not the insides of its template
  // copies), with its JSON pointer: the editor's map from objects to their place in the file.
  using BuiltCallback = std::function<void(const std::string& pointer, SceneObject& object)>;
  void OnBuilt(BuiltCallback f) { onBuilt_ = std::move(f); }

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

  // Where a problem of a component is reported in the file being built: the component's own
  // place, or the template instance it came in with.
  struct Place {
    std::string file, pointer;
    bool viaTemplate = false;
  };
  Place Anchor(const std::string& file, const std::string& pointer) const {
    return instance_.file.empty() ? Place{file, pointer, false} : Place{instance_.file, instance_.pointer, true};
  }
  struct Job {
    Component* component;
    const nlohmann::json* fields;
    std::string file, pointer;
    Scope* scope;
    bool isOverride;
    Place place;
  };
  class Resolver;
  class Rules;

  Host& host_;
  ContentLibrary* library_;
  Problems& problems_;
  std::deque<Scope> scopes_;
  std::vector<Job> jobs_;
  std::vector<Lifetime*> externals_;
  std::vector<SceneObject*> roots_;
  std::vector<Job> built_;  // every component's own job, for the Validate hooks
  Place instance_;          // the outermost template instance being built, if any
  bool checkObjectNames_ = false;
  BuiltCallback onBuilt_;
  std::vector<std::shared_ptr<const nlohmann::json>> keepAlive_;
};

}  // namespace host
