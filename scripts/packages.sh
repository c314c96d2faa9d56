# Sourced by the scripts: ensure_packages NAME... installs those of the Debian
# packages that are missing, with sudo when not root, or says what to run.
ensure_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  local install=(apt-get install -y --no-install-recommends "${missing[@]}")
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      tell_root_command "no sudo to install them"
    fi
    sudo=(sudo)
    # Without a terminal sudo cannot ask for a password: fail at once instead.
    [ -t 0 ] || sudo=(sudo -n)
  fi
  echo "Installing: ${missing[*]}"
  if ! "${sudo[@]}" apt-get update || ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}"; then
    tell_root_command "they could not be installed from here"
  fi
}

tell_root_command() {
  echo "Missing packages: ${missing[*]}, and $1. Run this as root, then run me again:" >&2
  echo "  apt-get update && ${install[*]}" >&2
  exit 1
}
