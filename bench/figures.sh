#!/usr/bin/env bash
# Runs every benchmark once on the current tree and writes what they print into bench/README.md,
# between its "figures" markers, with the machine's core count and load: the README's tables are
# never typed by hand. Build first (cmake --preset default && cmake --build --preset default).
#   bench/figures.sh [BUILD-DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=$(mktemp)
trap 'rm -f "$out"' EXIT

section() { printf '\n### %s\n\n' "$1" >>"$out"; }
indented() { sed 's/^/    /' >>"$out"; }

{
  echo "Printed by bench/figures.sh on $(date -u '+%Y-%m-%d %H:%M UTC') at $(git rev-parse --short HEAD)$(git diff --quiet HEAD -- . ':!bench/README.md' || echo ' (with changes)'):"
  echo "$(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) at the start."
} >"$out"

section "Frame cost: game / fair bare Bullet, medians of 5"
# Repetitions interleaved in random order, so that a swing of the machine's load falls on both sides
# alike; the table is put back in board order.
frame=$("$build/bench-frame" --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true --benchmark_min_time=0.2 2>/dev/null | sed 's/\x1b\[[0-9;]*m//g')
{
  grep median <<<"$frame" | sort -t/ -k4,4n -k3,3r -k2,2r
  grep -E 'game / bare|^ +(resting|awake)/' <<<"$frame"
} | indented

section "Throughput: bot play, 600 s at seeds 1-3, and callgrind"
bench/throughput.sh "$build/mosaic-cubes" 600 60 | indented

section "Stress: saved boards of 100 and 500 cubes, 20 game-s each"
# The run of median wall time of five.
stress() {
  for _ in 1 2 3 4 5; do bench/stress/stress.sh "$build/mosaic-cubes" "$build/bench-stress-board" "$1" 20 2>/dev/null; done |
    sort -t' ' -k14,14n | sed -n 3p
}
small=$(stress 100)
large=$(stress 500)
{
  echo "$small"
  echo "$large"
  python3 - "$small" "$large" <<'PY'
import math, re, sys
wall = [float(re.search(r"in ([0-9.]+) wall-s", line).group(1)) for line in sys.argv[1:]]
print(f"cost slope over 100 -> 500 cubes: {math.log(wall[1] / wall[0]) / math.log(5):.2f}")
PY
} | indented

section "The peer: engine / Godot 3, medians of 5 in turns"
if command -v godot3-server >/dev/null || [ "$(id -u)" -eq 0 ]; then
  bench/peer/peer.sh "$build/bench-drop" | indented
else
  echo "    godot3-server is not installed" >>"$out"
fi

python3 - bench/README.md "$out" <<'PY'
import sys
readme, figures = sys.argv[1], open(sys.argv[2]).read()
text = open(readme).read()
begin, end = "<!-- figures: begin -->", "<!-- figures: end -->"
head, rest = text.split(begin, 1)
_, tail = rest.split(end, 1)
open(readme, "w").write(head + begin + "\n" + figures + "\n" + end + tail)
PY
echo "bench/README.md: figures written"
