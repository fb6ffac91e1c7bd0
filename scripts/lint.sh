#!/usr/bin/env bash
# Runs clang-tidy (Debian package: clang-tidy) over the given sources, or over all, which takes a quarter of an hour.
# The flags are given here because clang cannot read the precompiled headers that the build's own commands name.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
read -ra backends < <(pkg-config --cflags sdl2 freetype2 bullet | sed 's/-I/-isystem/g')
find "${@:-.}" -path './build*' -prune -o -name '*.cpp' -print0 |
  xargs -0 -P "$(nproc)" -I{} clang-tidy --quiet --warnings-as-errors='*' {} -- -std=c++20 -Isrc -Itools -Itests \
    -DGLM_FORCE_CTOR_INIT -DDUSTMARK_VERSION='""' -fno-caret-diagnostics "${backends[@]}"
