#!/usr/bin/env python3
"""Writes src/platform/core/Cp932Table.cpp from tests/golden/cp932_table.txt.

The golden table is CP932 as the notebook reads and writes it on every system;
outside Windows the notebook converts with the array written here. Run it after
the golden table changes; it stops if the table breaks a rule that the
conversion relies on.
"""
import collections
import pathlib

root = pathlib.Path(__file__).resolve().parent.parent
golden = root / "tests/golden/cp932_table.txt"
out = root / "src/platform/core/Cp932Table.cpp"

LEADS = [b for b in range(0x81, 0xFD) if not 0xA0 <= b < 0xE0]
TRAILS = range(0x40, 0xFD)
NO_CHARACTER = 0x1A

double = [0] * (len(LEADS) * len(TRAILS))
codes = collections.defaultdict(list)
written = {}
for line in golden.read_text().splitlines():
    if not line or line.startswith("#"):
        continue
    kind, first, second = line.split(" ")
    if kind == "decode":
        code, unit = bytes.fromhex(first), int(second, 16)
        if len(code) == 2:
            if unit != NO_CHARACTER:
                double[LEADS.index(code[0]) * len(TRAILS) + TRAILS.index(code[1])] = unit
                codes[unit].append(int(first, 16))
        elif 0xA1 <= code[0] <= 0xDF:
            assert unit == 0xFF61 + code[0] - 0xA1, first
        elif code[0] >= 0x80:
            assert unit == NO_CHARACTER, first
    elif int(first, 16) >= 0x80:
        written[int(first, 16)] = int(second, 16)

# What the conversion derives instead of holding: a character outside ASCII and the
# half-width kana is written with its lowest code outside the rows ED and EE, or
# else its lowest, and every character read is written back.
for unit, found in codes.items():
    preferred = [c for c in found if c >> 8 not in (0xED, 0xEE)] or found
    assert written.get(unit) == min(preferred), hex(unit)
assert len(written) == len(codes) + (0xDF - 0xA1 + 1)

rows = "\n".join("    " + ", ".join(f"0x{v:04x}" for v in double[i:i + 12]) + ","
                 for i in range(0, len(double), 12))
out.write_text(f"""// Made by scripts/cp932_table.py from tests/golden/cp932_table.txt: edit those.
#include "platform/core/Cp932Table.h"

#ifndef Q_OS_WIN

const char16_t Cp932Table::DoubleByte[LeadCount * TrailCount] = {{
{rows}
}};

#endif
""")
print(f"{out.relative_to(root)}: {len(codes)} characters")
