#pragma once
// The enabled components of one type, in the order they were enabled, so that per-frame
// passes need not walk the whole scene. A component adds itself in OnEnable and leaves in
// OnDisable; entries are weak, so one that went without a goodbye is simply skipped.
#include <algorithm>
#include <vector>

#include "host/core/host.h"
#include "host/core/ref.h"

namespace host {

template <class T>
class EnabledList {
 public:
  static void Add(T* c) { All().emplace_back(c); }
  static void Remove(T* c) {
    std::erase_if(All(), [c](const Ref<T>& r) { return !r || r.get() == c; });
  }
  // Calls `f(T*)` for those on objects of `host`'s scene, building no list.
  template <class F>
  static void ForEachOf(const Host& host, F&& f) {
    for (const Ref<T>& r : All())
      if (T* c = r.get(); c && &c->host() == &host) f(c);
  }
  // Those on objects of `host`'s scene.
  static std::vector<T*> Of(const Host& host) {
    std::vector<T*> out;
    for (const Ref<T>& r : All())
      if (T* c = r.get(); c && &c->host() == &host) out.push_back(c);
    return out;
  }

 private:
  static std::vector<Ref<T>>& All() {
    static std::vector<Ref<T>> all;
    return all;
  }
};

}  // namespace host
