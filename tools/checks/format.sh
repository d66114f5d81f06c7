#!/usr/bin/env bash
# Fails on C++ that clang-format would change. With --fix it makes the changes.
set -euo pipefail
cd "$(dirname "$0")/../.."
if [[ ${1:-} == --fix ]]; then mode=(-i); else mode=(--dry-run --Werror); fi
find src tools tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -n 50 -P 4 clang-format "${mode[@]}"
