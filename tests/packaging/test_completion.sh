#!/usr/bin/env bash
# The bash completion of tavlo-cli, run on the built program: each line typed
# so far and the words offered.
#   test_completion.sh TAVLO-CLI COMPLETION-FILE
set -uo pipefail
cli="$1"
completion="$2"
framework=/usr/share/bash-completion/bash_completion
if [ ! -f "$framework" ]; then
  echo "bash-completion is not installed (scripts/install-deps.sh brings it)"
  exit 77
fi
source "$framework"
source "$completion"
bin="$(mktemp -d)"
trap 'rm -rf "$bin"' EXIT
ln -s "$(realpath "$cli")" "$bin/tavlo-cli"
PATH="$bin:$PATH"

complete_line() {
  local line="$1"
  COMP_LINE="$line"
  COMP_POINT=${#line}
  read -ra COMP_WORDS <<<"$line"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _tavlo_cli tavlo-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

# "typed|offered (sorted)"; a "+" before the offer: these words among others.
cases=(
  "tavlo-cli us|user"
  "tavlo-cli user |add delete list"
  "tavlo-cli blog account |add delete"
  "tavlo-cli --home /tmp contacts |export import"
  "tavlo-cli user add --s|--sex"
  "tavlo-cli user add --sex |female male"
  "tavlo-cli list |activities documents notes"
  "tavlo-cli activity add --priority |H L M"
  "tavlo-cli contacts export --version |3.0 4.0"
  "tavlo-cli tasks --due t|today"
  "tavlo-cli -|--help --home --version"
  "tavlo-cli |+info"
  "tavlo-cli note add --|+--title"
)
failed=0
passed=0
for case in "${cases[@]}"; do
  typed="${case%%|*}"
  expected="${case#*|}"
  got="$(complete_line "$typed")"
  if [[ $expected == +* ]]; then
    [[ " $got " == *" ${expected#+} "* ]] && ok=1 || ok=0
  else
    [[ $got == "$expected" ]] && ok=1 || ok=0
  fi
  if ((ok)); then
    passed=$((passed + 1))
  else
    echo "'$typed': offered '$got', expected '$expected'"
    failed=$((failed + 1))
  fi
done
echo "$passed passed, $failed failed"
((failed == 0))
