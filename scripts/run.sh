#!/usr/bin/env bash
# Sets up, builds and starts the screen saver. Arguments are passed on after "/s".
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
exec build/Pelmora1 /s "$@"
