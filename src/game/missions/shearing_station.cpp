/*
 * Swaps a sheep that enters for a shorn one of its group. OnTriggerBegin locks the entrance and
 * CheckSheepGroup picks the way on: CuttingInSeconds when machine, template and output point are
 * all there, else UnloadSheep. Both routines open the entrance again, so a new path that locks it
 * must end in one of them. ShearingStationAnimator carries the chosen machine from the check to
 * the cutting routine. Groups count from 1, the content lists from 0.
 */
#include "game/missions/shearing_station.h"

#include "game/actors/sheep_group.h"
#include "host/anim/animator.h"
#include "host/content/instantiate.h"
#include "host/core/content_rules.h"
#include "host/core/host.h"
#include "host/core/scene.h"
#include "host/core/transform.h"
#include "host/physics2d/collider2d.h"

namespace game {

namespace {

// The machine's own Animator comes before one below it. Validate and CheckSheepGroup both search
// through here, so they agree on which machines can play the cut.
host::Animator* AnimatorOf(const host::SceneObject& machine) {
  if (auto* a = machine.GetComponent<host::Animator>()) return a;
  return machine.GetComponentInChildren<host::Animator>(true);
}

void SetActive(const host::Ref<host::SceneObject>& o, bool active) {
  if (host::SceneObject* p = o.get()) p->SetActive(active);
}

}  // namespace

void ShearingStation::Describe(host::FieldVisitor& v) {
  v.Field("ShearingTime", ShearingTime, host::Min{0});
  v.Field("UnloadMechanismTimer", UnloadMechanismTimer, host::Min{0});
  v.Field("CreateNewSheepDelayTimer", CreateNewSheepDelayTimer, host::Min{0});
  v.Field("ShearingStations", ShearingStations, host::Required{});
  v.Field("ShearingStationAnimator", ShearingStationAnimator);
  v.Field("EnterTrigger", EnterTrigger, host::Required{});
  v.Field("Reverse", Reverse, host::Required{});
  v.Field("EntranceLocker", EntranceLocker, host::Required{});
  v.Field("NewSheepInstantiator", NewSheepInstantiator, host::Required{});
  v.Field("CutSheepsTypes", CutSheepsTypes, host::Required{});
  v.Method("Activate", this, &ShearingStation::Activate);
  v.Method("LockEntrance", this, &ShearingStation::LockEntrance);
  // The routines and the check are wired as the calls that start them.
  v.Method("UnloadSheep", host::ArgKind::None, [this](const host::CallArg&) { StartRoutine(UnloadSheep()); });
  v.Method("CuttingInSeconds", host::ArgKind::Int, [this](const host::CallArg& a) {
    // This call skips CheckSheepGroup, so the group is bounded here: with 3 templates, 1 to 3
    // start a cut, while 0 and 4 are only reported. The animation plays on the machine chosen
    // last.
    if (a.i >= 1 && a.i <= static_cast<int>(CutSheepsTypes.size())) StartRoutine(CuttingInSeconds(a.i));
    else ReportOnce("CuttingInSeconds", "called with group " + std::to_string(a.i) + ", which has no shorn sheep");
  });
  v.Method("CheckSheepGroup", host::ArgKind::Object, [this](const host::CallArg& a) {
    if (host::SceneObject* sheep = a.object.get()) CheckSheepGroup(*sheep);
  });
}

void ShearingStation::Validate(host::ContentRules& rules) {
  if (ShearingStations.empty())
    rules.Problem("ShearingStations", "needs a machine per sheep group (entry g - 1 serves group g)");
  if (CutSheepsTypes.empty())
    rules.Problem("CutSheepsTypes", "needs a shorn sheep template per sheep group (entry g - 1 serves group g)");
  // A rule's field is one name: the entry is said in the message.
  for (std::size_t i = 0; i < ShearingStations.size(); ++i) {
    // Names both countings, so index 0 reads "entry 0 (group 1)".
    std::string entry = "entry " + std::to_string(i) + " (group " + std::to_string(i + 1) + ")";
    if (!ShearingStations[i]) rules.Problem("ShearingStations", entry + " must name a machine");
    else if (!AnimatorOf(*ShearingStations[i]))
      rules.Problem("ShearingStations", entry + ": '" + ShearingStations[i]->name +
                                            "' carries no Animator (it plays \"StartCutting\" and \"EndCutting\")");
  }
  for (std::size_t i = 0; i < CutSheepsTypes.size(); ++i)
    if (!CutSheepsTypes[i].IsSet())
      rules.Problem("CutSheepsTypes", "entry " + std::to_string(i) + " (group " + std::to_string(i + 1) +
                                          ") must name a shorn sheep template");
  // Compared only when both lists have entries, because an empty one has its own message above.
  // Three machines with two templates are reported here: group 3 would have no shorn sheep.
  if (!ShearingStations.empty() && !CutSheepsTypes.empty() && ShearingStations.size() != CutSheepsTypes.size())
    rules.Problem("CutSheepsTypes", "has " + std::to_string(CutSheepsTypes.size()) +
                                        " entries, but ShearingStations has " +
                                        std::to_string(ShearingStations.size()) + ": each group needs both");
}

void ShearingStation::ReportOnce(const std::string& field, const std::string& what) {
  Problem(field + ": " + what);
}

void ShearingStation::OnTriggerBegin(host::Collider2D& c) {
  // A sheep's neighbour trigger reaches in long before the sheep does: only its body counts.
  if (c.object().CompareTag("sheep") && !c.isTrigger()) {
    // Locked before the check, because the check can lead to UnloadSheep, which opens the
    // entrance; a lock applied after that could leave it shut with no sheep inside.
    LockEntrance(true);
    CheckSheepGroup(c.object());
  } else if (c.object().CompareTag("player")) {
    // The player's arrival runs the unloading whether or not a sheep is waiting, which also
    // reopens the entrance.
    StartRoutine(UnloadSheep());
  }
}

// Locker and trigger are switched as opposites: while the locker bars the way the trigger is off,
// and opening brings the trigger back.
void ShearingStation::LockEntrance(bool locked) {
  SetActive(EntranceLocker, locked);
  SetActive(EnterTrigger, !locked);
}

// Needs a group of at least 1, which CheckSheepGroup ensures; 0 would read before the list. With
// two machines, group 2 takes entry 1 and group 3 gets null and a report.
host::SceneObject* ShearingStation::MachineFor(int group) {
  host::SceneObject* machine =
      group <= static_cast<int>(ShearingStations.size()) ? ShearingStations[group - 1].get() : nullptr;
  if (!machine)
    ReportOnce("ShearingStations/" + std::to_string(group - 1),
               "no machine for group " + std::to_string(group) + "; such sheep are unloaded");
  return machine;
}

// Needs a group of at least 1, like MachineFor. It is asked only after a machine was found, so a
// group lacking both is reported for the machine alone.
bool ShearingStation::HasTemplateFor(int group) {
  if (group <= static_cast<int>(CutSheepsTypes.size()) && CutSheepsTypes[group - 1].IsSet()) return true;
  ReportOnce("CutSheepsTypes/" + std::to_string(group - 1),
             "no shorn sheep for group " + std::to_string(group) + "; such sheep are unloaded");
  return false;
}

void ShearingStation::CheckSheepGroup(host::SceneObject& sheep) {
  auto* tag = sheep.GetComponent<SheepGroup>();
  // A sheep without a SheepGroup gets 0, which the range test below sends to unloading.
  const int group = tag ? tag->group : 0;
  if (group < 1 || group > kGroups) {
    StartRoutine(UnloadSheep());
    return;
  }
  // Content that cannot shear this sheep keeps it: it is unloaded like one without a group.
  host::SceneObject* machine = MachineFor(group);
  const bool shearable = machine && HasTemplateFor(group);
  if (shearable && !NewSheepInstantiator) ReportOnce("NewSheepInstantiator", "not set; sheep are unloaded");
  if (!shearable || !NewSheepInstantiator) {
    StartRoutine(UnloadSheep());
    return;
  }
  // All machines go off first, so the one used for the previous group does not stay on beside the
  // new one.
  for (auto& m : ShearingStations) SetActive(m, false);
  machine->SetActive(true);
  ShearingStationAnimator = AnimatorOf(*machine);
  // A missing Animator is no reason to unload: the timers, not the animation, drive the cutting.
  if (!ShearingStationAnimator)
    ReportOnce("ShearingStations/" + std::to_string(group - 1),
               "'" + machine->name + "' carries no Animator; it cuts unseen");
  // Comes after every test that can refuse the sheep, so a refused one is never destroyed. The
  // routine gets only the group number and needs nothing more from the sheep.
  host().scene().Destroy(sheep);
  StartRoutine(CuttingInSeconds(group));
}

host::Routine ShearingStation::CuttingInSeconds(int newSheepIndex) {
  // The caller passes a group, not an index: group 3 becomes entry 2.
  --newSheepIndex;
  if (host::Animator* a = ShearingStationAnimator.get()) a->SetTrigger("StartCutting");
  co_await host::Wait(ShearingTime);
  // Resolved anew after the wait, as the machine may have gone; the routine then carries on
  // without the animation.
  if (host::Animator* a = ShearingStationAnimator.get()) a->SetTrigger("EndCutting");
  co_await host::Wait(CreateNewSheepDelayTimer);
  // The lists and the output point are content and may have changed while the machine ran.
  host::SceneObject* out = NewSheepInstantiator.get();
  if (out && newSheepIndex >= 0 && newSheepIndex < static_cast<int>(CutSheepsTypes.size()) &&
      CutSheepsTypes[newSheepIndex].IsSet()) {
    // Copied in its own pose, so the template's rotation holds; then moved to the output.
    // A designer-made template is kept inactive out of play; its copy comes out active.
    if (host::SceneObject* shorn = host::Instantiate(CutSheepsTypes[newSheepIndex])) {
      shorn->transform().SetPosition(out->transform().position());
      shorn->SetActive(true);
    }
  } else {
    ReportOnce("CutSheepsTypes/" + std::to_string(newSheepIndex), "the shorn sheep could not be made");
  }
  // Reached also when no shorn sheep could be made, so a failure does not keep the next sheep out.
  LockEntrance(false);
}

host::Routine ShearingStation::UnloadSheep() {
  // The entrance opens at once, not after the timer; only the Reverse object stays on for
  // UnloadMechanismTimer seconds.
  LockEntrance(false);
  SetActive(Reverse, true);
  co_await host::Wait(UnloadMechanismTimer);
  SetActive(Reverse, false);
}

}  // namespace game
