# Sourced: check NAME COMMAND... runs a command as one named test and counts
# it; summary LABEL prints the plain count line and fails when any failed.
passed=0 failed=0
check() {
  if "${@:2}"; then
    echo "ok: $1"
    passed=$((passed + 1))
  else
    echo "FAILED: $1"
    failed=$((failed + 1))
  fi
}
summary() {
  echo "$1: $passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}
