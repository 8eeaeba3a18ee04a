#pragma once
// The mission contract. A mission invokes OnAcomplish whenever it may have become accomplished;
// the level manager then asks every mission's Acomplish(), so a mission may report more often
// than needed but must answer truthfully at any time.
#include "host/core/callback_list.h"
#include "host/core/component.h"

namespace game {

class IAcomplishable {
 public:
  virtual ~IAcomplishable() = default;
  virtual bool Acomplish() = 0;
};

class BaseMission : public host::Component, public IAcomplishable {
  HOST_COMPONENT_BASE(BaseMission)
 public:
  host::CallbackList OnAcomplish;
};

}  // namespace game
