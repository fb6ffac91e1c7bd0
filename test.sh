#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
#   --build-only   stop after building
#   --sanitize     use the address and undefined-behaviour sanitizers (in build-sanitize/)
# Other arguments go to ctest, for example: ./test.sh -R Physics
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source scripts/common.sh

preset=release run_tests=true ctest_arguments=()
for argument in "$@"; do
  case $argument in
    --build-only) run_tests=false ;;
    --sanitize) preset=sanitize ;;
    *) ctest_arguments+=("$argument") ;;
  esac
done

install_packages
build "$preset"
if $run_tests; then
  ctest --preset "$preset" --parallel "$(nproc)" "${ctest_arguments[@]}"
fi
