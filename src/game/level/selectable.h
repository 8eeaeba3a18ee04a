#pragma once
// What the level's selection marker can be put on (in this game: the dog).
namespace game {

class ISelectable {
 public:
  virtual ~ISelectable() = default;
  virtual void Select() = 0;
  virtual void Deselect() = 0;
  virtual float GetSize() = 0;  // scale factor for the marker
};

}  // namespace game
