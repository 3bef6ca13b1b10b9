#!/bin/sh
# Installs what Talvero needs to build, test, package and run on Debian 12 (as root): every
# program the build, the tests and CPack call, since a fresh machine has none of them.
set -e
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends \
  cmake g++ make ninja-build pkg-config \
  qt6-base-dev qt6-serialport-dev qt6-translations-l10n libgl-dev \
  ser2net \
  qt6-l10n-tools qt6-tools-dev \
  libgtest-dev libgmock-dev \
  binutils-m68hc1x \
  nlohmann-json3-dev libcli11-dev libssl-dev \
  help2man man-db desktop-file-utils appstream dpkg-dev file \
  xvfb xauth x11-apps imagemagick xdotool \
  fonts-dejavu-core fonts-liberation \
  clang libclang-rt-14-dev
