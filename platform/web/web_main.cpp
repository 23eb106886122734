// slau in a web page: the program runs in the page from its main menu, and runs again when the
// user asks for it after the end, or gives the page a file of numbers.

#include <emscripten.h>

#include <memory>
#include <string>
#include <utility>

#include "console/text/cp866.h"
#include "platform/keys/key_queue.h"
#include "platform/keys/scripted_keys.h"
#include "platform/report/report_file.h"
#include "platform/report/results_platform.h"
#include "platform/web/web_keys.h"
#include "platform/web/web_platform.h"
#include "shell/program.h"
#include "shell/run_program.h"

namespace {

// What the page's key-down event means: 0 nothing, kPictureKey the picture key, else the key
// text packed as the key queue packs it (100h and a scan code, or the character).
constexpr int kPictureKey = 0x200;
constexpr int kCtrl = 1;
constexpr int kAlt = 2;
constexpr int kMeta = 4;

}  // namespace

// Called by the page for every key-down event, also while the program waits: it only maps.
extern "C" EMSCRIPTEN_KEEPALIVE int slau_page_key(const char* key, const char* code,
                                                  int modifiers) {
  if (slau::IsPagePictureKey(key)) return kPictureKey;
  const slau::Text text = slau::KeyTextFromPageKey(
      key, code, {(modifiers & kCtrl) != 0, (modifiers & kAlt) != 0, (modifiers & kMeta) != 0});
  if (text.empty()) return 0;
  if (slau::IsExtendedKey(text)) return 0x100 | static_cast<unsigned char>(text[1]);
  return static_cast<unsigned char>(text[0]);
}

int main() {
  slau::WebPlatform platform;
  // The results of the whole page session, which the page offers as a download. In memory,
  // not in the kept folder: a new session starts a new report.
  slau::ReportFile results_report("/tmp/slau-report.jsonl", slau::ReportTiming::kEachLine);
  slau::KeyQueue keys;
  for (;;) {
    std::string report;
    {
      slau::ScriptedKeys scripted(platform, std::move(keys));
      slau::ResultsPlatform results(scripted, &results_report, slau::BatchEnd::kNone, {});
      auto program = std::make_unique<slau::Program>(results);
      slau::RunProgram(*program, &report);
    }
    keys = platform.NextStart(slau::Utf8FromCp866(report));
  }
}
