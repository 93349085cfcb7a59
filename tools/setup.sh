# What ./run and ./test share. Source it from the top of the repository.

# install_packages USE...: installs those packages of packages.txt that are for one of these uses and are missing.
install_packages() {
  local wanted missing as_root=()
  wanted=$(awk -v uses=" $* " '!/^#/ && NF == 2 && index(uses, " " $2 " ") { print $1 }' packages.txt | sort)
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This is no Debian system. Brawlora needs its equivalents of:" $wanted >&2
    return
  fi
  missing=$(comm -23 <(echo "$wanted") <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' |
    awk '$1 == "installed" { print $2 }' | sort -u))
  [ -n "$missing" ] || return 0
  echo "Installing:" $missing
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
  cmake --build --preset "$preset" ${1:+--target "$@"}
}
