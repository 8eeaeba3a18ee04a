#pragma once
// Registers every host and game component and data asset type with the host's registries.
namespace game {

void RegisterGameTypes();

// One per folder, each in that folder's register_*.cpp.
void RegisterDataTypes();
void RegisterProgressTypes();
void RegisterStoryTypes();
void RegisterLevelTypes();
void RegisterActorTypes();
void RegisterMissionTypes();
void RegisterMechanismTypes();
void RegisterSceneryTypes();  // the moving scenery, in mechanisms/
void RegisterCameraTypes();
void RegisterMenuTypes();
void RegisterAutopilotTypes();  // the designer's plan

}  // namespace game
