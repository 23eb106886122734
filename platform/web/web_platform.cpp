#include "platform/web/web_platform.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "console/exit_status.h"
#include "console/runtime_error.h"
#include "console/text/keys.h"
#include "platform/entry/entry_files.h"
#include "platform/files/posix_files.h"
#include "platform/frame/display_picture.h"
#include "platform/frame/pc_palette.h"
#include "platform/keys/event_waits.h"
#include "platform/keys/text_input_keys.h"
#include "platform/web/page_bridge.h"
#include "platform/web/web_reading.h"

namespace slau {
namespace {

// The canvas's byte order: red, green, blue, alpha.
std::uint32_t CanvasPixel(const Rgb& rgb) {
  return std::uint32_t{rgb.red} | std::uint32_t{rgb.green} << 8 | std::uint32_t{rgb.blue} << 16 |
         0xFF000000u;
}

// A key as the page packs it (as the key queue does): 100h and a scan code, or the character.
Text UnpackedKey(int packed) {
  if ((packed & 0x100) != 0) return ExtendedKey(static_cast<std::uint8_t>(packed & 0xFF));
  return Text(1, static_cast<char>(packed & 0xFF));
}

bool RowsDiffer(const Frame& a, const Frame& b, int y) {
  const auto row = a.colours.begin() + static_cast<std::ptrdiff_t>(y) * kFrameWidth;
  return !std::equal(row, row + kFrameWidth,
                     b.colours.begin() + static_cast<std::ptrdiff_t>(y) * kFrameWidth);
}

}  // namespace

WebPlatform::WebPlatform() : rgba_(static_cast<std::size_t>(kFrameWidth) * kFrameHeight) {}

void WebPlatform::Present(const Display& display) {
  if (!running_) return;
  display_ = display;
  presented_at_ms_ = page::NowMs();
  blinking_ = BlinkingPartsOf(display_);
  Draw(BlinkPhase{});
  UpdateReading();
}

void WebPlatform::UpdateReading() {
  for (int row = 1; row <= kScreenRows; ++row) {
    std::string text = MirrorRow(display_, row);
    if (read_once_ && text == mirror_[row - 1]) continue;
    page::ShowMirrorRow(row, text);
    mirror_[row - 1] = std::move(text);
  }
  if (const auto coefficients = CoefficientRow(display_)) coefficients_ = *coefficients;
  const bool graph_before = read_once_ && read_.mode == ScreenMode::kGraphics;
  const auto range = GraphRangeOf(display_);
  if (range) {
    page::ShowGraphText(coefficients_, range->x_from, range->x_to, range->y_from, range->y_to);
  } else if (graph_before) {
    page::ShowGraphText("", "", "", "", "");
  }
  const std::string said = Announcement(read_once_ ? read_ : Display{}, display_);
  if (!said.empty()) page::Announce(said);
  read_ = display_;
  read_once_ = true;
}

Text WebPlatform::NextKey() {
  if (!running_) throw ProcessEnd{kStatusNormal};
  return NextQueuedKey(
      keys_, [this] { HandleWaitingEvents(); }, [this] { FollowBlink(); },
      [this](double deadline_ms) { WaitForEvents(deadline_ms); });
}

void WebPlatform::DiscardTypedKeys() {
  HandleWaitingEvents();
  keys_.clear();
}

void WebPlatform::Pause(int milliseconds) {
  PauseUntil(
      page::NowMs() + milliseconds, [] { return page::NowMs(); }, [this] { HandleWaitingEvents(); },
      [this] { FollowBlink(); }, [this](double deadline_ms) { WaitForEvents(deadline_ms); });
}

FileError WebPlatform::RunProgramFile(const std::string&) {
  return FileError::kNotFound;
}

FileError WebPlatform::ReadFile(const std::string& path, std::string& bytes) {
  return ReadWholeFile(path, bytes);
}

FileError WebPlatform::WriteFile(const std::string& path, std::string_view bytes) {
  const FileError error = WriteWholeFile(path, bytes);
  // The file is written either way; the browser's storage keeps it beyond this page, when it can.
  if (error == FileError::kOk) page::SaveStorage();
  return error;
}

void WebPlatform::Close() {
  running_ = false;
  keys_.clear();
}

KeyQueue WebPlatform::NextStart(const std::string& fatal_report_utf8) {
  if (!next_start_) {
    page::ShowEnded(fatal_report_utf8);
    start_asked_ = false;
    while (!next_start_ && !start_asked_) {
      HandleWaitingEvents();
      if (!next_start_ && !start_asked_) page::WaitForEvent(-1);
    }
  }
  KeyQueue keys = next_start_ ? std::move(*next_start_) : KeyQueue{};
  next_start_.reset();
  start_asked_ = false;
  keys_.clear();
  running_ = true;
  page::ShowRunning();
  return keys;
}

void WebPlatform::HandleWaitingEvents() {
  for (page::Event event = page::TakeEvent(); event.kind != page::EventKind::kNone;
       event = page::TakeEvent()) {
    switch (event.kind) {
      case page::EventKind::kKey:
        keys_.push_back(UnpackedKey(event.key));
        break;
      case page::EventKind::kText:
        for (Text& key : KeyTextsFromTextInput(event.text)) keys_.push_back(std::move(key));
        break;
      case page::EventKind::kPicture:
        page::OfferPicture(DisplayPicture(display_));
        break;
      case page::EventKind::kPointsFile:
      case page::EventKind::kSystemFile:
        if (std::optional<KeyQueue> keys =
                KeysOfFile(event.text, event.kind == page::EventKind::kPointsFile)) {
          next_start_ = std::move(keys);
        }
        break;
      case page::EventKind::kStart:
        start_asked_ = true;
        break;
      case page::EventKind::kNone:
      case page::EventKind::kWake:
        break;
    }
  }
  // The file's numbers are typed from the main menu of a new run, as when the program starts
  // with them; the run that is going on ends here.
  if (running_ && next_start_) throw ProcessEnd{kStatusNormal};
}

std::optional<KeyQueue> WebPlatform::KeysOfFile(const std::string& path, bool points) {
  // The file is named in messages as the user knows it: by its own name, without the folder
  // the page put it in.
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name == "-") name = "./-";  // "-" alone would be standard input
  char here[512] = ".";
  if (getcwd(here, sizeof here) == nullptr) here[0] = '\0';
  KeyQueue keys;
  std::string message;
  bool read = false;
  if (chdir(folder.c_str()) == 0) {
    read = points ? AddPointsFileKeys(name, keys, message) : AddSystemFileKeys(name, keys, message);
    std::remove(name.c_str());
    if (here[0] != '\0') chdir(here);
  }
  if (!read) {
    page::ShowMessage(message);
    return std::nullopt;
  }
  page::ShowMessage("");
  page::NumbersGiven();
  return keys;
}

void WebPlatform::WaitForEvents(double deadline_ms) {
  const double now = page::NowMs();
  // A page that is not seen needs no blinking; the page wakes the wait when it is seen again.
  std::int64_t timeout =
      page::Visible()
          ? MillisecondsToNextBlink(static_cast<std::int64_t>(now - presented_at_ms_), blinking_)
          : -1;
  if (deadline_ms >= 0) {
    const auto left =
        std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(deadline_ms - now)));
    timeout = timeout < 0 ? left : std::min(timeout, left);
  }
  page::WaitForEvent(static_cast<int>(timeout));
}

void WebPlatform::FollowBlink() {
  if (!running_ || !page::Visible()) return;
  BlinkPhase phase = BlinkPhaseAt(static_cast<std::int64_t>(page::NowMs() - presented_at_ms_));
  // A part that does not blink looks the same in both phases: no drawing for it.
  if (!blinking_.characters) phase.characters_shown = phase_.characters_shown;
  if (!blinking_.cursor) phase.cursor_shown = phase_.cursor_shown;
  if (phase != phase_) Draw(phase, true);
}

void WebPlatform::Draw(BlinkPhase phase, bool blink_step) {
  phase_ = phase;
  // A blink step changes only the cells that blink: the rest of the frame is still right.
  if (blink_step) {
    RenderBlinkingCells(display_, phase, next_);
  } else {
    RenderFrame(display_, phase, next_);
  }
  int first = 0;
  int last = kFrameHeight - 1;
  if (drawn_) {
    while (first <= last && !RowsDiffer(shown_, next_, first)) ++first;
    while (last >= first && !RowsDiffer(shown_, next_, last)) --last;
    if (first > last) return;
  }
  drawn_ = true;
  const std::size_t begin = static_cast<std::size_t>(first) * kFrameWidth;
  const std::size_t end = static_cast<std::size_t>(last + 1) * kFrameWidth;
  std::array<std::uint32_t, 16> pixels{};
  for (int colour = 0; colour < 16; ++colour) pixels[colour] = CanvasPixel(kPcPalette[colour]);
  for (std::size_t i = begin; i < end; ++i) {
    shown_.colours[i] = next_.colours[i];
    rgba_[i] = pixels[next_.colours[i] & 15];
  }
  page::DrawRows(rgba_.data() + begin, first, last - first + 1, phase.characters_shown,
                 phase.cursor_shown);
}

}  // namespace slau
