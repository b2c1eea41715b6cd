#!/usr/bin/env bash
# Builds the program, makes a demo install under build/demo/drive_c when there
# is none, and starts the program on it. Without a display it runs under Xvfb,
# saves a screenshot of the main window and says where.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target nemtaro nemtaro_make_demo

drive="$PWD/build/demo/drive_c"
if [ ! -d "$drive/programmi/Sabrel" ]; then
  ./build/tools/nemtaro_make_demo "$drive"
fi
export NEMTARO_DRIVE_C="$drive"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  shot="$PWD/build/screenshot-form1.png"
  xvfb-run -a -s "-screen 0 1280x800x24" ./build/src/app/nemtaro --screenshot "$shot"
  echo "No display: the main window was drawn under Xvfb and saved to $shot"
else
  exec ./build/src/app/nemtaro "$@"
fi
