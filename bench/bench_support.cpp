// Helpers shared by the benchmarks.
#include "bench/bench_support.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QGuiApplication>
#include <chrono>
#include <stdexcept>
#include <string_view>
#include <vector>

extern char** environ;

// The two settings come before every inherited variable; envp points into env's strings, which
// must stay alive until the spawn.
double SecondsToFirstPaint(const std::string& program) {
  const std::string path = std::string(RESMAT_BIN_DIR) + "/" + program;
  std::vector<std::string> env = {"RESMAT_FIRST_PAINT_EXIT=1", "QT_QPA_PLATFORM=offscreen"};
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  std::vector<char*> envp;
  for (auto& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);
  // argv needs writable char pointers, so the path is copied into arg0 rather than passing
  // c_str().
  std::string arg0 = path;
  char* argv[] = {arg0.data(), nullptr};
  // The clock starts before the spawn file actions are set up, so their setup counts in the
  // figure.
  const auto start = std::chrono::steady_clock::now();
  // The program's own chatter on stderr would only garble the benchmark table.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + path);
  int status = 0;
  // waitpid blocks until the child ends; a death by signal or a nonzero exit then throws instead
  // of returning a time.
  waitpid(pid, &status, 0);
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(program + " did not exit cleanly");
  return std::chrono::duration<double>(end - start).count();
}

double SecondsToRun(const std::vector<std::string>& args, const std::string& inputPath,
                    const std::string& outputPath) {
  // Machine settings: a point in the numbers of the command line too.
  std::vector<std::string> env = {"LC_ALL=C"};
  // Any inherited LC_ALL is dropped (its first 7 characters are exactly "LC_ALL="), so LC_ALL=C,
  // set first, is the only one the child sees.
  for (char** e = environ; *e; ++e)
    if (std::string_view(*e).substr(0, 7) != "LC_ALL=") env.emplace_back(*e);
  std::vector<char*> envp, argv;
  for (auto& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::vector<std::string> copy = args;
  for (auto& s : copy) argv.push_back(s.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, inputPath.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // Here the clock starts after the file actions are ready, so only the spawn, run and wait are
  // timed.
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  // posix_spawn, not posix_spawnp, does no PATH search: argv[0] must be a path to the program.
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + args[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(args[0] + " did not exit cleanly");
  return std::chrono::duration<double>(end - start).count();
}

void EnsureGuiApplication() {
  if (QGuiApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Static because QGuiApplication keeps argc by reference and argv for its whole life; locals
  // would dangle once this returns.
  static int argc = 1;
  static char name[] = "resmat_bench";
  static char* argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);  // lives for the whole run
}
