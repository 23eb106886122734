/*
 * Shows the error report, waits for a key, then throws ProcessEnd.
 */
#include "console/runtime_error.h"
#include "console/text/console.h"

namespace slau {

void ReportFatalError(Console& console, const RuntimeError& error) {
  console.LineEnd();
  console.WriteText(error.message, false);
  console.WriteText(" in " + error.where, false);
  console.LineEnd();
  console.LineEnd();
  console.WriteText("Hit any key to return to system", false);
  // Needed here because WaitKey presents only after the pause.
  console.Present();
  console.platform().Pause(300);
  // Keeps earlier typing from dismissing the report.
  console.platform().DiscardTypedKeys();
  console.WaitKey();
  console.LineEnd();
  throw ProcessEnd{kStatusFatalReport};
}

}  // namespace slau
