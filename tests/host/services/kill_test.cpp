// A process saving through the save-file store is killed at random moments, hundreds of times:
// after every kill the file parses and holds one whole record, the old one or a newer one,
// and no temporary file outlives the next start.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>

#include "host/services/save_file_store.h"
#include "host/services/test_folder.h"

namespace host {
namespace {
namespace fs = std::filesystem;

// Starts the saver and returns once it says it is about to save.
pid_t StartSaving(const fs::path& data) {
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(ready[1], STDOUT_FILENO);
    ::close(ready[0]);
    ::close(ready[1]);
    ::execl(FLOCKWORK_SAVE_LOOP, FLOCKWORK_SAVE_LOOP, data.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(ready[1]);
  char c = 0;
  if (pid > 0 && ::read(ready[0], &c, 1) != 1) pid = -pid;  // it ended before saving
  ::close(ready[0]);
  return pid;
}

TEST(KillTest, AKilledSaveLeavesTheOldRecordOrTheNewOneAndNothingElse) {
  test::TempFolder temp;
  const fs::path data = temp.root() / "data";
  std::mt19937 random(16);
  std::uniform_int_distribution<int> delayMicros(0, 8000);
  long long last = 0;
  int kills = 0, unchanged = 0;
  for (; kills < 300; ++kills) {
    pid_t pid = StartSaving(data);
    ASSERT_GT(pid, 0) << "the saver did not start";
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself: " << status;

    if (!fs::exists(data / "gameProgress")) {
      ASSERT_EQ(last, 0) << "a record vanished after kill " << kills;
      continue;
    }
    const std::string text = test::ReadText(data / "gameProgress");
    nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
    ASSERT_FALSE(record.is_discarded()) << "kill " << kills << " left a damaged file";
    const long long n = record.at("BonesCollected").get<long long>();
    ASSERT_GE(n, last) << "kill " << kills << " lost saved records";
    ASSERT_EQ(record.at("padding"), std::string(20000 + n % 1000, static_cast<char>('a' + n % 26)))
        << "kill " << kills << " left a record mixed from two saves";
    if (n == last) ++unchanged;
    last = n;
  }
  EXPECT_GT(last, kills / 4) << "the saver hardly ever got to save: the test shows little";
  EXPECT_GT(unchanged, 0) << "no kill came before a save ended: the test shows little";

  // Nothing was ever moved aside as damaged; temporary files of killed saves go at the next start.
  SaveFileStore restarted(data);
  EXPECT_EQ(test::Names(data), std::vector<std::string>{"gameProgress"});
}

}  // namespace
}  // namespace host
