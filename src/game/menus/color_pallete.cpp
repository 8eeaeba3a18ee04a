/*
 * Sorts tagged graphics into three lists and colours them. OnEnable rebuilds the lists from the
 * whole scene and marks the palette as run; PaintCopy later uses such a palette to add and colour
 * the graphics of one new copy, through Take and ColorOf.
 */
#include "game/menus/color_pallete.h"

#include "host/core/host.h"
#include "host/core/scene_object.h"

namespace game {

namespace {
void Paint(const std::vector<host::Ref<host::Graphic>>& graphics, host::Color color) {
  for (const auto& g : graphics)
    if (host::Graphic* graphic = g.get()) graphic->color = color;
}
}  // namespace

std::vector<host::Ref<host::Graphic>>* ColorPallete::Take(host::Graphic& g) {
  const std::string& tag = g.object().tag;
  std::vector<host::Ref<host::Graphic>>* list = tag == "color1"      ? &Color1
                                                : tag == "color2"    ? &Color2
                                                : tag == "colorText" ? &Texting
                                                                     : nullptr;
  if (list) list->push_back(&g);
  return list;
}

// Lists are told apart by address, so pass a member of this palette, not a copy of one; an unknown
// list gets TextColor.
host::Color ColorPallete::ColorOf(const std::vector<host::Ref<host::Graphic>>& list) const {
  return &list == &Color1 ? Main1 : &list == &Color2 ? Main2 : TextColor;
}

void ColorPallete::OnEnable() {
  // Without clearing, enabling again would list the same graphics twice.
  Color1.clear();
  Color2.clear();
  Texting.clear();
  for (host::Graphic* g : host().scene().FindAll<host::Graphic>(true)) Take(*g);
  Paint(Color1, Main1);
  Paint(Color2, Main2);
  Paint(Texting, TextColor);
  ran_ = true;
}

void ColorPallete::PaintCopy(host::SceneObject& copy) {
  ColorPallete* palette = nullptr;
  // With several palettes that have run, the last one found wins.
  for (ColorPallete* p : copy.scene().FindAll<ColorPallete>(true))
    if (p->ran_) palette = p;
  if (!palette) return;
  for (host::Graphic* g : copy.GetComponentsInChildren<host::Graphic>(true))
    if (auto* list = palette->Take(*g)) g->color = palette->ColorOf(*list);
}

}  // namespace game
