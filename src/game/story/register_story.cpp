/*
 * Enters the story's component types, from the cut scenes and narration to the lake and park
 * scenes, in the one shared ComponentRegistry. It only registers the types and creates no
 * components.
 */
#include "game/register.h"
#include "game/story/cut_scene_logic_control.h"
#include "game/story/ending_scene.h"
#include "game/story/hover_over_parent.h"
#include "game/story/intro_scene.h"
#include "game/story/lake_scene_win.h"
#include "game/story/lake_stick.h"
#include "game/story/loaclized_dog_barkings.h"
#include "game/story/localized_dialogue_box.h"
#include "game/story/narrate_script.h"
#include "game/story/park_farmer.h"
#include "game/story/park_scene_win.h"
#include "game/story/park_stick.h"
#include "game/story/select_dialogue.h"
#include "game/story/tutorial_script.h"
#include "host/content/component_registry.h"

namespace game {

// Nothing here finds types by itself: a new story component needs its header included above and an
// Add of its own.
void RegisterStoryTypes() {
  // Held by reference, so the types go into the shared registry and not into a copy.
  auto& registry = host::ComponentRegistry::Instance();
  registry.Add<IntroScene>();
  registry.Add<EndingScene>();
  registry.Add<CutSceneLogicControl>();
  registry.Add<NarrateScript>();
  registry.Add<SelectDialogue>();
  registry.Add<LocalizedDialogueBox>();
  registry.Add<LoaclizedDogBarkings>();
  registry.Add<HoverOverParent>();
  registry.Add<TutorialScript>();
  // The lake scene.
  registry.Add<LakeStick>();
  registry.Add<LakeSceneWin>();
  // The park scene.
  registry.Add<ParkStick>();
  registry.Add<ParkFarmer>();
  registry.Add<ParkSceneWin>();
}

}  // namespace game
