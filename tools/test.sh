#!/bin/sh
# Installs, builds and runs every test. This is what CI runs. The sanitized build
# (AddressSanitizer and UndefinedBehaviorSanitizer) is the README's longer check:
#   BUILD_DIR=build-sanitize tools/build.sh -DTALVERO_SANITIZE=ON
set -e
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/build.sh
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j2
