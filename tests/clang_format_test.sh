#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
# Every C++ source and header of the repository laid out as .clang-format says, by the
# clang-format of this Debian release: prints the files that differ, with the first lines that do.
set -u
cd "$(dirname "$0")/.."
status=0
while IFS= read -r -d '' file; do
  if ! clang-format --style=file "$file" | diff -q "$file" - >/dev/null; then
    echo "not as .clang-format lays it out: $file"
    clang-format --style=file "$file" | diff "$file" - | head -n 8
    status=1
  fi
done < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' 2>/dev/null ||
         find app engine runtime windows tests bench fuzz tools \( -name '*.cpp' -o -name '*.h' \) -print0)
[ $status -eq 0 ] && echo "PASS: every C++ file as .clang-format lays it out"
exit $status
