#pragma once
// A plain list of the levels the player can play, one button per available level (cutscenes
// left out), each loading its level's scene. It stands in the levels panel until the chapter
// windows fill "LevelsContent".
#include "host/core/component.h"
#include "host/core/math.h"
#include "host/core/template_ref.h"

namespace game {

class AvailableLevelsList : public host::Component {
  HOST_COMPONENT(AvailableLevelsList)
 public:
  host::TemplateRef buttonTemplate;  // a Button with a Text below it for the level's name
  int columns = 2;
  host::Vec2 cellSize{380, 120};     // distance between button centres, in canvas units

  void Describe(host::FieldVisitor& v) override {
    v.Field("buttonTemplate", buttonTemplate);
    v.Field("columns", columns);
    v.Field("cellSize", cellSize);
  }
  void OnStart() override;
};

}  // namespace game
