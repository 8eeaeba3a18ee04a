#pragma once
// Data assets: shared, mutable records loaded once per run from content/assets and
// referenced by path. Every reference to an asset shares the one object.
#include <string>

#include "host/core/fields.h"
#include "host/core/ref.h"

namespace host {

class Asset : public Lifetime {
 public:
  virtual const char* TypeName() const = 0;
  virtual void Describe(FieldVisitor& v) = 0;
  // Called once after the asset's fields were loaded (the asset's "enabled" moment).
  virtual void OnLoaded() {}

  // Path under the content folder, empty for records made at run time.
  const std::string& path() const { return path_; }
  void SetPath(std::string p) { path_ = std::move(p); }

 private:
  std::string path_;
};

#define HOST_ASSET(T)                              \
 public:                                           \
  static constexpr const char* kTypeName = #T;     \
  const char* TypeName() const override { return kTypeName; }

}  // namespace host
