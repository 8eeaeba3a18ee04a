#pragma once
// A silent audio system on a test field's host, playing from the shipped content/audio, and
// what it was asked to play.
#include <memory>
#include <string>
#include <vector>

#include "host/audio/audio_system.h"
#include "host/core/host.h"
#include "host/content/content_root.h"

namespace game::test {

class Heard {
 public:
  explicit Heard(host::Host& host) : savedRoot_(host::ContentRoot()) {
    host::SetContentRoot(FLOCKWORK_CONTENT_DIR);
    audio_ = host.AddSystem(std::make_unique<host::AudioSystem>(host));
  }
  ~Heard() { host::SetContentRoot(savedRoot_); }
  // The effects played since the last call, oldest first.
  std::vector<std::string> Effects() {
    std::vector<std::string> names;
    for (auto& p : audio_->journal())
      if (p.kind == host::AudioSystem::Kind::Effect) names.push_back(p.name);
    audio_->ClearJournal();
    return names;
  }

 private:
  std::string savedRoot_;
  host::AudioSystem* audio_;
};

}  // namespace game::test
