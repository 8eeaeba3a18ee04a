#pragma once
// The enabled components of one type, in the order they were enabled, so that per-frame
// passes need not walk the whole scene. A component adds itself in OnEnable and leaves in
// OnDisable; entries are weak, so one that went without a goodbye is simply skipped.
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "host/core/host.h"
#include "host/core/ref.h"

namespace host {

template <class T>
class EnabledList {
 public:
  static void Add(T* c) {
    List& l = All();
    if (auto it = l.places.find(c); it != l.places.end()) {
      if (l.entries[it->second].get() == c) return;  // listed already
      ++l.empty;  // one destroyed without a goodbye, whose address is used again
    }
    l.places[c] = l.entries.size();
    l.entries.emplace_back(c);
  }
  // Constant time: the entry is emptied, and the list closes up once half of it is empty, so
  // that a scene of thousands tears down in time that grows with it, not with its square.
  static void Remove(T* c) {
    List& l = All();
    auto it = l.places.find(c);
    if (it == l.places.end()) return;
    l.entries[it->second] = nullptr;
    l.places.erase(it);
    if (++l.empty * 2 > l.entries.size()) l.Compact();
  }
  // Calls `f(T*)` for those on objects of `host`'s scene, building no list.
  template <class F>
  static void ForEachOf(const Host& host, F&& f) {
    for (const Ref<T>& r : All().entries)
      if (T* c = r.get(); c && &c->host() == &host) f(c);
  }
  // Those on objects of `host`'s scene.
  static std::vector<T*> Of(const Host& host) {
    std::vector<T*> out;
    for (const Ref<T>& r : All().entries)
      if (T* c = r.get(); c && &c->host() == &host) out.push_back(c);
    return out;
  }

 private:
  struct List {
    std::vector<Ref<T>> entries;  // in the order they were enabled; empty where one left
    std::unordered_map<const T*, std::size_t> places;
    std::size_t empty = 0;
    void Compact() {
      places.clear();
      std::size_t kept = 0;
      for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i]) continue;
        places[entries[i].get()] = kept;
        if (kept != i) entries[kept] = std::move(entries[i]);
        ++kept;
      }
      entries.resize(kept);
      empty = 0;
    }
  };
  static List& All() {
    static List all;
    return all;
  }
};

}  // namespace host
