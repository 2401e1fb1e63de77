#!/bin/sh
# Installs the build into a scratch prefix, has the desktop's validators read what it put there,
# and starts each installed program from another folder, where only the install can give it assets:
# the game as its menu entry starts it, on a PATH without the prefix's programs. The prefix is given
# as a relative path, and its bin is a link into a folder of dotfiles.
set -eu
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
# An install rewrites the build's list of what it put where, which is how a person's own install is
# removed again: that list must come through this one as it was.
manifest=$build/install_manifest.txt
if [ -e "$manifest" ]; then cp "$manifest" "$scratch/manifest"; fi
restore() {
  if [ -e "$scratch/manifest" ]; then cp "$scratch/manifest" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$scratch"
}
trap restore EXIT
prefix="$scratch/a prefix"
share=$prefix/share

mkdir -p "$scratch/dotfiles/bin" "$prefix"
ln -s "$scratch/dotfiles/bin" "$prefix/bin"
(cd "$scratch" && cmake --install "$build" --prefix "a prefix/../a prefix" > /dev/null)
test -x "$scratch/dotfiles/bin/ninja-runner"
exec=$(sed -n 's/^Exec=//p' "$share"/applications/*.desktop)
if [ "$exec" != "\"$prefix/bin/ninja-runner\"" ]; then
  echo "the menu would start $exec" >&2
  exit 1
fi
desktop-file-validate "$share"/applications/*.desktop
appstreamcli validate --no-net "$share"/metainfo/*.metainfo.xml > /dev/null
for size in 32 48 64 128 256; do
  test -s "$share/icons/hicolor/${size}x$size/apps/ninja-runner.png"
done
# But for a debug build's line tables, the programs name no folder of the build.
for program in "$prefix"/bin/*; do
  objcopy --strip-debug "$program" "$scratch/stripped"
  if grep -qF "$(cd "$build" && pwd)" "$scratch/stripped"; then
    echo "$program would look into the build" >&2
    exit 1
  fi
done

# Plays until the window is open, then is told to stop: it must end cleanly, with no error logged.
play() {
  name=$1
  shift
  log=$scratch/$name.log
  (cd / && exec env PATH=/usr/bin:/bin SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none-such \
    XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" \
    "$@" --verbose > "$log" 2>&1) &
  program=$!
  while kill -0 $program 2> /dev/null && ! grep -qs "the window is open" "$log"; do sleep 0.1; done
  kill -INT $program 2> /dev/null || true
  if ! wait $program || ! grep -q "the window is open" "$log" || grep -q ": error: " "$log"; then
    cat "$log" >&2
    echo "$name did not play from the install" >&2
    exit 1
  fi
}
eval "set -- $exec"
play ninja-runner "$@"
play gold-catcher "$prefix/bin/gold-catcher"
echo "installed, validated and played from $prefix"
