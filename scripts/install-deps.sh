#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  libbox2d-dev rapidjson-dev libjsoncpp-dev libcurl4-openssl-dev
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libwebp-dev libpng-dev libfreetype-dev libharfbuzz-dev libthai-dev
  fonts-dejavu-core fonts-droid-fallback fonts-noto-core fonts-wqy-microhei
  libenet-dev libhiredis-dev redis-server
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  openjdk-17-jdk-headless
  clang-14 libfuzzer-14-dev
  xvfb xauth ccache openbox wmctrl xclip
  lintian systemd
  python3 python3-matplotlib python3-pil python3-numpy
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
