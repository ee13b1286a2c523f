#!/usr/bin/env bash
# Installs what the client and its tests need on Debian 12, only what is missing.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-websockets-dev qt6-multimedia-dev qt6-svg-dev qt6-image-formats-plugins
  nlohmann-json3-dev libssl-dev libgtest-dev fonts-noto-core fonts-dejavu-core clang-format
  qtkeychain-qt6-dev dpkg-dev file desktop-file-utils appstream
  iproute2 nftables qt6-l10n-tools qt6-translations-l10n python3)
if [ "${1:-}" = "--fuzz" ]; then packages+=(clang libclang-rt-14-dev); fi
# Node.js may come from elsewhere than Debian with its own npm: only ask apt when missing.
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then packages+=(nodejs npm); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
