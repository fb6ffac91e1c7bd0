#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game (try --help).
#   --web [--host ADDR] [--port N]   builds the browser version instead and serves it, by default on
#                                    http://127.0.0.1:8000; --host 0.0.0.0 (or :: for IPv6 too) lets a phone on the
#                                    same network open it
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

usage() {
  cat <<'TEXT'
Usage: ./play.sh [GAME OPTIONS]
       ./play.sh --web [--host ADDR] [--port N]

Without --web it installs what is missing, builds the game and starts it with the game's options (below).
  --web        builds the browser version instead and serves it, by default at http://127.0.0.1:8000/
  --host ADDR  the address to serve on: 0.0.0.0 lets a phone on the same network open it, and :: does so
               over IPv6 too; it prints the addresses to open
  --port N     the port to serve on, from 1 to 65535
TEXT
}

if [[ ${1:-} == --web ]]; then
  shift
  host=127.0.0.1 port=8000
  while (($#)); do
    case $1 in
      --help) usage && exit ;;
      --host | --port)
        if (($# < 2)) || [[ -z $2 ]]; then echo "play.sh: $1 needs a value" >&2 && exit 1; fi
        if [[ $1 == --host ]]; then host=$2; else port=$2; fi
        shift 2
        ;;
      *) echo "play.sh --web takes only --host ADDR and --port N, not $1" >&2 && exit 1 ;;
    esac
  done
  if ! [[ $port =~ ^[0-9]{1,5}$ ]] || ((10#$port < 1 || 10#$port > 65535)); then
    echo "play.sh: --port needs a number from 1 to 65535, not $port" >&2 && exit 1
  fi
  port=$((10#$port))
  cd "$root"
  source scripts/common.sh
  build_web dustmark site
  serving_lines "$host" "$port" "$(hostname -I 2>/dev/null || true)"
  # Its own banner names the address that it is bound to, which may be none that a browser opens.
  exec python3 -m http.server --bind "$host" --directory build-web/site "$port" >/dev/null
fi

(
  cd "$root"
  source scripts/common.sh
  install_packages
  build release dustmark
)
for argument in "$@"; do
  if [[ $argument == --help || $argument == -h ]]; then
    usage && echo && echo "The game's options:"
    break
  fi
done
exec "$root/build/dustmark" "$@"
