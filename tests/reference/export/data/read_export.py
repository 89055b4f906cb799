"""Reads an export file as an importing program would: Mac OS Roman text, tab-separated, no
quoting, any line end. Prints the number of records and the number of records whose field
count differs from the one expected, then the fields of the record asked for, one a line."""
import csv
import sys

sys.stdout.reconfigure(encoding="utf-8")
path, expected, record = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
with open(path, encoding="mac_roman", newline="") as f:
    rows = list(csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE, strict=True))
print(len(rows), sum(1 for r in rows if len(r) != expected))
for field in rows[record]:
    print(field)
