#pragma once
// A host service that takes part in the frame: physics worlds, input, UI, drawing.
namespace host {

class SceneObject;

class HostSystem {
 public:
  virtual ~HostSystem() = default;
  // One physics step, in three phases across all systems: effectors and transforms moved by
  // code pushed to the worlds; the worlds step; poses written back and contacts delivered.
  virtual void BeforePhysicsStep(float /*dt*/) {}
  virtual void PhysicsStep(float /*dt*/) {}
  virtual void AfterPhysicsStep(float /*dt*/) {}
  // Sample input and dispatch UI events, once per frame before OnFrame.
  virtual void Input() {}
  // Once per frame after OnFrame and the routines waiting for a frame, before OnLateFrame.
  virtual void Animate() {}
  virtual void Draw() {}
  // An object is about to be destroyed: end its contacts while both sides still exist.
  virtual void BeforeDestroy(SceneObject& /*object*/) {}
  virtual void OnSceneLoaded() {}
};

}  // namespace host
