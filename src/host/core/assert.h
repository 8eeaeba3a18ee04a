#pragma once
// Engine invariants: programmer errors such as a dead Ref dereferenced or a routine resumed
// twice, never a problem of the content (those are logged and skipped). Checked in every build
// but a release one (FLOCKWORK_CHECKS, see CMakeLists.txt); a broken invariant names itself,
// its file and line, and stops the program where a debugger sees the whole stack.
namespace host {

[[noreturn]] void AssertFailed(const char* condition, const char* file, int line);

}  // namespace host

#if FLOCKWORK_CHECKS
#define HOST_ASSERT(condition) ((condition) ? void(0) : ::host::AssertFailed(#condition, __FILE__, __LINE__))
#else
#define HOST_ASSERT(condition) ((void)0)
#endif
