# Shared by the project's commands: the project root, the package check and the build.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$ROOT"

# Installs the Debian packages named, through sudo when the user is not root.
install_packages() {
    echo "Installing: $*"
    local sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"
}

# Installs what scripts/packages.txt lists and this machine lacks, and nothing when nothing is missing.
ensure_packages() {
    local wanted missing
    mapfile -t wanted < <(grep -vE '^[[:space:]]*(#|$)' scripts/packages.txt)
    missing=$(comm -23 <(printf '%s\n' "${wanted[@]}" | sort -u) \
        <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${wanted[@]}" 2>/dev/null |
            awk '$2 == "installed" { print $1 }' | sort -u))
    [[ -z $missing ]] && return 0
    # shellcheck disable=SC2086
    install_packages $missing
}

# The identity providers that the sign-in tests start (tests/tools), installed from the lock file
# when they are missing.
ensure_test_tools() {
    [[ -d tests/tools/node_modules/oauth2-mock-server ]] && return 0
    # Debian's nodejs comes without npm, which a Node.js from elsewhere may bring along.
    command -v npm >/dev/null || install_packages npm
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

# Runs a command beside a throw-away PostgreSQL cluster: initdb into a temporary folder, its socket
# there too, on a free loopback port; as root the cluster runs as an unprivileged user, since
# PostgreSQL refuses root. Its address reaches the tests as QUORVALEN_TEST_POSTGRES, and
# QUORVALEN_REQUIRE_POSTGRES makes a test that lacks it fail rather than skip.
with_test_postgres() {
    local bin dir port options user=() status=0
    bin=$(find /usr/lib/postgresql -maxdepth 2 -name bin -type d | sort -V | tail -n 1)
    [[ -x $bin/initdb ]] || { echo "PostgreSQL is not installed" >&2; return 1; }
    dir=$(mktemp -d -t quorvalen-pg.XXXXXX)
    if [[ $(id -u) -eq 0 ]]; then
        chown nobody: "$dir"
        user=(runuser -u nobody --)
    fi
    port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    options="-c listen_addresses=127.0.0.1 -p $port -k $dir -c max_connections=300"
    "${user[@]}" "$bin/initdb" -D "$dir/data" -U quorvalen -A trust -E UTF8 --no-locale >"$dir/initdb.log" ||
        { cat "$dir/initdb.log" >&2; rm -rf "$dir"; return 1; }
    "${user[@]}" "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -s -o "$options" start ||
        { cat "$dir/server.log" >&2; rm -rf "$dir"; return 1; }
    # `ctl stop` and `ctl start` (or restart) of this cluster, for the tests of a database that goes away.
    printf '#!/bin/sh\nexec %s %q -D %q -l %q -w -s -m fast -o %q "$@"\n' "${user[*]}" "$bin/pg_ctl" "$dir/data" \
        "$dir/server.log" "$options" >"$dir/ctl"
    chmod 755 "$dir/ctl"
    QUORVALEN_TEST_POSTGRES="postgresql://quorvalen@127.0.0.1:$port/postgres" QUORVALEN_REQUIRE_POSTGRES=1 \
        QUORVALEN_TEST_POSTGRES_CTL="$dir/ctl" "$@" || status=$?
    "${user[@]}" "$bin/pg_ctl" -D "$dir/data" -m fast -w -s stop || true
    rm -rf "$dir"
    return "$status"
}
