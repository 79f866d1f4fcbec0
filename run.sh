#!/usr/bin/env bash
# Installs what is missing, builds the programs and starts the setup program on the default pair of
# design databases, made empty on the first run. The pair lies in $TOLMERIN_DATA, by default
# ~/.local/share/tolmerin (under $XDG_DATA_HOME when that is set); the program runs there, so its
# settings file tolmerin.ini and the designer's translation file qosimes.ini are read and written
# there, and relative database names are taken from there. The first run also puts qosimes.ini, with
# every text in English, and the English reference English.ini there.
# Usage: ./run.sh [more arguments for tolmerin, e.g. 3=<update database>]
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/install-deps"
export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-$(command -v ccache || true)}
cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
cmake --build "$root/build" --target tolmerin tolmerin-standalone tolmerin-create-databases translation_files

data=${TOLMERIN_DATA:-${XDG_DATA_HOME:-$HOME/.local/share}/tolmerin}
mkdir -p "$data"
cd "$data"
if [ ! -e RptDes1.tps ] && [ ! -e Layouts.tps ]; then
  echo "run.sh: first run: making the design databases RptDes1.tps and Layouts.tps in $data"
  "$root/build/tolmerin-create-databases" 1=RptDes1.tps 2=Layouts.tps
fi
# The translation file to start from and the English texts the translation editor shows beside it;
# a translation already there is kept.
for file in qosimes.ini English.ini; do
  if [ ! -e "$file" ]; then
    echo "run.sh: putting $file into $data"
    cp "$root/build/$file" "$file"
  fi
done
echo "run.sh: starting tolmerin in $data"
exec "$root/build/tolmerin" 1=RptDes1.tps 2=Layouts.tps "$@"
