#!/usr/bin/env bash
# Fills a data home with N notes of about 2 KB each (one in ten in Chinese),
# with tags and categories, through the command line, for measuring.
#   scripts/make-notes.sh HOME N [CLI]
# The member is "Ann" with the password "pw"; the home is created when missing.
set -euo pipefail
home=${1:?usage: make-notes.sh HOME N [CLI]}
count=${2:?usage: make-notes.sh HOME N [CLI]}
cli=${3:-$(dirname "$0")/../build/bin/tavlo-cli}
export TAVLO_HOME=$home TAVLO_PASSWORD=pw
mkdir -p "$home"
categories=(Work Home Travel Reading)
tags=("work" "home, family" "travel, china" "books, reading" "ideas" "work, meeting")
if ! "$cli" user list | grep -q $'\tAnn\t'; then
    "$cli" user add --name Ann --email ann@example.com --sex female >/dev/null
    for category in "${categories[@]}"; do
        "$cli" category add --user Ann --title "$category" >/dev/null
    done
fi
pages=$(mktemp -d)
trap 'rm -rf "$pages"' EXIT
english='<p>The quarterly review is on Thursday; bring the figures for the new store and the plan for the spring. We agreed to move the release to the second week, after the translations are checked and the installer is tested on a clean machine.</p>'
chinese='<p>我们下周去北京旅游，先参观故宫，然后去长城。会议的记录已经整理好了，请大家在星期四之前看一遍，有问题再讨论。明天的天气很好，适合出去走走。</p>'
# One folder for each pair of tags and category (twelve pairs).
for ((i = 1; i <= count; ++i)); do
    if ((i % 10 == 0)); then
        body=$chinese; title="笔记 $i 北京"
    else
        body=$english; title="Note $i about the plan"
    fi
    content="<h2>$title</h2>"
    while ((${#content} < 1900)); do content+=$body; done
    group=$((i % 12))
    mkdir -p "$pages/$group"
    printf '<html><head><title>%s</title></head><body>%s</body></html>' "$title" "$content" \
        >"$pages/$group/$i.htm"
done
for ((group = 0; group < 12; ++group)); do
    [[ -d $pages/$group ]] || continue
    find "$pages/$group" -name '*.htm' -print0 |
        xargs -0 -n 2000 "$cli" note import --user Ann \
            --tags "${tags[group % ${#tags[@]}]}" --category "${categories[group % ${#categories[@]}]}" >&2
done
# The search index complete, as a program that ran a while has it.
"$cli" search --user Ann --limit 1 plan >/dev/null 2>&1
