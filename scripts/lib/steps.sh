# The steps and the verdict of a package test, sourced by scripts/package-test
# and scripts/package-test-windows after they set kelmora_test_name:
#   step TEXT...      prints "-- TEXT", the start of a step
#   fail TEXT...      prints "<kelmora_test_name>: FAIL: TEXT" and exits 1
#   pass TEXT...      prints "<kelmora_test_name>: PASS (TEXT)"
kelmora_test_name=${kelmora_test_name:-test}

step() { echo "-- $*"; }
fail() {
  echo "$kelmora_test_name: FAIL: $*"
  exit 1
}
pass() { echo "$kelmora_test_name: PASS ($*)"; }
