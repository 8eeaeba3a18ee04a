/*
 * Carries an object's basic members between the scene and field visitors. Of fills a header from a
 * live object, Describe shows it to a visitor, and Keys draws the member names from Describe,
 * which stays the single list.
 */
#include "host/content/object_header.h"

#include "host/core/scene_object.h"

namespace host {

void ObjectHeader::Describe(FieldVisitor& v) {
  v.Field("id", id);
  v.Field("name", name);
  v.Field("tag", tag, TagName{});
  // A layer's name of project.json, or its number 0..31.
  std::array<const char*, 32> names{};
  // The pointers borrow from layerNames, which must outlive the call below.
  for (int i = 0; i < 32; ++i) names[i] = layerNames ? (*layerNames)[i].c_str() : "";
  v.EnumField("layer", layer, names);
  v.Field("active", active);
  v.Field("position", position);
  v.Field("rotation", rotation);
  v.Field("scale", scale);
}

// Leaves id empty and layerNames null; the caller fills them.
ObjectHeader ObjectHeader::Of(const SceneObject& o) {
  ObjectHeader h;
  h.name = o.name;
  h.tag = o.tag;
  h.layer = o.layer;
  h.active = o.activeSelf();
  h.position = o.transform().localPosition();
  h.rotation = o.transform().localRotation().EulerAngles();
  h.scale = o.transform().localScale();
  return h;
}

const std::set<std::string>& ObjectHeader::Keys() {
  static const std::set<std::string> keys = [] {
    // Covers the kinds of field that Describe uses. A new kind needs an override here, or Keys
    // misses its name and the builder reports it as unknown.
    struct Names : NullFieldVisitor {
      std::set<std::string> out;
      using NullFieldVisitor::Field;
      void Field(const char* n, std::string&) override { out.insert(n); }
      void Field(const char* n, bool&) override { out.insert(n); }
      void Field(const char* n, Vec3&) override { out.insert(n); }
      void EnumField(const char* n, int&, std::span<const char* const>) override { out.insert(n); }
    } names;
    ObjectHeader().Describe(names);
    return names.out;
  }();
  return keys;
}

}  // namespace host
