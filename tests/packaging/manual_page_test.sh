#!/usr/bin/env bash
# A manual page made from a program's help leaves nothing of it out: every
# line of the help of every command (the program's and each subcommand's, as
# its --help lists them) is in that command's part of the page, every option
# of it among them, and groff reads the page without a warning.
#   manual_page_test.sh PROGRAM PAGE.1
set -euo pipefail
program=$1 page=$2
name=$(basename "$page" .1)
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The page's source with the escapes the page uses undone.
plain=$(sed -e 's/\\-/-/g; s/\\f[BIRP]//g; s/\\&//g; s/\\e/\\/g' "$page")

# The part of the page about a command: "" the program's own sections, all
# but the subcommands' parts; "map" from its heading to the next.
part() {
  if [[ -z $1 ]]; then
    awk '/^\.SS / { inside = 1; next } /^\.SH / { inside = 0 } !inside' <<<"$plain"
  else
    awk -v heading=".SS \"$name $1\"" '
      $0 == heading { inside = 1; next }
      /^\.S[SH] / { inside = 0 }
      inside' <<<"$plain"
  fi
}

# The subcommands a help lists.
subcommands() {
  awk '/^Subcommands:$/ { on = 1; next } /^$/ { on = 0 } on && /^  [^ ]/ { print $1 }'
}

# The options a help names: every word that begins with - or -- and a letter.
options() {
  grep -oE '(^|[][ ,(])--?[A-Za-z][A-Za-z0-9-]*' | sed -E 's/^[][ ,(]//' | sort -u
}

check_command() {
  local path=$1 help section fragment option
  # shellcheck disable=SC2086 # a path is its words
  help=$("$program" $path --help)
  section=$(part "$path")
  if [[ -z $section ]]; then
    fail "$name: no part for the command \"$path\""
    return
  fi
  # Each piece of each line, as the help spaces it apart; the page writes a
  # heading without its colon and the usage without "Usage:".
  while IFS= read -r fragment; do
    fragment=${fragment#Usage: }
    fragment=${fragment%:}
    [[ -z $fragment ]] && continue
    grep -qiF -- "$fragment" <<<"$section" || fail "$name ${path:-(the program)}: the help's \"$fragment\" is not in the page"
  done < <(sed -E 's/^ +//; s/ {2,}/\n/g' <<<"$help")
  while IFS= read -r option; do
    grep -qE -- "(^|[^A-Za-z0-9-])$option([^A-Za-z0-9-]|\$)" <<<"$section" ||
      fail "$name ${path:-(the program)}: option $option is not in the page"
  done < <(options <<<"$help")
  local sub
  for sub in $(subcommands <<<"$help"); do
    check_command "${path:+$path }$sub"
  done
}

check_command ""

[[ $(head -n 1 "$page") == ".TH \"${name^^}\" 1 "* ]] || fail "$name: the page does not begin with its title"
grep -q "^$name - " <<<"$plain" || fail "$name: the page has no NAME line"
warnings=$(groff -man -ww -z -Tutf8 "$page" 2>&1) || fail "$name: groff refused the page"
[[ -z $warnings ]] || fail "$name: groff warns: $warnings"

if ((failures > 0)); then
  exit 1
fi
echo "$name: every command's help is in the page"
