#include "host/content/content_uses.h"

#include "host/core/host.h"

namespace host {

void NoteContentUse(const std::string& file) {
  if (Host* h = Host::Current())
    if (ContentUses* uses = h->Get<ContentUses>()) uses->Note(file);
}

}  // namespace host
