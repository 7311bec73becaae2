#!/usr/bin/env bash
# Runs a command (the tests) beside a private MariaDB server and a private ODBC driver list.
# Usage: tools/test_mariadb.sh BUILD_DIR COMMAND [ARGS...]
# The server gets its own data folder (on /dev/shm when there is one, else under BUILD_DIR), listens on 127.0.0.1 at a free port and is
# stopped when the command ends, also when it fails. QZV_TEST_MYSQL_HOST/PORT/USER/PASSWORD/DATABASE
# describe it to the tests; the test user may make databases named qzv_test... beside it (each
# test process works in one of its own). ODBCSYSINI points unixODBC at BUILD_DIR/odbc/odbcinst.ini.
set -euo pipefail

build=$(realpath "$1")
shift
dir=$build/mariadb
# The server's data lies on a memory file system when there is one: the tests need no durability
# and a disk sync per statement would dominate their time.
# That folder is memory: it is removed when the run ends, or every checkout ever tested would keep
# its own there until the machine restarts.
data=$dir/data
in_memory=0
if [[ -d /dev/shm && -w /dev/shm ]]; then
  data=/dev/shm/qzv-mariadb-$(printf '%s' "$build" | md5sum | cut -c1-12)
  in_memory=1
fi
mkdir -p "$dir"

# ---- ODBC: the SQLite3 (and MariaDB) ODBC drivers, registered privately ----
odbc=$build/odbc
mkdir -p "$odbc"
driver_dir=/usr/lib/x86_64-linux-gnu/odbc
[[ -d $driver_dir ]] || driver_dir=$(dirname "$(find /usr/lib -name 'libsqlite3odbc.so' -print -quit)")
{
  echo "[QZV SQLite3]"
  echo "Driver=$driver_dir/libsqlite3odbc.so"
  if [[ -f $driver_dir/libmaodbc.so ]]; then
    echo "[QZV MariaDB]"
    echo "Driver=$driver_dir/libmaodbc.so"
  fi
} > "$odbc/odbcinst.ini"
: > "$odbc/odbc.ini"
export ODBCSYSINI=$odbc ODBCINSTINI=odbcinst.ini ODBCINI=$odbc/odbc.ini

# ---- MariaDB: a private server ----
stop_server() {
  if [[ -f $dir/pid ]]; then
    local pid
    pid=$(cat "$dir/pid")
    if kill -0 "$pid" 2>/dev/null; then
      kill "$pid"
      for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    fi
    rm -f "$dir/pid"
  fi
}
stop_server  # a server left behind by an interrupted run
stop_and_clean() {
  stop_server
  if [[ $in_memory == 1 ]]; then rm -rf "$data"; fi
  rm -rf "$data.tmp"
}
trap stop_and_clean EXIT

if [[ ! -d $data/mysql ]]; then
  rm -rf "$data"
  mariadb-install-db --no-defaults --datadir="$data" --user=root \
    --auth-root-authentication-method=normal >"$dir/install.log" 2>&1 \
    || { cat "$dir/install.log" >&2; exit 1; }
fi

port_free() { ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
port=$((20000 + RANDOM % 30000))
until port_free "$port"; do port=$((20000 + RANDOM % 30000)); done

# The server's temporary tables (the information_schema reads among them) go beside its data, in
# memory when the data is, rather than to the disk's /tmp.
tmp_dir=$data.tmp
mkdir -p "$tmp_dir"
mariadbd --no-defaults --datadir="$data" --tmpdir="$tmp_dir" --socket="$dir/sock" --port="$port" \
  --bind-address=127.0.0.1 --skip-name-resolve --user=root --pid-file="$dir/pid" \
  --log-error="$dir/server.log" --skip-log-bin --innodb-flush-log-at-trx-commit=0 \
  --innodb-doublewrite=0 --innodb-flush-method=nosync --innodb-buffer-pool-size=256M &
server_pid=$!

root_sql() { mariadb --no-defaults --protocol=socket --socket="$dir/sock" -uroot "$@"; }
for _ in $(seq 1 300); do
  root_sql -e 'SELECT 1' >/dev/null 2>&1 && break
  kill -0 "$server_pid" 2>/dev/null || { echo "MariaDB did not start:" >&2; tail -20 "$dir/server.log" >&2; exit 1; }
  sleep 0.1
done
root_sql -e 'SELECT 1' >/dev/null || { echo "MariaDB is not answering" >&2; exit 1; }

password=$(head -c 18 /dev/urandom | base64 | tr -d '/+=')
root_sql <<SQL
CREATE DATABASE IF NOT EXISTS qzv_test CHARACTER SET utf8mb4 COLLATE utf8mb4_bin;
CREATE USER IF NOT EXISTS 'qzv_test'@'127.0.0.1';
ALTER USER 'qzv_test'@'127.0.0.1' IDENTIFIED BY '$password';
GRANT ALL PRIVILEGES ON \`qzv\\_test%\`.* TO 'qzv_test'@'127.0.0.1';
SQL

export QZV_TEST_MYSQL_HOST=127.0.0.1 QZV_TEST_MYSQL_PORT=$port QZV_TEST_MYSQL_USER=qzv_test
export QZV_TEST_MYSQL_PASSWORD=$password QZV_TEST_MYSQL_DATABASE=qzv_test

set +e
"$@"
rc=$?
set -e
exit $rc
