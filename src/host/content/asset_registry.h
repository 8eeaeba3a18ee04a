/*
 * Keeps a factory under each added type's kTypeName and gives null for a name that was never
 * added.
 */
#pragma once
// Makes data assets by their type name, for asset files.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "host/core/asset.h"

namespace host {

class AssetRegistry {
 public:
  static AssetRegistry& Instance();
  template <class T>
  void Add() {
    // T needs a default constructor and must derive from Asset; adding the same name again
    // replaces the factory.
    factories_[T::kTypeName] = [] { return std::unique_ptr<Asset>(std::make_unique<T>()); };
  }
  std::unique_ptr<Asset> Create(const std::string& type) const {
    auto it = factories_.find(type);
    return it == factories_.end() ? nullptr : it->second();
  }
  bool Has(const std::string& type) const { return factories_.count(type) != 0; }

 private:
  std::map<std::string, std::function<std::unique_ptr<Asset>()>> factories_;
};

}  // namespace host
