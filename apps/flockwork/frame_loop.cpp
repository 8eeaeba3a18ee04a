#include "frame_loop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <sys/stat.h>

#include "host/services/durable_file.h"

extern "C" void flockwork_page_helpers();  // tools/web/page/library.js

namespace {

// The page's file system starts with a mask that takes every permission from new files, so the
// player's files could not be read back; a desktop's usual mask, before main() makes any.
[[maybe_unused]] const mode_t kUsualMask = ::umask(022);

struct PageLoop {
  std::function<bool()> frame;
  std::function<void()> finish;
  std::uint64_t filesSeen = 0;
};

// The player's folders live in the page's memory: the page copies them into the browser's
// storage after each frame that changed them (the copy of one frame's changes is one
// transaction, so a reload finds either the old files or the new, never half of them).
void PersistIfChanged(PageLoop& loop) {
  const std::uint64_t now = host::FilesChangedCount();
  if (now == loop.filesSeen) return;
  loop.filesSeen = now;
  EM_ASM({ if (Module.flockworkPersist) Module.flockworkPersist(); });
}

void OneFrame(void* arg) {
  auto& loop = *static_cast<PageLoop*>(arg);
  const bool more = loop.frame();
  PersistIfChanged(loop);
  if (more) return;
  emscripten_cancel_main_loop();
  loop.finish();
  EM_ASM({ if (Module.flockworkEnded) Module.flockworkEnded(); });
}

}  // namespace

void RunFrameLoop(std::function<bool()> frame, std::function<void()> finish) {
  flockwork_page_helpers();
  static PageLoop loop;
  loop.frame = std::move(frame);
  loop.finish = std::move(finish);
  loop.filesSeen = host::FilesChangedCount();
  // 0 frames per second: the browser's animation frames set the pace.
  emscripten_set_main_loop_arg(OneFrame, &loop, 0, 1);
}

#else

void RunFrameLoop(std::function<bool()> frame, std::function<void()> finish) {
  while (frame()) {
  }
  finish();
}

#endif
