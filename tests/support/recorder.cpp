/*
 * Registers Recorder and Plain with the shared component registry when RegisterTestComponents is
 * called.
 */
#include "support/recorder.h"

#include "host/content/component_registry.h"

namespace testing_support {

void RegisterTestComponents() {
  host::ComponentRegistry::Instance().Add<Recorder>();
  host::ComponentRegistry::Instance().Add<Plain>();
}

}  // namespace testing_support
