#!/bin/sh
# Stand-in of the timber program BAXT31 for the tests; never shipped.
# Called as: BAXT31.EXE <component> 117 <file number> <file number>.
# It checks the call and the exchange file, notes what it saw in
# "<component>_standin.log", writes an output protocol "<component>_NN.QDL"
# and answers by appending the file named in KWEX_STANDIN_ANSWER to the
# exchange file. KWEX_STANDIN_EXIT ends it with that code; "kill" makes it
# end by a signal.
log="$1_standin.log"
: > "$log"
[ "$#" -eq 4 ] || { echo "Argumente: $#" >> "$log"; exit 11; }
[ "$2" = "117" ] || { echo "Modus: $2" >> "$log"; exit 12; }
[ "$3" = "$4" ] || { echo "Nummern: $3 $4" >> "$log"; exit 13; }
num=$(printf '%02d' "$3")
x="$1_$num.X"
[ "$(sed -n 1p "$x")" = "#CALL" ] || { echo "kein #CALL" >> "$log"; exit 14; }
[ "$(sed -n 2p "$x")" = "7R-KUVO" ] || { echo "kein Aufrufer" >> "$log"; exit 15; }
grep -q '^#SYSTEM' "$x" || { echo "kein #SYSTEM" >> "$log"; exit 16; }
grep -q '^#WAENDE' "$x" || { echo "kein #WAENDE" >> "$log"; exit 17; }
grep -q '^#LOADS' "$x" || { echo "kein #LOADS" >> "$log"; exit 18; }
echo "Aufruf ok" >> "$log"
echo "Modus $(sed -n 3p "$x")" >> "$log"
if [ -n "$JZT_VELKOBJ" ]; then
  echo "Objekt 2: $(sed -n 2p "$JZT_VELKOBJ")" >> "$log"
  echo "Objekt 4: $(sed -n 4p "$JZT_VELKOBJ")" >> "$log"
  echo "Objekt 5: $(sed -n 5p "$JZT_VELKOBJ")" >> "$log"
  echo "Objekt Zeilen: $(wc -l < "$JZT_VELKOBJ")" >> "$log"
fi
printf '#CONTENTS Deckentafel\nProtokoll der Position %s\n' "$3" > "$1_$num.QDL"
[ -n "$KWEX_STANDIN_ANSWER" ] && cat "$KWEX_STANDIN_ANSWER" >> "$x"
case "$KWEX_STANDIN_EXIT" in
  kill) kill -9 $$ ;;
  "") exit 0 ;;
  *) exit "$KWEX_STANDIN_EXIT" ;;
esac
