#pragma once
// Base of the components that show a translated entry: given `translationName`'s entry (or
// none) when enabled, again whenever the language changes, and on Refresh().
#include <string>

#include "host/core/component.h"
#include "host/services/localization.h"

namespace host {

class LocalizedComponent : public Component {
  HOST_COMPONENT_BASE(LocalizedComponent)
 public:
  std::string translationName;

  void Describe(FieldVisitor& v) override;
  // Derived classes that answer these call the base first.
  void OnEnable() override;
  void OnDisable() override;

  // Fetches the entry again and hands it over, enabled or not.
  void Refresh();
  // Called by the service with the entry of `translationName`, or none.
  virtual void OnTranslation(const TranslationEntry* entry) = 0;

 protected:
  // Formats a text with the service's tokens (unchanged without a service).
  std::string Format(const std::string& text) const;
};

}  // namespace host
