#!/usr/bin/env bash
# must_fail.sh PLAYTEST ARGUMENT...: passes only if a command of the script fails. A crash or a bad option will not do.
answers=$("$@")
status=$?
echo "$answers"
[[ $status == 1 && $answers == *'{"ok":false'* ]]
