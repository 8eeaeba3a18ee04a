/*
 * Turns the command line into an AppOptions in one pass from left to right, with options that take
 * a value moving the shared index past the words they use. The first word that cannot be
 * understood ends the pass with an error text, and what was stored before it stays in the struct.
 * A repeated option overwrites its earlier value. Whether options fit together is not examined
 * here: main decides which of them wins.
 */
#include "options.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "game/autopilot/autopilot.h"
#include "host/services/local_adverts.h"

namespace {

// The whole text as one number, or nothing: "10", "0.5", "1e3"; not "0x10", "10s" or "".
template <class T>
bool ParseWhole(const std::string& text, T& out, std::chars_format format = std::chars_format::general) {
  // from_chars skips no leading spaces and ignores the locale, so the decimal point is a dot
  // everywhere. Its integer overload takes a base where the floating one takes a format, which is
  // why the branch is chosen at compile time.
  const char* end = text.data() + text.size();
  std::from_chars_result r;
  if constexpr (std::is_floating_point_v<T>) r = std::from_chars(text.data(), end, out, format);
  else r = std::from_chars(text.data(), end, out);
  // The end pointer catches trailing text: "10s" stops at the 's', one short of the end. A number
  // too large for T fails through the error code.
  return !text.empty() && r.ec == std::errc() && r.ptr == end;
}

}  // namespace

const char* Usage() {
  return "usage: flockwork [--scene NAME] [--headless] [--seconds S] [--seed N]\n"
         "                 [--input FILE] [--record FILE] [--replay FILE] [--autopilot [shepherd|keys|novice]] [--state-hash]\n"
         "                 [--watch]\n"
         "                 [--screenshot FILE.png] [--size WxH]\n"
         "                 [--data-dir DIR] [--config-dir DIR] [--content DIR] [--adverts ready|none|failing]\n"
         "                 [--language CODE] [--flock N]\n"
         "       flockwork check [DIR]\n"
         "       flockwork edit SCENE [--content DIR] [--size WxH] [--input FILE] [--seconds S] [--screenshot FILE.png]\n"
         "       flockwork edit --resave FILE OUT\n";
}

std::string ParseOptions(int argc, char** argv, AppOptions& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next word whether or not it starts with a dash, and leaves i on it so that the
    // loop's own step goes past it. At the end of argv it returns false and leaves `out` as it
    // was.
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    // A folder option given an empty name would fall back to the player's own folders.
    auto folder = [&](std::string& out) -> bool { return value(out) && !out.empty(); };
    std::string v;
    // A command only as the first word; later on "check" is an unknown argument.
    if (a == "check" && i == 1) {
      o.check = true;
      if (i + 1 < argc && argv[i + 1][0] != '-') o.checkDir = argv[++i];
    } else if (a == "edit" && i == 1) {
      o.edit = true;
      if (i + 1 < argc && argv[i + 1][0] != '-') o.scene = argv[++i];
    } else if (a == "--edit") {
      o.edit = true;
    } else if (a == "--resave") {
      // Both words must exist before either is taken: with i at 2, argc has to be at least 5.
      if (i + 2 >= argc) return "--resave needs a file to read and a file to write";
      o.resaveIn = argv[++i];
      o.resaveOut = argv[++i];
    } else if (a == "--probe") {
      if (!value(o.probeScene)) return "--probe needs a scene name";
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--autopilot") {
      o.autopilot = true;
      // The style is optional: a following option starts with a dash.
      if (i + 1 < argc && argv[i + 1][0] != '-') o.autopilotStyle = argv[++i];
      // Tested here because main dereferences the parsed style without looking. With no style
      // given, the default from AppOptions is what gets tested.
      if (!game::ParseAutopilotHands(o.autopilotStyle))
        return "--autopilot plays as shepherd, keys or novice, not '" + o.autopilotStyle + "'";
    } else if (a == "--state-hash") {
      o.stateHash = true;
    } else if (a == "--watch") {
      o.watch = true;
    } else if (a == "--scene") {
      if (!value(o.scene)) return "--scene needs a scene name";
    } else if (a == "--seconds") {
      if (!value(v)) return "--seconds needs a number";
      // from_chars accepts "inf" and "nan" as doubles, so parsing alone would let them through.
      double s = 0;
      // Finite, or the run never ends.
      if (!ParseWhole(v, s) || !std::isfinite(s) || s < 0)
        return "--seconds needs a number of seconds, not '" + v + "'";
      o.seconds = s;
    } else if (a == "--seed") {
      if (!value(v)) return "--seed needs a number";
      // Unsigned, so "-1" is refused rather than wrapped to a huge seed.
      std::uint64_t s = 0;
      if (!ParseWhole(v, s)) return "--seed needs a whole number, not '" + v + "'";
      o.seed = s;
    } else if (a == "--input") {
      if (!value(o.inputFile)) return "--input needs a file";
    } else if (a == "--record") {
      if (!value(o.recordFile)) return "--record needs a file";
    } else if (a == "--replay") {
      if (!value(o.replayFile)) return "--replay needs a file";
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return "--screenshot needs a PNG file";
    } else if (a == "--size") {
      if (!value(v)) return "--size needs WxH";
      int w = 0, h = 0;
      // Split at the first 'x': "1280x720" gives "1280" and "720", while "1x2x3" leaves "2x3",
      // which is no whole number. The options change only once both sides have passed.
      const std::size_t x = v.find('x');
      if (x == std::string::npos || !ParseWhole(v.substr(0, x), w) || !ParseWhole(v.substr(x + 1), h) || w <= 0 ||
          h <= 0 || w > 16384 || h > 16384)
        return "--size needs WxH, like 1280x720, not '" + v + "'";
      o.width = w;
      o.height = h;
    } else if (a == "--data-dir") {
      if (!folder(o.dataDir)) return "--data-dir needs a folder";
    } else if (a == "--config-dir") {
      if (!folder(o.configDir)) return "--config-dir needs a folder";
    } else if (a == "--content") {
      if (!folder(o.content)) return "--content needs a folder";
    } else if (a == "--adverts") {
      if (!value(o.adverts) || !host::LocalAdverts::ParseMode(o.adverts))
        return "--adverts needs ready, none or failing, not '" + o.adverts + "'";
    } else if (a == "--flock") {
      if (!value(v)) return "--flock needs a number of sheep";
      int n = 0;
      if (!ParseWhole(v, n) || n < 1 || n > 20000) return "--flock needs a number of sheep from 1 to 20000, not '" + v + "'";
      o.flock = n;
    } else if (a == "--language") {
      if (!value(o.language)) return "--language needs a language code, like en, de, fr or es";
    } else {
      return "unknown argument '" + a + "'";
    }
  }
  return {};
}
