/*
 * Carries calls between the program and the page's slauPage object: the JavaScript bodies come
 * first, and the C++ functions below wrap them in the program's own types. Text and pixels cross
 * as addresses in the program's memory, mostly with a byte count, and flags and results cross as
 * plain integers. Waiting for an event and saving storage suspend the C++ stack until the page's
 * promise settles; the other calls finish before they return.
 */
#include "platform/web/page_bridge.h"

#include <emscripten.h>

// clang-format off
EM_JS(int, slau_take_event, (int* key, char* text, int text_size), {
  return Module.slauPage.takeEvent(key, text, text_size);
});
EM_JS(int, slau_event_text_size, (), {
  return Module.slauPage.nextEventTextSize();
});
// Awaiting here lets the browser run its own tasks while the C++ caller stays suspended, which a
// plain EM_JS body could not do.
EM_ASYNC_JS(int, slau_wait_for_event, (int timeout_ms), {
  return await Module.slauPage.waitForEvent(timeout_ms);
});
// This clock does not follow changes of the system time, so it suits measuring intervals but gives
// no calendar date.
EM_JS(double, slau_now_ms, (), {
  return performance.now();
});
EM_JS(int, slau_visible, (), {
  return document.visibilityState !== 'hidden';
});
EM_JS(void, slau_draw_rows, (const void* rgba, int first_row, int rows, int phase), {
  Module.slauPage.drawRows(rgba, first_row, rows, phase);
});
EM_JS(void, slau_offer_picture, (const void* rgb, int width, int height), {
  Module.slauPage.offerPicture(rgb, width, height);
});
EM_ASYNC_JS(int, slau_save_storage, (), {
  return await Module.slauPage.saveStorage();
});
EM_JS(void, slau_show_ended, (const char* report, int size), {
  Module.slauPage.showEnded(UTF8ToString(report, size));
});
EM_JS(void, slau_show_running, (), {
  Module.slauPage.showRunning();
});
EM_JS(void, slau_show_message, (const char* text, int size), {
  Module.slauPage.showMessage(UTF8ToString(text, size));
});
EM_JS(void, slau_show_mirror_row, (int row, const char* text, int size), {
  Module.slauPage.showMirrorRow(row, UTF8ToString(text, size));
});
EM_JS(void, slau_announce, (const char* text, int size), {
  Module.slauPage.announce(UTF8ToString(text, size));
});
EM_JS(void, slau_show_graph_text, (const char* coefficients, const char* x_from,
                                   const char* x_to, const char* y_from, const char* y_to), {
  Module.slauPage.showGraphText(UTF8ToString(coefficients), UTF8ToString(x_from),
                                UTF8ToString(x_to), UTF8ToString(y_from), UTF8ToString(y_to));
});
EM_JS(void, slau_numbers_given, (), {
  Module.slauPage.numbersGiven();
});
// clang-format on

namespace slau::page {

// The size is asked first so that the buffer fits the text. Both calls are synchronous, so no
// browser task can queue another event between them. For a 5-byte text the buffer is 6 bytes, and
// the last resize drops the terminator to leave 5.
Event TakeEvent() {
  Event event;
  const int text_bytes = slau_event_text_size();
  event.text.resize(static_cast<std::size_t>(text_bytes) + 1);  // the page ends it with a 0
  // The page's number is cast unchecked, so its values must follow the order of EventKind: 0 is
  // kNone, 1 is kKey, and so on to 7 for kWake.
  event.kind =
      static_cast<EventKind>(slau_take_event(&event.key, event.text.data(), text_bytes + 1));
  event.text.resize(static_cast<std::size_t>(text_bytes));
  return event;
}

bool WaitForEvent(int timeout_ms) {
  return slau_wait_for_event(timeout_ms) != 0;
}

double NowMs() {
  return slau_now_ms();
}

bool Visible() {
  return slau_visible() != 0;
}

void DrawRows(const std::uint32_t* rgba, int first_row, int rows, bool characters_shown,
              bool cursor_shown) {
  // Bit 0 carries the characters and bit 1 the cursor: both shown gives 3, the cursor alone 2.
  slau_draw_rows(rgba, first_row, rows, (characters_shown ? 1 : 0) | (cursor_shown ? 2 : 0));
}

void OfferPicture(const RgbPicture& picture) {
  slau_offer_picture(picture.bytes.data(), picture.width, picture.height);
}

bool SaveStorage() {
  return slau_save_storage() != 0;
}

void ShowEnded(std::string_view report_utf8) {
  slau_show_ended(report_utf8.data(), static_cast<int>(report_utf8.size()));
}

void ShowRunning() {
  slau_show_running();
}

void ShowMirrorRow(int row, std::string_view utf8) {
  slau_show_mirror_row(row, utf8.data(), static_cast<int>(utf8.size()));
}

void Announce(std::string_view utf8) {
  slau_announce(utf8.data(), static_cast<int>(utf8.size()));
}

void ShowGraphText(std::string_view coefficients, std::string_view x_from, std::string_view x_to,
                   std::string_view y_from, std::string_view y_to) {
  // A string_view need not end in a 0, but the script reads these five texts up to one, so they
  // are copied into strings that live until the call returns.
  const std::string texts[] = {std::string(coefficients), std::string(x_from), std::string(x_to),
                               std::string(y_from), std::string(y_to)};
  slau_show_graph_text(texts[0].c_str(), texts[1].c_str(), texts[2].c_str(), texts[3].c_str(),
                       texts[4].c_str());
}

void NumbersGiven() {
  slau_numbers_given();
}

void ShowMessage(std::string_view utf8) {
  slau_show_message(utf8.data(), static_cast<int>(utf8.size()));
}

}  // namespace slau::page
