#!/usr/bin/env bash
# Builds the third-party libraries of the web build from Debian's source packages, once for each version of Emscripten
# and of each package, into a cache outside the game's build, and prints the path of a file of settings that the web
# build sources:  source "$(scripts/web_libraries.sh)"
# They go to the prefix local/ of the sysroot in a writable copy of Emscripten's cache, where `emcmake cmake` finds them
# with the same find_package, find_library and pkg-config calls as the desktop build. Logs are in the cache's logs/.
set -euo pipefail

emscripten=$(emcc -dumpversion)
root=${DUSTMARK_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/dustmark-web}/emscripten-$emscripten
apt=$root/apt
mkdir -p "$root/logs" "$root/stamps" "$apt"
exec 9>"$root/lock"
flock 9 # a second build waits for the first rather than building beside it into the same folders

# Debian's Emscripten cache is read-only and frozen, and its tools need Debian's acorn module, which a node that is not
# Debian's own does not find. Emscripten points pkg-config at its sysroot only for configure scripts, not for CMake.
# The prefix is not the sysroot itself: a package's -isystem of the sysroot's include/ would come before libc++'s own.
export EM_CACHE=$root/em-cache EM_FROZEN_CACHE=0 NODE_PATH=/usr/share/nodejs
prefix=$EM_CACHE/sysroot/local
export CMAKE_PREFIX_PATH=$prefix PKG_CONFIG_PATH=
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig:$EM_CACHE/sysroot/lib/pkgconfig
cat >"$root/env.sh" <<EOF
# Settings of Dustmark's web build, written by scripts/web_libraries.sh. They turn CMake and pkg-config to the web
# libraries, so they belong in the web build's shell only.
export EM_CACHE='$EM_CACHE' EM_FROZEN_CACHE=0 NODE_PATH=/usr/share/nodejs
export CMAKE_PREFIX_PATH='$CMAKE_PREFIX_PATH' PKG_CONFIG_LIBDIR='$PKG_CONFIG_LIBDIR' PKG_CONFIG_PATH=
EOF
if [[ ! -d $EM_CACHE ]]; then
  rm -rf "$EM_CACHE.partial" "$root/stamps" && mkdir "$root/stamps"
  cp -a "$(env -u EM_CACHE -u EM_FROZEN_CACHE em-config CACHE)" "$EM_CACHE.partial"
  mv "$EM_CACHE.partial" "$EM_CACHE"
fi

# A private apt list of Debian's source packages, made from the machine's own entries turned into deb-src, so that the
# machine's settings stay as they are. The sandbox user is this one, since the downloads go to this user's folders.
apt_options=(-q -o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts="$apt/sources.list.d"
  -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o APT::Sandbox::User="$(id -un)")

# index: fetches the list of source packages when it is missing or a day old, to pick up Debian's updates
index() {
  local list parts file
  [[ -e $apt/fetched && -z $(find "$apt/fetched" -mmin +1440) ]] && return
  eval "$(apt-config shell list Dir::Etc::SourceList/f parts Dir::Etc::SourceParts/d)"
  rm -rf "$apt/sources.list.d" "$apt/missing"
  mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache"
  shopt -s nullglob
  for file in "$list" "$parts"*.list; do
    if [[ -f $file ]]; then sed -n 's/^[[:space:]]*deb\(-src\)\?[[:space:]]/deb-src /p' "$file"; fi
  done | awk '!seen[$0]++' >"$apt/sources.list"
  for file in "$parts"*.sources; do
    sed 's/^Types:.*/Types: deb-src/' "$file" >"$apt/sources.list.d/${file##*/}"
  done
  shopt -u nullglob
  # An entry without sources fails the update but leaves the others usable; a package that none lists stops below.
  apt-get "${apt_options[@]}" update >"$root/logs/apt.log" 2>&1 ||
    echo "Some source lists could not be fetched; see $root/logs/apt.log" >&2
  touch "$apt/fetched"
}
index
declare -A versions # source package -> its versions, newest first
while read -r package version; do
  versions[$package]+="$version "
done < <(apt-cache "${apt_options[@]}" showsrc --only-source libsdl2 libsdl2-image freetype bullet recastnavigation \
  fmtlib nettle 2>/dev/null | awk '/^Package:/ { p = $2 } /^Version:/ { print p, $2 }' | sort -k2 -V -r)

# library PACKAGE NAME: builds and installs Debian's source package PACKAGE with build_PACKAGE, unless a stamp says that
# its newest version is installed by the same recipe. A version whose files the registry lacks gives way to the next
# older one.
library() {
  local package=$1 name=$2 version log=$root/logs/$1.log work=$root/work/$1 start recipe
  recipe=$(declare -f cmake_build "build_${package//-/_}" | sha1sum | cut -c1-12)
  for version in ${versions[$package]:-}; do
    [[ -e $root/stamps/$package=$version+$recipe ]] && return
    grep -qxF "$package=$version" "$apt/missing" 2>/dev/null && continue
    echo "Building $name $version" >&2
    start=$SECONDS
    rm -rf "$work" && mkdir -p "$work/download" "$work/build"
    if ! (cd "$work/download" && apt-get "${apt_options[@]}" source --download-only "$package=$version") >"$log" 2>&1
    then
      grep -q ' 404 ' "$log" || fail "$log"
      echo "$package=$version" >>"$apt/missing"
      echo "The registry lacks $package $version; trying an older version" >&2
      continue
    fi
    # dpkg-source checks the files against the .dsc, whose own sums apt checked against Debian's signed index
    dpkg-source -x "$work/download/${package}_${version#*:}.dsc" "$work/source" >>"$log" 2>&1 || fail "$log"
    # (run apart, so that a failing step inside stops it)
    (cd "$work/source" && "build_${package//-/_}") >>"$log" 2>&1 &
    wait $! || fail "$log"
    rm -rf "$work"
    touch "$root/stamps/$package=$version+$recipe"
    echo "$name built in $((SECONDS - start)) s" >&2
    return
  done
  echo "No version of Debian's source package $package could be had; see $root/logs/apt.log" >&2
  exit 1
}

fail() {
  tail -n 30 "$1" >&2
  echo "Failed; the whole log is $1" >&2
  wait # for the libraries being built beside this one
  exit 1
}

# cmake_build [OPTION...]: configures the source in the working folder for the web, builds it and installs it
cmake_build() {
  emcmake cmake -S . -B "$work/build" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_INSTALL_LIBDIR=lib -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS_RELEASE='-O2 -DNDEBUG' \
    -DCMAKE_CXX_FLAGS_RELEASE='-O2 -DNDEBUG' -DCMAKE_CXX_FLAGS=-fwasm-exceptions "$@"
  cmake --build "$work/build" --parallel "$jobs"
  cmake --install "$work/build"
}

# One thread: the game runs on the browser's main thread, which needs no cross-origin isolation.
build_libsdl2() {
  cmake_build -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
}

# SVG for the game's art and PNG for screenshots, both by code of SDL2_image's own; nothing else.
build_libsdl2_image() {
  local format formats=()
  for format in AVIF BMP GIF JPG JXL LBM PCX PNM QOI TGA TIF WEBP XCF XPM XV; do
    formats+=("-DSDL2IMAGE_$format=OFF")
  done
  cmake_build -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON "${formats[@]}"
  # It writes a pkg-config file only for a shared library; this one says what its template would.
  cat >"$prefix/lib/pkgconfig/SDL2_image.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: SDL2_image
Description: image loading library for Simple DirectMedia Layer
Version: ${version%%[+~-]*}
Requires: sdl2
Libs: -L\${libdir} -lSDL2_image
Cflags: -I\${includedir}/SDL2
EOF
}

# The two typefaces are an OpenType one with CFF outlines and a TrueType one, drawn unhinted: FreeType keeps only the
# modules that read them and the smooth rasteriser, and neither the bytecode interpreter nor variable fonts.
build_freetype() {
  cat >include/freetype/config/ftmodule.h <<'EOF'
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Driver_ClassRec, cff_driver_class )
FT_USE_MODULE( FT_Module_Class, psaux_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
EOF
  sed -i -e 's|^#define TT_CONFIG_OPTION_BYTECODE_INTERPRETER|/* & */|' \
    -e 's|^#define TT_CONFIG_OPTION_GX_VAR_SUPPORT|/* & */|' -e 's|^#define TT_CONFIG_OPTION_BDF|/* & */|' \
    -e 's|^#define FT_CONFIG_OPTION_MAC_FONTS|/* & */|' -e 's|^#define FT_CONFIG_OPTION_INCREMENTAL|/* & */|' \
    include/freetype/config/ftoption.h
  cmake_build -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON
}

# The libraries under src/ that Bullet always builds, since its bullet.pc names them all; none of Bullet 3, the extras
# or the demos.
build_bullet() {
  cmake_build -DCMAKE_CXX_FLAGS_RELEASE='-O3 -DNDEBUG' -DUSE_DOUBLE_PRECISION=OFF -DBUILD_BULLET3=OFF \
    -DBUILD_EXTRAS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
    -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF \
    -DUSE_GLUT=OFF -DBUILD_EGL=OFF -DINSTALL_LIBS=ON
}

build_recastnavigation() {
  cmake_build -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF -DRECASTNAVIGATION_EXAMPLES=OFF
}

build_fmtlib() {
  cmake_build -DFMT_TEST=OFF -DFMT_DOC=OFF -DFMT_INSTALL=ON
}

# Nettle's AES, CBC and Base64, for the league file's cipher; no public-key part, which would need GMP. Its install
# rules would regenerate the configure script, so the library and headers are copied as the desktop's package has them.
build_nettle() {
  CFLAGS='-O2 -DNDEBUG' emconfigure ./configure --host=wasm32-unknown-emscripten --disable-assembler \
    --disable-shared --disable-public-key --disable-documentation --disable-openssl --prefix="$prefix" \
    --libdir="$prefix/lib"
  emmake make --jobs="$jobs" libnettle.a nettle.pc
  mkdir -p "$prefix/include/nettle" "$prefix/lib/pkgconfig"
  cp ./*.h "$prefix/include/nettle/"
  cp libnettle.a "$prefix/lib/"
  cp nettle.pc "$prefix/lib/pkgconfig/"
}

# SDL2's configure step runs the compiler for each of its checks, one at a time, for minutes, so the other libraries
# build beside it. Each side takes half of the four jobs that this script may use beside other builds.
jobs=2
{ library libsdl2 SDL2; library libsdl2-image SDL2_image; } &
sdl=$!
library freetype FreeType
library bullet Bullet
library recastnavigation 'Recast and Detour'
library fmtlib fmt
library nettle Nettle
wait $sdl

# The header-only libraries come from Debian's -dev packages as they are. Linking only their own folders, and their
# CMake configs (which take the prefix from where they lie), keeps /usr/include and glibc's headers out of the build.
for link in include/glm include/nlohmann share/cmake/glm share/cmake/nlohmann_json; do
  if [[ ! -e /usr/$link ]]; then
    echo "/usr/$link is missing; install the packages of scripts/packages-web.txt" >&2
    exit 1
  fi
  mkdir -p "$prefix/${link%/*}"
  ln -sfn "/usr/$link" "$prefix/$link"
done

echo "$root/env.sh"
