# Sourced by the packaging tests. A test that lacks one of its tools is skipped
# (CTest's SKIP_RETURN_CODE 77) and says which tool to install.
require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "SKIPPED: '$tool' is not installed (scripts/install-deps installs it)"
            exit 77
        fi
    done
}
