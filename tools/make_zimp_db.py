#!/usr/bin/env python3
"""Writes the place database of the site search from readable lists.

Input (UTF-8 text, '#' starts a comment line):
  places list: one place per line "KEY|Name|n1 n2 ... n11"
      KEY   eight digits (first two: state, first five: district)
      n2    postcode, n4/n5 longitude east / latitude north packed as
            degrees*10000 + minutes*100 + seconds,
            n10 earthquake zone index, n11 subsoil class index
  tree list: one line "PATTERN Name", PATTERN eight characters with '?' for
      open digits (third character '?': a state, fourth '?': a region,
      otherwise a district)

Output:
  ZIMP.bin        records: 8 key bytes ('0'+d) XOR 0x5A, 3 length bytes
                  (decimal n = 8 + text bytes) XOR 0x3C, then the text
                  "«Name» n1 ... n11" in code page 850, each byte
                  (c + 17 + 7*last key digit) mod 256
  ZIMP-Tree.DAT   the tree lines in code page 850

Usage: make_zimp_db.py PLACES TREE OUTDIR
"""
import sys
from pathlib import Path


def lines(path):
    for raw in Path(path).read_text(encoding="utf-8").splitlines():
        if raw.strip() and not raw.lstrip().startswith("#"):
            yield raw


def encode_record(key, name, numbers):
    if len(key) != 8 or not key.isdigit():
        raise ValueError(f"key must have eight digits: {key!r}")
    if len(numbers) != 11:
        raise ValueError(f"{key}: eleven numbers expected")
    text = ("\u00ab" + name + "\u00bb " + " ".join(str(int(n)) for n in numbers)).encode("cp850")
    n = 8 + len(text)
    if n > 999:
        raise ValueError(f"{key}: record too long")
    out = bytearray()
    out += bytes((ord(c) ^ 0x5A) for c in key)
    out += bytes((ord(c) ^ 0x3C) for c in f"{n:03d}")
    k = 17 + 7 * int(key[-1])
    out += bytes(((b + k) % 256) for b in text)
    return bytes(out)


def main(argv):
    if len(argv) != 4:
        print(__doc__)
        return 2
    places, tree, outdir = argv[1], argv[2], Path(argv[3])
    outdir.mkdir(parents=True, exist_ok=True)
    db = bytearray()
    for line in lines(places):
        key, name, nums = line.split("|")
        db += encode_record(key.strip(), name.strip(), nums.split())
    (outdir / "ZIMP.bin").write_bytes(bytes(db))
    tree_text = "".join(line.rstrip() + "\n" for line in lines(tree))
    (outdir / "ZIMP-Tree.DAT").write_bytes(tree_text.encode("cp850"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
