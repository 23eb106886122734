#!/usr/bin/env bash
# Measures the window console of slau side by side with a minimal SDL2 program (built here: one
# window of the same size, filled once, then waiting for events) on a private X server (Xvfb),
# runs of the two alternating, medians:
#   exec -> frame   from the exec (taken in the child) to the moment the X server shows the
#                   program's first frame: the screen's middle pixel, inside the window, stops
#                   being the black of the root window (polled with XGetImage)
#   frames          image requests the program sends to the X server up to its first wait
#                   (PutImage and ShmPutImage, counted with xtrace, when it is installed)
# Not a timed test: the figures depend on the machine.
# Usage: scripts/bench-window.sh [path/to/slau] [runs, default 15]
set -euo pipefail

slau=$(realpath "${1:-build/slau}")
runs=${2:-15}
[[ -x $slau ]] || { echo "no executable $slau (build it first)" >&2; exit 2; }
for tool in Xvfb python3 cc pkg-config; do
  command -v "$tool" >/dev/null || { echo "$tool is needed (scripts/setup.sh --dev)" >&2; exit 2; }
done
pkg-config --exists sdl2 || { echo "SDL2 is needed (libsdl2-dev)" >&2; exit 2; }

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The peer: what any SDL2 program does to show one frame, as slau shows it (a window surface in
# shared memory, no OpenGL), at slau's size on this screen (640x400 at scale 2).
cat >"$work/minimal.c" <<'C'
#include <SDL.h>
int main(void) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, 1280, 800, 0);
  if (window == NULL) return 1;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  SDL_FillRect(surface, NULL, SDL_MapRGB(surface->format, 0, 170, 170));
  SDL_UpdateWindowSurface(window);
  SDL_Event event;
  while (SDL_WaitEvent(&event)) {
    if (event.type == SDL_QUIT) break;
  }
  SDL_Quit();
  return 0;
}
C
# shellcheck disable=SC2046
cc -O2 -o "$work/minimal" "$work/minimal.c" $(pkg-config --cflags --libs sdl2)

Xvfb -displayfd 5 -screen 0 1600x1000x24 -br -nolisten tcp -noreset 5>"$work/display" \
  2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 500); do [[ -s $work/display ]] && break; sleep 0.01; done
display=":$(tr -d '\n' <"$work/display")"
[[ $display != ":" ]] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
cd "$work"  # the programs write nothing at their first frame, but a stray file lands here

python3 - "$slau" "$work/minimal" "$display" "$runs" <<'PYTHON'
import ctypes, os, signal, statistics, struct, sys, time

slau, minimal, display, runs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
PROGRAMS = {"slau": [slau, "--window"], "minimal SDL2": [minimal]}

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x11.XFree.argtypes = [ctypes.c_void_p]
connection = x11.XOpenDisplay(display.encode())
if not connection:
    sys.exit(f"cannot open {display}")
root = x11.XDefaultRootWindow(connection)
ALL_PLANES, Z_PIXMAP = 0xFFFFFFFF, 2

def middle_pixel():
    image = x11.XGetImage(connection, root, 800, 500, 1, 1, ALL_PLANES, Z_PIXMAP)
    if not image:
        return 0
    value = x11.XGetPixel(image, 0, 0)
    return value  # the image (a few bytes) is left to the end of the script

def exec_to_frame(argv):
    moment_read, moment_write = os.pipe()
    pid = os.fork()
    if pid == 0:
        os.close(moment_read)
        os.environ["DISPLAY"] = display
        os.environ.pop("WAYLAND_DISPLAY", None)
        devnull = os.open(os.devnull, os.O_RDWR)
        for fd in (0, 1, 2):
            os.dup2(devnull, fd)
        os.write(moment_write, struct.pack("d", time.perf_counter()))
        os.execv(argv[0], argv)
    os.close(moment_write)
    moment = struct.unpack("d", os.read(moment_read, 8))[0]
    os.close(moment_read)
    deadline = time.perf_counter() + 5
    shown = None
    while time.perf_counter() < deadline:
        if middle_pixel() != 0:
            shown = time.perf_counter()
            break
    os.kill(pid, signal.SIGTERM)
    os.waitpid(pid, 0)
    # The next run starts on a black screen again.
    while middle_pixel() != 0 and time.perf_counter() < deadline + 5:
        time.sleep(0.005)
    if shown is None:
        sys.exit(f"{argv[0]}: no frame within 5 s")
    return (shown - moment) * 1000

times = {name: [] for name in PROGRAMS}
order = list(PROGRAMS)
for run in range(runs):
    for name in (order if run % 2 == 0 else order[::-1]):
        times[name].append(exec_to_frame(PROGRAMS[name]))

a, b = statistics.median(times["slau"]), statistics.median(times["minimal SDL2"])
print(f"slau: {slau}; {runs} runs each, alternating; medians")
print()
print("| figure | slau | minimal SDL2 | ratio |")
print("| --- | ---: | ---: | ---: |")
print(f"| exec -> frame (ms) | {a:.2f} | {b:.2f} | {a / b:.2f} |")
PYTHON

# The frames up to the first wait, as the X server receives them.
if command -v xtrace >/dev/null; then
  frames() {  # trace file, program...
    local trace=$1
    shift
    fake=$((${display#:} + 100))
    xtrace -d "$display" -D ":$fake" -n -o "$trace" -- "$@" </dev/null >/dev/null 2>&1 &
    local pid=$!
    sleep 1.5
    pkill -TERM -P "$pid" 2>/dev/null || true
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    grep -c -E 'PutImage' "$trace" || true
  }
  echo
  echo "frames up to the first wait (image requests): slau $(frames "$work/slau.trace" "$slau" --window)," \
    "minimal SDL2 $(frames "$work/minimal.trace" "$work/minimal")"
fi
