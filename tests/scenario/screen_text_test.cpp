// Every text a player can see, in every language and on every screen shape, lies inside its
// rectangle and inside the screen, and no two texts of one screen overlap. The screens come
// from the content, so new ones are covered as they are made: every scene the project lists
// as it opens, every window in it (an object under a canvas that starts hidden, opened on its
// own), every phrase of every narration, and every canvas template that no scene holds (the
// advert card). Texts are measured as they are drawn, without drawing them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/story/narrate_script.h"
#include "game/session.h"
#include "host/anim/animator.h"
#include "host/content/content_library.h"
#include "host/content/instantiate.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/grow_with_text.h"
#include "host/ui/image.h"
#include "host/ui/scroll_view.h"
#include "host/ui/text.h"
#include "host/ui/ui_event_system.h"
#include "host/ui/ui_rect.h"
#include "scenario/shipped_content.h"

namespace fs = std::filesystem;

namespace {

struct Shape {
  int w, h;
};
constexpr Shape kShapes[] = {{800, 600}, {1280, 720}, {2560, 1080}, {390, 844}};
// Rounding of glyph placement to whole pixels.
constexpr float kSlack = 1.0f;

nlohmann::json ReadJson(const fs::path& p) {
  std::ifstream in(p);
  return nlohmann::json::parse(in, nullptr, false);
}

std::vector<std::string> Languages() {
  std::vector<std::string> out;
  nlohmann::json j = ReadJson(fs::path(FLOCKWORK_CONTENT_DIR) / "i18n/languages.json");
  for (auto& l : j["languages"])
    out.push_back(l["code"].get<std::string>());
  return out;
}

std::vector<std::string> Scenes() {
  std::vector<std::string> out;
  nlohmann::json j = ReadJson(fs::path(FLOCKWORK_CONTENT_DIR) / "project.json");
  for (auto& s : j["scenes"])
    out.push_back(fs::path(s.get<std::string>()).stem().string());
  return out;
}

// Templates with a canvas at their root that no scene places: shown by code alone.
std::vector<std::string> LoneCanvasTemplates() {
  fs::path root(FLOCKWORK_CONTENT_DIR);
  std::string scenes;
  for (auto& e : fs::recursive_directory_iterator(root / "scenes")) {
    std::ifstream in(e.path());
    scenes += std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::vector<std::string> out;
  for (auto& e : fs::directory_iterator(root / "templates")) {
    nlohmann::json j = ReadJson(e.path());
    bool canvas = false;
    if (j.is_object())
      for (auto& c : j.value("components", nlohmann::json::array()))
        canvas = canvas || c.value("type", "") == "Canvas";
    std::string rel = "templates/" + e.path().filename().string();
    if (canvas && scenes.find(rel) == std::string::npos) out.push_back(rel);
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::string PathOf(const host::SceneObject& o) {
  std::string p = o.name;
  for (const host::SceneObject* a = o.parentObject(); a; a = a->parentObject()) p = a->name + "/" + p;
  return p;
}

bool Under(const host::SceneObject& o, const host::SceneObject& root) {
  for (const host::SceneObject* a = &o; a; a = a->parentObject())
    if (a == &root) return true;
  return false;
}

bool UnderCanvas(const host::SceneObject& o) {
  for (const host::SceneObject* a = o.parentObject(); a; a = a->parentObject())
    if (a->GetComponent<host::Canvas>()) return true;
  return false;
}

using Vec2 = host::Vec2;
using Vec2Pair = std::pair<host::Vec2, host::Vec2>;

struct ScreenTextTest : ::testing::TestWithParam<std::string> {
  ScreenTextTest() : data("screen-text-data"), config("screen-text-config") {}

  void Open(const std::string& scene, const std::string& language, Shape shape) {
    session.reset();
    std::filesystem::remove_all(data.path);
    std::filesystem::create_directories(data.path);
    game::SessionOptions o = testing_support::ShippedHeadless(data, config, 7, language);
    o.display = host::DisplayOptions::Headless(shape.w, shape.h);
    session = std::make_unique<game::GameSession>(o);
    session->settings().SetInt("privacykey", 1);
    ASSERT_TRUE(session->Start(scene));
    session->RunFrames(2);
    where = scene + " " + language + " " + std::to_string(shape.w) + "x" + std::to_string(shape.h);
    this->shape = shape;
  }

  host::Scene& scene() { return session->host().scene(); }

  static Vec2Pair Bounds(const host::SceneObject& o) {
    auto* r = o.GetComponent<host::UiRect>();
    if (!r) return {};
    auto c = r->WorldCorners();
    Vec2Pair b{c[0].xy(), c[0].xy()};
    for (const auto& p : c) {
      b.first = {std::min(b.first.x, p.x), std::min(b.first.y, p.y)};
      b.second = {std::max(b.second.x, p.x), std::max(b.second.y, p.y)};
    }
    return b;
  }

  // Measures the texts shown under `root` (every root canvas when none): each inside its
  // rectangle and the screen, and none over another of the same canvas.
  void Check(const std::string& screen, const host::SceneObject* root = nullptr) {
    host::LayoutCanvases(session->host());
    struct Seen {
      host::Text* text;
      host::Text::Fitted fit;
      const host::Canvas* canvas;
    };
    std::vector<Seen> seen;
    const float w = static_cast<float>(shape.w), h = static_cast<float>(shape.h);
    for (host::Text* t : scene().FindAll<host::Text>()) {
      if (!t->isActiveAndEnabled() || t->text.empty() || t->color.a <= 0) continue;
      if (root && !Under(t->object(), *root)) continue;
      const host::Text::Fitted& f = t->Fit(1);
      // A closed panel waits off the screen.
      if (f.boxMax.x <= 0 || f.boxMin.x >= w || f.boxMax.y <= 0 || f.boxMin.y >= h) continue;
      if (f.drawnMax.x <= f.drawnMin.x) continue;
      // Content of a scroll view shows through its window: out of it, the text is out of sight;
      // across its edge, the window cuts it on purpose until it is scrolled in.
      const auto clip = host::ClipOf(t->object());
      if (clip && (f.drawnMax.x <= clip->lo.x || f.drawnMin.x >= clip->hi.x || f.drawnMax.y <= clip->lo.y ||
                   f.drawnMin.y >= clip->hi.y))
        continue;
      const bool acrossWindow = clip && (f.drawnMin.x < clip->lo.x || f.drawnMax.x > clip->hi.x ||
                                         f.drawnMin.y < clip->lo.y || f.drawnMax.y > clip->hi.y);
      std::string what = where + " " + screen + ": " + PathOf(t->object()) + " \"" + t->text.substr(0, 40) + "\"";
      auto box = [](Vec2Pair p) {
        std::ostringstream s;
        s << "[" << p.first.x << "," << p.first.y << " .. " << p.second.x << "," << p.second.y << "]";
        return s.str();
      };
      if (f.drawnMin.x < f.boxMin.x - kSlack || f.drawnMax.x > f.boxMax.x + kSlack || f.drawnMin.y < f.boxMin.y - kSlack ||
          f.drawnMax.y > f.boxMax.y + kSlack)
        faults.push_back(what + " overflows its rectangle: drawn " + box({f.drawnMin, f.drawnMax}) + " in " +
                         box({f.boxMin, f.boxMax}) + " at " + std::to_string(f.style.pixelSize) + " px");
      if (acrossWindow) continue;
      if (f.drawnMin.x < -kSlack || f.drawnMax.x > w + kSlack || f.drawnMin.y < -kSlack || f.drawnMax.y > h + kSlack)
        faults.push_back(what + " is cut by the screen's edge: drawn " + box({f.drawnMin, f.drawnMax}));
      // A button's label stays on its button, and clear of the badges beside it there.
      if (host::SceneObject* parent = t->object().parentObject(); parent && parent->GetComponent<host::Button>()) {
        Vec2Pair b = Bounds(*parent);
        if (f.drawnMin.x < b.first.x - kSlack || f.drawnMax.x > b.second.x + kSlack || f.drawnMin.y < b.first.y - kSlack ||
            f.drawnMax.y > b.second.y + kSlack)
          faults.push_back(what + " spills past its button: drawn " + box({f.drawnMin, f.drawnMax}) + " on " + box(b));
        for (host::SceneObject* badge : parent->Children()) {
          if (badge == &t->object() || !badge->activeInHierarchy() || !badge->GetComponent<host::Image>()) continue;
          Vec2Pair g = Bounds(*badge);
          float ox = std::min(f.drawnMax.x, g.second.x) - std::max(f.drawnMin.x, g.first.x);
          float oy = std::min(f.drawnMax.y, g.second.y) - std::max(f.drawnMin.y, g.first.y);
          if (ox > kSlack && oy > kSlack) faults.push_back(what + " runs onto the badge " + badge->name);
        }
      }
      seen.push_back({t, f, t->canvas() ? t->canvas()->rootCanvas() : nullptr});
    }
    for (std::size_t i = 0; i < seen.size(); ++i)
      for (std::size_t j = i + 1; j < seen.size(); ++j) {
        const Seen &a = seen[i], &b = seen[j];
        if (a.canvas != b.canvas) continue;
        float ox = std::min(a.fit.drawnMax.x, b.fit.drawnMax.x) - std::max(a.fit.drawnMin.x, b.fit.drawnMin.x);
        float oy = std::min(a.fit.drawnMax.y, b.fit.drawnMax.y) - std::max(a.fit.drawnMin.y, b.fit.drawnMin.y);
        if (ox > kSlack && oy > kSlack)
          faults.push_back(where + " " + screen + ": " + PathOf(a.text->object()) + " \"" + a.text->text.substr(0, 30) +
                           "\" overlaps " + PathOf(b.text->object()) + " \"" + b.text->text.substr(0, 30) + "\"");
      }
  }

  // Each window that starts hidden, opened alone (with its hidden ancestors) and closed again.
  void CheckWindows() {
    std::vector<host::Ref<host::SceneObject>> windows;
    for (host::UiRect* r : scene().FindAll<host::UiRect>(true)) {
      host::SceneObject& o = r->object();
      if (!o.activeSelf() && UnderCanvas(o) && o.GetComponentInChildren<host::Text>(true)) windows.emplace_back(&o);
    }
    for (auto& ref : windows) {
      host::SceneObject* o = ref.get();
      if (!o) continue;
      std::vector<host::SceneObject*> opened;
      for (host::SceneObject* a = o; a; a = a->parentObject())
        if (!a->activeSelf()) {
          a->SetActive(true);
          opened.push_back(a);
        }
      Check(PathOf(*o), o);
      for (host::SceneObject* a : opened)
        if (a) a->SetActive(false);
    }
  }

  // A canvas's animator opens its panels on flags ("levels", "shop"): each flag set alone, the
  // slide played out, and the windows of that panel opened in turn.
  void CheckPanels() {
    for (host::Animator* a : scene().FindAll<host::Animator>()) {
      if (!a->object().GetComponent<host::Canvas>() && !UnderCanvas(a->object())) continue;
      const host::AnimatorController* c = a->GetController();
      if (!c) continue;
      std::vector<std::string> flags;
      for (const host::ControllerParameter& p : c->parameters)
        if (p.kind == host::ParameterKind::Bool) flags.push_back(p.name);
      host::Ref<host::Animator> ref(a);
      for (const std::string& flag : flags) {
        if (!ref.get()) return;
        ref->SetBool(flag, true);
        session->RunSeconds(0.6);
        if (!ref.get()) return;
        Check("panel " + flag, &ref->object());
        CheckWindows();
        ref->SetBool(flag, false);
        session->RunSeconds(0.6);
      }
    }
  }

  // Numbers that grow (those a GrowWithText frames) at their longest: five digits a part.
  void CheckGrownNumbers() {
    for (host::GrowWithText* g : scene().FindAll<host::GrowWithText>()) {
      host::Text* t = g->text.get();
      if (!t) continue;
      std::string was = t->text, longest;
      for (char c : was)
        if (c < '0' || c > '9') longest += c;
        else if (longest.empty() || longest.back() != '9') longest += "99999";
      if (longest.empty()) longest = "99999";
      t->SetText(longest);
      g->OnLateFrame();  // where it grows to the number, before the frame is drawn
      Check(PathOf(g->object()) + " at " + longest, &g->object());
      t->SetText(was);
      g->OnLateFrame();
    }
  }

  // Every phrase of every narration, whole, in its window.
  void CheckNarrations() {
    for (game::NarrateScript* n : scene().FindAll<game::NarrateScript>(true)) {
      host::Text* target = n->TargetTextField.get();
      host::SceneObject* window = n->RootObject.get() ? n->RootObject.get() : &n->object();
      if (!target) continue;
      bool was = window->activeSelf();
      window->SetActive(true);
      for (std::size_t i = 0; i < n->phrases.size(); ++i) {
        target->SetText(n->phrases[i]);
        Check(PathOf(*window) + " phrase " + std::to_string(i + 1), window);
      }
      if (!was) window->SetActive(false);
    }
  }

  void CheckLoneTemplates() {
    for (const std::string& rel : LoneCanvasTemplates()) {
      std::string error;
      host::TemplateRef ref{rel, session->content().GetTemplate(rel, error), {}};
      ASSERT_TRUE(ref.IsSet()) << rel << ": " << error;
      host::SceneObject* o = host::Instantiate(ref);
      ASSERT_NE(o, nullptr) << rel;
      session->RunFrames(1);
      Check(rel, o);
      scene().Destroy(*o);
      session->RunFrames(1);
    }
  }

  testing_support::TempDir data, config;
  std::unique_ptr<game::GameSession> session;
  std::string where;
  Shape shape{};
  std::vector<std::string> faults;
};

TEST_P(ScreenTextTest, EveryTextFitsItsBoxAndTheScreenInEveryLanguageAndShape) {
  for (const std::string& language : Languages())
    for (Shape shape : kShapes) {
      Open(GetParam(), language, shape);
      if (HasFatalFailure()) return;
      Check("as it opens");
      CheckWindows();
      CheckNarrations();
      CheckPanels();
      CheckGrownNumbers();
      if (GetParam() == "MainMenu") CheckLoneTemplates();
    }
  std::string all;
  for (std::size_t i = 0; i < faults.size() && i < 60; ++i) all += "  " + faults[i] + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " texts do not fit:\n" << all;
}

INSTANTIATE_TEST_SUITE_P(Scenes, ScreenTextTest, ::testing::ValuesIn(Scenes()),
                         [](const auto& info) { return info.param; });

}  // namespace
