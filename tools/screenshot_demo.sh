#!/usr/bin/env bash
# Runs the desktop layer's demo window under a virtual X display and saves a PNG screenshot of
# each writing direction: build/screenshots/demo_ltr.png and demo_rtl.png (the menu bar, and the
# page control showing the form docked in its last tab). Without a display, the demo's own
# --grab FILE and --print FILE (two pages to a PDF file) need none of this.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${QZV_DEMO_BUILD_DIR:-$root/build/demo}
out=$root/build/screenshots

bash tools/install_x_tools.sh

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQZV_TESTS=OFF -DQZV_BENCH=OFF >/dev/null
cmake --build "$build" --target qzv_gui_demo -j 3
mkdir -p "$out"

display=:${QZV_DEMO_DISPLAY:-97}
Xvfb "$display" -screen 0 800x720x24 -nolisten tcp &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
sleep 1

for dir in ltr rtl; do
  flag=()
  [[ $dir == rtl ]] && flag=(--rtl)
  DISPLAY=$display QT_QPA_PLATFORM=xcb "$build/qzv_gui_demo" "${flag[@]}" --quit-after 3000 &
  demo_pid=$!
  sleep 1.5
  DISPLAY=$display xwd -root -silent | convert xwd:- -crop 740x700+0+0 "$out/demo_$dir.png"
  wait $demo_pid || true
  echo "saved $out/demo_$dir.png"
done
