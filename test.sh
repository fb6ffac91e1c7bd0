#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
#   --build-only   stop after building
#   --sanitize     use the address and undefined-behaviour sanitizers (in build-sanitize/)
#   --web          build the browser version (in build-web/) and run its tests in headless Chromium
# Other arguments go to ctest, for example: ./test.sh -R Physics, or with --web to node's test runner.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source scripts/common.sh

preset=release run_tests=true web=false test_arguments=()
for argument in "$@"; do
  case $argument in
    --build-only) run_tests=false ;;
    --sanitize) preset=sanitize ;;
    --web) web=true ;;
    *) test_arguments+=("$argument") ;;
  esac
done

if $web; then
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
