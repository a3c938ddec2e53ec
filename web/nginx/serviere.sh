#!/usr/bin/env bash
# Serves a built site (build-web/) with Debian's nginx and the project's configuration
# (wendaro.conf beside this script) on 127.0.0.1, in the foreground until Ctrl+C or SIGTERM. The
# server's configuration, pid file, logs and temporary folders go into a scratch folder of its own,
# removed at the end; the system's nginx and its sites are left alone. As root the workers run as
# root too, so that they read whatever folder root may.
#   serviere.sh SITE PORT [PATH]     PATH: where the site appears, / unless given (/wendaro/ ...)
set -euo pipefail

if (($# < 2 || $# > 3)); then
    echo "usage: $0 SITE PORT [PATH]" >&2
    exit 2
fi
# Absolute, but a symbolic link stays one: nginx follows it at each request, so that a new build
# can be swapped in while it serves.
site=$(cd "$1" && pwd)
port=$2
pfad=${3:-/}
[[ $pfad == /* && $pfad == */ ]] || { echo "$0: PATH begins and ends with /" >&2; exit 2; }
[[ -f $site/index.html ]] || { echo "$0: no site in $1 (index.html is missing)" >&2; exit 1; }
konfiguration=$(readlink -f "$(dirname "$0")")/wendaro.conf
modul=/usr/lib/nginx/modules/ngx_http_brotli_static_module.so
nginx=$(command -v nginx || echo /usr/sbin/nginx)
[[ -x $nginx && -f $modul ]] ||
    { echo "$0: needs the packages nginx and libnginx-mod-http-brotli-static" >&2; exit 1; }

ablage=$(mktemp -d -t wendaro-nginx.XXXXXX)
nginx_pid=
beende() {
    if [[ -n $nginx_pid ]]; then
        kill -TERM "$nginx_pid" 2>/dev/null || true
        wait "$nginx_pid" 2>/dev/null || true
    fi
    rm -rf "$ablage"
}
trap beende EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

benutzer=""
if ((EUID == 0)); then
    benutzer="user root root;"
fi
cat >"$ablage/nginx.conf" <<KONF
load_module $modul;
$benutzer
worker_processes 1;
daemon off;
pid "$ablage/nginx.pid";
error_log stderr warn;
events {
    worker_connections 256;
}
http {
    access_log /dev/stdout;
    client_body_temp_path "$ablage/body";
    proxy_temp_path "$ablage/proxy";
    fastcgi_temp_path "$ablage/fastcgi";
    uwsgi_temp_path "$ablage/uwsgi";
    scgi_temp_path "$ablage/scgi";
    server_tokens off;
    server {
        listen 127.0.0.1:$port;
        server_name localhost;
        location $pfad {
            alias "$site/";
            include "$konfiguration";
        }
    }
}
KONF

"$nginx" -p "$ablage" -c "$ablage/nginx.conf" -e stderr &
nginx_pid=$!
wait "$nginx_pid"
