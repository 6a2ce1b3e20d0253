/*
 * Runs a program built beside the test executable as a child process, with stdin, stdout and
 * stderr redirected to files, and returns its exit status, peak resident memory and captured
 * output. RunProgramInput writes the input text into a scratch folder and passes the three paths
 * to RunProgramFiles. RunProgramFiles builds the environment and argument arrays, spawns the
 * child, waits for it, then reads the files back. A failed spawn records a test failure and
 * returns the default status of -1.
 */
#include "process_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>
#include <string_view>

extern char** environ;

namespace resmat::testing {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

ProcessRun RunProgramFiles(const std::string& name, const std::vector<std::string>& args,
                           const std::string& inputPath, const std::string& outPath,
                           const std::string& errPath, const std::string& locale, bool readOut,
                           const std::string& platform) {
  const std::string program = QCoreApplication::applicationDirPath().toStdString() + "/" + name;
  std::vector<std::string> env = {"QT_QPA_PLATFORM=" + platform, "LC_ALL=" + locale};
  // Under the address sanitizer freed memory waits in a quarantine of up to
  // 256 MB: without it the peak memory measured is the program's own. (The
  // same reduction in the core tests keeps the quarantine's checks.)
  std::string asan = "ASAN_OPTIONS=quarantine_size_mb=0";
  // The parent's environment is passed on except QT_QPA_PLATFORM and LC_ALL, which are replaced.
  // Any ASAN_OPTIONS already set are appended after the quarantine setting, so
  // "ASAN_OPTIONS=detect_leaks=0" becomes "quarantine_size_mb=0:detect_leaks=0". substr(13) skips
  // the 13 characters of "ASAN_OPTIONS=".
  for (char** e = environ; *e; ++e) {
    const std::string_view var(*e);
    if (var.starts_with("ASAN_OPTIONS="))
      asan += ":" + std::string(var.substr(13));
    else if (!var.starts_with("QT_QPA_PLATFORM=") && !var.starts_with("LC_ALL="))
      env.emplace_back(*e);
  }
  env.push_back(asan);
  // envp and argv point into the strings held by env and all, so those vectors must stay unchanged
  // until posix_spawn returns.
  std::vector<char*> envp, argv;
  for (auto& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::vector<std::string> all = {program};
  all.insert(all.end(), args.begin(), args.end());
  for (auto& s : all) argv.push_back(s.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, inputPath.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ProcessRun run;
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << program;
    return run;
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  // A death by signal is reported as 128 plus the signal number, so SIGABRT (6) gives 134.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.maxRssKb = usage.ru_maxrss;
  if (readOut) run.out = ReadFile(outPath);
  run.err = ReadFile(errPath);
  return run;
}

ProcessRun RunProgramInput(const std::string& program, const std::vector<std::string>& args,
                           const std::string& input, const std::string& locale,
                           const std::string& platform) {
  // The folder is removed when dir is destroyed, which happens only after RunProgramFiles has read
  // the files back.
  QTemporaryDir dir;
  const std::string base = dir.path().toStdString();
  std::ofstream(base + "/in.csv", std::ios::binary) << input;
  return RunProgramFiles(program, args, base + "/in.csv", base + "/out.csv", base + "/err.txt",
                         locale, true, platform);
}

}  // namespace resmat::testing
