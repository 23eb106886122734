/*
 * Finds the window module and the message catalogues from the running program's own folder, trying
 * the installed place first and then the build tree. The two lookups differ when neither exists:
 * one still gives a path, the other an empty string.
 */
#include "platform/launch/program_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "platform/common/window_module.h"

namespace slau {
namespace {

// The folder of the running program, symbolic links resolved; empty when it cannot be read.
std::string ProgramFolder() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  // readlink cuts a long path silently and adds no terminating zero, so a result that fills the
  // buffer may be incomplete and is refused.
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path) return {};
  std::string folder(path, static_cast<std::size_t>(length));
  // Keeps the final slash, so names can be appended directly: "/a/bin/prog" becomes "/a/bin/".
  folder.erase(folder.rfind('/') + 1);
  return folder;
}

bool IsRegularFile(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool IsFolder(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

std::string WindowModulePath() {
  const std::string folder = ProgramFolder();
  if (folder.empty()) return {};
  const std::string installed = folder + SLAU_INSTALLED_MODULE_DIR + "/" + window_module::kFileName;
  if (IsRegularFile(installed)) return installed;
  if (const std::string built = folder + window_module::kFileName; IsRegularFile(built)) {
    return built;
  }
  // Not there either, but the caller's failed load can then name the expected place.
  return installed;
}

std::string LocaleDirectory() {
  const std::string folder = ProgramFolder();
  if (folder.empty()) return {};
  if (const std::string installed = folder + SLAU_INSTALLED_LOCALE_DIR; IsFolder(installed)) {
    return installed;
  }
  if (const std::string built = folder + "locale"; IsFolder(built)) return built;
  return {};
}

}  // namespace slau
