#pragma once
// The enabled components of one type, in the order they were enabled, so that per-frame
// passes need not walk the whole scene. A component adds itself in OnEnable and leaves in
// OnDisable.
#include <algorithm>
#include <vector>

#include "host/core/host.h"

namespace host {

template <class T>
class EnabledList {
 public:
  static void Add(T* c) { All().push_back(c); }
  static void Remove(T* c) { std::erase(All(), c); }
  // Those on objects of `host`'s scene.
  static std::vector<T*> Of(const Host& host) {
    std::vector<T*> out;
    for (T* c : All())
      if (&c->host() == &host) out.push_back(c);
    return out;
  }
  static std::vector<T*>& All() {
    static std::vector<T*> all;
    return all;
  }
};

}  // namespace host
