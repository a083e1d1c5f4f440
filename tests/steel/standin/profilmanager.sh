#!/bin/sh
# Stand-in for the profile manager in the tests (never shipped): notes its
# arguments and answers the name in STANDIN_ANSWER in the answer file.
printf '%s\n' "$@" > "$JZT_TEMP/standin_args.txt"
# A manager that takes its time: the answer comes after STANDIN_DELAY seconds.
if [ -n "$STANDIN_DELAY" ]; then
  sleep "$STANDIN_DELAY"
fi
if [ -n "$STANDIN_ANSWER" ]; then
  printf '%s\n' "$STANDIN_ANSWER" > "$JZT_TEMP/PROFIL"
fi
exit 0
