# Sourced by the packaging tests. A test that lacks one of its tools fails and
# says which: scripts/install-deps installs every tool a test uses, so a tool
# missing after it is a package missing from its list, caught here rather than
# by a user.
require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "FAILED: '$tool' is not installed: scripts/install-deps must install it"
            exit 1
        fi
    done
}
