#pragma once
// The win screen's stars: when the screen shows, the stars of the win light up one by one,
// and a line says what the next star asks (the time to beat, or the wolves to turn away).
#include <vector>

#include "host/core/component.h"
#include "host/core/math.h"
#include "host/core/ref.h"

namespace host {
class Image;
class Text;
}  // namespace host

namespace game {

class WinStars : public host::Component {
  HOST_COMPONENT(WinStars)
 public:
  std::vector<host::Ref<host::Image>> Stars;  // one, two and three stars
  host::Ref<host::Text> NextStar;
  host::Color earnedColor{1, 1, 1, 1};  // a tint on the star picture
  host::Color unearnedColor{0.43f, 0.4f, 0.35f, 0.55f};
  float interval = 0.45f;  // seconds between one star lighting and the next

  void Describe(host::FieldVisitor& v) override;
  void OnEnable() override;

 private:
  host::Routine LightStars(int stars);
};

}  // namespace game
