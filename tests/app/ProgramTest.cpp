/*
 * Runs the built program as a separate process and judges it by its exit code, its two output
 * streams and the files it leaves. The Program class starts the child with both streams sent to
 * files in a temporary folder, and then either waits for it to end or asks it to stop. RunProgram
 * wraps this for runs that end by themselves. The last test keeps one game running while a second
 * tries the same data folder.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/TestEngine.h"

// POSIX leaves the declaration of environ to the program. It is handed to the child, which so
// inherits the SDL settings made below.
extern char** environ;

namespace Lumenfall {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// These have to match the codes with which the program exits.
constexpr int kUsageError = 2;
constexpr int kSaveError = 3;

std::string Slurp(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The program itself, started from the root folder with no desktop and no sound card.
class Program {
 public:
  explicit Program(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), LUMENFALL_PROGRAM);
    std::vector<char*> argv;
    // The pointers lead into the strings of arguments, which therefore must not change or move
    // before the spawn. The null added afterwards ends the list, as exec requires.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Files need no reader, so a talkative child cannot block on a full pipe, and the log can be
    // read while it still runs.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, Out().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, Err().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // File actions run in the order in which they were added, so both stream files are opened
    // before the folder changes.
    posix_spawn_file_actions_addchdir_np(&files, "/");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // posix_spawn returns the error number itself, and 0 means success.
    const int failed = posix_spawn(&m_pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed) throw std::runtime_error("Cannot start " + arguments[0]);
  }
  ~Program() {
    // The pid is 0 once Wait has run. Signalling pid 0 would reach the test's own process group.
    if (m_pid > 0) Stop();
  }

  int Wait() {
    int status = 0;
    waitpid(std::exchange(m_pid, 0), &status, 0);
    // A death by signal is told as shells do it: SIGTERM is 15 and gives 143, which cannot be
    // mistaken for a normal exit with 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  // As the desktop does when it logs out.
  int Stop() {
    kill(m_pid, SIGTERM);
    return Wait();
  }
  // False when the program ended or the time ran out first.
  bool WaitForLog(std::string_view line, std::chrono::seconds most = std::chrono::seconds(30)) const {
    for (auto until = std::chrono::steady_clock::now() + most; std::chrono::steady_clock::now() < until;) {
      if (Error().find(line) != std::string::npos) return true;
      if (waitpid(m_pid, nullptr, WNOHANG) != 0) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  std::string Output() const { return Slurp(Out()); }
  std::string Error() const { return Slurp(Err()); }

 private:
  std::string Out() const { return m_streams.Path() + "/out"; }
  std::string Err() const { return m_streams.Path() + "/err"; }

  TempFolder m_streams;
  pid_t m_pid = 0;
};

int RunProgram(std::vector<std::string> arguments, std::string* output = nullptr, std::string* error = nullptr) {
  Program program(std::move(arguments));
  // The streams are read only after the program has ended, when they are complete.
  const int code = program.Wait();
  if (output) *output = program.Output();
  if (error) *error = program.Error();
  return code;
}

TEST(Program, TellsItsVersionAndItsOptions) {
  std::string output;
  EXPECT_EQ(RunProgram({"--version"}, &output), 0);
  EXPECT_EQ(output, "1.0.2\n");
  EXPECT_EQ(RunProgram({"--help"}, &output), 0);
  for (const char* option : {"--data-dir", "--language", "--size", "--verbose", "--version"}) {
    EXPECT_THAT(output, HasSubstr(option));
  }
}

TEST(Program, RefusesABadOptionWithItsUsage) {
  // The sizes fail in different ways: 750 lacks a height, "wide" is no number, and 10x10 has the
  // right form but is still refused.
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
           {"--bogus"}, {"--language", "Klingon"}, {"--size", "750"}, {"--size", "wide"}, {"--size", "10x10"}}) {
    std::string error;
    EXPECT_EQ(RunProgram(bad, nullptr, &error), kUsageError) << bad.front();
    EXPECT_THAT(error, Not(IsEmpty())) << bad.front();
  }
}

TEST(Program, RefusesAnUnreadableSaveAndLeavesItAlone) {
  const TempFolder data;
  const std::string garbage = "not a save at all";
  data.Write("save.db", garbage);
  std::string error;
  EXPECT_EQ(RunProgram({"--data-dir", data.Path()}, nullptr, &error), kSaveError);
  EXPECT_THAT(error, HasSubstr(data.Path() + "/save.db"));
  EXPECT_EQ(Slurp(data.Path() + "/save.db"), garbage);
}

TEST(Program, PlaysFromAnyFolderAndKeepsASecondGameOffItsSave) {
  const TempFolder data;
  // The subfolder "new" does not exist yet, so the game has to make it. The size keeps the shape
  // of 750 by 1334: 300 * 1334 / 750 is about 534.
  Program first({"--data-dir", data.Path() + "/new", "--size", "300x534", "--verbose"});
  // The awaited line says that the main interface has been opened. By then the first game has to
  // hold its save, or the second run would not be refused.
  ASSERT_TRUE(first.WaitForLog("已经打开了主界面")) << first.Error();

  std::string error;
  EXPECT_EQ(RunProgram({"--data-dir", data.Path() + "/new"}, nullptr, &error), kSaveError);
  EXPECT_THAT(error, HasSubstr("Another game"));

  // An exit code of 0 means that the game handled SIGTERM and ended normally, where an unhandled
  // signal would give 143.
  EXPECT_EQ(first.Stop(), 0) << first.Error();
  EXPECT_TRUE(std::filesystem::exists(data.Path() + "/new/save.db"));
}

}  // namespace
}  // namespace Lumenfall
