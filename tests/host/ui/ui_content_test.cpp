// A menu written as content: loaded from JSON, then tapped through a played input script.
#include <gtest/gtest.h>

#include "host/content/component_registry.h"
#include "host/content/content_library.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene_object.h"
#include "host/input/input.h"
#include "host/render/register.h"
#include "host/setup/install_presentation.h"
#include "host/ui/image.h"
#include "host/ui/register.h"
#include "host/ui/slider.h"
#include "host/ui/ui_rect.h"

namespace host {
namespace {

TEST(UiContent, AMenuFromContentLaysOutAndAnswersTaps) {
  RegisterRenderComponents(ComponentRegistry::Instance());
  RegisterUiComponents(ComponentRegistry::Instance());
  Log::Clear();
  ContentLibrary library(FLOCKWORK_FIXTURE_DIR "/ui");
  Host host;
  host.SetSceneSource(&library);
  auto p = InstallPresentation(host, DisplayOptions::Headless(1280, 720));
  ASSERT_TRUE(host.LoadSceneNow("Menu"));
  ASSERT_TRUE(library.problems().Empty()) << library.problems().list()[0].Text();

  // The panel fills the left half; the slider sits 480 units right of the panel's centre.
  SceneObject* size = host.scene().Find("JoystickSize");
  ASSERT_NE(size, nullptr);
  EXPECT_NEAR(size->transform().position().x, (480 + 480) * 2.0f / 3, 1e-3f);
  EXPECT_NEAR(size->transform().position().y, 360 + 300 * 2.0f / 3, 1e-3f);
  auto* slider = size->GetComponent<Slider>();
  EXPECT_FLOAT_EQ(slider->value, 1);
  EXPECT_FLOAT_EQ(host.scene().Find("Handle")->GetComponent<UiRect>()->anchorMin.x, 0.5f);
  Image* meter = host.scene().Find("Meter")->GetComponent<Image>();

  // Tap the caption of the reset button at (640, 160), then drag the slider's handle (the
  // track runs from x = 440 to 840) past its end.
  auto script = ParseInputScript(R"({"events": [
      {"frame": 2, "type": "down", "x": 640, "y": 160}, {"frame": 3, "type": "up", "x": 641, "y": 160},
      {"frame": 5, "type": "down", "x": 640, "y": 560}, {"frame": 6, "type": "move", "x": 900, "y": 560},
      {"frame": 7, "type": "up", "x": 900, "y": 560}]})", "menu-taps.json");
  ASSERT_TRUE(script);
  Input::PlayScript(*script);
  for (int f = 0; f < 4; ++f) host.Frame(1.0f / 60);
  EXPECT_FLOAT_EQ(slider->value, 0.75f);
  EXPECT_FLOAT_EQ(meter->fillAmount, 0.75f) << "the slider passes its value on";
  for (int f = 0; f < 4; ++f) host.Frame(1.0f / 60);
  EXPECT_FLOAT_EQ(slider->value, 1.5f);
  EXPECT_FLOAT_EQ(meter->fillAmount, 1) << "a fill amount stays within 0..1";
  EXPECT_TRUE(Log::Lines().size() == 1 && Log::Contains("Loaded scene 'Menu'")) << Log::Lines().back();
}

}  // namespace
}  // namespace host
