// The input-script reader (--input, --replay): a script that reads must write back to one that
// reads the same, or a recording would not replay what was played.
#include <cstdint>
#include <string>

#include "host/core/log.h"
#include "host/input/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  host::Log::SetEcho(false);
  host::Log::Clear();
  std::string text(reinterpret_cast<const char*>(data), size);
  auto script = host::ParseInputScript(text, "fuzz.json");
  if (!script) return 0;
  auto again = host::ParseInputScript(host::InputScriptToJson(*script), "again.json");
  if (!again || again->events != script->events || again->timeSteps != script->timeSteps ||
      again->seed != script->seed)
    __builtin_trap();
  return 0;
}
