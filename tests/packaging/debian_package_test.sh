#!/usr/bin/env bash
# The Debian package cpack makes from the build: its fields (the version of
# the project, dependencies found from the programs), the files it holds, and
# the programs unpacked from it answering --version.
#   debian_package_test.sh BUILD_DIR VERSION APP_ID
set -uo pipefail
build=$1 version=$2 app=$3
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || {
  cat "$out/cpack.log" >&2
  echo "FAIL: cpack -G DEB" >&2
  exit 1
}
debs=("$out"/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || {
  echo "FAIL: cpack made ${#debs[@]} packages" >&2
  exit 1
}
deb=${debs[0]}
[[ $(basename "$deb") == "rooftop_${version}_$(dpkg --print-architecture).deb" ]] ||
  fail "the package is named $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == rooftop ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version)"
[[ $(field Section) == science ]] || fail "Section: $(field Section)"
[[ $(field Maintainer) == *"<"*"@"*">" ]] || fail "Maintainer: $(field Maintainer)"
[[ $(field Description) == *rooftop* ]] || fail "Description: $(field Description)"
depends=$(field Depends)
depended=$(tr ',' '\n' <<<"$depends" | sed -E 's/^ +//; s/ .*//')
# Found from the programs' libraries, with the packages they do not link to.
for package in libc6 libstdc++6 libqt6widgets6 libqt6printsupport6 libqt6svg6 libqt6charts6 \
  libqt6network6 libcups2 libutf8proc2 libxlsxwriter4 fonts-liberation2 fonts-dejavu-core; do
  grep -qxF "$package" <<<"$depended" || fail "Depends lacks $package: $depends"
done

contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for file in ./usr/bin/rooftop ./usr/bin/rooftop-calc ./usr/share/man/man1/rooftop.1.gz \
  ./usr/share/man/man1/rooftop-calc.1.gz ./usr/share/bash-completion/completions/rooftop-calc \
  "./usr/share/applications/$app.desktop" "./usr/share/metainfo/$app.metainfo.xml" \
  "./usr/share/mime/packages/$app.xml" "./usr/share/icons/hicolor/scalable/apps/$app.svg" \
  "./usr/share/icons/hicolor/48x48/apps/$app.png"; do
  grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done

dpkg-deb -x "$deb" "$out/root"
for program in rooftop rooftop-calc; do
  answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "$out/root/usr/bin/$program" --version 2>&1)
  [[ $answer == "$program $version" ]] || fail "the unpacked $program --version: \"$answer\""
done

if ((failures > 0)); then
  exit 1
fi
echo "$(basename "$deb"): $(wc -l <<<"$contents") entries; Depends: $depends"
