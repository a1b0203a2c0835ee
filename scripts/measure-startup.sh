#!/usr/bin/env bash
# Runs tavlo_startup_probe five times on a data home made by make-notes.sh and
# prints the median of each figure: logon to the desktop and to the Notes list
# (ms), and the PSS of the process tree (MB) at each step.
#   scripts/measure-startup.sh HOME [RUNS]
set -euo pipefail
home=${1:?usage: measure-startup.sh HOME [RUNS]}
runs=${2:-5}
probe=${PROBE:-$(dirname "$0")/../build/bin/tavlo_startup_probe}
# The web engine's sandbox cannot start as root (containers, CI).
if [[ $EUID -eq 0 ]]; then
    export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:-} --no-sandbox"
fi
# A first run adopts notes added from the command line into the plan: not measured.
xvfb-run -a -s "-screen 0 1600x1000x24" "$probe" "$home" Ann pw >/dev/null 2>&1 || true
for ((i = 0; i < runs; ++i)); do
    xvfb-run -a -s "-screen 0 1600x1000x24" "$probe" "$home" Ann pw 2>/dev/null |
        grep -E '^(logon_to_desktop_ms|logon_to_notes_ms|notes_module_ms|rows|pss_total_mb)'
done | awk '
    { key = ($1 == "pss_total_mb") ? $1 " " $2 : $1; value = ($1 == "pss_total_mb") ? $3 : $2
      values[key] = values[key] " " value; order[key] = ++n }
    END {
        for (key in values) {
            count = split(substr(values[key], 2), list, " ")
            for (i = 1; i <= count; ++i) for (j = i + 1; j <= count; ++j)
                if (list[j] + 0 < list[i] + 0) { t = list[i]; list[i] = list[j]; list[j] = t }
            printf "%-32s %s\n", key, list[int((count + 1) / 2)]
        }
    }' | sort
