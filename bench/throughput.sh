#!/usr/bin/env bash
# Bot play throughput: the 600 s bot run at seeds 1-3 (game-seconds per wall-second, median), and
# the instruction count of a 60 s run under callgrind, which is exact since headless runs repeat.
#   bench/throughput.sh [GAME] [SECONDS] [CALLGRIND-SECONDS]   (defaults: build/mosaic-cubes 600 60)
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/mosaic-cubes}
seconds=${2:-600}
grind=${3:-60}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

for seed in 1 2 3; do
  "$game" --headless --bot --seconds "$seconds" --seed "$seed" --data-dir "$(mktemp -d -p "$dir")" \
    --report "$dir/seed$seed.json" >/dev/null 2>&1
done
python3 - "$dir" <<'PY'
import json, statistics, sys
rates = []
for seed in (1, 2, 3):
    r = json.load(open(f"{sys.argv[1]}/seed{seed}.json"))
    rates.append(r["game_seconds"] / r["wall_seconds"])
    print(f"seed {seed}: {rates[-1]:.1f} game-s/wall-s, bodies_peak {r['bodies_peak']}, "
          f"physics {r['physics_ms_per_step']:.3f} ms/step, rays {r['rays']}, merges {r['merges']}")
print(f"median: {statistics.median(rates):.1f} game-s/wall-s")
PY

if [ "$grind" != 0 ]; then
  command -v valgrind >/dev/null || { echo "callgrind: valgrind is not installed (apt-get install valgrind)"; exit 0; }
  valgrind --tool=callgrind --callgrind-out-file="$dir/callgrind.out" "$game" --headless --bot --seconds "$grind" \
    --seed 1 --data-dir "$(mktemp -d -p "$dir")" >/dev/null 2>"$dir/callgrind.log"
  echo "callgrind, ${grind} s at seed 1: $(grep -o 'Collected : [0-9]*' "$dir/callgrind.log" | grep -o '[0-9]*') instructions"
fi
