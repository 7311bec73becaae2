#!/usr/bin/env bash
# Installs what the screenshot scripts need when it is missing: a virtual X display, the window
# dump, ImageMagick and, with --xdotool, the input tool that clicks in the program.
set -euo pipefail
need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v xwd >/dev/null || need+=(x11-apps)
command -v convert >/dev/null && convert -version 2>/dev/null | grep -q ImageMagick || need+=(imagemagick)
[[ ${1:-} == --xdotool ]] && ! command -v xdotool >/dev/null && need+=(xdotool)
if [[ ${#need[@]} -gt 0 ]]; then
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${need[@]}"
fi
