#pragma once
// The one object that owns all program-wide data; every screen takes it by reference.

#include "approximation/approximation_workspace.h"
#include "console/platform.h"
#include "console/text/console.h"
#include "console/text/text.h"
#include "linear/equation_workspace.h"
#include "screen/graph_picture.h"

namespace slau {

struct ShellData {
  float MenuChoice = 0;  // the highlighted item, and while a program runs, that program
  Text ProgramTitle;
};

struct Program {
  explicit Program(Platform& platform) : console(platform) {}

  Console console;
  ShellData shell;
  EquationWorkspace equations;
  ApproximationWorkspace approximation;
  SavedPictures pictures;
};

// Runs the main menu cycle until the process ends (by ProcessEnd, which it does not catch).
void RunMainProgram(Program& program);

}  // namespace slau
