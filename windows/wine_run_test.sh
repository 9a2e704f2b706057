#!/bin/sh
# The wine runner: a program that starts prints only its own output and ends with its own code; a
# program that wine cannot start says why on standard error; a start that wine fails because the
# shared user data's addresses were taken is retried only where randomisation stays on, and a
# program's own failure never is. Programs started at once on a stopped server wait for one boot of
# wine; a start that falls at the end of the wine server's idle time still finds the server;
# neither prints anything of wine's boot. The server stops once idle.
#
#   wine_run_test.sh <wine-run> <take_shared_user_data.so> <program that needs ruvo-core.dll> <scratch folder>
#                    <wine prefix> <wineserver>
set -u
runner=$1 taker=$2 program=$3 scratch=$4 prefix=$5 wineserver=$6
rm -rf "$scratch" && mkdir -p "$scratch/refused-setarch" "$scratch/alone" || exit 2
cp "$program" "$scratch/alone/" || exit 2
alone="$scratch/alone/$(basename "$program")"
# A setarch that the system refuses, as where personality changes are forbidden.
cat > "$scratch/refused-setarch/setarch" <<'EOF'
#!/bin/sh
echo "setarch: failed to set personality to x86_64: Operation not permitted" >&2
exit 1
EOF
chmod +x "$scratch/refused-setarch/setarch"

failures=0
fail() {
  echo "FAIL: $case_name: $*"
  echo "  exit code: $status"
  echo "  standard output:"; sed 's/^/    /' "$scratch/out"
  echo "  standard error:"; sed 's/^/    /' "$scratch/err"
  failures=$((failures + 1))
}
# run <case name> <mode: random-off | random-on> <preload or -> <command...>
run() {
  case_name=$1 mode=$2 preload=$3
  shift 3
  path=$PATH
  [ "$mode" = random-on ] && path="$scratch/refused-setarch:$PATH"
  rm -f "$scratch/taken-once"
  if [ "$preload" = - ]; then
    PATH=$path "$runner" "$@" >"$scratch/out" 2>"$scratch/err" </dev/null
  else
    PATH=$path LD_PRELOAD=$preload RUVO_TAKE_FOR=$marked RUVO_TAKE_ONCE=${take_once:-} "$runner" "$@" \
      >"$scratch/out" 2>"$scratch/err" </dev/null
  fi
  status=$?
  tr -d '\r' <"$scratch/out" >"$scratch/out.unix" && mv "$scratch/out.unix" "$scratch/out"
}
expect_status() { [ "$status" -eq "$1" ] || fail "exit code $status, expected $1"; }
expect_empty_stderr() { [ ! -s "$scratch/err" ] || fail "standard error is not empty"; }
expect_stdout() { [ "$(cat "$scratch/out")" = "$1" ] || fail "standard output is not \"$1\""; }
expect_stderr_has() { grep -q -e "$1" "$scratch/err" || fail "standard error lacks \"$1\""; }
count_retries() { grep -c 'wine-run: wine could not map the shared user data' "$scratch/err"; }
shared_data_error='err:virtual:.* wine: failed to map the shared user data'
# checked_case <case name> <exit code> <standard error file or ->: a case whose run this script
# makes itself; its output is left empty.
checked_case() {
  case_name=$1 status=$2
  : >"$scratch/out"
  if [ "$3" = - ]; then : >"$scratch/err"; else cp "$3" "$scratch/err"; fi
}
stop_server() {
  WINEPREFIX=$prefix "$wineserver" -k 2>/dev/null
  WINEPREFIX=$prefix "$wineserver" -w 2>/dev/null
}
# The argument that marks the program whose start the preloaded library spoils.
marked="started-$$"

# The wine server and prefix come up on the first start; later starts find them.
for mode in random-off random-on; do
  take_once=
  run "$mode: a program that starts" $mode - cmd.exe /c echo started
  expect_status 0; expect_stdout started; expect_empty_stderr

  run "$mode: a program's own failure" $mode - cmd.exe /c "echo failing& exit 1"
  expect_status 1; expect_stdout failing; expect_empty_stderr
  [ "$(count_retries)" -eq 0 ] || fail "a program's own failure was retried"

  run "$mode: a program whose DLL is missing" $mode - "$alone" --list_content
  [ "$status" -ne 0 ] || fail "exit code 0"
  expect_stderr_has 'ruvo-core.dll.*not found'
  [ "$(count_retries)" -eq 0 ] || fail "a missing DLL was retried"

  run "$mode: shared user data taken at every start" $mode "$taker" cmd.exe /c echo "$marked"
  expect_status 1; expect_stderr_has "$shared_data_error"
  [ ! -s "$scratch/out" ] || fail "the program ran"
  if [ $mode = random-off ]; then
    [ "$(count_retries)" -eq 0 ] || fail "retried although randomisation is off"
  else
    [ "$(count_retries)" -eq 2 ] || fail "not tried three times in all"
  fi

  take_once="$scratch/taken-once"
  run "$mode: shared user data taken at the first start only" $mode "$taker" cmd.exe /c echo "$marked"
  if [ $mode = random-off ]; then
    expect_status 1; expect_stderr_has "$shared_data_error"
  else
    expect_status 0; expect_stdout "$marked"; expect_stderr_has "$shared_data_error"
    [ "$(count_retries)" -eq 1 ] || fail "not tried exactly once more"
    expect_stderr_has "starting it again, attempt 2 of 3"
  fi
done

# A program started with randomisation off: its wine process has ADDR_NO_RANDOMIZE (0x0040000) in
# its personality, and the loader's heap follows the loader, well below the shared user data.
checked_case "random-off: the layout of a running program" - -
marker="layout-probe-$$"
rm -f "$scratch/hold" && mkfifo "$scratch/hold" || exit 2
"$runner" cmd.exe /k rem "$marker" <"$scratch/hold" >/dev/null 2>"$scratch/err" &
runner_pid=$!
exec 7>"$scratch/hold"
program_pid=''
heap=''
tries=0
while [ -z "$heap" ] && [ "$tries" -lt 100 ]; do
  for proc in /proc/[0-9]*; do
    pid=${proc#/proc/}
    [ "$(basename "$(readlink "$proc/exe" 2>/dev/null)")" = wine64 ] || continue
    tr '\0' ' ' <"$proc/cmdline" 2>/dev/null | grep -q -e "$marker" || continue
    heap=$(grep -m1 '\[heap\]' "/proc/$pid/maps" 2>/dev/null | cut -d' ' -f1)
    [ -n "$heap" ] && program_pid=$pid && personality=$(cat "/proc/$pid/personality") && break
  done
  [ -n "$heap" ] || { sleep 0.1; tries=$((tries + 1)); }
done
if [ -z "$heap" ]; then
  fail "no running program with a heap was found"
else
  echo "wine process $program_pid: personality $personality, heap $heap" >"$scratch/out"
  [ $((0x$personality & 0x0040000)) -ne 0 ] || fail "randomisation is on (personality $personality)"
  [ $((0x${heap#*-})) -le $((0x7ffe0000)) ] || fail "the heap ($heap) does not lie between the loader and the shared user data"
fi
exec 7>&-
wait "$runner_pid"

# Eight programs started at once on a stopped server: one of them boots wine, the others wait for
# that boot and start after it; none prints anything of wine's. The scenario program without a
# configuration file ends with its own code and its own lines on standard error, the same as a
# start on a running server.
mkdir -p "$scratch/no-config"
(cd "$scratch/no-config" && "$runner" "$program" >/dev/null 2>"$scratch/err.reference" </dev/null)
reference_status=$?
checked_case "eight starts at once: the start on a running server" "$reference_status" "$scratch/err.reference"
! grep -q -e '^wine:' -e ':err:' "$scratch/err" || fail "wine did not start the program"
for round in 1 2 3; do
  stop_server
  for i in 1 2 3 4 5 6 7 8; do
    (cd "$scratch/no-config" && "$runner" "$program" >/dev/null 2>"$scratch/err.$i" </dev/null
     echo $? >"$scratch/status.$i") &
  done
  wait
  for i in 1 2 3 4 5 6 7 8; do
    checked_case "eight starts at once, round $round: start $i" "$(cat "$scratch/status.$i")" "$scratch/err.$i"
    expect_status "$reference_status"
    cmp -s "$scratch/err.reference" "$scratch/err" || fail "standard error differs from a start on a running server"
  done
done

# The server's idle time made short, and starts made from just before its end to just after it:
# each one finds a server that stays until its program is done, or waits for the old one to stop
# and starts a new one before the program runs. Nothing of wine's boot reaches the program's
# standard error. The server that this test's first start brings up has the short idle time.
stop_server
export RUVO_WINE_IDLE_SECONDS=2
take_once=
for delay in 1.2 1.5 1.8 1.9 2.0 2.1 2.2 2.3 2.5 2.8 3.2; do
  run "idle time 2 s: a start $delay s after the last one ended" random-off - cmd.exe /c echo started
  expect_status 0; expect_stdout started; expect_empty_stderr
  sleep "$delay"
done
unset RUVO_WINE_IDLE_SECONDS

# Once no program has run for the idle time, the server of the prefix is gone. Its folder is named
# after the prefix's device and inode; the server works in it.
checked_case "idle time 2 s: the server stops" - -
sleep 5
server_folder=$(stat -c '%d %i' "$prefix" | { read -r dev ino; printf 'server-%x-%x' "$dev" "$ino"; })
for proc in /proc/[0-9]*; do
  case "$(basename "$(readlink "$proc/exe" 2>/dev/null)")" in wineserver*) ;; *) continue ;; esac
  [ "$(basename "$(readlink "$proc/cwd" 2>/dev/null)")" = "$server_folder" ] &&
    fail "the server (process ${proc#/proc/}) still runs 5 s after the last program"
done

[ "$failures" -eq 0 ] || exit 1
echo "every case as expected"
