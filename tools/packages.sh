# Debian 12 packages the build, the programs and the tests need. Sourced by
# ./run and ./test: installs what is missing when running as root, otherwise
# prints the exact command and stops.
ZV_PACKAGES=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-qpa-plugins libqt6printsupport6
  qt6-translations-l10n
  libpulse-dev pulseaudio pulseaudio-utils
  fonts-liberation
  espeak-ng
  libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev libjpeg-dev
)

zv_ensure_packages() {
  local missing=() p
  for p in "${ZV_PACKAGES[@]}"; do
    # Compared whole: a pipe into "grep -q" may fail under pipefail.
    [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" = "install ok installed" ] || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q >/dev/null
    apt-get install -y -q --no-install-recommends "${missing[@]}"
  else
    echo "Missing packages. Install them with:"
    echo "sudo apt-get install ${missing[*]}"
    exit 1
  fi
}
