#pragma once
// The advertising service of this machine: no network; an advert is a full-screen card in the
// game's own art that something else opens (the card opener) and that reports back through
// Report when it was watched to the end or skipped.
//
// Its mode says what the player (or a test) sees: ready, not ready (no advert to show) or
// failing (an advert is offered but fails to show). It comes from the setting
// kModeKey (0 ready, 1 not ready, 2 failing) or from the command line.
#include <optional>
#include <string>

#include "host/services/advert_service.h"

namespace host {

class LocalAdverts : public AdvertService {
 public:
  enum class Mode { Ready = 0, NotReady = 1, Failing = 2 };
  static constexpr const char* kModeKey = "advert_mode";
  // Opens the card for the placement; false when it could not be shown.
  using CardOpener = std::function<bool(const std::string& placement)>;

  // "ready", "none" or "failing"; none for any other word.
  static std::optional<Mode> ParseMode(const std::string& word);

  void SetMode(Mode mode) { mode_ = mode; }
  Mode mode() const { return mode_; }
  void SetCardOpener(CardOpener opener) { opener_ = std::move(opener); }

  // Ready when the mode is ready, a card can be opened and no advert is showing.
  bool IsReady(const std::string& placement = {}) const override;
  void Show(const std::string& placement = {}, ResultCallback onResult = {}) override;

  // The card's outcome: hands it to the waiting callback once; later reports do nothing.
  void Report(AdvertResult result);
  bool showing() const { return showing_; }
  const std::string& placement() const { return placement_; }

 private:
  Mode mode_ = Mode::Ready;
  CardOpener opener_;
  bool showing_ = false;
  std::string placement_;
  ResultCallback waiting_;
};

}  // namespace host
