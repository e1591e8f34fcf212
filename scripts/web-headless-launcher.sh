#!/bin/sh
# The headless game as WebAssembly under Node.js: the same command line and exit codes as
# `ironhall --headless`. Node's fetch is kept off: the game reads its files through the file
# system, and the toolchain's loader would otherwise try to fetch the .wasm file.
here="$(cd "$(dirname "$0")" && pwd)"
exec node --no-experimental-fetch --stack-size=4000 "$here/ironhall-headless.js" "$@"
