#!/usr/bin/env bash
# Benchmarks on demo books of two sizes: the start-up recalculations (the same
# day, a new month, and a start after three months in which the program was
# never opened) next to a read-only SQL pass over the rows start-up reads, and the
# operations that move money (a payment over 1,000 open items and its removal,
# revising and removing an entered bill shared by 1,000 tenants), the
# integrity checks of the store, the tenant page and drop-downs over every
# tenant, the payment history page (a month and a year) and the division
# review of 1,000 open items with its posting, the entered-bills and
# bill-type pages with "Add All" of every tenant to a new type, the reports
# ("CURBAL" and twelve months of "PAYHIST" to PDF and into the previewer), a
# backup of the books and its restore in place of books of the same size, and
# on the smaller books the delivery of bills by mail to a local SMTP server
# (the command as a user runs it, and every tenant's bill) and the sent-bill
# archive window on a month of 2,000 bills; the landlord's payments of entered
# bills (the bills offered, 400 payments saved); the statement of income and
# expenses of the whole books, of one property and the form's summary; a bank
# statement of 2,000 credits matched and posted; on the larger books the same
# books on a PostgreSQL server against the file (start-up, the tenant page, a
# payment, payments per second with 1, 2 and 4 writers); a tenant import of
# 100,000 rows into new books (and the same file again, unchanged and
# changed); and the long random walk over every ledger operation with the
# books checked after each step.
# Usage: bench/run.sh BIN_DIR. Generated stores are cached in bench/data/.
set -euo pipefail
bin=${1:-build/bin}
here=$(cd "$(dirname "$0")" && pwd)
data="$here/data"
mkdir -p "$data"
today=$(date +%F)
next_month=$(date -d "$(date +%Y-%m-01) +1 month" +%F)
three_skipped=$(date -d "$(date +%Y-%m-01) +4 month" +%F)

# make_store NAME TENANTS MONTHS: builds (once per day) demo books and prints the store file.
make_store() {
  local home="$data/$1-$today"
  if [ ! -f "$home/Data/haverlet.db" ]; then
    rm -rf "$data/$1"-*
    local start=$(date +%s.%N)
    "$bin/haverlet-cli" --home "$home" --today "$today" demo --tenants "$2" --months "$3" >&2
    echo "demo --tenants $2 --months $3: $(echo "$(date +%s.%N) - $start" | bc) s" >&2
  fi
  echo "$home/Data/haverlet.db"
}

# bill_delivery STORE: `bills send --all --by email` and every tenant's bill
# to aiosmtpd on 127.0.0.1, then the archive window.
bill_delivery() {
  local events="$data/smtp-events.jsonl" port_file="$data/smtp-port"
  rm -f "$events" "$port_file"
  /usr/bin/python3 "$here/../tests/support/smtp_server.py" --out "$events" >"$port_file" &
  local server=$!
  for _ in $(seq 50); do [ -s "$port_file" ] && break; sleep 0.1; done
  local address="127.0.0.1:$(cut -d' ' -f2 "$port_file")"
  local books="$data/mail-home/Data/haverlet.db"
  fresh() { rm -f "$books" "$books-wal" "$books-shm" && cp "$1" "$books"; }
  rm -rf "$data/mail-home" && mkdir -p "$data/mail-home/Data"
  fresh "$1"
  "$bin/haverlet-cli" --home "$data/mail-home" settings mail --server "$address" --email landlord@example.com
  local start=$(date +%s.%N)
  "$bin/haverlet-cli" --home "$data/mail-home" --today "$today" bills send --all --by email >"$data/summary.json" || true
  echo "bills send --all --by email (small): $(echo "$(date +%s.%N) - $start" | bc) s," \
    "$(grep -c '"event": "message"' "$events") messages," \
    "$(grep -c '"event": "connection"' "$events") connection(s)"
  fresh "$1"
  echo -n "every tenant's bill by mail (small) : "
  "$bin/bench_bills" send "$books" "$address" || true
  kill "$server"
  fresh "$1"
  echo -n "archive window (small) : "
  "$bin/bench_bills" archive "$books"
  rm -rf "$data/mail-home" "$events" "$port_file" "$data/summary.json"
}

for size in "small 2000 12" "large 10000 24"; do
  set -- $size
  store=$(make_store "$@")
  work="$data/work.db"
  rm -f "$work" "$work-wal" "$work-shm"
  cp "$store" "$work"
  echo -n "read pass ($1) : "
  "$bin/bench_read_pass" "$work"
  for run in "same month:$today" "new month:$next_month" "three months skipped:$three_skipped"; do
    rm -f "$work" "$work-wal" "$work-shm"
    cp "$store" "$work"
    echo -n "startup $1, ${run%%:*}: "
    "$bin/bench_startup" "$work" "${run#*:}"
  done
  rm -f "$work" "$work-wal" "$work-shm"
  cp "$store" "$work"
  echo -n "money moves ($1) : "
  "$bin/bench_ledger_moves" "$work" "$today"
  rm -f "$work" "$work-wal" "$work-shm"
  cp "$store" "$work"
  echo -n "landlord's book ($1) : "
  "$bin/bench_book_keeping" "$work"
  rm -f "$work" "$work-wal" "$work-shm"
  cp "$store" "$work"
  echo -n "statement of the books ($1) : "
  "$bin/bench_statement" "$work"
  rm -f "$work" "$work-wal" "$work-shm"
  cp "$store" "$work"
  echo -n "bank statement of 2,000 credits ($1) : "
  "$bin/bench_bank_import" "$work" "$today"
  echo -n "store checks ($1) : "
  "$bin/bench_store_check" "$store"
  rm -f "$work" "$work-wal" "$work-shm"
  cp "$store" "$work"
  echo -n "tenant page ($1) : "
  "$bin/bench_tenant_page" "$work"
  rm -f "$work" "$work-wal" "$work-shm"
  cp "$store" "$work"
  echo -n "payment windows ($1) : "
  "$bin/bench_payment_windows" "$work" "$today"
  rm -f "$work" "$work-wal" "$work-shm"
  cp "$store" "$work"
  echo -n "bill pages ($1) : "
  "$bin/bench_bill_pages" "$work"
  rm -f "$work" "$work-wal" "$work-shm"
  cp "$store" "$work"
  for output in pdf preview; do
    for report in CURBAL PAYHIST; do
      echo -n "report $output ($1) : "
      "$bin/bench_reports" "$work" "$report" "$output"
    done
  done
  rm -f "$work" "$work-wal" "$work-shm"
  cp "$store" "$work"
  rm -rf "$data/restore-home" "$data/work.hvbk"
  echo -n "backup ($1) : "
  "$bin/bench_backup" create "$work" "$data/work.hvbk"
  mkdir -p "$data/restore-home/Data"
  mv "$work" "$data/restore-home/Data/haverlet.db"
  echo -n "restore ($1) : "
  "$bin/bench_backup" restore "$data/restore-home" "$data/work.hvbk"
  rm -rf "$data/restore-home" "$data/work.hvbk"
  if [ "$1" = small ]; then
    bill_delivery "$store"
  fi
  # The same books on a PostgreSQL server of the benchmark's own, against the file.
  if [ "$1" = large ] && [ -x /usr/lib/postgresql/15/bin/initdb ]; then
    echo "books on a server ($1) :"
    "$bin/bench_server" "$store" "$bin" "$today"
  fi
done

# The tenant register read from CSV into new books, then again unchanged and changed.
echo -n "tenant import : "
"$bin/bench_tenant_import" "$data/tenant-import" 100000
rm -rf "$data/tenant-import"

echo -n "ledger walk : "
"$bin/bench_ledger_walk" 10 3000
