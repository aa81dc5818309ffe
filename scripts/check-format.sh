#!/usr/bin/env bash
# Checks that the C++ sources follow the house style of .clang-format; --list prints the files.
#   scripts/check-format.sh [--list]
set -euo pipefail
cd "$(dirname "$0")/.."
files=$(find src art tests bench -name '*.cpp' -o -name '*.h' | sort)
if [ "${1:-}" = --list ]; then
  echo "$files"
  exit 0
fi
command -v clang-format >/dev/null || { echo "check-format.sh: clang-format is not installed: run scripts/setup.sh" >&2; exit 1; }
# shellcheck disable=SC2086
clang-format --dry-run --Werror $files
