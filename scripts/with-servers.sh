#!/usr/bin/env bash
# Runs a command in a private network, beside four real servers on their usual ports:
#
#     scripts/with-servers.sh <command> [<argument>...]
#
# The command finds their addresses in VORNIK_VSFTPD, VORNIK_PYFTPDLIB, VORNIK_NGINX and VORNIK_PYTHONWEB (the
# web server of Python's library, which authors run most), and the folder that they all serve, empty at
# first, in VORNIK_SERVED. Log in as "ftp" with the password "secret". Every port of 127.0.0.1 is free.
# pyftpdlib greets with a line that is broken in two, as such servers are often set up.
#
# Where this cannot be done it says why and exits with 77, for "skipped"; with CI=true it fails.
set -euo pipefail
source "$(dirname "$0")/common.sh"
PATH=$PATH:/usr/sbin:/sbin

servers=$root/build/servers
python=/usr/bin/python3 # the one that Debian's modules belong to

skip() {
    echo "The tests with real servers are skipped: $1" >&2
    [ "${CI:-}" != true ] || exit 1
    exit 77
}

# This vsftpd does not confine its clients, so it must never be reachable from outside.
if [ "${1:-}" != --inside ]; then
    [ -d "$servers" ] || skip "the servers are not unpacked; scripts/test.sh does that."
    unshare -rn ip link set lo up 2>/dev/null || skip "this machine allows no private network namespace."
    exec unshare -rn "$BASH" "$0" --inside "$@"
fi
shift
ip link set lo up

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
export VORNIK_VSFTPD=127.0.0.2 VORNIK_PYFTPDLIB=127.0.0.3 VORNIK_NGINX=127.0.0.4 VORNIK_PYTHONWEB=127.0.0.5
export VORNIK_SERVED=$work/served
mkdir "$VORNIK_SERVED"

cat >"$work/ftp.conf" <<END
listen=YES
listen_address=$VORNIK_VSFTPD
run_as_launching_user=YES
ftp_username=nobody
anon_root=$VORNIK_SERVED
write_enable=YES
anon_upload_enable=YES
anon_other_write_enable=YES
anon_umask=022
END

cat >"$work/web.conf" <<END
daemon off; master_process off; user root; pid $work/pid;
events {}
http {
    access_log off;
    client_body_temp_path $work; proxy_temp_path $work; fastcgi_temp_path $work;
    uwsgi_temp_path $work; scgi_temp_path $work;
    server { listen $VORNIK_NGINX:80; root $VORNIK_SERVED; }
}
END

# The server dies with this script, even when that is killed outright.
start() {
    setpriv --pdeathsig KILL "$@" >>"$work/log" 2>&1 &
}

wait_for() {
    for _ in {1..1200}; do
        [ -z "$(ss -Hltn src "$1")" ] || return 0
        sleep 0.05
    done
    echo "No server has started on $1:" | cat - "$work/log" >&2
    return 1
}

LD_LIBRARY_PATH=$(dirname "$servers"/usr/lib/*/libwrap.so.0) start "$servers/usr/sbin/vsftpd" "$work/ftp.conf"
start $python -c "
import runpy
from pyftpdlib.handlers import FTPHandler
FTPHandler.banner = 'Welcome\r\n   to this host'
runpy.run_module('pyftpdlib', run_name='__main__')
" -i $VORNIK_PYFTPDLIB -p 21 -d "$VORNIK_SERVED" -u ftp -P secret --write
start "$servers/usr/sbin/nginx" -e stderr -c "$work/web.conf"
start $python -m http.server 80 --bind $VORNIK_PYTHONWEB --directory "$VORNIK_SERVED"
wait_for $VORNIK_VSFTPD:21
wait_for $VORNIK_PYFTPDLIB:21
wait_for $VORNIK_NGINX:80
wait_for $VORNIK_PYTHONWEB:80

"$@"
