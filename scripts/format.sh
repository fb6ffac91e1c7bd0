#!/usr/bin/env bash
# Formats every source file; with --check it only reports those that differ.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
options=(-i)
[[ ${1:-} == --check ]] && options=(--dry-run --Werror)
find src tools tests \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -n 16 -P "$(nproc)" clang-format "${options[@]}"
