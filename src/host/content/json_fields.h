#pragma once
// Reading and writing designer-set fields as JSON, through the one field description.
#include <functional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "host/content/problems.h"
#include "host/core/fields.h"

namespace host {

// How the reader turns reference texts into things.
class RefResolver {
 public:
  virtual ~RefResolver() = default;
  // "#id" (an object of the same file) or "@n" (an outside object of a template copy).
  virtual Lifetime* ResolveObjectRef(const std::string& text) = 0;
  // A path under the content folder naming an asset file.
  virtual Asset* ResolveAsset(const std::string& path, std::string& error) = 0;
  // A template file path, or "#id" of an object of the same file.
  virtual bool ResolveTemplate(const std::string& text, TemplateRef& out, std::string& error) = 0;
  // A layer name of project.json, or -1.
  virtual int LayerIndex(const std::string& name) = 0;
  // What is wrong with a text that must name a scene, file, object, tag or layer; empty when
  // it names one, or when this resolver cannot tell (a save record knows no scenes).
  virtual std::string CheckName(NameKind /*kind*/, const std::string& /*text*/) { return {}; }
};

// For files that hold no references at all (art, input scripts, project settings).
class NoRefs : public RefResolver {
 public:
  Lifetime* ResolveObjectRef(const std::string&) override { return nullptr; }
  Asset* ResolveAsset(const std::string&, std::string& error) override {
    error = "this file cannot name assets";
    return nullptr;
  }
  bool ResolveTemplate(const std::string&, TemplateRef&, std::string& error) override {
    error = "this file cannot name templates";
    return false;
  }
  int LayerIndex(const std::string&) override { return -1; }
};

// True when a JSON number becomes a finite float (1e39 would read as infinity).
bool FitsFloat(const nlohmann::json& number);

// Reads the members of one JSON object into the visited fields. Problems name the file and
// the JSON pointer; a bad value leaves the field at its default.
class JsonFieldReader : public FieldVisitor {
 public:
  JsonFieldReader(const nlohmann::json& object, std::string file, std::string pointer, RefResolver& resolver,
                  Problems& problems);
  using FieldVisitor::Field;
  using FieldVisitor::Method;

  void Field(const char* name, bool& v) override;
  void Field(const char* name, int& v) override;
  void Field(const char* name, float& v) override;
  void Field(const char* name, std::string& v) override;
  void Field(const char* name, Vec2& v) override;
  void Field(const char* name, Vec3& v) override;
  void Field(const char* name, Color& v) override;
  void Field(const char* name, LayerMask& v) override;
  void Field(const char* name, std::vector<bool>& v) override;
  void Field(const char* name, std::uint64_t& v) override;
  void Field(const char* name, double& v) override;
  void Field(const char* name, std::vector<int>& v) override;
  void Field(const char* name, std::vector<float>& v) override;
  void Field(const char* name, std::vector<std::string>& v) override;
  void Field(const char* name, std::vector<Vec3>& v) override;
  void Field(const char* name, Ref<SceneObject>& v) override;
  void Field(const char* name, std::vector<Ref<SceneObject>>& v) override;
  void Field(const char* name, TemplateRef& v) override;
  void Field(const char* name, std::vector<TemplateRef>& v) override;
  void Field(const char* name, WiredCalls& v) override;
  void EnumField(const char* name, int& v, std::span<const char* const> names) override;
  void ComponentRef(const char* name, RefSlot& slot) override;
  void AssetRef(const char* name, RefSlot& slot) override;

  // Reports members that no field took (typos), except those listed.
  void ReportUnknown(const std::set<std::string>& allowed);
  // An override of a template's fields sets only some of them: required fields may be absent.
  void SkipRequired() { checkRequired_ = false; }
  // Whether the object holds the member (read or not).
  bool Has(const char* name) const { return object_.is_object() && object_.contains(name); }
  const std::string& file() const { return file_; }
  const std::string& pointer() const { return pointer_; }
  void Problem(const std::string& ptr, const std::string& msg) { Bad(ptr, msg); }

 private:
  const nlohmann::json* Member(const char* name);
  void Bad(const std::string& ptr, const std::string& msg) { problems_.Add(file_, ptr, msg); }
  std::string Ptr(const char* name) const { return pointer_ + "/" + PointerToken(name); }
  bool ReadObjectRef(const nlohmann::json& j, const std::string& ptr, Lifetime*& out);
  bool ReadTemplate(const nlohmann::json& j, const std::string& ptr, TemplateRef& out);
  template <class T>
  bool ReadNumber(const nlohmann::json& j, const std::string& ptr, T& out);
  template <class T>
  void ReadScalar(const char* name, T& v);  // a number field, within its contract's minimum
  template <class T>
  void ReadNumberList(const char* name, std::vector<T>& v);  // each within the contract's minimum
  // The field contract's minimum and name kind, checked on a value read.
  bool MeetsMin(double value, const std::string& ptr);
  bool NamesWhatItShould(const std::string& text, const std::string& ptr);
  bool ReadVec(const nlohmann::json& j, const std::string& ptr, float* out, int minN, int maxN);
  void ReadRefSlot(const char* name, RefSlot& slot, bool asset);

  const nlohmann::json& object_;
  std::string file_, pointer_;
  RefResolver& resolver_;
  Problems& problems_;
  std::set<std::string> seen_;
  bool checkRequired_ = true;
};

// Writes the visited fields into an ordered JSON object, in the order they are described.
// References are written by the given encoder (paths, ids, or nested records).
class JsonFieldWriter : public FieldVisitor {
 public:
  using RefEncoder = std::function<nlohmann::ordered_json(Lifetime* target, bool isAsset)>;
  JsonFieldWriter(nlohmann::ordered_json& out, RefEncoder encoder) : out_(out), encode_(std::move(encoder)) {}
  using FieldVisitor::Field;
  using FieldVisitor::Method;

  void Field(const char* name, bool& v) override { out_[name] = v; }
  void Field(const char* name, int& v) override { out_[name] = v; }
  void Field(const char* name, float& v) override { out_[name] = v; }
  void Field(const char* name, std::string& v) override { out_[name] = v; }
  void Field(const char* name, Vec2& v) override { out_[name] = {v.x, v.y}; }
  void Field(const char* name, Vec3& v) override { out_[name] = {v.x, v.y, v.z}; }
  void Field(const char* name, Color& v) override { out_[name] = {v.r, v.g, v.b, v.a}; }
  void Field(const char* name, LayerMask& v) override { out_[name] = v.value; }
  void Field(const char* name, std::vector<bool>& v) override { out_[name] = v; }
  void Field(const char* name, std::uint64_t& v) override { out_[name] = v; }
  void Field(const char* name, double& v) override { out_[name] = v; }
  void Field(const char* name, std::vector<int>& v) override { out_[name] = v; }
  void Field(const char* name, std::vector<float>& v) override { out_[name] = v; }
  void Field(const char* name, std::vector<std::string>& v) override { out_[name] = v; }
  void Field(const char* name, std::vector<Vec3>& v) override;
  void Field(const char* name, Ref<SceneObject>& v) override;
  void Field(const char* name, std::vector<Ref<SceneObject>>& v) override;
  void Field(const char* name, TemplateRef& v) override;
  void Field(const char* name, std::vector<TemplateRef>& v) override;
  void Field(const char* name, WiredCalls& v) override;
  void EnumField(const char* name, int& v, std::span<const char* const> names) override;
  void ComponentRef(const char* name, RefSlot& slot) override;
  void AssetRef(const char* name, RefSlot& slot) override;

 private:
  nlohmann::ordered_json Encode(Lifetime* p, bool asset) { return p ? encode_(p, asset) : nlohmann::ordered_json(); }
  nlohmann::ordered_json EncodeTemplate(const TemplateRef& t);
  nlohmann::ordered_json& out_;
  RefEncoder encode_;
};

}  // namespace host
