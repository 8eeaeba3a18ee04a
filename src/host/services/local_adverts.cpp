#include "host/services/local_adverts.h"

#include <utility>

namespace host {

std::optional<LocalAdverts::Mode> LocalAdverts::ParseMode(const std::string& word) {
  if (word == "ready") return Mode::Ready;
  if (word == "none") return Mode::NotReady;
  if (word == "failing") return Mode::Failing;
  return std::nullopt;
}

bool LocalAdverts::IsReady(const std::string&) const {
  return mode_ != Mode::NotReady && opener_ && !showing_;
}

void LocalAdverts::Show(const std::string& placement, ResultCallback onResult) {
  // A second advert while one shows, or one asked for when none is ready, fails at once.
  if (!IsReady(placement) || mode_ == Mode::Failing) {
    if (onResult) onResult(AdvertResult::Failed);
    return;
  }
  showing_ = true;
  placement_ = placement;
  waiting_ = std::move(onResult);
  if (!opener_(placement)) Report(AdvertResult::Failed);
}

void LocalAdverts::Report(AdvertResult result) {
  if (!showing_) return;
  showing_ = false;
  // Taken out first: the callback may well ask for the next advert.
  ResultCallback callback = std::move(waiting_);
  waiting_ = nullptr;
  if (callback) callback(result);
}

}  // namespace host
