#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
# Runs every window test program once under valgrind memcheck: no invalid read or write and no
# definite leak is allowed. Needs a build with tests (scripts/test.sh) and valgrind.
set -uo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=disabled: NUMBO_SEED=1 NUMBO_ACTIONS=2000
status=0
for test in main_window_tests setup_panel_tests answer_result_tests bad_inputs_tests keyboard_tests \
            high_dpi_tests random_actions_tests; do
  log=build/valgrind-$test.log
  valgrind --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite \
    --show-leak-kinds=definite --error-exitcode=9 --num-callers=30 \
    --suppressions=tests/valgrind.supp "build/tests/$test" >"$log" 2>&1
  rc=$?
  printf '%-22s %s | %s\n' "$test" "$(grep -m1 -o 'ERROR SUMMARY: [0-9]* errors' "$log")" \
    "$(grep -m1 -o 'definitely lost: [0-9,]* bytes' "$log")"
  [ $rc -eq 0 ] || status=1
done
exit $status
