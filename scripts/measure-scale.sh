#!/usr/bin/env bash
# Measures the whole program on a data home made by scripts/make-scale-home.sh:
# runs tavlo_startup_probe in its scale mode RUNS times (default 3) under a
# virtual display and prints the median of each figure:
#   logon_to_desktop_ms            logon (password accepted) to the desktop shown
#   module_ms M / logon_to_module_ms M
#                                  click on module M (activities, tasks, notes,
#                                  documents, contacts) to its first screen shown
#                                  with rows; the logon figure adds the desktop's
#   module_rows M                  top-level rows of the module's largest list
#   pss_total_mb all_modules       PSS of the process tree (web engine processes
#                                  included, when a screen started any) after every
#                                  module was visited; "searched" after the searches
#   search_ms common|rare|chinese  search box: words looked up to results shown
#                                  ("plan", "quokka", "北京"); search_hits the rows
# (each figure's own median: the medians need not add up), then the
# database: its size, and the search index's share of it (by dbstat,
# from the sqlite3 shell; else nothing is said of the share).
#   scripts/measure-scale.sh HOME [RUNS]
# PROBE=path names another probe; each run leaves its full output in
# $TMPDIR/measure-scale.N.log.
set -euo pipefail
home=${1:?usage: measure-scale.sh HOME [RUNS]}
runs=${2:-3}
probe=${PROBE:-$(dirname "$0")/../build/bin/tavlo_startup_probe}
logs=${TMPDIR:-/tmp}
# The web engine's sandbox cannot start as root (containers, CI).
if [[ $EUID -eq 0 ]]; then
    export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:-} --no-sandbox"
fi
# Times depend on what else the machine runs: the load is said first.
printf '%-32s %s\n' load_average "$(cut -d' ' -f1 /proc/loadavg)"
run() { xvfb-run -a -s "-screen 0 1600x1000x24" "$probe" "$home" Ann pw scale; }
# A first run settles what a first start does (adopting items, caches): not measured.
run >"$logs/measure-scale.0.log" 2>&1 || true
for ((i = 1; i <= runs; ++i)); do
    if ! run >"$logs/measure-scale.$i.log" 2>&1; then
        echo "measure-scale: run $i failed, see $logs/measure-scale.$i.log" >&2
        exit 1
    fi
    grep -E '^(logon_checked_ms|logon_to_desktop_ms|module_ms|logon_to_module_ms|module_rows|pss_total_mb|pss_main_mb|pss_children_mb|search_ms|search_hits) ' \
        "$logs/measure-scale.$i.log"
done | awk '
    { if (NF == 2) { key = $1; value = $2 } else { key = $1 " " $2; value = $3 }
      if (value == "timeout") value = 60000
      if (!(key in values)) order[++n] = key
      values[key] = values[key] " " value }
    END {
        for (k = 1; k <= n; ++k) {
            key = order[k]
            count = split(substr(values[key], 2), list, " ")
            for (i = 1; i <= count; ++i) for (j = i + 1; j <= count; ++j)
                if (list[j] + 0 < list[i] + 0) { t = list[i]; list[i] = list[j]; list[j] = t }
            printf "%-32s %s\n", key, list[int((count + 1) / 2)]
        }
    }'
# The default database file, else the one the configuration names.
db=$home/appdata/tavlo.s3db
[[ -f $db ]] || db=$(find "$home" -name '*.s3db' -type f -not -path '*/backup*' | head -n 1)
if [[ -z $db ]]; then
    echo "measure-scale: no database file in $home" >&2
    exit 1
fi
awk -v bytes="$(stat -c %s "$db")" 'BEGIN { printf "%-32s %.1f\n", "database_mb", bytes / 1048576 }'
if command -v sqlite3 >/dev/null &&
    sqlite3 -readonly "$db" "select count(*) from dbstat limit 1" >/dev/null 2>&1; then
    # The index's tables (the FTS table's shadow tables, its item and queue
    # tables) and their indexes.
    sqlite3 -readonly "$db" "
        with sizes as (select name, sum(pgsize) as size from dbstat group by name),
             total as (select sum(size) as size from sizes),
             search as (select coalesce(sum(size), 0) as size from sizes
                        where lower(name) like 'search%' or lower(name) like 'ix_search%'
                           or lower(name) like 'sqlite_autoindex_search%')
        select printf('%-32s %.1f', 'search_index_mb', search.size / 1048576.0) from search
        union all
        select printf('%-32s %.1f', 'search_index_share_pct', 100.0 * search.size / total.size)
        from search, total;
        select printf('%-32s %.1f', 'table_mb ' || name, size / 1048576.0) from (
            select name, sum(pgsize) as size from dbstat group by name order by size desc limit 8);"
fi
