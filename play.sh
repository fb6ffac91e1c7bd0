#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game (try --help).
#   --web [--host ADDR] [--port N]   builds the browser version instead and serves it, by default on
#                                    http://127.0.0.1:8000; --host 0.0.0.0 lets a phone on the same network open it
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

if [[ ${1:-} == --web ]]; then
  shift
  host=127.0.0.1 port=8000
  while (($#)); do
    case $1 in
      --host) host=${2:?--host needs an address} && shift 2 ;;
      --port) port=${2:?--port needs a number} && shift 2 ;;
      *) echo "play.sh --web takes only --host ADDR and --port N, not $1" >&2 && exit 1 ;;
    esac
  done
  [[ $port =~ ^[0-9]+$ ]] || { echo "play.sh: --port needs a number, not $port" >&2 && exit 1; }
  cd "$root"
  source scripts/common.sh
  build_web dustmark site
  echo "Dustmark is served at http://$host:$port/ (Ctrl+C stops it)"
  if [[ $host == 0.0.0.0 ]]; then
    for address in $(hostname -I 2>/dev/null); do echo "  from another device: http://$address:$port/"; done
  fi
  exec python3 -m http.server --bind "$host" --directory build-web/site "$port"
fi

(
  cd "$root"
  source scripts/common.sh
  install_packages
  build release dustmark
)
exec "$root/build/dustmark" "$@"
