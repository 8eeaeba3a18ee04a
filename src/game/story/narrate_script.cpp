/*
 * Types phrases into the text field and moves `currentStep` through them. NarrationStepForward
 * either starts the NarrateText routine or, while `narrateMode` is set, cuts it short and shows
 * the whole phrase. Both ways end in PhraseSaid, where `currentStep` advances after the phrase's
 * slot in `Actions` has run. OnCreate has to size those slots before other components add
 * callbacks to them. The UTF-8 helpers let the typing count characters instead of bytes.
 */
#include "game/story/narrate_script.h"

#include "host/audio/audio.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/ui/text.h"

namespace game {
namespace {

// In UTF-8 the bytes after a character's first one have the form 10xxxxxx, so masking with 0xC0
// leaves 0x80.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

// Steps over one lead byte and its continuation bytes per count: for "éa" (3 bytes) a count of 1
// gives 2, so a cut never splits the "é".
std::size_t Utf8Prefix(const std::string& text, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t n = 0; i < text.size() && n < count; ++n)
    do ++i;
    while (i < text.size() && IsContinuationByte(text[i]));
  return i;
}

std::size_t Utf8Length(const std::string& text) {
  std::size_t n = 0;
  for (char c : text) n += !IsContinuationByte(c);
  return n;
}

void NarrateScript::Describe(host::FieldVisitor& v) {
  v.Field("phrases", phrases);
  v.Field("TargetTextField", TargetTextField, host::Required{});
  v.Field("currentStep", currentStep);
  v.Field("narrateSpeed", narrateSpeed);
  v.Field("narrateMode", narrateMode);
  v.Field("RootObject", RootObject);
  v.Field("typingSound", typingSound);
  v.Method("NarrationStepForward", this, &NarrateScript::NarrationStepForward);
  v.Method("StopNarrateModeAndSetTextInstantly", this, &NarrateScript::StopNarrateModeAndSetTextInstantly);
}

void NarrateScript::OnCreate() {
  Actions = std::vector<OnPhraseSaid>(phrases.size());
  slotsMade_ = true;
}

void NarrateScript::OnStart() { NarrationStepForward(); }

void NarrateScript::NarrationStepForward() {
  if (currentStep >= static_cast<int>(phrases.size())) {
    host::SceneObject* window = RootObject.get();
    if (!window) {
      host::SceneObject* parent = object().parentObject();
      window = parent ? parent->parentObject() : nullptr;
    }
    if (window) window->SetActive(false);
    else host::Log::Info(object().name + ": NarrateScript has no RootObject and no grandparent to hide");
    return;
  }
  if (!narrateMode) {
    StartRoutine(NarrateText());
    return;
  }
  StopNarrateModeAndSetTextInstantly();
  PhraseSaid();
}

void NarrateScript::StopNarrateModeAndSetTextInstantly() {
  narrateMode = false;
  // The typing routine has to be gone, or it would reach PhraseSaid as well and the phrase would
  // count twice.
  StopAllRoutines();
  if (currentStep >= 0 && currentStep < static_cast<int>(phrases.size())) Show(phrases[currentStep]);
}

host::Routine NarrateScript::NarrateText() {
  narrateMode = true;
  Show("");
  // Each character is due at a time of its own, so a frame's rounding never adds up; the
  // microsecond taken off keeps 0.1 (a float) from missing the frame at 5 x 0.02 by a hair.
  const double start = host().clock().time - 1e-6;
  // The phrase is read again at every character: a translation arriving while it types goes
  // on from the same position in the new text.
  for (std::size_t i = 0;; ++i) {
    if (currentStep < 0 || currentStep >= static_cast<int>(phrases.size())) break;
    const std::string& p = phrases[currentStep];
    if (i >= Utf8Length(p)) break;
    std::size_t end = Utf8Prefix(p, i + 1);
    // The first byte is enough for the space test, as no byte of a multi-byte character equals '
    // '.
    char typed = p[Utf8Prefix(p, i)];
    if (host::Text* t = TargetTextField.get()) t->SetTypedText(p.substr(0, end), p);
    if (!typingSound.empty() && typed != ' ')
      host::Audio::PlayEffect(typingSound, {.volume = 0.2f, .pitchJitter = 0.15f, .group = "narration", .minGap = 0.05f});
    co_await host::Wait(static_cast<float>(start + (i + 1) * double(narrateSpeed) - host().clock().time));
  }
  narrateMode = false;
  PhraseSaid();
}

void NarrateScript::PhraseSaid() {
  // The callbacks run before the increment, so they still see the step of the phrase just said.
  if (currentStep >= 0 && currentStep < static_cast<int>(Actions.size())) Actions[currentStep].Invoke();
  ++currentStep;
}

void NarrateScript::Show(const std::string& text) {
  if (host::Text* t = TargetTextField.get()) t->SetText(text);
}

}  // namespace game
