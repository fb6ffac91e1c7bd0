#!/usr/bin/env bash
# What play.sh and test.sh say and refuse before they build anything. They run from a copy of the scripts, so that
# one that fails to refuse finds nothing to build. Usage: commands_test.sh CASE
set -uo pipefail
repository=$(dirname "$(readlink -f "$0")")/../..
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
mkdir "$copy/scripts"
cp "$repository/play.sh" "$repository/test.sh" "$copy"
cp "$repository/scripts/common.sh" "$copy/scripts"
failures=0

fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# refuses LINE COMMAND...: the command exits with 1 and says only LINE, on standard error.
refuses() {
  local line=$1 out err code
  shift
  out=$("$@" 2>"$copy/err" </dev/null)
  code=$?
  err=$(<"$copy/err")
  [[ $code == 1 && -z $out && $err == "$line" ]] || fail "$* gave $code, \"$out\" and \"$err\", not 1 and \"$line\""
}

# says TEXT... -- COMMAND...: the command exits with 0 and its output holds every TEXT.
says() {
  local texts=() out
  while [[ $1 != -- ]]; do texts+=("$1") && shift; done
  shift
  out=$("$@" 2>&1 </dev/null) || fail "$* exited with $?"
  for text in "${texts[@]}"; do
    [[ $out == *"$text"* ]] || fail "$* does not say \"$text\""
  done
}

TheyRefuseWhatTheyCannotDo() {
  local port
  for port in 99999 65536 0 00 -1 8000x 1e3; do
    refuses "play.sh: --port needs a number from 1 to 65535, not $port" "$copy/play.sh" --web --port "$port"
  done
  refuses "play.sh: --port needs a value" "$copy/play.sh" --web --port
  refuses "play.sh: --host needs a value" "$copy/play.sh" --web --host "" --port 8000
  refuses "play.sh --web takes only --host ADDR and --port N, not --size" "$copy/play.sh" --web --size 1x1
  for order in "--web --sanitize" "--sanitize --build-only --web"; do
    # shellcheck disable=SC2086
    refuses "test.sh: the web version has no sanitized build; give --sanitize or --web, not both" "$copy/test.sh" $order
  done
}

TheirHelpDescribesTheirOwnOptionsFirst() {
  says "--web" "--host ADDR" "--port N" "1 to 65535" -- "$copy/play.sh" --web --help
  says "--build-only" "--sanitize" "--web" "The options of ctest:" "ctest [options]" -- "$copy/test.sh" --help
  says "--build-only" "--web" "node's test runner" -- "$copy/test.sh" --web --help
}

ThePlayCommandNamesOnlyAddressesThatOpen() {
  # shellcheck source=../../scripts/common.sh
  source "$copy/scripts/common.sh"
  local network="192.168.1.5 10.0.0.7 fd00::5 2001:db8::5"
  local host expected actual
  while IFS='|' read -r host network expected; do
    expected=${expected//\\n/$'\n'}
    actual=$(serving_lines "$host" 8080 "$network")
    [[ $actual == "$expected" ]] || fail "serving on $host with \"$network\" says"$'\n'"$actual"$'\n'"not"$'\n'"$expected"
  done <<TABLE
127.0.0.1|$network|Dustmark is served at http://127.0.0.1:8080/ (Ctrl+C stops it)
::1|$network|Dustmark is served at http://[::1]:8080/ (Ctrl+C stops it)
192.168.1.5|$network|Dustmark is served at http://192.168.1.5:8080/ (Ctrl+C stops it)
fd00::5|$network|Dustmark is served at http://[fd00::5]:8080/ (Ctrl+C stops it)
0.0.0.0|$network|Dustmark is served at http://127.0.0.1:8080/ on this machine (Ctrl+C stops it)\n  from another device: http://192.168.1.5:8080/\n  from another device: http://10.0.0.7:8080/
::|$network|Dustmark is served at http://[::1]:8080/ on this machine (Ctrl+C stops it)\n  from another device: http://192.168.1.5:8080/\n  from another device: http://10.0.0.7:8080/\n  from another device: http://[fd00::5]:8080/\n  from another device: http://[2001:db8::5]:8080/
0.0.0.0|fd00::5|Dustmark is served at http://127.0.0.1:8080/ on this machine (Ctrl+C stops it)\n  no other device can open it: this machine has no network address
::||Dustmark is served at http://[::1]:8080/ on this machine (Ctrl+C stops it)\n  no other device can open it: this machine has no network address
TABLE
}

"$1"
((failures == 0))
