#pragma once
// The advertising service the game asks for adverts: is one ready for a placement, and show
// it. The default placement is the empty name. A shown advert reports its result exactly once
// through the callback given to Show: failed, skipped or finished.
#include <functional>
#include <string>

namespace host {

enum class AdvertResult { Failed, Skipped, Finished };

class AdvertService {
 public:
  using ResultCallback = std::function<void(AdvertResult)>;
  virtual ~AdvertService() = default;

  virtual bool IsReady(const std::string& placement = {}) const = 0;
  // Without a callback nothing is reported (the default placement's adverts await nothing).
  virtual void Show(const std::string& placement = {}, ResultCallback onResult = {}) = 0;
};

}  // namespace host
