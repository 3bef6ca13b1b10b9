#!/bin/sh
# Configures and builds into ./build (Release with debug info), or into $BUILD_DIR.
set -e
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build"
