#pragma once
// The menus' colour scheme: when enabled, every UI graphic tagged "color1", "color2" or
// "colorText" (inactive ones too, so a panel opened later already wears it) takes the
// palette's colour for its tag, alpha included. Unset colours are fully transparent. Copies of
// templates made after it ran (the level and shop buttons) are painted through PaintCopy.
#include <vector>

#include "host/core/component.h"
#include "host/core/math.h"
#include "host/ui/graphic.h"

namespace game {

class ColorPallete : public host::Component {
  HOST_COMPONENT(ColorPallete)
 public:
  host::Color Main1{0, 0, 0, 0};
  host::Color Main2{0, 0, 0, 0};
  host::Color TextColor{0, 0, 0, 0};
  std::vector<host::Ref<host::Graphic>> Color1;
  std::vector<host::Ref<host::Graphic>> Color2;
  std::vector<host::Ref<host::Graphic>> Texting;

  void Describe(host::FieldVisitor& v) override {
    v.Field("Main1", Main1);
    v.Field("Main2", Main2);
    v.Field("TextColor", TextColor);
  }
  void OnEnable() override;

  // Paints the tagged graphics of `copy`, a template copy made in `copy`'s scene, with the
  // colours of the palette there that has already run; nothing when none has.
  static void PaintCopy(host::SceneObject& copy);

 private:
  bool ran_ = false;
  // Adds `g` to the list for its tag; the list it went to, or none for another tag.
  std::vector<host::Ref<host::Graphic>>* Take(host::Graphic& g);
  host::Color ColorOf(const std::vector<host::Ref<host::Graphic>>& list) const;
};

}  // namespace game
