#!/usr/bin/env bash
# Makes a data home of a hundred thousand items for measuring the whole
# program (scripts/measure-scale.sh): at SCALE 1 (the default) 100,000 notes,
# 20,000 activities four levels deep (dates, statuses, priorities, tags),
# 20,000 small documents copied into the store (categories, tags) and 50,000
# contacts (groups, e-mails, phones), written by the program's own managers
# (bench/make_scale_home.cpp), with the search index complete at the end.
#   scripts/make-scale-home.sh HOME [SCALE]
# SCALE is a factor: 0.1 makes a tenth, for a quick try. The member is "Ann"
# with the password "pw", made when missing; items are added to what HOME
# holds, so start from a missing or empty folder. Needs the build's
# tavlo_make_scale_home (cmake --build build --target tavlo_make_scale_home),
# or MAKER=path. Prints the time it took and what the home holds.
set -euo pipefail
home=${1:?usage: make-scale-home.sh HOME [SCALE]}
scale=${2:-1}
maker=${MAKER:-$(dirname "$0")/../build/bin/tavlo_make_scale_home}
start=$(date +%s.%N)
"$maker" "$home" "$scale" >/dev/null
end=$(date +%s.%N)
awk -v s="$start" -v e="$end" 'BEGIN { printf "generator_s %.1f\n", e - s }'
# The default database file, else the one the configuration names.
db=$home/appdata/tavlo.s3db
[[ -f $db ]] || db=$(find "$home" -name '*.s3db' -type f -not -path '*/backup*' | head -n 1)
if command -v sqlite3 >/dev/null && [[ -n $db ]]; then
    sqlite3 -readonly "$db" "
        select 'notes ' || count(*) from post where posttype = 'P';
        select 'activities ' || count(*) from post where posttype = 'T' and coalesce(isroot, '') <> '1';
        select 'documents ' || count(*) from document;
        select 'contacts ' || count(*) from contact;
        select 'search_rows ' || count(*) from searchitem;"
fi
[[ -n $db ]] && echo "database_mb $(du -m "$db" | cut -f1)"
echo "home_mb $(du -sm "$home" | cut -f1)"
