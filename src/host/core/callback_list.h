#pragma once
// A list of parameterless callbacks, invoked in subscription order.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace host {

class CallbackList {
 public:
  using Handle = std::uint64_t;

  Handle Add(std::function<void()> fn) {
    entries_.push_back({++last_, std::move(fn)});
    return last_;
  }
  void Remove(Handle h) {
    std::erase_if(entries_, [h](const Entry& e) { return e.handle == h; });
  }
  void Clear() { entries_.clear(); }
  std::size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }

  // Callbacks added or removed while invoking take effect from the next invocation.
  void Invoke() const {
    if (entries_.empty()) return;
    auto snapshot = entries_;
    for (auto& e : snapshot) e.fn();
  }

 private:
  struct Entry {
    Handle handle;
    std::function<void()> fn;
  };
  std::vector<Entry> entries_;
  Handle last_ = 0;
};

}  // namespace host
