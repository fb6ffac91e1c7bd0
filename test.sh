#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
#   --build-only   stop after building
#   --sanitize     use the address and undefined-behaviour sanitizers (in build-sanitize/)
#   --web          build the browser version (in build-web/) and run its tests in headless Chromium
# Other arguments go to ctest, for example: ./test.sh -R Physics, or with --web to node's test runner.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source scripts/common.sh

usage() {
  cat <<'TEXT'
Usage: ./test.sh [--build-only] [--sanitize] [CTEST OPTIONS]
       ./test.sh --web [--build-only] [FILES AND OPTIONS OF NODE'S TEST RUNNER]

Installs what is missing, builds everything and runs the tests.
  --build-only  stops after building
  --sanitize    builds in build-sanitize/ with the address and undefined-behaviour sanitizers and runs the tests there
  --web         builds the browser version in build-web/ and runs its tests in headless Chromium; other arguments
                go to node's test runner in tests/web, for example: ./test.sh --web page.test.mjs
Other arguments go to ctest, for example: ./test.sh -R Physics.
TEXT
}

preset=release run_tests=true web=false help=false test_arguments=()
for argument in "$@"; do
  case $argument in
    --build-only) run_tests=false ;;
    --sanitize) preset=sanitize ;;
    --web) web=true ;;
    --help | -h) help=true ;;
    *) test_arguments+=("$argument") ;;
  esac
done

if $help; then
  usage
  $web && exit
  printf '\nThe options of ctest:\n'
  exec ctest --help
fi

if $web; then
  [[ $preset != sanitize ]] ||
    { echo "test.sh: the web version has no sanitized build; give --sanitize or --web, not both" >&2 && exit 1; }
  build_web
  if $run_tests; then
    cd tests/web
    npm ci --no-audit --no-fund --loglevel=error
    node --test --test-concurrency=1 "${test_arguments[@]}"
  fi
  exit
fi

install_packages
build "$preset"
if $run_tests; then
  ctest --preset "$preset" --parallel "$(nproc)" "${test_arguments[@]}"
fi
