#!/usr/bin/env bash
# Prints, in deb822 form, the deb-src entries matching this machine's own "deb"
# entries for its Debian release: the same URIs, suites, components and keys, so
# that source packages come from whatever mirror the machine already uses.
# Usage: scripts/windows/deb-src.sh CODENAME [SOURCES-FILE...]
# (default: /etc/apt/sources.list and /etc/apt/sources.list.d/*.{list,sources}).
# Other archives (suites not of CODENAME) are left out: most publish no sources.
set -euo pipefail
codename=$1; shift
if [ $# -eq 0 ]; then
  set -- /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources
fi
for file in "$@"; do
  [ -f "$file" ] || continue
  case $file in
    *.sources) format=deb822 ;;
    *) format=oneline ;;
  esac
  awk -v codename="$codename" -v format="$format" '
    function ours(suite) { return suite == codename || index(suite, codename "-") == 1 || index(suite, codename "/") == 1 }
    function emit(uris, suites, components, signed,    n, s, i, kept) {
      n = split(suites, s, /[ \t]+/); kept = ""
      for (i = 1; i <= n; i++) if (s[i] != "" && ours(s[i])) kept = kept (kept == "" ? "" : " ") s[i]
      if (kept == "" || uris == "") return
      printf "Types: deb-src\nURIs: %s\nSuites: %s\n", uris, kept
      if (components != "") printf "Components: %s\n", components
      if (signed != "") printf "Signed-By:%s%s\n", (signed ~ /^\n/ ? "" : " "), signed
      printf "\n"
    }
    function flush() {
      if (types ~ /(^|[ \t])deb([ \t]|$)/ && tolower(enabled) != "no") emit(uris, suites, components, signed)
      types = uris = suites = components = signed = enabled = ""; field = ""
    }
    format == "oneline" {
      sub(/#.*/, "")
      if ($1 != "deb") next
      signed = ""; i = 2
      if ($2 ~ /^\[/) {
        # Options in brackets: only the key travels with the entry.
        while (i <= NF) {
          if ($i ~ /^\[?signed-by=/) { signed = $i; sub(/^\[?signed-by=/, "", signed); sub(/\]$/, "", signed) }
          if ($i ~ /\]$/) { i++; break }
          i++
        }
      }
      uri = $i; suite = $(i + 1); components = ""
      for (j = i + 2; j <= NF; j++) components = components (components == "" ? "" : " ") $j
      emit(uri, suite, components, signed)
      next
    }
    /^#/ { next }
    /^[ \t]*$/ { flush(); next }
    /^[ \t]/ { if (field == "signed-by") signed = signed "\n" $0; next }
    {
      name = tolower(substr($0, 1, index($0, ":") - 1)); value = substr($0, index($0, ":") + 1)
      gsub(/^[ \t]+|[ \t]+$/, "", value); field = name
      if (name == "types") types = value
      else if (name == "uris") uris = value
      else if (name == "suites") suites = value
      else if (name == "components") components = value
      else if (name == "signed-by") signed = value
      else if (name == "enabled") enabled = value
    }
    END { if (format == "deb822") flush() }
  ' "$file"
done
