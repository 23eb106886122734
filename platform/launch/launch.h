#pragma once
// The program's entry: reads the command line and the key sources, picks the realisation of the
// console, runs the program and says how it ended.

#include <functional>
#include <memory>

#include "console/platform.h"

namespace slau {

struct LaunchHooks {
  // Wraps the platform the program is given; for test builds only.
  std::function<std::unique_ptr<Platform>(Platform& inner)> wrap_platform;
};

// What main does; gives the exit status.
int Launch(int argc, char** argv, const LaunchHooks& hooks = {});

}  // namespace slau
