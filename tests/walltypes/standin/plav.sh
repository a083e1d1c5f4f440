#!/bin/sh
# Stand-in for the cross-section program in the tests (never shipped): notes
# its arguments and the section it was given, then answers the prepared
# file named in STANDIN_PLAV_ANSWER in the answer file (its second argument).
printf '%s\n' "$@" > "$STANDIN_DIR/plav_args.txt"
if [ -f "$2" ]; then cp "$2" "$STANDIN_DIR/plav_input.txt"; else rm -f "$STANDIN_DIR/plav_input.txt"; fi
if [ -n "$STANDIN_PLAV_ANSWER" ]; then cp "$STANDIN_PLAV_ANSWER" "$2"; fi
exit 0
