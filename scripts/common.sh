# Shared by the project's commands: the project root, the package check and the build.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$ROOT"

# Installs what scripts/packages.txt lists and this machine lacks, and nothing when nothing is missing.
ensure_packages() {
    local wanted missing
    mapfile -t wanted < <(grep -vE '^[[:space:]]*(#|$)' scripts/packages.txt)
    missing=$(comm -23 <(printf '%s\n' "${wanted[@]}" | sort -u) \
        <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${wanted[@]}" 2>/dev/null |
            awk '$2 == "installed" { print $1 }' | sort -u))
    [[ -z $missing ]] && return 0
    echo "Installing: $(echo $missing | tr '\n' ' ')"
    local sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends $missing
}

# The identity providers that the sign-in tests start (tests/tools), installed from the lock file
# when they are missing.
ensure_test_tools() {
    [[ -d tests/tools/node_modules/oauth2-mock-server ]] && return 0
    (cd tests/tools && npm ci --no-audit --no-fund --loglevel=error)
}

# Configures once, then builds what changed.
build_preset() {
    local preset=$1
    [[ -f build/$preset/CMakeCache.txt ]] || cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
}

# Journeys open real windows: give them a virtual screen when there is none.
with_display() {
    if [[ -z ${DISPLAY:-} ]]; then
        xvfb-run -a -s "-screen 0 1920x1200x24 -nolisten tcp" "$@"
    else
        "$@"
    fi
}
