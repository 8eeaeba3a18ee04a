/*
 * Keeps a factory under each added type's kTypeName; Has lets a caller test a name without making
 * a component.
 */
#pragma once
// Makes components by their type name, for content files.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/core/component.h"

namespace host {

class ComponentRegistry {
 public:
  static ComponentRegistry& Instance();

  template <class T>
  void Add() {
    // T needs a default constructor and must derive from Component; adding the same name again
    // replaces the factory.
    factories_[T::kTypeName] = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  }
  std::unique_ptr<Component> Create(const std::string& type) const;
  bool Has(const std::string& type) const { return factories_.count(type) != 0; }
  std::vector<std::string> Types() const;

 private:
  std::map<std::string, std::function<std::unique_ptr<Component>()>> factories_;
};

}  // namespace host
