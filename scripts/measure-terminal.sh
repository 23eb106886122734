#!/usr/bin/env bash
# Measures the terminal console of slau:
#   1. the time from the start of the process to the drawn menu (the bytes of the whole first
#      screen written to the terminal), over several runs on a pseudo-terminal of 80x25 that
#      answers the graphics question like a terminal, and over a few where it stays silent;
#   2. the CPU the process uses while the menu waits for a key for 10 s, in a tmux session.
# Usage: scripts/measure-terminal.sh [path/to/slau] [seconds to wait, default 10]
set -euo pipefail

slau=$(realpath "${1:-build/slau}")
wait_seconds=${2:-10}
[[ -x $slau ]] || { echo "no executable $slau (build it first)" >&2; exit 2; }
command -v tmux >/dev/null || { echo "tmux is needed" >&2; exit 2; }
command -v python3 >/dev/null || { echo "python3 is needed" >&2; exit 2; }

echo "== start to drawn menu ($slau, TERM=xterm-256color, 80x25 pseudo-terminal)"
python3 - "$slau" <<'PYTHON'
import fcntl, os, pty, select, signal, statistics, struct, sys, termios, time

binary = sys.argv[1]
# The last row of the menu that carries text; the first screen is written in row order.
marker = "НАЖМИТЕ ВВОД.".encode()
# The program asks the terminal about its graphics before it draws; the last question is the
# device attributes, which a terminal without graphics answers like this.
question, answer = b"\x1b[c", b"\x1b[?62;22c"

def measure(runs, answers):
    times = []
    for run in range(runs):
        start = time.perf_counter()
        pid, fd = pty.fork()
        if pid == 0:
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
            os.environ["TERM"] = "xterm-256color"
            os.execv(binary, [binary, "--terminal"])
        output = b""
        answered = not answers
        drawn = None
        deadline = start + 5
        while drawn is None and time.perf_counter() < deadline:
            ready, _, _ = select.select([fd], [], [], 0.5)
            if ready:
                try:
                    output += os.read(fd, 65536)
                except OSError:
                    break
                if not answered and question in output:
                    os.write(fd, answer)
                    answered = True
                if marker in output:
                    drawn = time.perf_counter()
        os.kill(pid, signal.SIGTERM)
        os.waitpid(pid, 0)
        os.close(fd)
        if drawn is None:
            sys.exit("the menu did not appear")
        times.append((drawn - start) * 1000)
    times.sort()
    return (f"runs {len(times)}: median {statistics.median(times):.2f} ms, "
            f"min {times[0]:.2f} ms, max {times[-1]:.2f} ms")

print("terminal that answers:", measure(20, True))
print("silent terminal (the question waits at most 500 ms):", measure(3, False))
PYTHON

echo "== CPU while the menu waits for a key for ${wait_seconds} s (tmux, TERM=tmux-256color)"
work=$(mktemp -d)
socket="slau-measure-$$"
cleanup() { tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
tmux -L "$socket" -f /dev/null new-session -d -s measure -x 80 -y 25 -c "$work" \
  "sh -c 'echo \$\$ >pid; exec env TERM=tmux-256color \"$slau\" --terminal'; exec sleep 600"
for _ in $(seq 500); do
  tmux -L "$socket" capture-pane -p -t measure | grep -q "НАЖМИТЕ ВВОД" && break
  sleep 0.01
done
tmux -L "$socket" capture-pane -p -t measure | grep -q "НАЖМИТЕ ВВОД" ||
  { echo "the menu did not appear" >&2; exit 1; }
pid=$(cat "$work/pid")

# utime + stime in clock ticks (fields 14 and 15), and the nanoseconds on the CPU (schedstat).
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
nanoseconds() { awk '{ print $1 }' "/proc/$pid/schedstat"; }
ticks_before=$(ticks); ns_before=$(nanoseconds)
sleep "$wait_seconds"
ticks_after=$(ticks); ns_after=$(nanoseconds)
tick_ms=$(awk -v hz="$(getconf CLK_TCK)" 'BEGIN { print 1000 / hz }')
awk -v t="$((ticks_after - ticks_before))" -v ms="$tick_ms" -v ns="$((ns_after - ns_before))" \
  -v before="$ns_before" 'BEGIN {
    printf "utime+stime: %d ticks (%.0f ms)\n", t, t * ms
    printf "time on the CPU while waiting (schedstat): %.3f ms\n", ns / 1e6
    printf "time on the CPU from start to the waiting menu: %.3f ms\n", before / 1e6
  }'
