#include "host/content/object_builder.h"

#include "host/content/component_registry.h"
#include "host/content/content_library.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene_object.h"
#include "host/core/template_ref.h"

namespace host {

using nlohmann::json;

namespace {
constexpr int kMaxDepth = 32;  // templates within templates; deeper means a loop
// Levels of children in one object tree, templates and the parent it is built under included.
// Every walk of the tree recurses, so a deeper one would end the game on a full stack.
constexpr int kMaxTreeDepth = 100;

int TreeDepth(const SceneObject* o) {
  int depth = 0;
  for (; o; o = o->parentObject()) ++depth;
  return depth;
}
}

class ObjectBuilder::Resolver : public RefResolver {
 public:
  Resolver(ObjectBuilder& b, Scope& scope) : b_(b), scope_(scope) {}
  Lifetime* ResolveObjectRef(const std::string& text) override {
    if (text.size() > 1 && text[0] == '@') {
      std::size_t n = 0;
      try { n = std::stoul(text.substr(1)); } catch (...) { return nullptr; }
      return n < b_.externals_.size() ? b_.externals_[n] : nullptr;
    }
    // "#id", or "#id/Child/Grandchild" for an object inside a template instance.
    std::string rest = text.substr(1);
    std::size_t slash = rest.find('/');
    auto it = scope_.find(rest.substr(0, slash));
    if (it == scope_.end()) return nullptr;
    SceneObject* o = it->second;
    while (o && slash != std::string::npos) {
      std::size_t next = rest.find('/', slash + 1);
      o = o->FindChild(rest.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1));
      slash = next;
    }
    return o;
  }
  Asset* ResolveAsset(const std::string& path, std::string& error) override {
    if (!b_.library_) {
      error = "assets cannot be loaded here";
      return nullptr;
    }
    return b_.library_->GetAsset(path, error);
  }
  int LayerIndex(const std::string& name) override {
    return b_.library_ ? b_.library_->project().LayerIndex(name) : -1;
  }
  bool ResolveTemplate(const std::string& text, TemplateRef& out, std::string& error) override {
    if (!text.empty() && (text[0] == '#' || text[0] == '@')) {
      auto* o = dynamic_cast<SceneObject*>(ResolveObjectRef(text));
      if (!o) {
        error = "refers to \"" + text + "\", which is not an object of this file";
        return false;
      }
      out.object = o;
      return true;
    }
    if (!b_.library_) {
      error = "templates cannot be loaded here";
      return false;
    }
    auto tree = b_.library_->GetTemplate(text, error);
    if (!tree) return false;
    out.path = text;
    out.tree = tree;
    return true;
  }

 private:
  ObjectBuilder& b_;
  Scope& scope_;
};

ObjectBuilder::ObjectBuilder(Host& host, ContentLibrary* library, Problems& problems)
    : host_(host), library_(library), problems_(problems) {
  scopes_.emplace_back();  // the ids of the file being built
}

SceneObject* ObjectBuilder::Build(const json& object, const std::string& file, const std::string& pointer,
                                  SceneObject* parent) {
  return object.is_object() && object.contains("template")
             ? BuildInstance(object, file, pointer, parent, scopes_.front(), 0)
             : BuildNode(object, file, pointer, parent, scopes_.front(), 0);
}

static void ReadVec3(const json& j, Vec3& out, const std::string& file, const std::string& ptr, Problems& p) {
  if (!j.is_array() || j.size() < 2 || j.size() > 3) {
    p.Add(file, ptr, "must be an array of 2 or 3 numbers");
    return;
  }
  for (auto& e : j)
    if (!e.is_number() || !FitsFloat(e)) {
      p.Add(file, ptr, e.is_number() ? "holds a number out of range" : "must be an array of 2 or 3 numbers");
      return;
    }
  out = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.0f};
}

void ObjectBuilder::ApplyObjectHeader(SceneObject& o, const json& j, const std::string& file,
                                      const std::string& ptr, Scope& scope) {
  if (auto it = j.find("id"); it != j.end()) {
    if (!it->is_string() || it->get<std::string>().empty()) problems_.Add(file, ptr + "/id", "must be a string");
    else if (!scope.emplace(it->get<std::string>(), &o).second)
      problems_.Add(file, ptr + "/id", "\"" + it->get<std::string>() + "\" is used by another object");
  }
  if (auto it = j.find("name"); it != j.end()) {
    if (it->is_string()) o.name = it->get<std::string>();
    else problems_.Add(file, ptr + "/name", "must be a string");
  }
  if (auto it = j.find("tag"); it != j.end()) {
    if (!it->is_string()) problems_.Add(file, ptr + "/tag", "must be a string");
    else {
      o.tag = it->get<std::string>();
      if (library_ && !library_->project().HasTag(o.tag))
        problems_.Add(file, ptr + "/tag", "\"" + o.tag + "\" is not a tag of project.json");
    }
  }
  if (auto it = j.find("layer"); it != j.end()) {
    if (it->is_number_integer() && it->get<int>() >= 0 && it->get<int>() < 32) o.layer = it->get<int>();
    else if (it->is_string() && library_ && library_->project().LayerIndex(it->get<std::string>()) >= 0)
      o.layer = library_->project().LayerIndex(it->get<std::string>());
    else problems_.Add(file, ptr + "/layer", "must be a layer name of project.json or a number 0..31");
  }
  if (auto it = j.find("active"); it != j.end()) {
    if (it->is_boolean()) o.SetActive(it->get<bool>());
    else problems_.Add(file, ptr + "/active", "must be true or false");
  }
  Transform& t = o.transform();
  if (auto it = j.find("position"); it != j.end()) {
    Vec3 p = t.localPosition();
    ReadVec3(*it, p, file, ptr + "/position", problems_);
    t.SetLocalPosition(p);
  }
  if (auto it = j.find("rotation"); it != j.end()) {
    // Euler degrees; a single number turns about z.
    if (it->is_number() && !FitsFloat(*it)) problems_.Add(file, ptr + "/rotation", "is out of range");
    else if (it->is_number()) t.SetLocalEulerAngles({0, 0, it->get<float>()});
    else {
      Vec3 e = t.localEulerAngles();
      ReadVec3(*it, e, file, ptr + "/rotation", problems_);
      t.SetLocalEulerAngles(e);
    }
  }
  if (auto it = j.find("scale"); it != j.end()) {
    if (it->is_number() && !FitsFloat(*it)) {
      problems_.Add(file, ptr + "/scale", "is out of range");
    } else if (it->is_number()) {
      float s = it->get<float>();
      t.SetLocalScale({s, s, s});
    } else {
      Vec3 s = t.localScale();
      if (it->is_array() && it->size() == 2) s.z = 1;
      ReadVec3(*it, s, file, ptr + "/scale", problems_);
      if (it->is_array() && it->size() == 2) s.z = 1;
      t.SetLocalScale(s);
    }
  }
}

static const std::set<std::string> kObjectKeys = {"id", "name", "tag", "layer", "active", "position", "rotation",
                                                  "scale", "components", "children", "template", "override",
                                                  "comment"};

SceneObject* ObjectBuilder::BuildNode(const json& j, const std::string& file, const std::string& ptr,
                                      SceneObject* parent, Scope& scope, int depth) {
  if (!j.is_object()) {
    problems_.Add(file, ptr, "must be an object");
    return nullptr;
  }
  if (TreeDepth(parent) >= kMaxTreeDepth) {
    problems_.Add(file, ptr, "objects nest too deeply (more than " + std::to_string(kMaxTreeDepth) +
                                 " levels of children); this object and its children are left out");
    return nullptr;
  }
  for (auto& [k, v] : j.items())
    if (!kObjectKeys.count(k)) problems_.Add(file, ptr + "/" + PointerToken(k), "is not a member of an object");
  SceneObject* o = host_.scene().CreateObject("Object", parent, false);
  ApplyObjectHeader(*o, j, file, ptr, scope);
  if (auto it = j.find("components"); it != j.end()) {
    if (!it->is_array()) problems_.Add(file, ptr + "/components", "must be an array");
    else
      for (std::size_t i = 0; i < it->size(); ++i) {
        const json& c = (*it)[i];
        std::string cptr = ptr + "/components/" + std::to_string(i);
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
          problems_.Add(file, cptr + "/type", "must name a component type");
          continue;
        }
        std::string type = c["type"].get<std::string>();
        auto comp = ComponentRegistry::Instance().Create(type);
        if (!comp) {
          problems_.Add(file, cptr + "/type", "\"" + type + "\" is not a component type");
          continue;
        }
        if (auto e = c.find("enabled"); e != c.end()) {
          if (e->is_boolean()) comp->SetEnabled(e->get<bool>());
          else problems_.Add(file, cptr + "/enabled", "must be true or false");
        }
        Component* raw = o->Attach(std::move(comp));
        jobs_.push_back({raw, &c, file, cptr, &scope});
      }
  }
  BuildChildren(j, file, ptr, *o, scope, depth);
  return o;
}

void ObjectBuilder::BuildChildren(const json& j, const std::string& file, const std::string& ptr, SceneObject& o,
                                  Scope& scope, int depth) {
  auto it = j.find("children");
  if (it == j.end()) return;
  if (!it->is_array()) {
    problems_.Add(file, ptr + "/children", "must be an array");
    return;
  }
  for (std::size_t i = 0; i < it->size(); ++i) {
    const json& c = (*it)[i];
    std::string cptr = ptr + "/children/" + std::to_string(i);
    if (c.is_object() && c.contains("template")) BuildInstance(c, file, cptr, &o, scope, depth);
    else BuildNode(c, file, cptr, &o, scope, depth);
  }
}

SceneObject* ObjectBuilder::BuildInstance(const json& j, const std::string& file, const std::string& ptr,
                                          SceneObject* parent, Scope& scope, int depth) {
  const json& t = j["template"];
  if (!t.is_string()) {
    problems_.Add(file, ptr + "/template", "must be a template path");
    return nullptr;
  }
  std::string path = t.get<std::string>();
  if (depth >= kMaxDepth) {
    problems_.Add(file, ptr + "/template", "templates nest too deeply (a template that contains itself?)");
    return nullptr;
  }
  std::string error = "templates cannot be loaded here";
  auto tree = library_ ? library_->GetTemplate(path, error) : nullptr;
  if (!tree) {
    problems_.Add(file, ptr + "/template", error);
    return nullptr;
  }
  keepAlive_.push_back(tree);
  scopes_.emplace_back();
  Scope& inner = scopes_.back();
  SceneObject* root = tree->is_object() && tree->contains("template")
                          ? BuildInstance(*tree, path, "", parent, inner, depth + 1)
                          : BuildNode(*tree, path, "", parent, inner, depth + 1);
  if (!root) return nullptr;
  for (auto& [k, v] : j.items())
    if (!kObjectKeys.count(k) || k == "components")
      problems_.Add(file, ptr + "/" + PointerToken(k), "is not a member of a template instance");
  ApplyObjectHeader(*root, j, file, ptr, scope);
  if (auto it = j.find("override"); it != j.end()) {
    if (!it->is_object()) problems_.Add(file, ptr + "/override", "must map component types to fields");
    else
      for (auto& [type, fields] : it->items()) {
        std::string optr = ptr + "/override/" + PointerToken(type);
        Component* target = root->GetComponentByTypeName(type);
        if (!target) {
          problems_.Add(file, optr, "the template's root has no " + type);
          continue;
        }
        if (!fields.is_object()) {
          problems_.Add(file, optr, "must be an object of fields");
          continue;
        }
        if (auto e = fields.find("enabled"); e != fields.end() && e->is_boolean()) target->SetEnabled(e->get<bool>());
        jobs_.push_back({target, &fields, file, optr, &scope});
      }
  }
  BuildChildren(j, file, ptr, *root, scope, depth);
  return root;
}

void ObjectBuilder::ReadFields() {
  for (std::size_t i = 0; i < jobs_.size(); ++i) {
    Job job = jobs_[i];
    Resolver resolver(*this, *job.scope);
    JsonFieldReader reader(*job.fields, job.file, job.pointer, resolver, problems_);
    job.component->Describe(reader);
    reader.ReportUnknown({"type", "enabled", "comment"});
  }
  jobs_.clear();
}

}  // namespace host
