#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game (try --help).
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
(
  cd "$root"
  source scripts/common.sh
  install_packages
  build release dustmark
)
exec "$root/build/dustmark" "$@"
