#!/usr/bin/env bash
# Runs one libFuzzer program for a while:
#   scripts/fuzz.sh TARGET SECONDS
# TARGET: xmlrpc_response, discovery_page, ini_file, tavlo_config, stored_date_time or vcard.
# The seeds in fuzz/corpus/TARGET stay as they are; what the run finds new goes
# to build-fuzz/corpus/TARGET, a failing input to build-fuzz/crashes/TARGET/.
# Once mended, copy the input into fuzz/regressions/TARGET/: the tests replay it.
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:?"usage: scripts/fuzz.sh TARGET SECONDS"}
seconds=${2:-60}
if [ ! -d "fuzz/corpus/$target" ]; then
  echo "fuzz.sh: no target '$target' (see fuzz/corpus/)" >&2
  exit 2
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "fuzz_$target"
mkdir -p "build-fuzz/corpus/$target" "build-fuzz/crashes/$target"
exec "build-fuzz/bin/fuzz_$target" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="build-fuzz/crashes/$target/" \
  "build-fuzz/corpus/$target" "fuzz/corpus/$target"
