// make_sounds: writes the game's sounds into content/audio/ from the recipes below (tones,
// filtered noise and envelopes; nothing is sampled). Mono, 22,050 Hz, 16-bit WAV.
//
//   build/make_sounds content/audio
//
// The files are committed, so a player never runs this; run it again after changing a recipe.
// Every recipe draws from its own seeded generator, so the output is the same on every run.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

Samples Silence(double seconds) { return Samples(static_cast<std::size_t>(seconds * kRate), 0.0); }

// Attack, then an exponential fall with time constant `decay`; ends at `length` with a short fade.
double Envelope(double t, double attack, double decay, double length) {
  if (t < 0 || t > length) return 0;
  double a = t < attack ? std::sin(0.5 * kPi * t / attack) : std::exp(-(t - attack) / decay);
  double tail = std::min(1.0, (length - t) / 0.02);
  return a * std::max(0.0, tail);
}

// A smooth rise and fall over the whole length (for voiced sounds).
double Swell(double t, double attack, double release, double length) {
  if (t < 0 || t > length) return 0;
  double a = t < attack ? 0.5 - 0.5 * std::cos(kPi * t / attack) : 1.0;
  double r = t > length - release ? 0.5 - 0.5 * std::cos(kPi * (length - t) / release) : 1.0;
  return a * r;
}

struct LowPass {
  double k, y = 0;
  LowPass(double cutoff) : k(1 - std::exp(-2 * kPi * cutoff / kRate)) {}
  double operator()(double x) { return y += k * (x - y); }
};

// A resonant band-pass (two poles), for the formants of a voice.
struct BandPass {
  double a1, a2, gain, y1 = 0, y2 = 0;
  BandPass(double centre, double width) {
    double r = std::exp(-kPi * width / kRate);
    a1 = 2 * r * std::cos(2 * kPi * centre / kRate);
    a2 = -r * r;
    gain = 1 - r;
  }
  double operator()(double x) {
    double y = gain * x + a1 * y1 + a2 * y2;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// Scales to a peak of `peak` (0 to 1).
void Normalize(Samples& s, double peak) {
  double m = 0;
  for (double v : s) m = std::max(m, std::fabs(v));
  if (m > 0)
    for (double& v : s) v *= peak / m;
}

void Mix(Samples& into, const Samples& add, double at, double gain = 1) {
  std::size_t start = static_cast<std::size_t>(at * kRate);
  if (into.size() < start + add.size()) into.resize(start + add.size(), 0.0);
  for (std::size_t i = 0; i < add.size(); ++i) into[start + i] += add[i] * gain;
}

bool WriteWav(const std::string& path, const Samples& s) {
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  std::uint32_t bytes = static_cast<std::uint32_t>(s.size() * 2);
  f.write("RIFF", 4);
  u32(36 + bytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(bytes);
  for (double v : s) {
    auto q = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
    f.write(reinterpret_cast<const char*>(&q), 2);
  }
  return static_cast<bool>(f);
}

// A soft bell: a sine with a quiet octave and twelfth, struck and ringing out.
Samples Bell(double freq, double length, double decay) {
  Samples s = Silence(length);
  for (std::size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double w = 2 * kPi * freq * t;
    double tone = std::sin(w) + 0.25 * std::sin(2 * w) * std::exp(-t / (decay * 0.4)) + 0.08 * std::sin(3 * w);
    s[i] = tone * Envelope(t, 0.006, decay, length);
  }
  return s;
}

// A woof: a falling voiced tone through a dark filter, with a breathy start.
Samples Bark(double pitch, std::uint32_t seed) {
  std::mt19937 rng(seed);
  std::normal_distribution<double> noise(0, 1);
  const double length = 0.28;
  Samples s = Silence(length);
  LowPass dark(1400), breath(2500);
  BandPass chest(550, 300), mouth(1300, 500);
  double phase = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double f = pitch * (1.25 - 0.45 * std::min(1.0, t / 0.16));
    phase += f / kRate;
    double saw = 2 * (phase - std::floor(phase)) - 1;
    double voiced = chest(saw) * 3 + mouth(saw) * 1.5 + dark(saw) * 0.4;
    double air = breath(noise(rng)) * std::exp(-t / 0.03) * 0.6;
    s[i] = (voiced + air) * Envelope(t, 0.012, 0.09, length);
  }
  Normalize(s, 0.55);
  return s;
}

// A baa: a wavering voice with two formants and the sheep's bleating tremolo.
Samples Bleat(double pitch, double length, double tremoloRate, std::uint32_t seed) {
  std::mt19937 rng(seed);
  std::normal_distribution<double> noise(0, 1);
  Samples s = Silence(length);
  BandPass f1(750, 180), f2(1900, 300), f3(2900, 500);
  LowPass soft(3200);
  double phase = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double vibrato = 1 + 0.025 * std::sin(2 * kPi * 6.5 * t);
    double f = pitch * vibrato * (1.06 - 0.1 * t / length);
    phase += f / kRate;
    double p = phase - std::floor(phase);
    double pulse = (p < 0.3 ? 1.0 : -0.43) + 0.05 * noise(rng);
    double voice = f1(pulse) * 2.2 + f2(pulse) * 1.4 + f3(pulse) * 0.5;
    double tremolo = 1 - 0.35 * (0.5 + 0.5 * std::sin(2 * kPi * tremoloRate * t));
    s[i] = soft(voice) * tremolo * Swell(t, 0.06, 0.25, length);
  }
  Normalize(s, 0.45);
  return s;
}

Samples Click() {
  Samples s = Silence(0.05);
  LowPass lp(3000);
  for (std::size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    s[i] = lp(std::sin(2 * kPi * 1250 * t) * Envelope(t, 0.001, 0.008, 0.05));
  }
  Normalize(s, 0.35);
  return s;
}

// Wind over grass and a few birds far off, made to loop without a seam: its slow swells have a
// whole number of cycles in the loop, and the last half second fades into the first.
Samples Ambience(double length) {
  std::mt19937 rng(7);
  std::normal_distribution<double> noise(0, 1);
  const double fade = 0.5;
  Samples s = Silence(length + fade);
  LowPass wind1(500), wind2(500), rumble(120), hiss(1800), hiss2(1800);
  for (std::size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double swell = 0.55 + 0.3 * std::sin(2 * kPi * 2 * t / length) + 0.15 * std::sin(2 * kPi * 5 * t / length + 1);
    double breeze = wind2(wind1(noise(rng)));
    double low = breeze - rumble(breeze);  // no rumble: a breeze, not a storm
    double leaves = hiss2(hiss(noise(rng))) - low * 0.5;
    s[i] = (low * 6 + leaves * 0.9 * swell) * swell;
  }
  std::uniform_real_distribution<double> uni(0, 1);
  for (double at : {1.1, 1.35, 4.2, 6.3, 6.5}) {
    double f0 = 2600 + 900 * uni(rng);
    Samples chirp = Silence(0.12);
    double phase = 0;
    for (std::size_t i = 0; i < chirp.size(); ++i) {
      double t = static_cast<double>(i) / kRate;
      phase += f0 * (1 + 0.35 * std::sin(kPi * t / 0.12)) / kRate;
      chirp[i] = std::sin(2 * kPi * phase) * Swell(t, 0.02, 0.06, 0.12);
    }
    Mix(s, chirp, at, 0.05);
  }
  std::size_t n = static_cast<std::size_t>(length * kRate), f = static_cast<std::size_t>(fade * kRate);
  for (std::size_t i = 0; i < f; ++i) {
    double w = static_cast<double>(i) / f;
    s[i] = s[i] * w + s[n + i] * (1 - w);
  }
  s.resize(n);
  Normalize(s, 0.3);
  return s;
}

double Note(int semitonesFromA4) { return 440 * std::pow(2.0, semitonesFromA4 / 12.0); }

// A soft plucked voice for the tune: a triangle that dulls as it rings.
Samples Pluck(double freq, double length, double decay) {
  Samples s = Silence(length);
  LowPass lp(freq * 4);
  for (std::size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double p = freq * t - std::floor(freq * t);
    double tri = 4 * std::fabs(p - 0.5) - 1;
    s[i] = lp(tri * 0.7 + 0.3 * std::sin(2 * kPi * freq * t)) * Envelope(t, 0.008, decay, length);
  }
  return s;
}

// A short country tune in G major pentatonic over a gentle bass, looping after 8 bars.
Samples MenuTune() {
  const double beat = 0.5;
  // Semitones from A4 (G4 = -2), with lengths in beats; 99 is a rest.
  const std::vector<std::pair<int, double>> melody = {
      {-2, 1}, {2, 1},   {5, 1}, {7, 1},  {5, 2},   {2, 1}, {0, 1},  {-2, 1}, {0, 1},  {2, 2},
      {99, 2}, {5, 1},   {7, 1}, {10, 1}, {7, 1},   {5, 2}, {2, 1},  {0, 1},  {2, 1},  {-3, 1},
      {-2, 3}, {99, 1}};
  const std::vector<int> bass = {-14, -14, -19, -19, -21, -21, -14, -14};  // G2 G2 D2 D2 C2 C2 G2 G2
  Samples s = Silence(32 * beat + 1);
  double at = 0;
  for (auto [n, len] : melody) {
    if (n != 99) Mix(s, Pluck(Note(n), len * beat + 0.6, 0.35 * len + 0.15), at, 0.5);
    at += len * beat;
  }
  for (std::size_t bar = 0; bar < bass.size(); ++bar) {
    Mix(s, Pluck(Note(bass[bar]), 1.9, 0.7), bar * 4 * beat, 0.45);
    Mix(s, Pluck(Note(bass[bar] + 7), 0.9, 0.3), (bar * 4 + 2) * beat, 0.25);
  }
  // What rings past the end folds into the start, so the loop has no seam.
  std::size_t n = static_cast<std::size_t>(32 * beat * kRate);
  for (std::size_t i = n; i < s.size(); ++i) s[i - n] += s[i];
  s.resize(n);
  Normalize(s, 0.4);
  return s;
}

Samples Win() {
  Samples s = Silence(2.0);
  const int notes[] = {3, 7, 10, 15};  // C5 E5 G5 C6
  for (int i = 0; i < 4; ++i) Mix(s, Bell(Note(notes[i]), 1.6 - i * 0.13, i == 3 ? 0.6 : 0.3), i * 0.13, 0.6);
  Mix(s, Bell(Note(-9), 1.6, 0.7), 0.39, 0.35);  // C4 beneath the last note
  Normalize(s, 0.5);
  return s;
}

Samples TwoNotes(int first, int second, double gap, double peak) {
  Samples s = Silence(0.75);
  Mix(s, Bell(Note(first), 0.45, 0.16), 0);
  Mix(s, Bell(Note(second), 0.6, 0.22), gap);
  Normalize(s, peak);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sounds OUTPUT_FOLDER\n");
    return 2;
  }
  std::string dir = argv[1];
  const std::vector<std::pair<std::string, std::function<Samples()>>> sounds = {
      {"bark_1", [] { return Bark(300, 1); }},
      {"bark_2", [] { return Bark(340, 2); }},
      {"bleat_1", [] { return Bleat(420, 0.75, 9, 3); }},
      {"bleat_2", [] { return Bleat(480, 0.6, 11, 4); }},
      {"bleat_3", [] { return Bleat(370, 0.9, 8, 5); }},
      {"pen_in", [] { return TwoNotes(10, 15, 0.09, 0.4); }},   // G5 up to C6
      {"pen_out", [] { return TwoNotes(7, 0, 0.12, 0.35); }},   // E5 down to A4
      {"win", Win},
      {"bone_pickup", [] { return TwoNotes(5, 12, 0.06, 0.4); }},  // D5 up to A5, quick
      {"click", Click},
      {"field_ambience", [] { return Ambience(8); }},
      {"menu_tune", MenuTune},
  };
  int failed = 0;
  for (auto& [name, make] : sounds) {
    std::string path = dir + "/" + name + ".wav";
    Samples s = make();
    if (!WriteWav(path, s)) {
      std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
      ++failed;
    } else {
      std::printf("%s: %.2f s\n", path.c_str(), static_cast<double>(s.size()) / kRate);
    }
  }
  return failed ? 1 : 0;
}
