#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and runs each for a number of seconds (first
# argument, 20 by default), optionally only the targets named after it. Each run starts from the
# committed seed corpus; inputs it finds go to the build folder, never into the committed corpus.
# Fails when any target finds a crash, a sanitizer report, a leak, a hang or a failed check; the
# input that did it is kept in <build>/findings/<target>/.
#   scripts/fuzz.sh              every target, 20 s each
#   scripts/fuzz.sh 600 block_file
# SLAU_FUZZ_BUILD names the build folder (build-fuzz by default).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(block_file format_number key_notation parse_number entry_files)
build=${SLAU_FUZZ_BUILD:-build-fuzz}

# libFuzzer comes with clang's runtime (Debian: libclang-rt-dev, for the clang metapackage's
# version); without it there is nothing to run.
if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ is missing (Debian package clang): the fuzz targets are skipped"
  exit 0
fi
runtime=$(clang++ -print-file-name="libclang_rt.fuzzer-$(uname -m).a")
if [ ! -f "$runtime" ]; then
  echo "fuzz.sh: clang's libFuzzer runtime is missing (Debian package libclang-rt-dev):" \
    "the fuzz targets are skipped"
  exit 0
fi

mkdir -p "$build"
cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >"$build/build.log" 2>&1 &&
  cmake --build "$build" >>"$build/build.log" 2>&1 || { cat "$build/build.log"; exit 1; }

failed=()
for target in "${targets[@]}"; do
  work="$build/work/$target"
  findings="$build/findings/$target"
  mkdir -p "$work" "$findings"
  log="$build/$target.log"
  status=0
  "$build/fuzz_$target" "$work" "fuzz/$target/corpus" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  if [ "$status" -eq 0 ]; then
    echo "fuzz_$target: ${runs:-?} runs in ${seconds} s, no finding"
  else
    echo "fuzz_$target: FINDING (exit $status) after ${runs:-?} runs; see $log and $findings/"
    grep -m 5 -E 'ERROR|check failed|SUMMARY|Test unit written' "$log" || true
    failed+=("$target")
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "fuzz findings in: ${failed[*]}"; exit 1; }
