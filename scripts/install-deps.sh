#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing.
set -euo pipefail

# clang and its runtime libraries (libFuzzer, the sanitizers) build the fuzz targets.
packages=(g++ cmake make ninja-build pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev
          libbenchmark-dev fonts-dejavu-core xvfb xauth locales clang libclang-rt-14-dev poppler-utils)
# MuPDF's mutool reads the printed page code by code, as viewers built on it copy its text.
packages+=(mupdf-tools)
# ezdxf audits the DXF files the program writes and writes the sample files its import is tested on.
packages+=(python3-ezdxf)
# dxflib is the reference parser the DXF reading benchmark is measured against.
packages+=(libdxflib-dev)
# libICE's headers: the program handles a broken connection to the session manager itself.
packages+=(libice-dev)
# ICU's headers: the program asks ICU's Unicode properties which characters are emoji, to draw
# them from the colour emoji face (Qt already runs on the same ICU library).
packages+=(libicu-dev)
# A Chinese font and a colour emoji font: the print tests compare the faces of the page with the
# screen's in a Chinese locale, and print an emoji in colour.
packages+=(fonts-wqy-zenhei fonts-noto-color-emoji)
# The Noto text faces a desktop installs: the tests that measure, show and print texts run again
# in them (tests/fonts/fonts.conf.in), so that a text's size and baseline are tested in faces of
# other proportions than DejaVu's; without them that half is skipped.
packages+=(fonts-noto-core fonts-noto-cjk)
# A test runs the real program on Xvfb under openbox, draws with xdotool, ends it with signals and
# reads its window back with xwd.
packages+=(xdotool openbox x11-apps)
# A test sets the keyboard layouts a user types on (setxkbmap de, ru, gr, ir) on its own Xvfb.
packages+=(x11-xkb-utils)
# The install test checks the desktop entry and the file types with the desktop's own tools
# (xdg-mime reads the MIME database through libfile-mimeinfo-perl's mimetype) and builds the
# Debian package (dpkg-shlibdeps, from dpkg-dev, computes its Depends).
packages+=(desktop-file-utils xdg-utils libfile-mimeinfo-perl shared-mime-info dpkg-dev)
# Qt's private headers: the GUI tests stand in for ibus and fcitx5 with an input context of the
# platform of their own.
packages+=(qt6-base-private-dev)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
# The number-text tests also run under a comma locale; generate one when it is missing.
need_locale=0
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then need_locale=1; fi
[ ${#missing[@]} -eq 0 ] && [ $need_locale -eq 0 ] && exit 0

[ ${#missing[@]} -gt 0 ] && echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo_cmd=()
elif command -v sudo >/dev/null 2>&1; then
  sudo_cmd=(sudo)
else
  echo "Not root and no sudo: install these packages as root, then run this again:" >&2
  echo "  apt-get install ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
if [ $need_locale -eq 1 ]; then
  "${sudo_cmd[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "Could not generate de_DE.UTF-8; comma-locale tests will be skipped." >&2
fi
