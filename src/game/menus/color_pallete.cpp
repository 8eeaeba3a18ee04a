/*
 * Gathers the tagged graphics of the whole scene in one search and then paints each group. The
 * colours are applied only on enabling, so later palette changes need another enable.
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

void ColorPallete::OnEnable() {
  // Emptied first, or each enabling would add the same graphics again.
  Color1.clear();
  Color2.clear();
  Texting.clear();
  for (host::Graphic* g : host().scene().FindAll<host::Graphic>(true)) {
    const std::string& tag = g->object().tag;
    if (tag == "color1") Color1.push_back(g);
    else if (tag == "color2") Color2.push_back(g);
    else if (tag == "colorText") Texting.push_back(g);
  }
  Paint(Color1, Main1);
  Paint(Color2, Main2);
  Paint(Texting, TextColor);
}

}  // namespace game
