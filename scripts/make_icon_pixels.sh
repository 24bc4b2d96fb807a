#!/usr/bin/env bash
# Draws the SVG icon at 48 x 48 and writes its RGBA bytes into app/icon_pixels.h.
# Needs librsvg2-bin and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
png=$(mktemp --suffix=.png)
trap 'rm -f "$png"' EXIT
rsvg-convert -w 48 -h 48 packaging/io.github.numbo.Numbo.svg -o "$png"
python3 - "$png" <<'PY'
import subprocess, sys
raw = subprocess.run(["convert", sys.argv[1], "-depth", "8", "rgba:-"], capture_output=True,
                     check=True).stdout
rows = ["    " + ", ".join(f"0x{b:02x}" for b in raw[i:i + 24]) + "," for i in range(0, len(raw), 24)]
with open("app/icon_pixels.h", "w") as out:
    out.write("#pragma once\n\n// The program's icon, packaging/io.github.numbo.Numbo.svg drawn at 48 x 48, as RGBA bytes: a\n"
              "// window icon that needs no image decoder at start-up. Made by scripts/make_icon_pixels.sh.\n\n"
              "inline constexpr int kIconSize = 48;\n"
              "// clang-format off\n"
              "inline constexpr unsigned char kIconRgba[kIconSize * kIconSize * 4] = {\n"
              + "\n".join(rows) + "\n};\n// clang-format on\n")
PY
