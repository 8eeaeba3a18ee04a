#pragma once
// A designer's example scene played through the real game session, headless, with a seeded
// generator and the keys driving the dog as a player would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/session.h"
#include "host/core/scene.h"
#include "host/core/transform.h"
#include "host/input/input.h"
#include "support/run_binary.h"
#include "scenario/shipped_content.h"

namespace testing_support {

struct ExampleSession : ::testing::Test {
  ExampleSession() : data("examples-data"), config("examples-config") {}
  void Start(const std::string& scene) {
    game::SessionOptions o;
    testing_support::UseShippedContent(o, data, config);
    o.seed = 3;
    session = std::make_unique<game::GameSession>(o);
    ASSERT_TRUE(session->Start(scene));
    session->RunFrames(2);
  }
  host::SceneObject* Find(const std::string& name) { return session->host().scene().Find(name); }
  // The direct children of `parent` with this name (the riders on a raft's deck, say).
  static std::vector<host::SceneObject*> ChildrenNamed(const host::SceneObject& parent, const std::string& name) {
    std::vector<host::SceneObject*> out;
    for (host::Transform* t : parent.transform().children())
      if (t->object().name == name) out.push_back(&t->object());
    return out;
  }
  // Holds `key` until `done` says the dog got there (at most `seconds`).
  bool SteerUntil(host::Key key, float seconds, const std::function<bool(host::Vec3)>& done) {
    host::SceneObject* dog = Find("Dog");
    host::Input::InjectKey(key, true);
    bool reached = false;
    for (int f = 0; f < seconds * 60 && !reached; ++f) {
      session->RunFrames(1);
      reached = done(dog->transform().position());
    }
    host::Input::InjectKey(key, false);
    session->RunFrames(1);
    return reached;
  }
  // Runs the app binary headless on `scene` for `seconds`.
  RunResult RunHeadless(const std::string& scene, int seconds) {
    return RunFlockwork("--headless --scene " + scene + " --seconds " + std::to_string(seconds) + " --data-dir '" +
                        data.path.string() + "' --config-dir '" + config.path.string() + "'");
  }
  TempDir data, config;
  std::unique_ptr<game::GameSession> session;
};

}  // namespace testing_support
