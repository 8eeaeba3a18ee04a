// What a designer reads when an input script is wrong: where, and why.
#include <gtest/gtest.h>

#include "host/core/log.h"
#include "host/input/input_script.h"

namespace host {
namespace {

TEST(InputScriptErrors, SayWhereAndWhy) {
  struct Case {
    const char* text;
    const char* line;
  };
  const Case cases[] = {
      {"{\n  \"events\": [\n    { \"type\": \"down\", x: 1 }\n  ]\n}", "walk.json: not valid JSON: parse error at line 3, column"},
      {R"({"events": [], "seed": 1e400})", "walk.json: not valid JSON: number overflow"},
      {R"({"events": [{"type": "down", "x": 1e39, "y": 0}]})", "walk.json: /events/0/x: is out of range"},
      {R"({"timeSteps": [1e39], "events": []})", "walk.json: /timeSteps/0: must be"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Log::Clear();
    EXPECT_EQ(ParseInputScript(c.text, "walk.json"), std::nullopt);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].find(c.line), 0u) << Log::Lines()[0];
  }
}

}  // namespace
}  // namespace host
