# Sourced: a private Wine prefix for the Windows build, made once with
# wineboot (no display needed) and Wine's own fonts, so the windows draw in
# "MS Sans Serif" and their caption buttons in Marlett. WINEPREFIX may name
# another folder; the default lies in the build.
quelvar_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
export WINEPREFIX="${WINEPREFIX:-$quelvar_root/build/win64/wineprefix}"
export WINEDEBUG=-all
# No .NET or browser engine: nothing here uses them and their installers ask.
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  wineserver -w
  if [ -d /usr/share/wine/fonts ]; then
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
  fi
fi
