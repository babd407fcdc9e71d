#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
set -euo pipefail
pkgs=(cmake ninja-build g++ clang clang-14 lld libclang-rt-14-dev pkg-config
      zlib1g-dev libtinyxml2-dev uuid-dev libcurl4-openssl-dev
      libgtest-dev libgmock-dev libbenchmark-dev python3
      libcairo2-dev libfreetype-dev fonts-dejavu-core fonts-noto-cjk fonts-tlwg-loma-ttf)
missing=()
for p in "${pkgs[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "need root to install packages" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi
