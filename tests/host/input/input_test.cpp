/*
 * Drives the input system without a window and checks what the game sees in each frame. Events are
 * injected or come from a script, a call to host.Frame takes them in, and only then do the tests
 * read the state through the static Input functions. A recording made in one host is played in a
 * second one and compared frame by frame, using the same snapshot for both. The remaining tests
 * cover taps shorter than a frame, scripts written by hand and the messages for faulty ones.
 */
#include "host/input/input.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/core/host.h"
#include "host/core/log.h"
#include "host/input/input_system.h"
#include "host/services/test_folder.h"
#include "host/setup/install_presentation.h"

namespace host {
namespace {

// What the game saw in one frame.
struct Seen {
  std::vector<InputEvent> events;
  Vec2 pointer;
  bool held, pressed, released, escapeHeld, escapePressed;
  // Compares every member, the floats exactly, so a replay that is off by one rounding step counts
  // as different.
  bool operator==(const Seen&) const = default;
};

// Call it after host.Frame and before the next one, because the pressed and released flags
// describe only the latest frame.
Seen Look(Host& host) {
  auto* s = host.Get<InputSystem>();
  Seen v{s->frameEvents(), Input::PointerPosition(), Input::PointerHeld(), Input::PointerPressedThisFrame(),
         Input::PointerReleasedThisFrame(), Input::KeyHeld(Key::Escape), Input::KeyPressed(Key::Escape)};
  for (auto& e : v.events) e.t.reset();  // times are the clock's; frames say when
  return v;
}

// Sets only the type and the place; the other fields keep their defaults, including the time.
InputEvent Pointer(InputEvent::Type type, float x, float y) {
  InputEvent e;
  e.type = type;
  e.x = x;
  e.y = y;
  return e;
}

TEST(Input, PointerAndKeyStatePerFrame) {
  Host host;
  auto p = InstallPresentation(host, DisplayOptions::Headless(800, 600));
  EXPECT_EQ(Input::ScreenWidth(), 800);
  EXPECT_EQ(Input::ScreenHeight(), 600);

  Input::InjectPointer(PointerAction::Down, 10, 20);
  Input::InjectPointer(PointerAction::Move, 11, 20);
  Input::InjectPointer(PointerAction::Move, 15, 25);  // merges with the one before
  Input::InjectKey(Key::Escape, true);
  Input::InjectKey(Key::Escape, true);  // a key repeat is no new press
  host.Frame(1.0f / 60);
  Seen a = Look(host);
  // Five injections leave three events: the press, the two moves merged into one, and a single key
  // press.
  EXPECT_EQ(a.events.size(), 3u);
  EXPECT_EQ(a.pointer, (Vec2{15, 25}));
  EXPECT_TRUE(a.held && a.pressed && !a.released && a.escapeHeld && a.escapePressed);

  host.Frame(1.0f / 60);
  // Nothing was injected for this frame. What is held stays held, while the pressed flags last one
  // frame only.
  Seen b = Look(host);
  EXPECT_TRUE(b.held && !b.pressed && b.escapeHeld && !b.escapePressed);

  // Down and up in one frame: pressed and released, not held.
  Input::InjectPointer(PointerAction::Up, 15, 25);
  // The first release ends the press still held from the earlier frames, so this one is a new
  // press within the same frame.
  Input::InjectPointer(PointerAction::Down, 30, 30);
  Input::InjectPointer(PointerAction::Up, 31, 30);
  Input::InjectPointer(PointerAction::Up, 32, 30);  // up with nothing held: only a move
  host.Frame(1.0f / 60);
  Seen c = Look(host);
  EXPECT_TRUE(!c.held && c.pressed && c.released);
  // The last release found nothing held, so it arrives as a move.
  EXPECT_EQ(c.events.back().type, InputEvent::Type::Move);
}

TEST(Input, RecordedSessionReplaysTheSameEventsFrameByFrame) {
  test::TempFolder temp;
  std::string file = (temp.root() / "session.json").string();
  // Uneven on purpose: the replay can only match if the length of each frame was recorded too.
  const std::vector<float> steps{1.0f / 60, 0.021f, 1.0f / 30, 0.0173f, 1.0f / 60};
  // Index 0 holds what is pushed before frame 1, so frame f finds its events at f - 1.
  std::vector<std::vector<InputEvent>> injected(steps.size());
  injected[0] = {Pointer(InputEvent::Type::Down, 100.25f, 200.5f)};
  // Two moves in one frame, of which the last place counts. 0.1f and 1e-3f have no exact binary
  // form, so they show whether the file keeps enough digits.
  injected[1] = {Pointer(InputEvent::Type::Move, 120, 210), Pointer(InputEvent::Type::Move, 0.1f, 1e-3f)};
  injected[3] = {Pointer(InputEvent::Type::Up, 130, 215)};
  InputEvent key;
  key.type = InputEvent::Type::Key;
  key.key = Key::Menu;
  key.down = true;
  injected[4] = {key};
  InputEvent pad, axis;
  pad.type = InputEvent::Type::Pad;
  pad.button = PadButton::Start;
  pad.down = true;
  axis.type = InputEvent::Type::Axis;
  axis.axis = PadAxis::LeftY;
  axis.value = -0.25f;
  injected[2] = {pad, axis};
  axis.value = 0.75f;  // the stick's last place in the frame is what counts
  injected[2].push_back(axis);

  // Outlives the block below, which ends the recording host before the second host is made. The
  // static Input functions then serve the replay alone.
  std::vector<Seen> live;
  {
    Host host;
    auto p = InstallPresentation(host, DisplayOptions::Headless(1024, 768));
    // Starts before the first frame, so that the script covers the session from frame 1.
    Input::StartRecording(file, 1234);
    for (std::size_t f = 0; f < steps.size(); ++f) {
      for (const InputEvent& e : injected[f]) host.Get<InputSystem>()->Push(e);
      host.Frame(steps[f]);
      live.push_back(Look(host));
    }
    // The recording must be finished before the file is loaded below.
    EXPECT_TRUE(Input::StopRecording());
  }

  auto script = LoadInputScript(file);
  ASSERT_TRUE(script);
  EXPECT_EQ(script->seed, 1234u);
  EXPECT_EQ(script->width, 1024);
  EXPECT_EQ(script->timeSteps, steps);

  Host host;
  auto p = InstallPresentation(host, DisplayOptions::Headless(1024, 768));
  Input::PlayScript(*script);
  for (std::uint64_t f = 1; f <= steps.size(); ++f) {
    // Each frame gets the length recorded for it; 1/60 is the value to use where the script has
    // none.
    host.Frame(script->TimeStep(f, 1.0f / 60));
    EXPECT_EQ(Look(host), live[f - 1]) << "frame " << f;
  }
}

// A game that only asks whether a key is held would miss a quick tap, so the key reads as held,
// pressed and released in that one frame. The next frame shows it up again.
TEST(Input, AKeyOrButtonTappedWithinOneFrameReadsAsHeldInThatFrame) {
  Host host;
  auto p = InstallPresentation(host, DisplayOptions::Headless());
  Input::InjectKey(Key::Escape, true);
  Input::InjectKey(Key::Escape, false);
  Input::InjectPad(PadButton::South, true);
  Input::InjectPad(PadButton::South, false);
  host.Frame(1.0f / 60);
  EXPECT_TRUE(Input::KeyHeld(Key::Escape) && Input::KeyPressed(Key::Escape) && Input::KeyReleased(Key::Escape));
  EXPECT_TRUE(Input::PadHeld(PadButton::South) && Input::PadPressed(PadButton::South));
  host.Frame(1.0f / 60);
  EXPECT_FALSE(Input::KeyHeld(Key::Escape) || Input::PadHeld(PadButton::South));

  Input::InjectAxis(PadAxis::LeftX, 0.3f);
  Input::InjectAxis(PadAxis::LeftY, 0.1f);
  // Replaces the earlier 0.3 for the same axis even though a move of the other axis lies between
  // them.
  Input::InjectAxis(PadAxis::LeftX, -0.5f);
  host.Frame(1.0f / 60);
  EXPECT_EQ(host.Get<InputSystem>()->frameEvents().size(), 2u);  // one move per axis
  EXPECT_EQ(Input::PadAxis(PadAxis::LeftX), -0.5f);
  EXPECT_EQ(Input::PadAxis(PadAxis::LeftY), 0.1f);
}

TEST(Input, HandWrittenScriptsTimeEventsByFrameOrSeconds) {
  // Entries without "t" or "frame" happen together with the one before them: the key, the button
  // and the axis all follow the press at 0.05 s.
  auto script = ParseInputScript(R"({"events": [
      {"t": 0.05, "type": "down", "x": 5, "y": 6},
      {"type": "key", "key": "Space", "down": true},
      {"type": "pad", "button": "dpadLeft", "down": true},
      {"type": "axis", "axis": "leftX", "value": -1},
      {"frame": 4, "type": "text", "text": "Fold é"},
      {"frame": 5, "type": "up", "x": 7, "y": 8}]})", "taps.json");
  ASSERT_TRUE(script);
  Host host;
  auto p = InstallPresentation(host, DisplayOptions::Headless());
  Input::PlayScript(*script);
  std::vector<int> pressedAt, spaceAt, releasedAt, typedAt;
  // Collects the frame numbers in lists, so an event that is seen twice or not at all fails the
  // comparisons below.
  for (int f = 1; f <= 6; ++f) {
    host.Frame(1.0f / 60);
    if (!Input::TypedText().empty()) {
      EXPECT_EQ(Input::TypedText(), "Fold é");
      typedAt.push_back(f);
    }
    if (Input::PointerPressedThisFrame()) pressedAt.push_back(f);
    if (Input::KeyPressed(Key::Space)) spaceAt.push_back(f);
    if (Input::PointerReleasedThisFrame()) releasedAt.push_back(f);
  }
  EXPECT_EQ(pressedAt, std::vector<int>{3});  // 3 / 60 s reaches 0.05 s
  EXPECT_EQ(spaceAt, std::vector<int>{3});
  // Pressed in frame 3 and never released by the script, so it still reads as held after frame 6.
  EXPECT_TRUE(Input::PadHeld(PadButton::DPadLeft));
  EXPECT_EQ(Input::PadAxis(PadAxis::LeftX), -1.0f);
  EXPECT_EQ(releasedAt, std::vector<int>{5});
  EXPECT_EQ(typedAt, std::vector<int>{4});  // typed text lasts the frame it came in
  // Entry 4, counted from 0, is the typed text. Its accented letter has to survive being written
  // and read again.
  EXPECT_EQ(ParseInputScript(InputScriptToJson(*script), "again.json")->events[4].text, "Fold é");
}

TEST(Input, BadScriptsNameTheFileAndTheField) {
  struct Case {
    const char* json;
    const char* message;
  } cases[] = {
      {"{\"events\": [", "taps.json: not valid JSON"},
      {R"({"events": {}})", "taps.json: /events: must be an array"},
      {R"({"events": [{"type": "jump"}]})", "taps.json: /events/0/type: unknown event type 'jump'"},
      {R"({"events": [{"type": "down", "x": 1}]})", "taps.json: /events/0/y: a pointer event needs x and y"},
      {R"({"events": [{"type": "key", "key": "F13", "down": true}]})", "taps.json: /events/0/key: must be one of"},
      {R"({"events": [{"type": "pad", "button": "south"}]})", "taps.json: /events/0/down: is missing"},
      {R"({"events": [{"type": "pad", "button": "X", "down": true}]})", "taps.json: /events/0/button: must be one of"},
      {R"({"events": [{"type": "axis", "axis": "leftX", "value": 1.5}]})", "taps.json: /events/0/value: an axis event"},
      {R"({"events": [{"type": "axis", "axis": "rightZ", "value": 0}]})", "taps.json: /events/0/axis: must be one of"},
      {R"({"events": [{"frame": -2, "type": "up", "x": 1, "y": 1}]})", "taps.json: /events/0/frame: must be a whole number"},
      {R"({"timeSteps": [0.1, "x"], "events": []})", "taps.json: /timeSteps/1: must be a number"},
      {R"({"size": [0, 10], "events": []})", "taps.json: /size: must be [width, height]"},
  };
  // The log is emptied for every case, so the single line expected belongs to that script. Only
  // its beginning is compared, which leaves lists of allowed names out of the test.
  for (const Case& c : cases) {
    Log::Clear();
    EXPECT_FALSE(ParseInputScript(c.json, "taps.json")) << c.json;
    ASSERT_EQ(Log::Lines().size(), 1u) << c.json;
    EXPECT_EQ(Log::Lines()[0].rfind(c.message, 0), 0u) << Log::Lines()[0];
  }
  Log::Clear();
  // A file that cannot be opened is refused in the same way as a faulty one: no script, and a line
  // with its path.
  EXPECT_FALSE(LoadInputScript("/nonexistent/taps.json"));
  EXPECT_TRUE(Log::Contains("/nonexistent/taps.json: cannot be read"));
}

}  // namespace
}  // namespace host
