#pragma once
// The program's side of the page (page.js): what the page tells the program and what the
// program asks of the page. Every call runs on the program's own stack; the page never calls
// into the program while it waits, except to map a key (slau_page_key in web_main.cpp).

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/frame/display_picture.h"

namespace slau::page {

enum class EventKind {
  kNone,
  kKey,         // key: a key text packed as the key queue packs it (KeyQueue)
  kText,        // text: UTF-8 typed by a soft keyboard, an input method or pasted
  kPicture,     // the picture key
  kPointsFile,  // text: the path of a file given to the page, for points
  kSystemFile,  // text: likewise, for a linear system
  kStart,       // the user asked for the program to start again
  kWake,        // something changed (the page was shown again): nothing to take
};

struct Event {
  EventKind kind = EventKind::kNone;
  int key = 0;
  std::string text;
};

// The next event the page queued, or kNone.
Event TakeEvent();
// Waits until the page queues an event, or timeout_ms have passed (-1: no timer at all); true
// when an event came. The browser runs meanwhile: the page stays alive and costs nothing.
bool WaitForEvent(int timeout_ms);
// Milliseconds of the page's clock.
double NowMs();
bool Visible();

// Rows of the 640x400 canvas from first_row on: rows x 640 pixels of 32-bit RGBA, in the blink
// phase given (which the page keeps for its tests).
void DrawRows(const std::uint32_t* rgba, int first_row, int rows, bool characters_shown,
              bool cursor_shown);
// The picture key: the picture offered as a PNG download named after the moment.
void OfferPicture(const RgbPicture& picture);

// Writes what changed in the program's folder to the browser's storage; false when the page has
// no storage (the files then last as long as the page).
bool SaveStorage();

// The run has ended: the page says so (with the fatal report's line, when there was one) and
// offers to start again. Running: the page hides that again.
void ShowEnded(std::string_view report_utf8);
void ShowRunning();
// The page's text copy of the screen: row 1..25 in UTF-8.
void ShowMirrorRow(int row, std::string_view utf8);
// Says the text in the page's polite live region.
void Announce(std::string_view utf8);
// The graph's text alternative: its polynomial's coefficient row and the points' range; hidden
// again when the range is empty (text mode).
void ShowGraphText(std::string_view coefficients, std::string_view x_from, std::string_view x_to,
                   std::string_view y_from, std::string_view y_to);
// The numbers of a file are to be typed: leaving the page asks first, until they are solved or
// fitted.
void NumbersGiven();
// A one-line message under the screen (a file that could not be entered).
void ShowMessage(std::string_view utf8);

}  // namespace slau::page
