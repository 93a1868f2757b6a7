#!/usr/bin/env bash
# Our engine against Godot 3's headless server (Bullet backend) on two scenes, side by side: the
# median of 5 runs each, taken in turns, and engine / Godot.
#   drop:  boxes dropped onto the board; most come to rest within seconds and sleep, at times of
#          their own in each engine, so this mostly weighs resting boards
#   awake: boxes standing in stacks that may not sleep, the clean engine-to-engine figure
# Installs Debian's godot3-server when it is missing.
#   bench/peer/peer.sh [BENCH-DROP] [SCENE:BOXES...]   (defaults: build/bench-drop, drop at 25-200, awake at 25-400)
set -euo pipefail
cd "$(dirname "$0")/../.."
drop=${1:-build/bench-drop}
shift || true
cases=("$@")
[ ${#cases[@]} -eq 0 ] && cases=(drop:25 drop:50 drop:100 drop:200 awake:25 awake:50 awake:100 awake:200 awake:400)

if ! command -v godot3-server >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends godot3-server >&2
fi

wall_ms() { "$@" 2>/dev/null | grep -o 'wall_ms [0-9.]*' | cut -d' ' -f2; }
median() { printf '%s\n' "$@" | sort -n | sed -n 3p; }
# Godot writes its logs beside the project it runs: give it a scratch folder, not the repository.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp bench/peer/drop_boxes.gd "$scratch"/
godot_run() { (cd "$scratch" && godot3-server --fixed-fps 50 --script drop_boxes.gd -- "$2" 20 "$1"); }

printf '%6s %6s %12s %12s %8s\n' scene boxes godot_ms engine_ms ratio
for case in "${cases[@]}"; do
  scene=${case%%:*} n=${case##*:}
  godot=() ours=()
  for _ in 1 2 3 4 5; do
    godot+=("$(wall_ms godot_run "$scene" "$n")")
    ours+=("$(wall_ms "$drop" "$n" 20 "$scene")")
  done
  godot=$(median "${godot[@]}")
  ours=$(median "${ours[@]}")
  printf '%6s %6s %12s %12s %8s\n' "$scene" "$n" "$godot" "$ours" "$(python3 -c "print(f'{$ours / $godot:.2f}')")"
done
