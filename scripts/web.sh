#!/usr/bin/env bash
# The game in a browser: installs what the web build needs (Debian's packages and source
# packages, the browser test's npm packages from their lock file), builds the browser's
# libraries once into a cache outside the source tree, builds the game into build-web/ and serves
# build-web/site/ on http://127.0.0.1:8080.
#
#   bash scripts/web.sh [--build-only] [--install-only] [--host H] [--port P]
#
# --host 0.0.0.0 lets a phone on the same network open it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
host=127.0.0.1
port=8080
build_only=0
install_only=0
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) build_only=1 ;;
    --install-only) install_only=1 ;;
    --host) host="${2:?--host takes an address}"; shift ;;
    --port) port="${2:?--port takes a number}"; shift ;;
    -h|--help) sed -n '2,10p' "$0"; exit 0 ;;
    *) echo "web.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done

as_root() { if [ "$(id -u)" -ne 0 ]; then sudo "$@"; else "$@"; fi; }

# Debian's own packages: the compiler, Node.js to run its output and the headless game, the
# browser for the test, dpkg-dev for unpacking source packages.
install_packages() {
  local wanted=(emscripten node-acorn chromium dpkg-dev xz-utils gzip)
  command -v node >/dev/null 2>&1 || wanted+=(nodejs)
  command -v npm >/dev/null 2>&1 || wanted+=(npm)
  local missing=()
  for pkg in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    as_root apt-get update -qq
    DEBIAN_FRONTEND=noninteractive as_root apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

# Source packages need a deb-src entry for the suite the machine already uses: a copy of the
# entry its binary packages come from (same mirror, same signing key), as deb-src.
add_source_entry() {
  local list=/etc/apt/sources.list.d/ironhall-web-src.sources
  [ -f "$list" ] && return 0
  apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:' && return 0
  local suite entry
  suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  entry="$(awk -v s="$suite" '
    BEGIN { RS = ""; FS = "\n" }
    {
      types = 0; suites = 0
      for (i = 1; i <= NF; i++) {
        if ($i ~ /^Types:/ && $i ~ /[ \t]deb([ \t]|$)/) types = 1
        if ($i ~ /^Suites:/ && (" " $i " ") ~ (" " s " ")) suites = 1
      }
      if (types && suites) {
        for (i = 1; i <= NF; i++) {
          if ($i ~ /^Types:/) print "Types: deb-src"
          else if ($i ~ /^Suites:/) print "Suites: " s
          else if ($i !~ /^#/) print $i
        }
        exit
      }
    }' /etc/apt/sources.list.d/*.sources 2>/dev/null)"
  if [ -z "$entry" ] && [ -f /etc/apt/sources.list ]; then
    entry="$(awk -v s="$suite" '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i == s) { $1 = "deb-src"; print; exit } }' /etc/apt/sources.list)"
    [ -n "$entry" ] && list=/etc/apt/sources.list.d/ironhall-web-src.list
  fi
  if [ -z "$entry" ]; then
    echo "web.sh: found no package source for $suite to take source packages from" >&2
    exit 1
  fi
  echo "$entry" | as_root tee "$list" >/dev/null
  if ! as_root apt-get update -qq; then
    as_root rm -f "$list"
    echo "web.sh: apt refused the source entry; removed it again" >&2
    exit 1
  fi
}

# The npm packages of the browser test, exactly as the lock file has them.
install_npm() {
  local dir="$root/tests/web"
  # npm keeps its own copy of the lock it installed from; an older lock is installed already.
  [ "$dir/node_modules/.package-lock.json" -nt "$dir/package-lock.json" ] && return 0
  (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error)
}

source_version() { apt-cache showsrc "$1" | awk '/^Version:/ { print $2; exit }'; }

# --- the browser's libraries, built once per version into the cache --------------------------
export NODE_PATH="/usr/share/nodejs:/usr/lib/nodejs${NODE_PATH:+:$NODE_PATH}"
jobs="${IH_WEB_JOBS:-4}"

fetch_source() {  # package folder: unpacks the source package into folder/src
  local pkg="$1" dir="$2"
  [ -d "$dir/src" ] && return 0
  rm -rf "$dir/fetch" && mkdir -p "$dir/fetch"
  (cd "$dir/fetch" && apt-get source -qq "$pkg" >/dev/null)
  local unpacked
  unpacked="$(find "$dir/fetch" -mindepth 1 -maxdepth 1 -type d | head -1)"
  mv "$unpacked" "$dir/src" && rm -rf "$dir/fetch"
}

build_sdl() {
  local dir="$1/sdl2"
  [ -f "$dir/install/lib/libSDL2.a" ] && return 0
  fetch_source libsdl2 "$dir"
  emcmake cmake -S "$dir/src" -B "$dir/build" -DCMAKE_BUILD_TYPE=Release -DSDL_SHARED=OFF \
    -DSDL_STATIC=ON -DSDL_THREADS=OFF -DSDL_TEST=OFF -DCMAKE_INSTALL_PREFIX="$dir/install" >/dev/null
  cmake --build "$dir/build" -j"$jobs" >/dev/null
  cmake --install "$dir/build" >/dev/null
}

build_imgui() {
  local dir="$1/imgui"
  [ -f "$dir/install/lib/libimgui.a" ] && return 0
  fetch_source imgui "$dir"
  mkdir -p "$dir/build" "$dir/install/lib" "$dir/install/include/imgui/backends"
  local sdl_include="$1/sdl2/install/include/SDL2" objects=()
  for file in imgui imgui_draw imgui_tables imgui_widgets backends/imgui_impl_sdl backends/imgui_impl_opengl3; do
    local object="$dir/build/$(basename "$file").o"
    em++ -std=c++17 -O2 -DIMGUI_IMPL_OPENGL_ES3 -I"$dir/src" -I"$sdl_include" -c "$dir/src/$file.cpp" -o "$object"
    objects+=("$object")
  done
  emar rcs "$dir/install/lib/libimgui.a" "${objects[@]}"
  cp "$dir/src"/*.h "$dir/install/include/imgui/"
  cp "$dir/src"/backends/imgui_impl_sdl.h "$dir/src"/backends/imgui_impl_opengl3*.h "$dir/install/include/imgui/backends/"
}

build_sqlite() {
  local dir="$1/sqlite3"
  [ -f "$dir/install/lib/libsqlite3.a" ] && return 0
  fetch_source sqlite3 "$dir"
  # The single-file amalgamation is generated from the source tree by its own build.
  mkdir -p "$dir/gen" "$dir/install/lib" "$dir/install/include"
  (cd "$dir/gen" && "$dir/src/configure" >/dev/null && make -j"$jobs" sqlite3.c >/dev/null)
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -c "$dir/gen/sqlite3.c" -o "$dir/gen/sqlite3.o"
  emar rcs "$dir/install/lib/libsqlite3.a" "$dir/gen/sqlite3.o"
  cp "$dir/gen/sqlite3.h" "$dir/install/include/"
}

# nlohmann-json and GLM are headers only: the system's own, seen alone (not all of /usr/include).
link_headers() {
  local dir="$1/headers/include"
  mkdir -p "$dir"
  for name in nlohmann glm stb; do ln -sfn "/usr/include/$name" "$dir/$name"; done
}

build_libraries() {
  local key
  key="em$(dpkg-query -W -f='${Version}' emscripten)-sdl$(source_version libsdl2)-imgui$(source_version imgui)-sqlite$(source_version sqlite3)"
  key="$(echo "$key" | sed 's/[^A-Za-z0-9.+-]/_/g')"
  deps="${XDG_CACHE_HOME:-$HOME/.cache}/ironhall-web/$key"
  mkdir -p "$deps"
  build_sdl "$deps"
  build_imgui "$deps"
  build_sqlite "$deps"
  link_headers "$deps"
}

build_game() {
  emcmake cmake -S "$root" -B "$root/build-web" -DCMAKE_BUILD_TYPE=Release -DIH_WEB_DEPS="$deps" >/dev/null
  cmake --build "$root/build-web" -j"$jobs" --target ironhall_web ironhall_headless_web
}

install_packages
add_source_entry
install_npm
[ "$install_only" = 1 ] && exit 0
build_libraries
build_game
[ "$build_only" = 1 ] && exit 0
echo "Serving the game on http://$host:$port/ (Ctrl-C stops)"
exec node "$root/scripts/web-serve.mjs" "$root/build-web/site" "$host" "$port"
