#!/usr/bin/env bash
# rooftop-calc's bash completion, loaded as bash loads it and asked as bash
# asks while a user types: what it offers for a table of lines, and, for every
# command the program's --help lists, every option of that help and nothing
# else.
#   bash_completion_test.sh COMPLETION PROGRAM
set -uo pipefail
completion=$(realpath "$1") program=$(realpath "$2")
# shellcheck disable=SC1090
source "$completion" || {
  echo "FAIL: $completion does not load" >&2
  exit 1
}
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# What is offered for the words typed, the last the one being completed,
# sorted and joined by "|". bash gives the function the word being completed
# without its quotes: TYPED says it when it differs.
offered() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMP_LINE="$*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  local word=${TYPED-${COMP_WORDS[COMP_CWORD]}}
  _rooftop_calc rooftop-calc "$word" "${COMP_WORDS[COMP_CWORD - 1]}" 2>/dev/null
  printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd '|'
}

expect() {
  local wanted=$1
  shift
  local got
  got=$(offered "$@")
  [[ $got == "$wanted" ]] || fail "$* (typed ${TYPED-as is}): offered \"$got\", not \"$wanted\""
}

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/jobs"
touch "$folder/east roof.rooftop" "$folder/notes.txt" "$folder/points.csv"
cd "$folder" || exit 1

faroven_1="Faroven 105|Faroven 120|Faroven 137|Faroven 153|Faroven 181"
# clang-format off
expect "catalogue|map|project|rating|select"     rooftop-calc ""
expect "--mode|--model"                          rooftop-calc --mo
expect "$faroven_1"                              rooftop-calc --model "Faroven 1"
expect "Corvalo 34"                              rooftop-calc --refrigerant R22 --model "Corvalo 34" --model "Corvalo 3"
expect "R134a"                                   rooftop-calc --refrigerant R1
expect "R134a|R22|R407C"                         rooftop-calc rating --refrigerant ""
expect "all"                                     rooftop-calc select --refrigerant a
expect "Bristane"                                rooftop-calc select --series B
expect "Bristane|Corvalo|Faroven|Ustrane|all"    rooftop-calc select --series ""
expect "Raffreddamento|Recirea|Riscaldamento"    rooftop-calc --mode R
expect "cooling"                                 rooftop-calc map --mode c
expect "flow|outdoor-temp"                       rooftop-calc map --vary ""
expect "none"                                    rooftop-calc select --max-oversize n
expect "en"                                      rooftop-calc --language e
expect "105|120|137|153|181"                     rooftop-calc --series Faroven --size 1
expect "add|east roof.rooftop|jobs|new"          rooftop-calc project ""
expect "--tag"                                   rooftop-calc project add job.rooftop --ta
expect "--refrigerant|--replace|--return-rh|--return-temp" rooftop-calc project add --re
expect "--reference"                             rooftop-calc project new --re
expect "east roof.rooftop|jobs"                  rooftop-calc project add ""
expect "east roof.rooftop"                       rooftop-calc project e
expect "points.csv"                              rooftop-calc --input p
expect "notes.txt"                               rooftop-calc project job.rooftop --xlsx n
expect "flow|outdoor-temp"                       rooftop-calc map --model "Faroven 78" --json --vary ""
expect ""                                        rooftop-calc map --version
expect ""                                        rooftop-calc --flow ""
# --model=Faroven: "=" breaks words, as bash's COMP_WORDBREAKS has it.
expect "$faroven_1"                              rooftop-calc --model = "Faroven 1"
expect "Corvalo 217|Corvalo 239|Corvalo 257"     rooftop-calc --model = "Corvalo 2"
expect "--vary"                                  rooftop-calc map --model = "Faroven 78" --va
TYPED="Faroven 1" expect "$faroven_1"            rooftop-calc --model '"Faroven 1'
TYPED='Faroven\ 1' expect "$faroven_1"           rooftop-calc --model 'Faroven\ 1'
# clang-format on

# The options and subcommands of every command, as its --help lists them.
help_options() {
  awk '/^[A-Z][A-Za-z ]*:$/ { on = ($0 == "Options:"); next } /^$/ { on = 0 }
       on && /^  -/ { sub(/^  /, ""); sub(/   .*/, ""); print }' |
    grep -oE '(^|[ ,])--?[A-Za-z][A-Za-z0-9-]*' | sed -E 's/^[ ,]//' | sort -u | paste -sd '|'
}
help_subcommands() {
  awk '/^Subcommands:$/ { on = 1; next } /^$/ { on = 0 } on && /^  [^ ]/ { print $1 }' |
    sort | paste -sd '|'
}
check_command() {
  local path=$1 help words sub
  # shellcheck disable=SC2086 # a path is its words
  help=$("$program" $path --help)
  # shellcheck disable=SC2206
  words=(rooftop-calc $path)
  [[ $(offered "${words[@]}" -) == "$(help_options <<<"$help")" ]] ||
    fail "rooftop-calc $path: offers $(offered "${words[@]}" -) as options; its help lists $(help_options <<<"$help")"
  local subcommands
  subcommands=$(help_subcommands <<<"$help")
  if [[ -n $subcommands ]]; then
    [[ $(offered "${words[@]}" "" | tr '|' '\n' | grep -vxF -e "jobs" -e "east roof.rooftop" |
      paste -sd '|') == "$subcommands" ]] ||
      fail "rooftop-calc $path: offers $(offered "${words[@]}" "") as subcommands; its help lists $subcommands"
  fi
  for sub in $(help_subcommands <<<"$help" | tr '|' ' '); do
    check_command "${path:+$path }$sub"
  done
}
check_command ""

if ((failures > 0)); then
  exit 1
fi
echo "rooftop-calc's completion offers what was asked, and every command's options"
