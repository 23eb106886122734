#!/usr/bin/env bash
# The program at its edges: for each command line below, its exit status and the first line it
# writes on standard error, as a Markdown table; then the peak memory and time of two large key
# sources. Usage: scripts/measure-edges.sh [BINARY] (default build/slau). Runs in a temporary
# directory; an earlier build can be measured the same way.
set -uo pipefail
slau=$(realpath "${1:-build/slau}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cases=(
  "--bogus"
  "foo"
  "--headless --keys={Down} --dump /dev/null"
  "-V"
  "--headless --keys-file ."
  "--headless --keys-file - <."
  "--headless --keys-file /proc/self/mem"
  "--headless --keys \"\$(printf '\\300\\200')\""
  "--headless --keys \"\$(printf '\\340\\200\\257')\" --dump /dev/null"
  "--headless --keys \"\$(printf '\\355\\240\\200')\""
  "--headless --dump /dev/full"
  "--headless --dump ."
  "--headless --dump-png /dev/full --dump /dev/null"
  "--headless >/dev/full"
  "--headless >&-"
  "--headless --record /dev/full --keys {Down} --dump /dev/null"
  "--help >/dev/full"
  "--version >/dev/full"
  "--headless --keys '{Up}{Enter}x' --dump /dev/null"
  "--headless --keys '{Up}{Enter}xy' --dump /dev/null"
)

echo "| command line | status | standard error (first line) |"
echo "| --- | --- | --- |"
for arguments in "${cases[@]}"; do
  # The case's own redirections come after these, so that they win.
  status=$(timeout 20 bash -c "ulimit -v 1048576; \"$slau\" >/dev/null 2>err $arguments; echo \$?")
  first=$(head -n 1 err | cut -c 1-90)
  printf '| `slau %s` | %s | %s |\n' "$arguments" "$status" "${first:-(nothing)}"
done

# Standard output a pipe whose reader has gone, SIGPIPE ignored.
status=$(python3 -c '
import os, signal, subprocess, sys
read_end, write_end = os.pipe()
os.close(read_end)
signal.signal(signal.SIGPIPE, signal.SIG_IGN)
with open("err", "w") as err:
    print(subprocess.call([sys.argv[1], "--headless"], stdout=write_end, stderr=err,
                          restore_signals=False))
' "$slau")
echo "| \`slau --headless\` into a pipe whose reader has gone, SIGPIPE ignored | $status | $(head -n 1 err) |"

echo
echo "| key source | status | peak memory (KiB) | seconds |"
echo "| --- | --- | --- | --- |"
head -c 40000000 /dev/zero | tr '\0' 'x' | sed 's/x\{4\}/{Up}/g' >up.txt  # 10 million {Up}
for source in /dev/zero up.txt; do
  /usr/bin/time -f '%M %e' -o used bash -c "ulimit -v 2097152; \"$slau\" --headless --keys-file $source --dump /dev/null 2>/dev/null; echo \$? >status"
  read -r memory seconds <used
  echo "| \`--keys-file $source\` | $(cat status) | $memory | $seconds |"
done
