/*
 * Loads the window module at run time, checks that it belongs to this build and lets it create the
 * platform; a build without the module only reports that.
 */
#include "platform/launch/window_loader.h"

#include <dlfcn.h>

#include "platform/common/window_module.h"
#include "platform/launch/program_files.h"
#include "platform/messages/messages.h"

namespace slau {

std::unique_ptr<Platform> OpenWindowPlatform(std::string& error) {
#if SLAU_WINDOW_MODULE
  const std::string path = WindowModulePath();
  // The module stays loaded until the process ends: SDL leaves handlers and threads behind.
  void* module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (module == nullptr) {
    const char* reason = dlerror();
    error = messages::WindowModuleNotLoaded(reason != nullptr ? reason : path);
    return nullptr;
  }
  const auto build_tag = reinterpret_cast<window_module::BuildTagFunction>(
      dlsym(module, window_module::kBuildTagSymbol));
  const auto open =
      reinterpret_cast<window_module::OpenFunction>(dlsym(module, window_module::kOpenSymbol));
  // The tag is compared before open is called, since a C++ string and a Platform object cross this
  // boundary and both sides must agree on their layout.
  if (build_tag == nullptr || open == nullptr ||
      build_tag() != window_module::BuildTag(SLAU_VERSION)) {
    dlclose(module);
    error = messages::WindowModuleOfAnotherBuild(path);
    return nullptr;
  }
  // The caller owns the platform, whose code lives in the module, so the handle is not closed on
  // this path.
  return std::unique_ptr<Platform>(open(&error));
#else
  error = messages::WindowNotBuiltIn();
  return nullptr;
#endif
}

}  // namespace slau
