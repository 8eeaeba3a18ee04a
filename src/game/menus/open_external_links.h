#pragma once
// Opens the link a button passes (OpenExternalLink) in the system's browser. Only http and
// https addresses go out; anything else is refused with a log line.
#include <string>

#include "host/core/component.h"

namespace game {

class OpenExternalLinks : public host::Component {
  HOST_COMPONENT(OpenExternalLinks)
 public:
  void Describe(host::FieldVisitor& v) override {
    v.Method("OpenExternalLink", this, &OpenExternalLinks::OpenExternalLink);
  }
  void OpenExternalLink(const std::string& link);
};

}  // namespace game
