# The Debian packages the game needs to build, run and test; sourced by run.sh and test.sh.
VARNHOLT_PACKAGES="cmake make g++ pkg-config libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core \
googletest libgtest-dev libbenchmark-dev xvfb xauth \
libsdl2-mixer-dev timgm6mb-soundfont python3 libcurl4-openssl-dev ca-certificates zlib1g-dev"

# Installs what is missing (as root, or through sudo).
install_packages() {
  local missing=""
  for package in $VARNHOLT_PACKAGES; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing="$missing $package"
  done
  [ -z "$missing" ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
}
