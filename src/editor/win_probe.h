#pragma once
// "Can it be won?": the autopilot plays the edited level headless, one seed a run, and says how
// it went. Each run is a child process of the game's own program on a folder of content that is
// the shipped content with the edited scene in place, so the designer's window stays live and
// nothing of the player's is touched.
#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace editor {

// One run, as the child prints it: "probe: won 31.25" or "probe: lost 300", then the places
// where a sheep stood still outside the pen, one "stuck: x y" line per half second held.
struct ProbeRun {
  bool won = false;
  double seconds = 0;
  std::vector<std::pair<float, float>> stuck;
};

// The child's side: plays `scene` under the autopilot and prints the lines above. Exit 0.
int RunProbe(const std::filesystem::path& content, const std::string& scene, unsigned seed, double limitSeconds);

// A content folder that is `content` with `sceneFile` (relative to it) holding `sceneText`,
// and the scene listed in project.json if it was not: a copy of everything else.
// `purpose` keeps overlays made for different ends (a check, a probe) apart.
std::filesystem::path MakeOverlayContent(const std::filesystem::path& content, const std::string& sceneFile,
                                         const std::string& sceneText, std::string& error,
                                         const std::string& purpose = "probe");

class WinProbe {
 public:
  ~WinProbe();
  // Starts `seeds` runs, `parallel` at a time.
  void Start(const std::filesystem::path& binary, const std::filesystem::path& content, const std::string& scene,
             int seeds = 10, int parallel = 4, double limitSeconds = 300);
  // Starts runs that are due and collects those that ended; call once a frame.
  void Poll();
  bool running() const { return next_ < seeds_ || !children_.empty(); }
  bool started() const { return seeds_ > 0; }
  int done() const { return static_cast<int>(runs_.size()); }
  int total() const { return seeds_; }
  const std::vector<ProbeRun>& runs() const { return runs_; }
  int Wins() const;
  double MedianWinSeconds() const;
  double WorstSeconds() const;
  void Stop();

 private:
  struct Child {
    pid_t pid;
    std::filesystem::path out;
  };
  std::filesystem::path binary_, content_, folder_;
  std::string scene_;
  int seeds_ = 0, next_ = 0, parallel_ = 4;
  double limit_ = 300;
  std::vector<Child> children_;
  std::vector<ProbeRun> runs_;
};

// Reads what a child printed.
ProbeRun ParseProbeOutput(const std::string& text);

}  // namespace editor
