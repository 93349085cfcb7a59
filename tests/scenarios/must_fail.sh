#!/usr/bin/env bash
# must_fail.sh PLAYTEST ARGUMENT... SCRIPT: passes only if the script's last command fails and every command before it
# holds. A crash, a bad option or a slip earlier in the script will not do.
answers=$("$@")
status=$?
echo "$answers"
script="${*: -1}"
commands=$(grep -cvE '^[[:space:]]*(#|$)' "$script")
[[ $status == 1 && $(wc -l <<<"$answers") == "$commands" && $(tail -n 1 <<<"$answers") == '{"ok":false'* ]]
