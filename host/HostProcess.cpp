/*
 * Starts a program with posix_spawn or opens a web address through SDL, or only stores the request
 * while recording is on. The path and address checks come before the recording branch, so a
 * relative path or a refused address fails in both modes. Switching the recording off keeps what
 * was stored; only HostClearRecordedStarts empties the lists.
 */
#include "HostProcess.h"

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include "HostHttp.h"

extern char** environ;

namespace {

int g_recording = 0;
std::vector<std::vector<std::string>> g_programs;
std::vector<std::string> g_pages;

}  // namespace

int HostStartProgram(const std::string& path, const std::vector<std::string>& arguments) {
  if (path.empty() || path[0] != '/') return 0;
  if (g_recording) {
    std::vector<std::string> command{path};
    command.insert(command.end(), arguments.begin(), arguments.end());
    g_programs.push_back(command);
    return 1;
  }
  // Tested for real starts only, so a recorded start succeeds even when the program is not
  // installed.
  if (access(path.c_str(), X_OK) != 0) return 0;
  // The vector borrows the strings' own storage, which outlives the call. It begins with the path
  // as the program's name and must end with a null pointer.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  // The program's input and output go to /dev/null: it shows itself in its own window.
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return 0;
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  // posix_spawn returns 0 on success and an error number otherwise, so it is compared with 0.
  const int started = posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  return started;
}

int HostOpenWebPage(const std::string& address) {
  if (!HostIsWebAddress(address.c_str())) return 0;
  if (g_recording) {
    g_pages.push_back(address);
    return 1;
  }
  // SDL hands the address to the desktop's opener as one argument of its own.
  return SDL_OpenURL(address.c_str()) == 0;
}

void HostRecordStarts(int on) { g_recording = on ? 1 : 0; }
int HostStartsRecorded() { return g_recording; }
const std::vector<std::vector<std::string>>& HostRecordedPrograms() { return g_programs; }
const std::vector<std::string>& HostRecordedPages() { return g_pages; }

void HostClearRecordedStarts() {
  g_programs.clear();
  g_pages.clear();
}
