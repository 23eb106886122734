#!/usr/bin/env bash
# Measures entering the graph in the terminal console of slau: the bytes written and the time
# (wall and CPU) for the first graph and for the previous graph ("P"), with the graph drawn as
# sixel pixels, as kitty pixels and as symbols. The program runs on an 80x25 pseudo-terminal
# whose far end answers the graphics question as such a terminal would (cells of 8x16 pixels).
# The graph is that of the points (0, 1), (1, 3), (2, 5) fitted by a straight line.
#
# Wall time runs from the key that enters the graph to the last byte of the picture; CPU time is
# the time the program's threads spent on a processor meanwhile (schedstat, in nanoseconds).
# Not a timed test: the figures depend on the machine.
# Usage: scripts/bench-terminal-graph.sh [path/to/slau] [runs, default 7]
set -euo pipefail

slau=$(realpath "${1:-build/slau}")
runs=${2:-7}
[[ -x $slau ]] || { echo "no executable $slau (build it first)" >&2; exit 2; }
command -v python3 >/dev/null || { echo "python3 is needed" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"  # the graph writes its picture files here

python3 - "$slau" "$runs" <<'PYTHON'
import fcntl, glob, os, pty, select, signal, statistics, struct, sys, termios, time

binary, runs = sys.argv[1], int(sys.argv[2])

CELL_SIZE = b"\x1b[6;16;8t"
# What the terminal answers to the program's graphics question, by the way it shows the graph.
ANSWERS = {
    "sixel": CELL_SIZE + b"\x1b[?62;4;22c",
    "kitty": b"\x1b_Gi=31;OK\x1b\\" + CELL_SIZE + b"\x1b[?62;22c",
    "symbols": b"\x1b[?62;22c",
}
DOWN, LEFT, END, ENTER = b"\x1b[B", b"\x1b[D", b"\x1b[F", b"\r"
TO_THE_RESULTS = (DOWN + ENTER + b"0" + ENTER + b"1" + ENTER + b"1" + ENTER + b"3" + ENTER +
                  b"2" + ENTER + b"5" + END + b"n1" + ENTER + b"ynyay")
QUIET_S = 0.3  # the output is complete when nothing more came for this long

def cpu_ns(pid):
    total = 0
    for path in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        try:
            with open(path) as f:
                total += int(f.read().split()[0])
        except (OSError, ValueError):
            pass  # a thread that ended meanwhile
    return total

def threads(pid):
    return len(glob.glob(f"/proc/{pid}/task/*"))

class Program:
    def __init__(self, answer):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 640, 400))
            os.environ["TERM"] = "xterm-256color"
            os.execv(binary, [binary, "--terminal"])
        self.answer = answer
        self.answered = False
        self.seen = b""

    def read_until_quiet(self, limit_s=10):
        """Reads until the output rests; returns the bytes and the time of the last of them."""
        output, last = b"", time.perf_counter()
        deadline = last + limit_s
        while time.perf_counter() < deadline:
            ready, _, _ = select.select([self.fd], [], [], QUIET_S)
            if not ready:
                break
            try:
                chunk = os.read(self.fd, 1 << 20)
            except OSError:
                break
            if not chunk:
                break
            output += chunk
            last = time.perf_counter()
            self.seen = (self.seen + chunk)[-64:]
            if not self.answered and b"\x1b[c" in output:
                os.write(self.fd, self.answer)
                self.answered = True
        return output, last

    def measure(self, keys):
        """Bytes, wall ms and CPU ms of what the keys set off."""
        cpu_before = cpu_ns(self.pid)
        start = time.perf_counter()
        os.write(self.fd, keys)
        output, last = self.read_until_quiet()
        return len(output), (last - start) * 1000, (cpu_ns(self.pid) - cpu_before) / 1e6

    def type(self, keys):
        os.write(self.fd, keys)
        self.read_until_quiet()

    def end(self):
        os.kill(self.pid, signal.SIGTERM)
        os.waitpid(self.pid, 0)
        os.close(self.fd)

def run_once(answer):
    program = Program(answer)
    program.read_until_quiet()  # the menu
    program.type(TO_THE_RESULTS)
    program.type(LEFT)  # the highlight on "График"
    first = program.measure(ENTER)
    thread_count = threads(program.pid)
    program.type(b"x")  # ends the graph
    program.type(LEFT)
    program.type(ENTER)  # the question: new or previous
    previous = program.measure(b"p")
    program.end()
    return first, previous, thread_count

def median(values):
    return statistics.median(values)

print(f"{binary}: {runs} runs each, medians; 80x25 cells of 8x16 pixels")
print("| graph | shown as | bytes | wall ms | CPU ms | threads |")
print("| --- | --- | ---: | ---: | ---: | ---: |")
for name, answer in ANSWERS.items():
    results = [run_once(answer) for _ in range(runs)]
    for index, label in ((0, "first"), (1, "previous")):
        figures = [r[index] for r in results]
        print(f"| {label} | {name} | {median([f[0] for f in figures]):.0f} "
              f"| {median([f[1] for f in figures]):.2f} | {median([f[2] for f in figures]):.2f} "
              f"| {max(r[2] for r in results)} |")
PYTHON
