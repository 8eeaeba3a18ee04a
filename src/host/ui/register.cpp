/*
 * Adds the UI component types to the registry, one Add for each. A new component needs its include
 * and its own line here; Graphic has none, since its Paint is pure virtual and it cannot be
 * created by itself.
 */
#include "host/ui/register.h"

#include "host/content/component_registry.h"
#include "host/ui/advert_card.h"
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/event_system.h"
#include "host/ui/grow_with_text.h"
#include "host/ui/image.h"
#include "host/ui/language_switch.h"
#include "host/ui/localized_text.h"
#include "host/ui/scroll_view.h"
#include "host/ui/slider.h"
#include "host/ui/text.h"
#include "host/ui/ui_rect.h"

namespace host {

void RegisterUiComponents(ComponentRegistry& r) {
  r.Add<Canvas>();
  r.Add<UiRect>();
  r.Add<Image>();
  r.Add<Text>();
  r.Add<LocalizedText>();
  r.Add<LanguageSwitch>();
  r.Add<Button>();
  r.Add<Slider>();
  r.Add<ScrollView>();
  r.Add<EventSystem>();
  r.Add<AdvertCard>();
  r.Add<GrowWithText>();
}

}  // namespace host
