#!/usr/bin/env bash
# An install into a temporary prefix and the Debian package: every file in place, the desktop
# entry valid, the file types known to the desktop's tools, and the package holding the same
# files under /usr with the runtimes it needs and a description laid out as Debian's is.
# Usage: install_test.sh BUILD_FOLDER
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
need() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool not found: scripts/install-deps.sh installs it" >&2; exit 1; }
  done
}
need desktop-file-validate update-mime-database update-desktop-database xdg-mime mimetype cpack dpkg-deb

expected=(bin/tavolin share/tavolin/tavolinhelp.txt share/applications/tavolin.desktop
          share/mime/packages/tavolin.xml share/icons/hicolor/scalable/apps/tavolin.svg
          share/icons/hicolor/48x48/apps/tavolin.png)

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in "${expected[@]}"; do [ -f "$prefix/$f" ] || fail "not installed: $f"; done
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
[ "$installed" = "$(printf '%s\n' "${expected[@]}" | sort)" ] || fail "installed files differ: $installed"
"$prefix/bin/tavolin" --version | grep -qx "Tavolin 4.00" || fail "the installed program does not run"

# The desktop entry: no error and no warning (hints are neither).
report=$(desktop-file-validate "$prefix/share/applications/tavolin.desktop" 2>&1) || fail "desktop-file-validate: $report"
if grep -Eq 'error:|warning:' <<<"$report"; then fail "desktop-file-validate: $report"; fi

# The file types, as the desktop sees them once its databases are brought up to date.
update-mime-database "$prefix/share/mime" 2>/dev/null
update-desktop-database "$prefix/share/applications"
touch "$work/site.zkd" "$work/door.zka" "$work/brick.zkh" "$work/walls.zkm"
xdg() {
  env -u XDG_CURRENT_DESKTOP XDG_DATA_HOME="$prefix/share" XDG_DATA_DIRS="$prefix/share:/usr/share" \
      XDG_CONFIG_HOME="$work/config" HOME="$work" xdg-mime "$@"
}
for pair in site.zkd:application/x-tavolin-drawing door.zka:application/x-tavolin-associate \
            brick.zkh:application/x-tavolin-hatch walls.zkm:application/x-tavolin-multiline; do
  got=$(xdg query filetype "$work/${pair%%:*}")
  [ "$got" = "${pair#*:}" ] || fail "xdg-mime query filetype ${pair%%:*}: $got"
done
for type in application/x-tavolin-drawing image/vnd.dxf; do
  got=$(xdg query default "$type")
  [ "$got" = tavolin.desktop ] || fail "xdg-mime query default $type: $got"
done

# The package: the same files under /usr, and Depends from the libraries the program links.
(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/tavolin_*.deb)
packaged=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | sort)
[ "$packaged" = "$(printf '%s\n' "${expected[@]}" | sort)" ] || fail "packaged files differ: $packaged"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libice6; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
# The description as Debian's policy lays it out: a summary line, then a long description of
# plain lines, each after one space (a lone "." for an empty one), none begun by a list separator
# left over from the build, none wider than 80 columns.
description=$(dpkg-deb -f "$deb" Description)
long=$(tail -n +2 <<<"$description")
[ -n "$(head -n 1 <<<"$description")" ] && [ -n "$long" ] || fail "the description lacks a summary or a long description: $description"
while IFS= read -r line; do
  [[ "$line" =~ ^\ [^\ \;] || "$line" == " ." ]] || fail "the description's line is not a plain line: '$line'"
  [ "${#line}" -le 80 ] || fail "the description's line is wider than 80 columns: '$line'"
done <<<"$long"
if dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -Eq 'postinst|prerm|postrm|preinst'; then
  fail "the package has maintainer scripts"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failed" >&2
  exit 1
fi
echo "install, desktop entry, file types and package: all in place"
