#include "platform/window/window_platform.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string_view>

#include "console/runtime_error.h"
#include "platform/files/posix_files.h"
#include "platform/frame/blink_clock.h"
#include "platform/frame/pc_palette.h"
#include "platform/keys/event_waits.h"
#include "platform/keys/text_input_keys.h"
#include "platform/messages/messages.h"
#include "platform/messages/translation.h"
#include "platform/png/screen_picture.h"
#include "platform/window/window_keys.h"
#include "platform/window/window_scaling.h"

namespace slau {
namespace {

constexpr const char* kTitle = "slau";
// How long the title tells what became of a picture.
constexpr std::uint64_t kTitleMessageMs = 3000;

// Consecutive failed waits after which the window counts as gone rather than busy.
constexpr int kWaitFailuresTolerated = 100;

// SDL falls back on drivers that draw into memory, where no one would see the window; unless
// the user names a driver, only those that show it on a display that is there are tried.
std::string DisplayDrivers() {
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  std::string drivers;
  if (set("DISPLAY")) drivers += "x11,";
  if (set("WAYLAND_DISPLAY")) drivers += "wayland,";
  if (drivers.empty()) return "KMSDRM";  // a console without a desktop
  drivers.pop_back();
  return drivers;
}

// The window's pixels that the frame does not cover, black; the frame covers the rest.
void FillAroundFrame(SDL_Surface* surface, const FramePlacement& placement) {
  const int frame_width = kFrameWidth * placement.scale;
  const int frame_height = kFrameHeight * placement.scale;
  const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
  const SDL_Rect around[] = {
      {0, 0, surface->w, placement.y},
      {0, placement.y + frame_height, surface->w, surface->h - placement.y - frame_height},
      {0, placement.y, placement.x, frame_height},
      {placement.x + frame_width, placement.y, surface->w - placement.x - frame_width,
       frame_height},
  };
  for (const SDL_Rect& rect : around) {
    if (rect.w > 0 && rect.h > 0) SDL_FillRect(surface, &rect, black);
  }
}

int InitialScale() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kDefaultScale;
  const FramePlacement fitting = PlaceFrame(usable.w, usable.h);
  return std::min(kDefaultScale, fitting.scale);
}

}  // namespace

std::unique_ptr<WindowPlatform> WindowPlatform::Open(std::string& error) {
  std::unique_ptr<WindowPlatform> platform(new WindowPlatform());
  if (!platform->OpenWindow(error)) return nullptr;
  return platform;
}

WindowPlatform::~WindowPlatform() {
  Close();
}

bool WindowPlatform::OpenWindow(std::string& error) {
  // Ctrl+C and the other signals keep their ordinary effect: the window has nothing to restore
  // that the display server would not take back itself.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, DisplayDrivers().c_str());
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    const char* display = std::getenv("DISPLAY");
    error = messages::WindowCannotOpen(SDL_GetError(), display != nullptr ? display : "");
    SDL_Quit();  // what the attempt set up (its message bus connection) goes too
    return false;
  }
  // The X server takes the pixels straight from shared memory; the default would bring in an
  // OpenGL renderer (and on machines without a GPU its software threads) to show one texture.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  const int scale = InitialScale();
  window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             kFrameWidth * scale, kFrameHeight * scale, SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr) {
    error = messages::WindowCannotOpen(SDL_GetError(), "");
    SDL_Quit();
    return false;
  }
  SDL_StartTextInput();
  closed_ = false;
  close_requested_ = false;
  title_restore_at_ms_ = 0;
  visible_ = true;
  redraw_whole_ = true;
  // Nothing is drawn before the first real frame: the window shows no blank frame first.
  first_frame_pending_ = true;
  if (presented_) PresentFirstFrame();
  return true;
}

void WindowPlatform::PresentFirstFrame() {
  redraw_whole_ = true;
  first_frame_pending_ = false;
  Draw(BlinkPhase{});
  // The window was shown and exposed when it was mapped, before the frame: the frame answers
  // those events. The frame's update waits until the display server has the pixels, so every
  // event here was sent before them; a later exposure comes later and is answered.
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    const bool mapping =
        event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_SHOWN ||
                                          event.window.event == SDL_WINDOWEVENT_EXPOSED);
    if (!mapping) HandleEvent(event);
  }
  // A window manager that gave the window another size than asked for is answered now.
  if (redraw_whole_) Draw(phase_);
  SDL_SetWindowMinimumSize(window_, kFrameWidth, kFrameHeight);
}

void WindowPlatform::Present(const Display& display) {
  if (closed_) return;
  display_ = display;
  presented_ = true;
  presented_at_ms_ = SDL_GetTicks64();
  blinking_ = BlinkingPartsOf(display_);
  if (first_frame_pending_) {
    PresentFirstFrame();
  } else {
    Draw(BlinkPhase{});
  }
}

Text WindowPlatform::NextKey() {
  // Without a window no key can come; only a failed reopening leaves us here, when the follow-on
  // program could not be started and the fatal report waits for its key.
  if (closed_) throw ProcessEnd{kStatusFatalReport};
  return NextQueuedKey(
      keys_, [this] { HandleWaitingEvents(); }, [this] { FollowBlink(); },
      [this](std::int64_t deadline_ms) { WaitForEvents(deadline_ms); });
}

void WindowPlatform::DiscardTypedKeys() {
  if (closed_) return;
  HandleWaitingEvents();
  keys_.clear();
}

void WindowPlatform::Pause(int milliseconds) {
  if (closed_) return;
  const auto now = [] { return static_cast<std::int64_t>(SDL_GetTicks64()); };
  PauseUntil(
      now() + milliseconds, now, [this] { HandleWaitingEvents(); }, [this] { FollowBlink(); },
      [this](std::int64_t deadline_ms) { WaitForEvents(deadline_ms); });
}

FileError WindowPlatform::RunProgramFile(const std::string& path) {
  const FileError check = CheckProgramFile(path);
  if (check != FileError::kOk) return check;
  Close();
  const FileError error = ExecProgramFile(path);
  // Still here: the program could not be started. The window comes back as it was.
  if (std::string reason; !OpenWindow(reason)) std::cerr << messages::Line(reason);
  return error;
}

FileError WindowPlatform::ReadFile(const std::string& path, std::string& bytes) {
  return ReadWholeFile(path, bytes);
}

FileError WindowPlatform::WriteFile(const std::string& path, std::string_view bytes) {
  return WriteWholeFile(path, bytes);
}

void WindowPlatform::Close() {
  if (closed_) return;
  closed_ = true;
  keys_.clear();
  SDL_StopTextInput();
  SDL_DestroyWindow(window_);
  window_ = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
}

void WindowPlatform::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      close_requested_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          close_requested_ = true;
          break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
          visible_ = false;
          break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          visible_ = true;
          redraw_whole_ = true;
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN: {
      const SDL_Keysym& key = event.key.keysym;
      if (IsPictureKey(key.sym)) {
        if (event.key.repeat == 0) TakePicture();  // a key held down is one picture
        break;
      }
      Text text = KeyTextFromKeyDown(key.sym, key.scancode, key.mod);
      if (!text.empty()) keys_.push_back(std::move(text));
      break;
    }
    case SDL_TEXTINPUT:
      for (Text& text : KeyTextsFromTextInput(event.text.text)) keys_.push_back(std::move(text));
      break;
    default:
      break;
  }
}

void WindowPlatform::HandleWaitingEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
  if (close_requested_) EndByClose();
  if (redraw_whole_) Draw(phase_);
  RestoreTitleWhenDue();
}

void WindowPlatform::TakePicture() {
  if (closed_) return;
  const ScreenPictureResult result = SaveScreenPicture(display_, std::time(nullptr));
  const std::string message = result.error_number == 0
                                  ? messages::PictureSaved(result.name)
                                  : messages::PictureNotSaved(result.error_number);
  // SDL takes the title in UTF-8, the message is in the locale's character set.
  SDL_SetWindowTitle(window_, (std::string(kTitle) + ": " + Utf8OfMessage(message)).c_str());
  title_restore_at_ms_ = SDL_GetTicks64() + kTitleMessageMs;
}

void WindowPlatform::RestoreTitleWhenDue() {
  if (closed_ || title_restore_at_ms_ == 0 || SDL_GetTicks64() < title_restore_at_ms_) return;
  title_restore_at_ms_ = 0;
  SDL_SetWindowTitle(window_, kTitle);
}

void WindowPlatform::WaitForEvents(std::int64_t deadline_ms) {
  const std::int64_t now = static_cast<std::int64_t>(SDL_GetTicks64());
  // A window that is not seen needs no blinking.
  std::int64_t timeout =
      visible_
          ? MillisecondsToNextBlink(now - static_cast<std::int64_t>(presented_at_ms_), blinking_)
          : -1;
  if (title_restore_at_ms_ != 0) {
    deadline_ms = deadline_ms < 0
                      ? static_cast<std::int64_t>(title_restore_at_ms_)
                      : std::min(deadline_ms, static_cast<std::int64_t>(title_restore_at_ms_));
  }
  if (deadline_ms >= 0) {
    const std::int64_t left = std::max<std::int64_t>(1, deadline_ms - now);
    timeout = timeout < 0 ? left : std::min(timeout, left);
  }
  SDL_Event event;
  const int got =
      timeout < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, static_cast<int>(timeout));
  if (got) {
    wait_failures_ = 0;
    HandleEvent(event);
  } else if (timeout < 0 && ++wait_failures_ > kWaitFailuresTolerated) {
    // The event wait keeps failing: the display is gone, as if the window had been closed.
    close_requested_ = true;
  }
}

void WindowPlatform::FollowBlink() {
  if (closed_ || !visible_) return;
  const std::int64_t elapsed =
      static_cast<std::int64_t>(SDL_GetTicks64()) - static_cast<std::int64_t>(presented_at_ms_);
  BlinkPhase phase = BlinkPhaseAt(elapsed);
  // A part that does not blink looks the same in both phases: no drawing for it.
  if (!blinking_.characters) phase.characters_shown = phase_.characters_shown;
  if (!blinking_.cursor) phase.cursor_shown = phase_.cursor_shown;
  if (phase != phase_) Draw(phase, true);
}

void WindowPlatform::Draw(BlinkPhase phase, bool blink_step) {
  if (closed_ || first_frame_pending_) return;
  phase_ = phase;
  // A blink step changes only the cells that blink: the rest of the frame is still right.
  if (blink_step) {
    RenderBlinkingCells(display_, phase, next_);
  } else {
    RenderFrame(display_, phase, next_);
  }
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return;
  const bool whole = redraw_whole_;
  redraw_whole_ = false;
  const std::optional<FrameRect> changed = whole ? kWholeFrame : ChangedRect(shown_, next_);
  if (!changed) return;
  const std::size_t first = static_cast<std::size_t>(changed->y) * kFrameWidth;
  const std::size_t count = static_cast<std::size_t>(changed->height) * kFrameWidth;
  std::copy_n(next_.colours.begin() + first, count, shown_.colours.begin() + first);

  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  const FramePlacement placement = PlaceFrame(surface->w, surface->h);
  if (whole) FillAroundFrame(surface, placement);
  PixelTarget target{surface->pixels, surface->pitch, surface->format->BytesPerPixel,
                     surface->w,      surface->h,     {}};
  for (int colour = 0; colour < 16; ++colour) {
    const Rgb rgb = kPcPalette[colour];
    target.pixel_values[colour] = SDL_MapRGB(surface->format, rgb.red, rgb.green, rgb.blue);
  }
  const FrameRect written = ScaleIntoTarget(shown_, *changed, placement, target);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (whole) {
    SDL_UpdateWindowSurface(window_);
  } else if (written.width > 0) {
    const SDL_Rect rect{written.x, written.y, written.width, written.height};
    SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
  }
  ++frames_drawn_;
}

void WindowPlatform::EndByClose() {
  Close();
  throw ProcessEnd{kWindowClosedStatus};
}

}  // namespace slau
