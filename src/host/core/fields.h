#pragma once
// One description of a component's or asset's designer-set fields and callable methods.
// Loading, template copies, the content checker and debug dumps all walk it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "host/core/math.h"
#include "host/core/ref.h"

namespace host {

class SceneObject;
class Component;
class Asset;
struct TemplateRef;
struct WiredCalls;

// A set of layers (bit i = layer i); written in content as a list of layer names.
struct LayerMask {
  std::uint32_t value = 0;
  bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
  bool operator==(const LayerMask&) const = default;
};

// What a designer-wired call passes to its method.
enum class ArgKind { None, Bool, Int, Float, String, Object };

struct CallArg {
  ArgKind kind = ArgKind::None;
  bool b = false;
  int i = 0;
  float f = 0;
  std::string s;
  Ref<SceneObject> object;
};

// A typed slot for references to components or assets, so that one visitor method
// serves every referenced type. Scalar fields are slots of size 1.
struct RefSlot {
  const char* typeName = "";  // expected type, for messages
  bool isList = false;
  std::function<std::size_t()> size;
  std::function<void(std::size_t)> resize;
  std::function<Lifetime*(std::size_t)> get;
  std::function<bool(std::size_t, Lifetime*)> set;  // false when the target has the wrong type
};

// What a designer must know about a field, written after its member in Describe:
//   v.Field("goalCount", goalCount, Required{}, Min{1});
//   v.Field("currentSceneName", currentSceneName, SceneName{});
// The content loader and `flockwork check` enforce them; visitors that only copy values ignore them.
struct Required {};  // no usable default: the content must set it (a reference must not be null)
struct Min {         // the smallest value a number (or each number of a list) may take
  double value;
};
// A text that names something the content must hold.
enum class NameKind { None, Scene, Art, Object, Tag, Layer };
struct SceneName {};   // a scene of project.json
struct ArtPath {};     // a file under the content folder (vector art or a picture)
struct ObjectName {};  // an object of the same scene file
struct TagName {};     // a tag of project.json
struct LayerName {};   // a layer of project.json

struct FieldContract {
  bool required = false;
  bool hasMin = false;
  double min = 0;
  NameKind names = NameKind::None;

  void Add(Required) { required = true; }
  void Add(Min m) {
    hasMin = true;
    min = m.value;
  }
  void Add(SceneName) { names = NameKind::Scene; }
  void Add(ArtPath) { names = NameKind::Art; }
  void Add(ObjectName) { names = NameKind::Object; }
  void Add(TagName) { names = NameKind::Tag; }
  void Add(LayerName) { names = NameKind::Layer; }
};

template <class C>
concept FieldContractPart = requires(FieldContract c, C part) { c.Add(part); };

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  // Any field with its contract: the contract is in force (see contract()) while the field is visited.
  template <class T, FieldContractPart... C>
    requires(sizeof...(C) > 0)
  void Field(const char* name, T& v, C... parts) {
    FieldContract c;
    (c.Add(parts), ...);
    UnderContract(c, [&] { Field(name, v); });
  }
  // The contract of the field being visited; an empty one for fields without.
  const FieldContract& contract() const {
    static const FieldContract none;
    return contract_ ? *contract_ : none;
  }

  virtual void Field(const char* name, bool& v) = 0;
  virtual void Field(const char* name, int& v) = 0;
  virtual void Field(const char* name, float& v) = 0;
  virtual void Field(const char* name, std::string& v) = 0;
  virtual void Field(const char* name, Vec2& v) = 0;
  virtual void Field(const char* name, Vec3& v) = 0;
  virtual void Field(const char* name, Color& v) = 0;
  virtual void Field(const char* name, LayerMask& v) = 0;
  // Lists of flags are newer than most visitors: those that do not read or write them skip them.
  virtual void Field(const char* /*name*/, std::vector<bool>& /*v*/) {}
  // Counts past the int range (seeds, frame numbers) and times that need a double's precision;
  // only the readers and writers of files that hold them take them.
  virtual void Field(const char* /*name*/, std::uint64_t& /*v*/) {}
  virtual void Field(const char* /*name*/, double& /*v*/) {}
  virtual void Field(const char* name, std::vector<int>& v) = 0;
  virtual void Field(const char* name, std::vector<float>& v) = 0;
  virtual void Field(const char* name, std::vector<std::string>& v) = 0;
  virtual void Field(const char* name, std::vector<Vec3>& v) = 0;
  virtual void Field(const char* name, Ref<SceneObject>& v) = 0;
  virtual void Field(const char* name, std::vector<Ref<SceneObject>>& v) = 0;
  virtual void Field(const char* name, TemplateRef& v) = 0;
  // Lists of templates are newer than most visitors: those that do not read or write them skip them.
  virtual void Field(const char* /*name*/, std::vector<TemplateRef>& /*v*/) {}
  virtual void Field(const char* name, WiredCalls& v) = 0;
  virtual void EnumField(const char* name, int& v, std::span<const char* const> names) = 0;
  virtual void ComponentRef(const char* name, RefSlot& slot) = 0;
  virtual void AssetRef(const char* name, RefSlot& slot) = 0;
  // A callable method for designer-wired calls; visitors that only handle fields ignore it.
  virtual void Method(const char* /*name*/, ArgKind /*kind*/,
                      const std::function<void(const CallArg&)>& /*call*/) {}

  // References to components of type T (the JSON names the object; its first T is taken).
  // SceneObject is incomplete here and has its own overload: ruling it out first keeps the
  // trait from ever being asked about an incomplete type (clang rejects that).
  template <class T>
    requires(!std::is_same_v<T, SceneObject> && std::is_base_of_v<Component, T>)
  void Field(const char* name, Ref<T>& r) {
    RefSlot slot = ScalarSlot<T>(r, T::kTypeName);
    ComponentRef(name, slot);
  }
  template <class T>
    requires(!std::is_same_v<T, SceneObject> && std::is_base_of_v<Component, T>)
  void Field(const char* name, std::vector<Ref<T>>& list) {
    RefSlot slot = ListSlot<T>(list, T::kTypeName);
    ComponentRef(name, slot);
  }
  // References to shared data assets (levels, chapters, skins, progress).
  template <class T>
    requires(!std::is_same_v<T, SceneObject> && std::is_base_of_v<Asset, T>)
  void Field(const char* name, Ref<T>& r) {
    RefSlot slot = ScalarSlot<T>(r, T::kTypeName);
    AssetRef(name, slot);
  }
  template <class T>
    requires(!std::is_same_v<T, SceneObject> && std::is_base_of_v<Asset, T>)
  void Field(const char* name, std::vector<Ref<T>>& list) {
    RefSlot slot = ListSlot<T>(list, T::kTypeName);
    AssetRef(name, slot);
  }
  template <class E>
    requires std::is_enum_v<E>
  void Field(const char* name, E& v, std::span<const char* const> names) {
    int i = static_cast<int>(v);
    EnumField(name, i, names);
    v = static_cast<E>(i);
  }
  template <class E, FieldContractPart... C>
    requires(std::is_enum_v<E> && sizeof...(C) > 0)
  void Field(const char* name, E& v, std::span<const char* const> names, C... parts) {
    FieldContract c;
    (c.Add(parts), ...);
    UnderContract(c, [&] { Field(name, v, names); });
  }

  // Methods with the argument kind deduced from the member function.
  template <class C>
  void Method(const char* name, C* self, void (C::*fn)()) {
    Method(name, ArgKind::None, [self, fn](const CallArg&) { (self->*fn)(); });
  }
  template <class C>
  void Method(const char* name, C* self, void (C::*fn)(bool)) {
    Method(name, ArgKind::Bool, [self, fn](const CallArg& a) { (self->*fn)(a.b); });
  }
  template <class C>
  void Method(const char* name, C* self, void (C::*fn)(int)) {
    Method(name, ArgKind::Int, [self, fn](const CallArg& a) { (self->*fn)(a.i); });
  }
  template <class C>
  void Method(const char* name, C* self, void (C::*fn)(float)) {
    Method(name, ArgKind::Float, [self, fn](const CallArg& a) { (self->*fn)(a.f); });
  }
  template <class C>
  void Method(const char* name, C* self, void (C::*fn)(const std::string&)) {
    Method(name, ArgKind::String, [self, fn](const CallArg& a) { (self->*fn)(a.s); });
  }
  // A method whose text argument names something (`SceneName{}`): wired calls are checked like fields.
  template <class C, FieldContractPart P>
  void Method(const char* name, C* self, void (C::*fn)(const std::string&), P part) {
    FieldContract c;
    c.Add(part);
    UnderContract(c, [&] { Method(name, self, fn); });
  }
  template <class C>
  void Method(const char* name, C* self, void (C::*fn)(SceneObject*)) {
    Method(name, ArgKind::Object, [self, fn](const CallArg& a) { (self->*fn)(a.object.get()); });
  }

 private:
  const FieldContract* contract_ = nullptr;

  template <class F>
  void UnderContract(const FieldContract& c, F&& visit) {
    const FieldContract* outer = contract_;
    contract_ = &c;
    visit();
    contract_ = outer;
  }

  // Points `r` at `p` when it is a T (or at nothing); false when it is something else.
  template <class T>
  static bool Assign(Ref<T>& r, Lifetime* p) {
    if (!p) {
      r = nullptr;
      return true;
    }
    T* t = dynamic_cast<T*>(p);
    if (t) r = t;
    return t != nullptr;
  }
  template <class T>
  static RefSlot ScalarSlot(Ref<T>& r, const char* type) {
    RefSlot s;
    s.typeName = type;
    s.size = [] { return std::size_t{1}; };
    s.resize = [](std::size_t) {};
    s.get = [&r](std::size_t) -> Lifetime* { return r.get(); };
    s.set = [&r](std::size_t, Lifetime* p) { return Assign(r, p); };
    return s;
  }
  template <class T>
  static RefSlot ListSlot(std::vector<Ref<T>>& list, const char* type) {
    RefSlot s;
    s.typeName = type;
    s.isList = true;
    s.size = [&list] { return list.size(); };
    s.resize = [&list](std::size_t n) { list.resize(n); };
    s.get = [&list](std::size_t i) -> Lifetime* { return list[i].get(); };
    s.set = [&list](std::size_t i, Lifetime* p) { return Assign(list[i], p); };
    return s;
  }
};

// A field visitor that ignores everything: a base for visitors that want only some kinds.
class NullFieldVisitor : public FieldVisitor {
 public:
  void Field(const char*, bool&) override {}
  void Field(const char*, int&) override {}
  void Field(const char*, float&) override {}
  void Field(const char*, std::string&) override {}
  void Field(const char*, Vec2&) override {}
  void Field(const char*, Vec3&) override {}
  void Field(const char*, Color&) override {}
  void Field(const char*, LayerMask&) override {}
  void Field(const char*, std::vector<int>&) override {}
  void Field(const char*, std::vector<float>&) override {}
  void Field(const char*, std::vector<std::string>&) override {}
  void Field(const char*, std::vector<Vec3>&) override {}
  void Field(const char*, Ref<SceneObject>&) override {}
  void Field(const char*, std::vector<Ref<SceneObject>>&) override {}
  void Field(const char*, TemplateRef&) override {}
  void Field(const char*, WiredCalls&) override {}
  void EnumField(const char*, int&, std::span<const char* const>) override {}
  void ComponentRef(const char*, RefSlot&) override {}
  void AssetRef(const char*, RefSlot&) override {}
  using FieldVisitor::Field;
  using FieldVisitor::Method;
};

}  // namespace host
