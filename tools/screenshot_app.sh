#!/usr/bin/env bash
# Starts the program under a virtual X display on a fresh working folder (made with its database
# on this first start), logs in as its administrator through the command line and saves
# screenshots of the main window: build/screenshots/app_en.png, then, after a click on the
# language button, app_ar.png; last the log-in form of a start without a password, login.png.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${QZV_APP_BUILD_DIR:-$root/build/release}
out=$root/build/screenshots

bash tools/install_x_tools.sh --xdotool

bash tools/configure_build.sh "$build" -DCMAKE_BUILD_TYPE=Release -DQZV_TESTS=OFF -DQZV_BENCH=OFF
cmake --build "$build" --target qzv_app -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
mkdir -p "$out"
home=$(mktemp -d)
display=:${QZV_APP_DISPLAY:-98}
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp &
xvfb_pid=$!
app_pid=
cleanup() {
  [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$home"
}
trap cleanup EXIT
sleep 1

shot() { DISPLAY=$display xwd -root -silent | convert xwd:- "$out/$1"; echo "saved $out/$1"; }

password='Shot#2026'
DISPLAY=$display QT_QPA_PLATFORM=xcb QZV_ADMIN_USER=ADMIN QZV_ADMIN_PASSWORD=$password \
  QZV_PASSWORD=$password "$build/app/qzv" "$home/work" 001 ADMIN </dev/null &
app_pid=$!
sleep "${QZV_APP_WAIT:-6}"
shot app_en.png
# The language button of the tool bar (the window is maximized on the 1280 x 800 screen).
DISPLAY=$display xdotool mousemove ${QZV_LANG_BUTTON_X:-212} ${QZV_LANG_BUTTON_Y:-32} click 1
sleep 2
shot app_ar.png
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true

DISPLAY=$display QT_QPA_PLATFORM=xcb "$build/app/qzv" "$home/work" </dev/null &
app_pid=$!
sleep "${QZV_APP_WAIT:-6}"
shot login.png
