#!/usr/bin/env bash
# scripts/windows/deb-src.sh: deb-src entries from the machine's own apt sources,
# in both formats, and nothing from other archives or disabled entries.
set -euo pipefail
derive=$1
dir=$(mktemp -d); trap 'rm -rf "$dir"' EXIT
cat > "$dir/one.list" <<'LIST'
# a comment; deb http://commented.example/debian bookworm main
deb [arch=amd64 signed-by=/k/mirror.gpg] http://mirror.example/debian bookworm main contrib
deb http://mirror.example/debian-security bookworm-security main
deb-src http://already.example/debian bookworm main
deb https://vendor.example/apt vendor-bookworm main
LIST
cat > "$dir/two.sources" <<'SOURCES'
Types: deb
URIs: http://other.example/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 abc
 -----END PGP PUBLIC KEY BLOCK-----

Types: deb
URIs: http://off.example/debian
Suites: bookworm
Components: main
Enabled: no

Types: deb
URIs: https://vendor.example/node
Suites: nodistro
Components: main
SOURCES
expected='Types: deb-src
URIs: http://mirror.example/debian
Suites: bookworm
Components: main contrib
Signed-By: /k/mirror.gpg

Types: deb-src
URIs: http://mirror.example/debian-security
Suites: bookworm-security
Components: main

Types: deb-src
URIs: http://other.example/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 abc
 -----END PGP PUBLIC KEY BLOCK-----'
actual=$("$derive" bookworm "$dir/one.list" "$dir/two.sources")
if [ "$actual" != "$expected" ]; then
  diff <(echo "$expected") <(echo "$actual") || true
  exit 1
fi
[ -z "$("$derive" trixie "$dir/one.list" "$dir/two.sources")" ]
echo "deb-src entries derived as expected"
