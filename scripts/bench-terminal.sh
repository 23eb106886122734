#!/usr/bin/env bash
# Measures the terminal console of slau side by side with `dialog` in one run, on an 80x25
# pseudo-terminal (TERM=xterm-256color) whose far end is this script. Runs of the two programs
# alternate; every figure is the median of its runs.
#
#   start, answers   exec -> first complete menu frame, the terminal answering the device
#                    attributes question at once (dialog: `dialog --menu`, which asks nothing)
#   start, silent    the same with a terminal that never answers
#   --version        exec -> exit of `--version`
#   loader floor     exec -> exit of a one-byte C program built here, on the same harness
#   peak memory      VmHWM of the process while the menu waits for a key
#   menu move        Down/Up at the menu: wall (key written -> last byte of the answer), CPU of
#                    the process (schedstat), bytes written
#   typed digit      a digit in a number field (slau: the order N of the linear system;
#                    dialog: `dialog --inputbox`)
#   idle CPU         CPU used while the menu waits 2 s for a key
#
# A frame is complete when the output has been quiet for a while; its time is that of the last
# byte before the quiet, not counting the bytes of slau's graphics question. The shared libraries
# a terminal run of slau maps at the menu are listed at the end.
# Not a timed test: the figures depend on the machine.
# Usage: scripts/bench-terminal.sh [path/to/slau] [runs, default 15]
set -euo pipefail

slau=$(realpath "${1:-build/slau}")
runs=${2:-15}
[[ -x $slau ]] || { echo "no executable $slau (build it first)" >&2; exit 2; }
command -v python3 >/dev/null || { echo "python3 is needed" >&2; exit 2; }
command -v dialog >/dev/null || { echo "dialog is needed (scripts/setup.sh installs it)" >&2; exit 2; }
command -v cc >/dev/null || { echo "a C compiler is needed" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '#include <unistd.h>\nint main(void) { return write(1, "x", 1) != 1; }\n' >"$work/one.c"
cc -O2 -o "$work/one-byte" "$work/one.c"
cd "$work"  # nothing is written there by the menu, but a stray file lands here, not in the tree

python3 - "$slau" "$(command -v dialog)" "$work/one-byte" "$runs" <<'PYTHON'
import fcntl, glob, os, pty, select, signal, statistics, struct, sys, termios, time

slau, dialog, one_byte, runs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])

QUIET_S = 0.15        # an answer is complete when nothing more came for this long
FIRST_FRAME_S = 3.0   # the most a first frame may take
DA_QUESTION, DA_ANSWER = b"\x1b[c", b"\x1b[?62;22c"
# What slau asks the terminal about its graphics: not part of any frame.
QUESTIONS = [b"\x1b[22;0t", b"\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\", b"\x1b_\x1b\\",
             b"\x1b[23;0t", b"\x1b[16t", b"\x1b[c"]
PROGRAMS = {
    "slau": [slau, "--terminal"],
    "dialog": [dialog, "--menu", "Choose", "0", "0", "0",
               "1", "Система линейных уравнений", "2", "Апроксимация данных многочленом",
               "3", "Выход"],
}
DIGIT_PROGRAMS = {
    "slau": [slau, "--terminal"],
    "dialog": [dialog, "--inputbox", "N =", "0", "0"],
}

def cpu_ns(pid):
    total = 0
    for path in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        try:
            with open(path) as f:
                total += int(f.read().split()[0])
        except (OSError, ValueError):
            pass
    return total

def status_kb(pid, field):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return 0

def mapped_libraries(pid):
    libraries = set()
    with open(f"/proc/{pid}/maps") as f:
        for line in f:
            parts = line.split()
            if len(parts) >= 6 and ".so" in parts[5]:
                libraries.add(os.path.basename(parts[5]))
    return sorted(libraries)

def without_questions(data):
    for question in QUESTIONS:
        data = data.replace(question, b"")
    return data

def start(argv, width_px=0, height_px=0):
    """Starts the program on a new 80x25 pseudo-terminal; returns its pid, the terminal's side
    and the moment of the exec (taken in the child, so the fork costs nothing)."""
    moment_read, moment_write = os.pipe()
    pid, fd = pty.fork()
    if pid == 0:
        os.close(moment_read)
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, width_px, height_px))
        os.environ["TERM"] = "xterm-256color"
        os.environ["LANG"] = "C.UTF-8"
        os.write(moment_write, struct.pack("d", time.perf_counter()))
        os.execv(argv[0], argv)
    os.close(moment_write)
    moment = struct.unpack("d", os.read(moment_read, 8))[0]
    os.close(moment_read)
    return pid, fd, moment

class Run:
    """One program on a new 80x25 pseudo-terminal; this end plays the terminal."""

    def __init__(self, argv, answers):
        self.answers = answers
        self.pid, self.fd, self.start = start(argv, 640, 400)
        self.output = b""
        self.application_cursor_keys = False

    def read_some(self, timeout):
        """Reads what is there within timeout; returns the bytes (b"" when quiet or gone)."""
        ready, _, _ = select.select([self.fd], [], [], timeout)
        if not ready:
            return b""
        try:
            data = os.read(self.fd, 65536)
        except OSError:
            return None
        self.output += data
        if self.answers and DA_QUESTION in data:
            os.write(self.fd, DA_ANSWER)
        # Cursor keys are sent in the form the program asked for (DECCKM).
        set_at, reset_at = self.output.rfind(b"\x1b[?1h"), self.output.rfind(b"\x1b[?1l")
        self.application_cursor_keys = set_at > reset_at
        return data

    def answer(self, limit_s=FIRST_FRAME_S, count_questions=False):
        """Reads until the output is quiet after something that counts; returns the time of the
        last counted byte and the number of bytes, or (None, bytes) when nothing came."""
        deadline = time.perf_counter() + limit_s
        last, size = None, 0
        while time.perf_counter() < deadline:
            data = self.read_some(QUIET_S if last is not None else 0.05)
            if data is None:
                break
            if not data:
                if last is not None:
                    break
                continue
            size += len(data)
            if count_questions or without_questions(data):
                last = time.perf_counter()
        return last, size

    def key(self, name):
        keys = {"Down": b"B", "Up": b"A"}
        if name in keys:
            return (b"\x1bO" if self.application_cursor_keys else b"\x1b[") + keys[name]
        return {"Enter": b"\r"}.get(name, name.encode())

    def press(self, name):
        """Sends a key and returns (wall ms, CPU ms, bytes) of the program's answer."""
        cpu_before = cpu_ns(self.pid)
        sent = time.perf_counter()
        os.write(self.fd, self.key(name))
        last, size = self.answer(limit_s=2.0)
        wall = (last - sent) * 1000 if last else float("nan")
        return wall, (cpu_ns(self.pid) - cpu_before) / 1e6, size

    def end(self):
        try:
            os.kill(self.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        os.waitpid(self.pid, 0)
        os.close(self.fd)

def exec_to_exit(argv):
    pid, fd, moment = start(argv)
    os.waitpid(pid, 0)
    elapsed = (time.perf_counter() - moment) * 1000
    try:
        while select.select([fd], [], [], 0)[0] and os.read(fd, 65536):
            pass
    except OSError:
        pass
    os.close(fd)
    return elapsed

figures = {}  # (figure, program) -> list of values
def add(figure, program, value):
    figures.setdefault((figure, program), []).append(value)

libraries = None
order = ["slau", "dialog"]
for run in range(runs):
    for program in (order if run % 2 == 0 else order[::-1]):
        for answers in (True, False):
            r = Run(PROGRAMS[program], answers)
            frame, _ = r.answer()
            if frame is None:
                sys.exit(f"{program}: no menu frame")
            add("start, answers" if answers else "start, silent", program,
                (frame - r.start) * 1000)
            if answers:
                add("peak memory at the menu (MB)", program, status_kb(r.pid, "VmHWM") / 1024)
                if program == "slau" and libraries is None:
                    libraries = mapped_libraries(r.pid)
                for name in ("Down", "Up", "Down", "Up"):
                    wall, cpu, size = r.press(name)
                    add("menu move: wall ms", program, wall)
                    add("menu move: CPU ms", program, cpu)
                    add("menu move: bytes", program, size)
                if run == 0:
                    before = cpu_ns(r.pid)
                    time.sleep(2)
                    add("idle CPU over 2 s (ms)", program, (cpu_ns(r.pid) - before) / 1e6)
            r.end()
        r = Run(DIGIT_PROGRAMS[program], True)
        r.answer()
        if program == "slau":
            r.press("Enter")  # the linear system: the prompt for its order N
        for digit in "1234":
            wall, cpu, size = r.press(digit)
            add("typed digit: wall ms", program, wall)
            add("typed digit: CPU ms", program, cpu)
            add("typed digit: bytes", program, size)
        r.end()
        add("--version", program, exec_to_exit([PROGRAMS[program][0], "--version"]))
        add("loader floor", "one-byte", exec_to_exit([one_byte]))

rows = ["start, answers", "start, silent", "--version", "peak memory at the menu (MB)",
        "menu move: wall ms", "menu move: CPU ms", "menu move: bytes",
        "typed digit: wall ms", "typed digit: CPU ms", "typed digit: bytes",
        "idle CPU over 2 s (ms)"]
print(f"slau: {slau}; {runs} runs each, alternating; medians; times in ms unless said")
print()
print("| figure | slau | dialog | ratio |")
print("| --- | ---: | ---: | ---: |")
for row in rows:
    a = statistics.median(figures[(row, "slau")])
    b = statistics.median(figures[(row, "dialog")])
    ratio = f"{a / b:.2f}" if b else "-"
    digits = 0 if "bytes" in row else 2
    print(f"| {row} | {a:.{digits}f} | {b:.{digits}f} | {ratio} |")
print()
print(f"loader floor (exec -> exit of a one-byte C program): "
      f"{statistics.median(figures[('loader floor', 'one-byte')]):.2f} ms")
print(f"shared libraries slau maps at the menu ({len(libraries)}):", " ".join(libraries))
PYTHON
