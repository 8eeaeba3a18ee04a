#pragma once
// The document shown in the host's scene as its field is drawn in play, but still: every
// component that is not drawing (or the camera) is switched off before it enters, so no rule
// runs, nothing moves and nothing spawns. Built anew after each change; small scenes take a few milliseconds.
#include <map>
#include <string>
#include <vector>

#include "editor/scene_document.h"
#include "host/content/problems.h"
#include "host/core/math.h"

namespace host {
class ContentLibrary;
class Host;
class SceneObject;
}  // namespace host

namespace editor {

struct WorldBox {
  host::Vec2 lo, hi;
  bool Contains(host::Vec2 p) const { return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y; }
  float Area() const { return (hi.x - lo.x) * (hi.y - lo.y); }
  bool Overlaps(const WorldBox& o) const { return lo.x <= o.hi.x && o.lo.x <= hi.x && lo.y <= o.hi.y && o.lo.y <= hi.y; }
};

class EditorScene {
 public:
  EditorScene(host::Host& host, host::ContentLibrary& content);

  // Destroys what was shown and builds the document; the builder's problems are kept.
  void Show(const SceneDocument& doc);
  // Problems of the last build, as the checker words them.
  const host::Problems& problems() const { return problems_; }

  host::SceneObject* ObjectAt(const std::string& pointer) const;
  // The document object under a world point: the smallest whose box holds it, else "".
  std::string PickAt(host::Vec2 world) const;
  std::vector<std::string> PickIn(const WorldBox& box) const;
  WorldBox BoxOf(const std::string& pointer) const;
  const std::vector<std::string>& pointers() const { return order_; }

  // The world-to-own transform of an object's parent, to turn a world drag into the position
  // the file holds.
  host::Vec2 WorldToOwn(const std::string& pointer, host::Vec2 world) const;
  host::Vec2 WorldPosition(const std::string& pointer) const;

 private:
  host::Host& host_;
  host::ContentLibrary& content_;
  host::Problems problems_;
  std::map<std::string, host::SceneObject*> objects_;
  std::vector<std::string> order_;
};

// Components that only draw in the world (renderers and the camera) stay on in the editor's
// still view; every other component is switched off.
bool DrawsOnly(const char* typeName);

}  // namespace editor
