// What a designer reads when an input script is wrong: where, and why.
#include <gtest/gtest.h>

#include "host/core/log.h"
#include "host/input/input_script.h"

namespace host {
namespace {

// Every case must return no script and log exactly one line, which starts with the file's name and
// the place of the fault.
TEST(InputScriptErrors, SayWhereAndWhy) {
  struct Case {
    // A std::string and not a C string, because one of the texts contains a NUL byte, where a C
    // string would end.
    std::string text;
    const char* line;
  };
  // The large numbers fail for different reasons. 1e400 is too big even for a double, so the JSON
  // library rejects it. 1e39 fits a double but exceeds a float's range of about 3.4e38. The 1e30
  // time step fits a float and is refused as a frame length.
  const Case cases[] = {
      {"{\n  \"events\": [\n    { \"type\": \"down\", x: 1 }\n  ]\n}", "walk.json: not valid JSON: parse error at line 3, column"},
      {R"({"events": [], "seed": 1e400})", "walk.json: not valid JSON: number overflow"},
      {R"({"events": [{"type": "down", "x": 1e39, "y": 0}]})", "walk.json: /events/0/x: is out of range"},
      {R"({"timeSteps": [1e39], "events": []})", "walk.json: /timeSteps/0: is out of range"},
      {R"({"seed": -1, "events": []})", "walk.json: /seed: must be a whole number of at least 0"},
      {R"({"seed": 2.5, "events": []})", "walk.json: /seed: must be a whole number"},
      {R"({"events": [{"frame": 1e30, "type": "up", "x": 0, "y": 0}]})", "walk.json: /events/0/frame: is out of range"},
      {R"({"events": [{"t": "soon", "type": "up", "x": 0, "y": 0}]})", "walk.json: /events/0/t: must be a number"},
      {R"({"events": [{"type": "key", "down": true}]})", "walk.json: /events/0/key: is missing"},
      {R"({"events": [{"type": 3}]})", "walk.json: /events/0/type: must be a string"},
      // What the JSON library lets through, and values no recording holds.
      {std::string("{\"events\": []}\0{\"seed\": 3}", 28), "walk.json: not valid JSON: line 1, column 15: a NUL byte"},
      {"{\"events\": [],\n \"events\": [{\"type\": \"up\"}]}",
       "walk.json: not valid JSON: line 2, column 2: the key \"events\" is given twice"},
      {"{\"events\": [\n  {\"t\": -1, \"type\": \"up\", \"x\": 0, \"y\": 0}]}",
       "walk.json: /events/0/t: must be 0 or more: times count from the start (line 2, column 9)"},
      {"{\"events\": [\n  {\"frame\": 0, \"type\": \"up\", \"x\": 0, \"y\": 0}]}",
       "walk.json: /events/0/frame: must be 1 or more: frames count from 1 (line 2, column 13)"},
      {R"({"timeSteps": [0.02, 1e30], "events": []})", "walk.json: /timeSteps/1: a frame of 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Log::Clear();
    EXPECT_EQ(ParseInputScript(c.text, "walk.json"), std::nullopt);
    ASSERT_EQ(Log::Lines().size(), 1u);
    // Position 0 makes this a prefix test, which leaves the end of the library's messages open.
    EXPECT_EQ(Log::Lines()[0].find(c.line), 0u) << Log::Lines()[0];
  }
}

// Seeds use all 64 bits and times keep a double's digits: a recording must replay exactly.
TEST(InputScriptErrors, FullWidthSeedsAndTimesSurviveARoundTrip) {
  // The seed is the largest 64-bit number, and the frame is 2^53 + 1, the first whole number a
  // double cannot hold. Passing either through a double would change it: the frame would become
  // 9007199254740992.
  auto script = ParseInputScript(
      R"({"seed": 18446744073709551615, "events": [{"frame": 9007199254740993, "t": 0.1234567890123456, "type": "move", "x": 1, "y": 2}]})",
      "walk.json");
  ASSERT_TRUE(script);
  EXPECT_EQ(script->seed, 18446744073709551615u);
  ASSERT_EQ(script->events.size(), 1u);
  EXPECT_EQ(script->events[0].frame, 9007199254740993u);
  // Compared exactly, without a tolerance, since a slightly different time could move an event
  // into another frame.
  EXPECT_EQ(script->events[0].t, 0.1234567890123456);
  // Writes the script out and reads it again, so the writer has to keep the digits as well as the
  // reader.
  auto again = ParseInputScript(InputScriptToJson(*script), "again.json");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->seed, script->seed);
  EXPECT_EQ(again->events, script->events);
}

}  // namespace
}  // namespace host
