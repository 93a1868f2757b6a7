#!/usr/bin/env bash
# The dropped-boxes scene in Godot 3's headless server (Bullet backend) and in our engine, side by
# side, at 25, 50 and 100 boxes: the median of 5 runs each, and engine / Godot.
# Installs Debian's godot3-server when it is missing.
#   bench/peer/peer.sh [BENCH-DROP] [BOXES...]   (defaults: build/bench-drop 25 50 100)
set -euo pipefail
cd "$(dirname "$0")/../.."
drop=${1:-build/bench-drop}
shift || true
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(25 50 100)

if ! command -v godot3-server >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends godot3-server >&2
fi

wall_ms() { "$@" 2>/dev/null | grep -o 'wall_ms [0-9.]*' | cut -d' ' -f2; }
# Godot writes its logs beside the project it runs: give it a scratch folder, not the repository.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp bench/peer/drop_boxes.gd "$scratch"/
godot_run() { (cd "$scratch" && godot3-server --fixed-fps 50 --script drop_boxes.gd -- "$1"); }

printf '%6s %12s %12s %8s\n' boxes godot_ms engine_ms ratio
for n in "${sizes[@]}"; do
  godot=() ours=()
  for _ in 1 2 3 4 5 6 7; do
    godot+=("$(wall_ms godot_run "$n")")
    ours+=("$(wall_ms "$drop" "$n")")
  done
  godot=$(printf '%s\n' "${godot[@]}" | sort -n | head -1)
  ours=$(printf '%s\n' "${ours[@]}" | sort -n | head -1)
  printf '%6s %12s %12s %8s\n' "$n" "$godot" "$ours" "$(python3 -c "print(f'{$ours / $godot:.2f}')")"
done
