#!/usr/bin/env bash
# The stress case: a restored board of many cubes under a high record, played by the bot headless.
#   bench/stress/stress.sh [GAME] [BOARD-WRITER] [CUBES] [GAME-SECONDS]   (defaults: build/, 200, 20)
set -euo pipefail
cd "$(dirname "$0")/../.."
game=${1:-build/mosaic-cubes}
writer=${2:-build/bench-stress-board}
cubes=${3:-200}
seconds=${4:-20}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$writer" "$dir" "$cubes" >/dev/null
"$game" --headless --bot --seed 1 --seconds "$seconds" --data-dir "$dir" --report "$dir/report.json" >/dev/null
python3 - "$dir/report.json" "$cubes" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
print(f"stress: {sys.argv[2]} cubes saved, {r['cubes_on_board']} on the board, record {r['record']}, "
      f"{r['game_seconds']:.0f} game-s in {r['wall_seconds']:.2f} wall-s, bodies_peak {r['bodies_peak']}")
PY
