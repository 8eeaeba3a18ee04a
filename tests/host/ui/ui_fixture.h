#pragma once
// A headless host with a 1280 x 720 screen and one canvas, and helpers to build UI under it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene_object.h"
#include "host/input/input.h"
#include "host/setup/install_presentation.h"
#include "host/ui/canvas.h"
#include "host/ui/image.h"
#include "host/ui/ui_rect.h"

namespace host::test {

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    Log::Clear();
    presentation = InstallPresentation(host, DisplayOptions::Headless(1280, 720));
    canvasObject = host.scene().CreateObject("MainCanvas");
    canvas = canvasObject->AddComponent<Canvas>();
  }

  // A rectangle under `parent` (the canvas when none).
  UiRect* Rect(const std::string& name, SceneObject* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
               Vec2 anchoredPosition, Vec2 sizeDelta) {
    SceneObject* o = host.scene().CreateObject(name, parent ? parent : canvasObject);
    auto* r = o->AddComponent<UiRect>();
    r->anchorMin = anchorMin;
    r->anchorMax = anchorMax;
    r->pivot = pivot;
    r->sizeDelta = sizeDelta;
    r->SetAnchoredPosition(anchoredPosition);
    return r;
  }
  // A centred, raycast-target box of `size` canvas units at `position` from the canvas centre.
  SceneObject* Box(const std::string& name, SceneObject* parent, Vec2 position, Vec2 size) {
    UiRect* r = Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    r->object().AddComponent<Image>();
    return &r->object();
  }
  // One frame with the pointer events injected before it.
  void Frame() { host.Frame(1.0f / 60); }
  void Tap(PointerAction a, Vec2 p) {
    Input::InjectPointer(a, p.x, p.y);
    Frame();
  }

  Host host;
  std::unique_ptr<Presentation> presentation;
  SceneObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace host::test
