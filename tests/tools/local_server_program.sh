#!/usr/bin/env bash
# local_server_program.sh SERVER: the real program writes the game's settings over the player's once it listens,
# answers on loopback, refuses a bad option in one line, and ends cleanly on TERM.
set -u
server=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

fail() {
  echo "$*" >&2
  [ -z "${running:-}" ] || kill -KILL "$running"
  exit 1
}

said=$("$server" --data "$folder/data" --remote noSuchKey=1 2>&1)
[[ $? != 0 && $said == *noSuchKey* && $said != *$'\n'* ]] || fail "a bad --remote was not refused in one line: $said"

echo '{"store_url":"https://store.example.org","remote_api_url":"https://api.example.org"}' >"$folder/mine.json"
"$server" --data "$folder/data" --print-settings "$folder/settings.json" --with-settings "$folder/mine.json" &
running=$!
for _ in {1..100}; do [ -e "$folder/settings.json" ] || sleep 0.05; done
settings=$(cat "$folder/settings.json") || fail "no settings were written"
[[ $settings == *'"store_url":"https://store.example.org"'* ]] || fail "the player's settings were lost: $settings"
[[ $settings =~ \"remote_api_url\":\"http://127\.0\.0\.1:([0-9]+)\" ]] || fail "not pointed at loopback: $settings"
port=${BASH_REMATCH[1]}
[ "$(stat -c %a "$folder/settings.json")" = 600 ] || fail "the settings, which hold the key, are readable by others"

exec 3<>"/dev/tcp/127.0.0.1/$port" || fail "nothing listens on $port"
printf 'GET /connection_test.html HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n' >&3
[[ $(head -c 12 <&3) == "HTTP/1.1 200" ]] || fail "the connection page did not answer"
exec 3>&-

kill -TERM "$running"
wait "$running" || fail "it did not end cleanly on TERM"
