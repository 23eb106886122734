// The entry points of the window module (platform/common/window_module.h): the only symbols it
// exports.

#include <memory>
#include <string>
#include <type_traits>

#include "platform/common/window_module.h"
#include "platform/window/window_platform.h"

extern "C" {

__attribute__((visibility("default"))) const char* slau_window_build_tag() {
  static const std::string tag = slau::window_module::BuildTag(SLAU_VERSION);
  return tag.c_str();
}

__attribute__((visibility("default"))) slau::Platform* slau_open_window(std::string* error) {
  return slau::WindowPlatform::Open(*error).release();
}

}  // extern "C"

static_assert(
    std::is_same_v<decltype(&slau_window_build_tag), slau::window_module::BuildTagFunction>);
static_assert(std::is_same_v<decltype(&slau_open_window), slau::window_module::OpenFunction>);
