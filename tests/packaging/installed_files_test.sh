#!/usr/bin/env bash
# What `cmake --install` puts in a prefix (what the Debian package holds):
# every file there, the desktop entry and the AppStream metadata valid, the
# project type known to the MIME database with its icon, the icons at their
# sizes, the manual pages and the completion readable, and the installed
# programs answering --version.
#   installed_files_test.sh BUILD_DIR VERSION APP_ID GUI(ON|OFF)
set -uo pipefail
build=$1 version=$2 app=$3 gui=$4
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix/usr" >/dev/null || {
  echo "FAIL: cmake --install" >&2
  exit 1
}
share=$prefix/usr/share
mime=application/x-rooftop-project
mime_icon=application-x-rooftop-project
sizes=(16 22 24 32 48 64 128 256)

expected=(
  usr/bin/rooftop-calc
  usr/share/man/man1/rooftop-calc.1.gz
  usr/share/bash-completion/completions/rooftop-calc
)
if [[ $gui == ON ]]; then
  expected+=(
    usr/bin/rooftop
    usr/share/man/man1/rooftop.1.gz
    "usr/share/applications/$app.desktop"
    "usr/share/mime/packages/$app.xml"
    "usr/share/metainfo/$app.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$app.svg"
    "usr/share/icons/hicolor/scalable/mimetypes/$mime_icon.svg"
  )
  for size in "${sizes[@]}"; do
    expected+=("usr/share/icons/hicolor/${size}x$size/apps/$app.png"
               "usr/share/icons/hicolor/${size}x$size/mimetypes/$mime_icon.png")
  done
fi
for file in "${expected[@]}"; do
  [[ -f $prefix/$file && -s $prefix/$file ]] || fail "$file is not installed"
done
# Nothing else: a file installed by mistake is as wrong as one missing.
unexpected=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort |
  comm -23 - <(printf '%s\n' "${expected[@]}" | sort))
[[ -z $unexpected ]] || fail "installed but not expected: $unexpected"

# The programs, run from where they were installed.
programs=(rooftop-calc)
[[ $gui == ON ]] && programs+=(rooftop)
for program in "${programs[@]}"; do
  answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/usr/bin/$program" --version 2>&1)
  [[ $answer == "$program $version" ]] || fail "$program --version: \"$answer\""
  page=$share/man/man1/$program.1.gz
  gzip -t "$page" 2>/dev/null || fail "$page is no gzip file"
  [[ $(zcat "$page" | head -n 1) == ".TH \"${program^^}\" 1 "*"\"$program $version\""* ]] ||
    fail "$page does not name $program $version: $(zcat "$page" | head -n 1)"
done
bash -c 'source "$1" && complete -p rooftop-calc' _ \
  "$share/bash-completion/completions/rooftop-calc" >/dev/null 2>&1 ||
  fail "the completion does not make bash complete rooftop-calc"

if [[ $gui == ON ]]; then
  desktop=$share/applications/$app.desktop
  out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
  [[ -z $out ]] || fail "desktop-file-validate warns: $out"
  grep -qx 'Exec=rooftop %f' "$desktop" || fail "the desktop entry does not start rooftop with the file"
  grep -qx "Icon=$app" "$desktop" || fail "the desktop entry does not show the program's icon"
  grep -qx "MimeType=$mime;" "$desktop" || fail "the desktop entry does not open projects"
  for language in it de fr es ro; do
    for key in Name GenericName Comment; do
      grep -q "^$key\[$language\]=" "$desktop" || fail "the desktop entry has no $key[$language]"
    done
  done

  # The metadata, with the desktop entry and the icons it names.
  out=$(appstreamcli validate-tree --no-net "$prefix" 2>&1) || fail "appstreamcli validate-tree: $out"
  grep -q "<release version=\"$version\"" "$share/metainfo/$app.metainfo.xml" ||
    fail "the AppStream metadata does not name release $version"

  # The MIME database built from the type alone: a .rooftop is a project,
  # shown with the project's icon.
  data=$(mktemp -d)
  database=$data/mime
  mkdir -p "$database/packages"
  cp "$share/mime/packages/$app.xml" "$database/packages/"
  XDG_DATA_HOME=$data update-mime-database "$database" 2>&1 | grep . && fail "update-mime-database complains"
  grep -qx "50:$mime:\*.rooftop" "$database/globs2" || fail "*.rooftop is not a project: $(cat "$database/globs2")"
  grep -qx "$mime:$mime_icon" "$database/icons" || fail "projects have no icon: $(cat "$database/icons" 2>&1)"
  rm -rf "$data"

  # PNG: the width and height are the 4-byte numbers at bytes 16 and 20.
  for size in "${sizes[@]}"; do
    for icon in "apps/$app" "mimetypes/$mime_icon"; do
      png=$share/icons/hicolor/${size}x$size/$icon.png
      [[ $(head -c 8 "$png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "$png is no PNG"
      dimensions=$(od -An -j16 -N8 -tu1 "$png" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }')
      [[ $dimensions == "${size}x$size" ]] || fail "$png is $dimensions"
    done
  done
fi

if ((failures > 0)); then
  exit 1
fi
echo "installed: ${#expected[@]} files, all valid"
