// Saves through the real save-file store as fast as it can, for the kill test: each record
// holds a number one higher than the record it found, and a padding made from that number,
// so that a record cut short or mixed from two saves is plain to see. It writes one line to
// stdout when it is about to save, so that the killer need not guess how long a start takes.
#include <cstdio>
#include <string>

#include "host/core/log.h"
#include "host/services/save_file_store.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DATA_FOLDER\n", argv[0]);
    return 2;
  }
  host::Log::SetEcho(false);
  host::SaveFileStore store(argv[1]);
  long long n = 0;
  if (auto record = store.Load("gameProgress")) n = record->value("BonesCollected", 0LL);
  std::printf("saving\n");
  std::fflush(stdout);
  for (;;) {
    ++n;
    const std::string padding(20000 + n % 1000, static_cast<char>('a' + n % 26));
    if (!store.Save("gameProgress", nlohmann::json{{"BonesCollected", n}, {"padding", padding}})) return 1;
    host::Log::Clear();
  }
}
