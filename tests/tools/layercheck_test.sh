#!/usr/bin/env bash
# The layer check on small trees: a tree that keeps to its table passes; one
# include up a floor, one sideways between engines, one weak symbol and an
# engine file that reads the host's application number are each found, named with file and line, and fail the check.
set -u
check="$(cd "$(dirname "$0")/../.." && pwd)/tools/layercheck"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0

make_tree() {
  rm -rf "$tmp/tree"
  mkdir -p "$tmp/tree/docs" "$tmp/tree/common" "$tmp/tree/model" "$tmp/tree/timber" \
           "$tmp/tree/masonry" "$tmp/tree/shell" "$tmp/tree/tests"
  cat > "$tmp/tree/docs/architecture.md" <<'MD'
# Architecture

| Folder | May include |
|---|---|
| `common/` | `common/` |
| `model/` | `model/`, `common/` |
| `timber/` | `timber/`, `common/` |
| `masonry/` | `masonry/`, `common/` |
| `shell/` | `shell/`, `model/`, `timber/`, `masonry/`, `common/` |

Text after the table.
MD
  printf '#pragma once\n#include <cstdio>\n' > "$tmp/tree/common/a.h"
  printf '#include "model/m.h"\n#include "common/a.h"\n' > "$tmp/tree/model/m.cpp"
  printf '#pragma once\n' > "$tmp/tree/model/m.h"
  printf '#include "timber/t.h"\n#include "common/a.h"\n' > "$tmp/tree/timber/t.cpp"
  printf '#pragma once\n' > "$tmp/tree/timber/t.h"
  printf '#include "masonry/w.h"\n' > "$tmp/tree/masonry/w.cpp"
  printf '#pragma once\n' > "$tmp/tree/masonry/w.h"
  printf '#include "shell/s.h"\n#include "model/m.h"\n#include "timber/t.h"\n' > "$tmp/tree/shell/s.cpp"
  printf '#pragma once\n' > "$tmp/tree/shell/s.h"
  # Tests are not checked: they may include anything.
  printf '#include "shell/s.h"\n' > "$tmp/tree/tests/x.cpp"
}

expect() {  # expect CODE PATTERN -- what
  local code=$1 pattern=$2 what=$3 out rc
  out=$(bash "$check" "$tmp/tree" 2>&1); rc=$?
  if [ "$rc" -ne "$code" ] || ! printf '%s\n' "$out" | grep -q -- "$pattern"; then
    echo "FAILED: $what (exit $rc)"; printf '%s\n' "$out"; fail=1
  else
    echo "ok: $what"
  fi
}

make_tree
expect 0 "alle Einbindungen" "a tree that keeps to its table passes"

make_tree
printf '#include "model/m.h"\n#include "shell/s.h"\n' > "$tmp/tree/model/m.cpp"
expect 1 'model/m.cpp:2: #include "shell/s.h": model/ darf shell/ nicht einbinden' "an include up a floor fails"

make_tree
printf '#include "masonry/w.h"\n#include "timber/t.h"\n' > "$tmp/tree/masonry/w.cpp"
expect 1 'masonry/w.cpp:2: #include "timber/t.h": masonry/ darf timber/ nicht einbinden' "an include sideways between engines fails"

make_tree
printf '#include "common/a.h"\n__attribute__((weak)) void f() {}\n' > "$tmp/tree/common/b.cpp"
expect 1 'common/b.cpp:2: schwaches Symbol' "a weak symbol fails"

make_tree
printf '#include "timber/t.h"\nint f() { return CurOb_Application_Number_(); }\n' > "$tmp/tree/timber/t.cpp"
expect 1 'timber/t.cpp:2: liest die Anwendungsnummer' "an engine file reading the application number fails"

make_tree
printf '#include "shell/s.h"\nint f() { return CurOb_Application_Number_(); }\n' > "$tmp/tree/shell/s.cpp"
expect 0 "alle Einbindungen" "the caller above the engines may read the application number"

make_tree
rm "$tmp/tree/docs/architecture.md"
expect 2 "fehlt" "a missing table is an error, not a pass"

if [ "$fail" -ne 0 ]; then echo "0 passed, 1 failed"; exit 1; fi
echo "layercheck tests passed"
