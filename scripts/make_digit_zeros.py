#!/usr/bin/env python3
"""Writes runtime/decimal_digit_zeros.h: the first code point (the zero) of every run of ten
decimal digits (Unicode category Nd), from Python's Unicode database."""
import pathlib
import unicodedata

zeros = [c for c in range(0x110000)
         if unicodedata.category(chr(c)) == "Nd" and unicodedata.decimal(chr(c)) == 0]
# Unicode encodes each script's decimal digits as one run of ten, zero first.
for z in zeros:
    assert all(unicodedata.decimal(chr(z + d), -1) == d for d in range(10)), hex(z)

rows = ",\n".join("    " + ", ".join(f"0x{z:05X}" for z in zeros[i:i + 8])
                  for i in range(0, len(zeros), 8))
out = pathlib.Path(__file__).resolve().parent.parent / "runtime" / "decimal_digit_zeros.h"
out.write_text(f"""#pragma once

// Written by scripts/make_digit_zeros.py from Unicode {unicodedata.unidata_version}: the zero of every run of
// ten decimal digits (category Nd), ascending. A digit's value is its distance from its zero.

inline constexpr char32_t kDecimalDigitZeros[] = {{
{rows},
}};
""")
