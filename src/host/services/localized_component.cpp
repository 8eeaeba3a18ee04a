/*
 * Ties a component to the translation service of its host: enabling attaches it and fetches its
 * entry, disabling detaches it.
 */
#include "host/services/localized_component.h"

#include "host/core/host.h"

namespace host {

void LocalizedComponent::Describe(FieldVisitor& v) { v.Field("translationName", translationName); }

void LocalizedComponent::OnEnable() {
  if (auto* service = host().Get<Localization>()) service->Attach(*this);
  // Runs without a service too, so OnTranslation then gets null.
  Refresh();
}

void LocalizedComponent::OnDisable() {
  if (auto* service = host().Get<Localization>()) service->Detach(*this);
}

void LocalizedComponent::Refresh() {
  auto* service = host().Get<Localization>();
  // An empty name never reaches Find.
  OnTranslation(service && !translationName.empty() ? service->Find(translationName) : nullptr);
}

std::string LocalizedComponent::Format(const std::string& text) const {
  auto* service = host().Get<Localization>();
  return service ? service->Format(text) : text;
}

}  // namespace host
