#!/usr/bin/env bash
# sweep_saves.sh: damages a rich save in each way that a player's files go wrong (values of another
# type or width, tables of another shape or made by hand, keys stored twice or spelled otherwise,
# overwritten pages, a damaged header, a cut file, journals and their sidecars, another program's
# journal or file, layouts that the game never writes, links, and a full disk where a small file
# system can be mounted), launches the game on each and prints one table of what it kept. A good row that is lost or changed, a damage box whose counts of
# the keys kept and lost differ from what comparing every key with the undamaged save finds, or a
# launch that fails without naming its cause, fails the sweep.
# PLAYTEST names the program.
set -uo pipefail
cd "$(dirname "$(readlink -f "$0")")/.." || exit

export LC_ALL=C
playtest=${PLAYTEST:-build/bin/playtest}
work=$(mktemp -d)
# A file that a case made immutable is freed first.
trap 'umount "$work/full" 2> /dev/null; chattr -i "$work"/*/preferences.db 2> /dev/null; rm -rf "$work"' EXIT
# Rows beside the game's own, as the states of offers shown over months of play would add; with
# the others they fill about 100 pages.
filler=3000

# The launch that each case gets: the title, then the hub, and a save that must reach the file.
visit="until MainMenuController
tap MainMenuController/BtnPlay
until GameOverController"
launch="$visit
set sweep.saved 1
set vorl.kpsh 8
wait 2"

# dump FOLDER: the rows of its preferences.db, a key and its value on each line, numbers and texts
# alike.
dump() {
    python3 -c 'import sqlite3, sys
for key, value in sqlite3.connect(sys.argv[1]).execute("SELECT key, value FROM preferences ORDER BY key"):
    print(f"{key}\t{value}")' "$1/preferences.db"
}

# sql FOLDER STATEMENTS
sql() {
    python3 -c 'import sqlite3, sys; sqlite3.connect(sys.argv[1], isolation_level=None).executescript(sys.argv[2])' \
        "$1/preferences.db" "$2"
}

# overwrite FOLDER PAGE: fills one page of 1,024 bytes with rubbish.
overwrite() {
    printf 'x%.0s' $(seq 1024) | dd of="$1/preferences.db" bs=1024 seek=$(($2 - 1)) conv=notrunc status=none
}

# retable FOLDER TABLE: moves the rows into a table made by TABLE, which names preferences_new.
retable() {
    sql "$1" "$2; INSERT INTO preferences_new(key, value) SELECT key, value FROM preferences;
        DROP TABLE preferences; ALTER TABLE preferences_new RENAME TO preferences;"
}

# journal FOLDER: writes a few more rows that stay in the journal, as a killed game leaves them.
journal() {
    python3 - "$1/preferences.db" << 'EOF'
import os, sqlite3, sys
db = sqlite3.connect(sys.argv[1], isolation_level=None)
db.execute("PRAGMA journal_mode = WAL")
db.execute("PRAGMA wal_autocheckpoint = 0")
db.execute("INSERT INTO preferences VALUES('journal.row', 'kept in the journal')")
os._exit(0)
EOF
    rm -f "$1/preferences.db-shm"
}

# commits FOLDER [intact]: more commits in the journal, the second one's first frame damaged, as a
# disk that fails under a killed game leaves them.
commits() {
    python3 - "$1/preferences.db" "${2:-damaged}" << 'EOF'
import os, sqlite3, sys
db = sqlite3.connect(sys.argv[1], isolation_level=None)
db.execute("PRAGMA journal_mode = WAL")
db.execute("PRAGMA wal_autocheckpoint = 0")
db.execute("INSERT INTO preferences VALUES('journal.row', 'kept in the journal')")
first = os.path.getsize(sys.argv[1] + "-wal")
db.execute("UPDATE preferences SET value = 5 WHERE key = 'vorl.kcc'")
db.execute("INSERT INTO preferences VALUES('journal.late', 'lost with the damaged frame')")
if sys.argv[2] != "intact":
    with open(sys.argv[1] + "-wal", "r+b") as wal:
        wal.seek(first + 24 + 500)
        wal.write(b"\x7f")
os._exit(0)
EOF
    rm -f "$1/preferences.db-shm"
}

# unfinished FOLDER: a change cut short in a file of rollback journals, whose journal's magic is
# then damaged.
unfinished() {
    python3 - "$1/preferences.db" << 'EOF'
import os, sqlite3, sys
db = sqlite3.connect(sys.argv[1], isolation_level=None)
db.execute("PRAGMA journal_mode = DELETE")
db.execute("PRAGMA cache_size = 1")
db.execute("BEGIN")
db.execute("UPDATE preferences SET value = 0 WHERE key = 'vorl.kcc'")
db.execute("UPDATE preferences SET value = value || ''")
with open(sys.argv[1] + "-journal", "r+b") as journal:
    journal.write(b"x")
os._exit(0)
EOF
}

# small FOLDER: puts the game's keys alone in place of the rich save, without the rows beside them.
small() {
    cp "$work/small/preferences.db" "$1/preferences.db"
}

# pagesize FOLDER SIZE: writes another size of page into the header, every page left whole; 1
# stands for 65,536.
pagesize() {
    printf '%b' "\\x$(printf %02x $(($2 >> 8)))\\x$(printf %02x $(($2 & 255)))" |
        dd of="$1/preferences.db" bs=1 seek=16 conv=notrunc status=none
}

# strange_journal FOLDER PAGE_SIZE TABLE ROW: leaves beside the save the journal of the commits that
# a killed program left in a database of its own, of that page size, which holds TABLE and ROW.
strange_journal() {
    python3 - "$1/other.db" "$2" "$3" "$4" << 'EOF'
import os, sqlite3, sys
db = sqlite3.connect(sys.argv[1], isolation_level=None)
db.execute(f"PRAGMA page_size = {sys.argv[2]}")
db.execute("PRAGMA journal_mode = WAL")
db.execute("PRAGMA wal_autocheckpoint = 0")
db.execute(f"CREATE TABLE {sys.argv[3]}")
db.execute(sys.argv[4])
os._exit(0)
EOF
    mv "$1/other.db-wal" "$1/preferences.db-wal"
    rm -f "$1/other.db" "$1/other.db-shm"
}

# schema FOLDER SQL: writes another table's statement into the schema, over rows that stay as the
# game wrote them.
schema() {
    python3 - "$1/preferences.db" "$2" << 'EOF'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1], isolation_level=None)
db.execute("PRAGMA writable_schema = ON")
db.execute("UPDATE sqlite_master SET sql = ? WHERE name = 'preferences'", (sys.argv[2],))
EOF
}

# A value of 3,201 characters, no stretch of which repeats another.
long="INSERT INTO preferences SELECT 'sweep.long', substr(s, 1, 3201) FROM (WITH RECURSIVE n(i, s) AS
    (SELECT 0, '' UNION ALL SELECT i + 1, s || printf('%04d', i) FROM n WHERE i < 801) SELECT s FROM n
    ORDER BY i DESC LIMIT 1)"

# looped FOLDER: a value of 3,201 characters whose chain of overflow pages leads back to its start
# before its end.
looped() {
    sql "$1" "$long"
    python3 - "$1/preferences.db" << 'EOF'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
pages = [page for (page,) in db.execute(
    "SELECT pageno FROM dbstat WHERE name = 'preferences' AND pagetype = 'overflow' ORDER BY path")]
db.close()
with open(sys.argv[1], "r+b") as file:
    file.seek((pages[-2] - 1) * 1024)
    file.write(pages[0].to_bytes(4, "big"))
EOF
}

# leaf FOLDER: the number of a page in the middle of the table's leaves.
leaf() {
    python3 -c 'import sqlite3, sys
pages = [page for (page,) in sqlite3.connect(sys.argv[1]).execute(
    "SELECT pageno FROM dbstat WHERE name = '"'preferences'"' AND pagetype = '"'leaf'"' ORDER BY pageno")]
print(pages[len(pages) // 2])' "$1/preferences.db"
}

# encoded FOLDER ENCODING: the same rows in a file of another text encoding.
encoded() {
    python3 - "$1/preferences.db" "$2" << 'EOF'
import os, sqlite3, sys
new = sys.argv[1] + ".new"
db = sqlite3.connect(new, isolation_level=None)
db.executescript(f"PRAGMA page_size = 1024; PRAGMA encoding = '{sys.argv[2]}';"
                 "CREATE TABLE preferences(key TEXT PRIMARY KEY, value)")
rows = sqlite3.connect(sys.argv[1]).execute("SELECT key, value FROM preferences").fetchall()
db.executemany("INSERT INTO preferences VALUES(?, ?)", rows)
db.close()
os.replace(new, sys.argv[1])
EOF
}

make_rich() {
    "$playtest" --data-dir "$work/rich" - > /dev/null << EOF || return
set vorl.ktst 13
set vorl.kcc 4321
set vorl.kpsh 7
set vorl.kstst 3:1 3 2:1 1
set vorl.kmipg 0:1:7 2:0:650 1:1:3
set vorl.kmcmp 4:0:0
set vorl.kmsv2 2
set vorl.kmsv3 1
set vorl.kami 2
set vorl.kpml 3
set vorl.kas 123456789012
set vorl.kbs 5000
set vorl.kfs 2
set vorl.krnap 1
$visit
EOF
    cp -r "$work/rich" "$work/small"
    sql "$work/rich" "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $filler)
        INSERT INTO preferences SELECT 'vorl.ksopr' || (1700000000 + 86400 * i), i % 3 FROM n"
}

# Each case: its name, the keys that its damage may change after a launch (- for none; lost and
# counted: those that the box counts as lost; afresh: a save of which nothing can be kept, on which
# the game starts anew; link: a refusal that names where the link leads; read-only: a refusal that
# says so, for a user who cannot write the file), and the damage, which
# is run with the case's folder as $1.
cases=(
    "types/text-13|-|sql \$1 \"UPDATE preferences SET value = '13' WHERE key = 'vorl.ktst'\""
    "types/real-12.0|vorl.ktst|sql \$1 \"UPDATE preferences SET value = 12.0 WHERE key = 'vorl.ktst'\""
    "types/minus-1|vorl.ktst|sql \$1 \"UPDATE preferences SET value = -1 WHERE key = 'vorl.ktst'\""
    "types/word|vorl.ktst|sql \$1 \"UPDATE preferences SET value = 'x' WHERE key = 'vorl.ktst'\""
    "types/coins-text|-|sql \$1 \"UPDATE preferences SET value = '4321' WHERE key = 'vorl.kcc'\""
    "types/text-column|-|retable \$1 'CREATE TABLE preferences_new(key TEXT PRIMARY KEY, value TEXT)'"
    "widths/2^32+100|vorl.kcc|sql \$1 \"UPDATE preferences SET value = 4294967396 WHERE key = 'vorl.kcc'\""
    "widths/2^31|vorl.kcc|sql \$1 \"UPDATE preferences SET value = 2147483648 WHERE key = 'vorl.kcc'\""
    "widths/2^63-1|vorl.kcc|sql \$1 \"UPDATE preferences SET value = 9223372036854775807 WHERE key = 'vorl.kcc'\""
    "widths/owed-1e9|vorl.kcow vorl.kcc|sql \$1 \"INSERT INTO preferences VALUES('vorl.kcow', 1000000000)\""
    "schema/no-key|-|retable \$1 'CREATE TABLE preferences_new(key TEXT, value)'"
    "schema/check|-|retable \$1 \"CREATE TABLE preferences_new(key TEXT PRIMARY KEY, value CHECK(typeof(value) != 'real'))\""
    "schema/not-null|-|sql \$1 'CREATE TABLE preferences_new(key TEXT PRIMARY KEY, value, at INTEGER NOT NULL); INSERT INTO preferences_new SELECT key, value, 0 FROM preferences; DROP TABLE preferences; ALTER TABLE preferences_new RENAME TO preferences'"
    "schema/trigger|-|sql \$1 \"CREATE TRIGGER frozen BEFORE UPDATE ON preferences BEGIN SELECT RAISE(ABORT, 'no'); END\""
    "schema/view|-|sql \$1 'ALTER TABLE preferences RENAME TO kept; CREATE VIEW preferences AS SELECT key, value FROM kept'"
    "schema/renamed|-|sql \$1 'ALTER TABLE preferences RENAME TO kept'"
    "pages/1|lost|overwrite \$1 1"
    "pages/2|lost|overwrite \$1 2"
    "pages/5|lost|overwrite \$1 5"
    "pages/50|lost|overwrite \$1 50"
    "pages/100|lost|overwrite \$1 100"
    "pages/200|lost|overwrite \$1 200"
    "sidecars/shm-read-only|-|head -c 32768 /dev/zero > \$1/preferences.db-shm && chmod 444 \$1/preferences.db-shm"
    "sidecars/shm-folder|refused|mkdir \$1/preferences.db-shm"
    "sidecars/wal-read-only|-|journal \$1 && chmod 444 \$1/preferences.db-wal"
    "journals/uncommitted|-|journal \$1"
    "journals/rubbish-wal|-|head -c 20000 /dev/urandom > \$1/preferences.db-wal"
    "journals/cut-wal|journal.row|journal \$1 && truncate -s 2000 \$1/preferences.db-wal"
    "journals/rubbish-journal|-|head -c 3000 /dev/urandom > \$1/preferences.db-journal"
    "journals/bad-frame|counted|commits \$1"
    "journals/unfinished|counted|unfinished \$1"
    "header/page-count-5|counted|printf '\\0\\0\\0\\5' | dd of=\$1/preferences.db bs=1 seek=28 conv=notrunc status=none"
    "cut/half|counted|truncate -s \$((\$(stat -c %s \$1/preferences.db) / 2)) \$1/preferences.db"
    "rows/blob-key|counted|sql \$1 \"UPDATE preferences SET key = CAST(key AS BLOB) WHERE key = 'vorl.kcc'\""
    "rows/no-key-twice|counted|retable \$1 'CREATE TABLE preferences_new(key TEXT, value)' && sql \$1 \"UPDATE preferences SET value = 5 WHERE key = 'vorl.kcc'; INSERT INTO preferences VALUES('vorl.kcc', 4321)\""
    "rows/capitals|counted|sql \$1 \"UPDATE preferences SET key = upper(key) WHERE key LIKE 'vorl.%'\""
    "rows/all-null|afresh|sql \$1 'UPDATE preferences SET value = NULL'"
    "rows/renamed|afresh|sql \$1 \"UPDATE preferences SET key = 'old.' || key\""
    "cut/1672-bytes|counted|truncate -s -1672 \$1/preferences.db"
    "size/sparse-2GB|afresh|rm \$1/preferences.db && truncate -s 2G \$1/preferences.db"
    "rows/nul|counted|sql \$1 \"UPDATE preferences SET key = CAST(key || char(0) AS TEXT) WHERE key = 'vorl.kcc'\""
    "links/missing|link|rm \$1/preferences.db && ln -s /nonexistent/preferences.db \$1/preferences.db"
    "links/dev-null|link|rm \$1/preferences.db && ln -s /dev/null \$1/preferences.db"
    "links/dev-zero|link|rm \$1/preferences.db && ln -s /dev/zero \$1/preferences.db"
    "read-only/mode-444|read-only|chmod 444 \$1/preferences.db"
    "read-only/immutable|read-only|chattr +i \$1/preferences.db 2> /dev/null || touch \$1/no-chattr"
    # The pages say their size however the header gives it.
    "header/page-size-512|counted|pagesize \$1 512"
    "header/page-size-4096|counted|pagesize \$1 4096"
    "header/page-size-65536|counted|pagesize \$1 1"
    "header/small-page-size-4096|counted|small \$1 && pagesize \$1 4096"
    # A newer format that the game can read but not write.
    "header/write-version-3|-|printf '\\3' | dd of=\$1/preferences.db bs=1 seek=18 conv=notrunc status=none"
    # A journal that is not the save's own is not laid over it.
    "journals/foreign-4096|-|strange_journal \$1 4096 'kv(key, value)' \"INSERT INTO kv VALUES('theme', 'dark')\""
    "journals/other-save|-|strange_journal \$1 1024 'preferences(key TEXT PRIMARY KEY, value)' \"INSERT INTO preferences VALUES('vorl.kcc', 5)\""
    # The game's own keys among many others, and one key stored as a blob.
    "rows/strangers-blob|counted|small \$1 && sql \$1 \"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 399) INSERT INTO preferences SELECT printf('vorl.zz%04d', i), i FROM n; UPDATE preferences SET key = CAST(key AS BLOB) WHERE key = 'vorl.kcc'\""
    # Shapes made by hand: only the game's table is read, by the columns that the game writes.
    "schema/backup-table|counted|sql \$1 'CREATE TABLE backup(key, value); INSERT INTO backup SELECT key, 5 FROM preferences' && overwrite \$1 2"
    "schema/value-key|counted|schema \$1 'CREATE TABLE preferences(value, key TEXT PRIMARY KEY)'"
    "schema/id-key-value|counted|schema \$1 'CREATE TABLE preferences(id, key TEXT PRIMARY KEY, value)'"
    "schema/trigger-undoes|-|sql \$1 \"CREATE TRIGGER undo AFTER UPDATE ON preferences WHEN NEW.key = 'vorl.kpsh' BEGIN UPDATE preferences SET value = OLD.value WHERE key = 'vorl.kpsh'; END\""
    "schema/trigger-aborts|-|sql \$1 \"CREATE TRIGGER no BEFORE UPDATE ON preferences WHEN NEW.key = 'vorl.kpsh' BEGIN SELECT RAISE(ABORT, 'no'); END\""
    "schema/check-one-key|-|retable \$1 \"CREATE TABLE preferences_new(key TEXT PRIMARY KEY, value CHECK(key != 'vorl.kpsh' OR value < 8))\""
    # A value that cannot be read whole is lost, and counted.
    "rows/overflow-loop|counted|looped \$1"
    # Another program's file, which holds none of the game's keys.
    "foreign/kv|afresh|rm \$1/preferences.db && sql \$1 \"CREATE TABLE kv(key, value); INSERT INTO kv VALUES('theme', 'dark'), ('window.w', 480)\""
    # Layouts that the game never writes, each with a page damaged.
    "layouts/value-index|counted|sql \$1 'CREATE INDEX byvalue ON preferences(value)' && overwrite \$1 \$(leaf \$1)"
    "layouts/utf-16|counted|encoded \$1 UTF-16le && overwrite \$1 \$(leaf \$1)"
    "layouts/without-rowid|counted|retable \$1 'CREATE TABLE preferences_new(key TEXT PRIMARY KEY, value) WITHOUT ROWID' && overwrite \$1 \$(leaf \$1)"
)

# The launch on the undamaged save, against which each case is held.
make_rich || {
    echo "FAILED to make the rich save"
    exit 1
}
cp -r "$work/rich" "$work/baseline"
"$playtest" --data-dir "$work/baseline" - <<< "$launch" > /dev/null || exit
dump "$work/baseline" > "$work/baseline.rows"
# What each case's file held before its damage: the rich save, and for some the commits that the
# damage adds to its journal.
dump "$work/rich" > "$work/rich.rows"
dump "$work/small" > "$work/small.rows"
cp -r "$work/rich" "$work/looped"
sql "$work/looped" "$long"
dump "$work/looped" > "$work/looped.rows"
for undamaged in journal commits; do
    cp -r "$work/rich" "$work/$undamaged"
    bash -c "$(declare -f commits journal); $undamaged \$1 intact" _ "$work/$undamaged"
    dump "$work/$undamaged" > "$work/$undamaged.rows"
done
rows=$(wc -l < "$work/rich.rows")
echo "A rich save of $rows rows on $(($(stat -c %s "$work/rich/preferences.db") / 1024)) pages, damaged in ${#cases[@]} ways:"

failed=0
printf '%-26s %6s %6s %10s  %s\n' case kept lost coins "what the game said"
for entry in "${cases[@]}"; do
    IFS='|' read -r name allowed damage <<< "$entry"
    folder=$work/case
    chattr -i "$folder/preferences.db" 2> /dev/null
    rm -rf "$folder" "$work/loaded"
    cp -r "$work/rich" "$folder"
    work=$work long=$long bash -c "$(declare -f sql overwrite retable journal commits unfinished small pagesize strange_journal schema looped leaf encoded); $damage" _ "$folder" || {
        printf 'FAILED %s: the damage could not be done\n' "$name"
        ((++failed))
        continue
    }
    # A file that its mode alone makes read-only, root writes all the same.
    if [[ $allowed == read-only ]] && { [[ -e $folder/no-chattr ]] || [[ $name == */mode-444 && $EUID == 0 ]]; }; then
        printf '%-26s %6s %6s %10s  %s\n' "$name" - - - "skipped: needs a user who cannot write it, and this one can"
        chattr -i "$folder/preferences.db" 2> /dev/null
        continue
    fi
    # A refused launch must change nothing, so it may as well be given the case itself.
    loaded=$folder
    [[ $allowed == read-only ]] || { cp -r "$folder" "$work/loaded" && loaded=$work/loaded; }
    # A launch that stops before the game's first frame leaves the file as the box describes it.
    said=$("$playtest" --data-dir "$loaded" - < /dev/null 2>&1 > /dev/null)
    status=$?
    alerts=$said
    # The game's words, without the folder's path.
    said=$(grep -m 1 'preferences\.db' <<< "$said" | sed 's/^[a-z]*: //; s/ The old file was kept as.*//; s|/[^ ]*/||g')
    if ((status != 0)); then
        # A launch may be refused, by name, only where the case says so; nothing is then touched,
        # and the next launch is refused too.
        again=$("$playtest" --data-dir "$loaded" - < /dev/null 2>&1 > /dev/null)
        if [[ $allowed == link && $said == *"is a link to"* && -L $loaded/preferences.db ]] &&
            [[ $said == *"does not exist"* || $said == *"is not a file"* ]] && [[ $again == *"is a link to"* ]]; then
            printf '%-26s %6s %6s %10s  %s\n' "$name" - - - "refused: ${said:0:90}"
        elif [[ $allowed == read-only && $said == *"it cannot be written"* && $again == *"it cannot be written"* ]] &&
            cmp -s "$work/rich/preferences.db" "$folder/preferences.db"; then
            printf '%-26s %6s %6s %10s  %s\n' "$name" - - - "refused: ${said:0:90}"
            chattr -i "$folder/preferences.db" 2> /dev/null
        elif [[ $allowed == refused && $said == *"is a folder"* ]]; then
            printf '%-26s %6s %6s %10s  %s\n' "$name" - - - "refused: ${said:0:90}"
        else
            printf 'FAILED %s: the launch failed (status %s): %s\n' "$name" "$status" "$said"
            ((++failed))
        fi
        continue
    fi
    # What the box counts is what comparing every key with the undamaged save finds.
    undamaged=$work/rich.rows
    [[ $damage != journal* ]] || undamaged=$work/journal.rows
    [[ $damage != commits* ]] || undamaged=$work/commits.rows
    [[ $name != journals/cut-wal ]] || undamaged=$work/rich.rows
    [[ $damage != small* ]] || undamaged=$work/small.rows
    # The looped value is lost, and counted against the file as it was before its chain was broken.
    [[ $damage != looped* ]] || undamaged=$work/looped.rows
    dump "$loaded" > "$work/loaded.rows"
    { read -r kept lost && read -r bad; } < <(python3 scripts/sweep_counts.py "$undamaged" "$work/loaded.rows" "$said" "$alerts")

    # Then the game plays on what it kept, unless it starts afresh.
    coins=-
    if [[ $allowed != afresh ]]; then
        "$playtest" --data-dir "$folder" - <<< "$launch" > /dev/null 2>&1 || bad+=" (the game did not play on it)"
        dump "$folder" > "$work/case.rows"
        coins=$(grep -m 1 $'^vorl\\.kcc\t' "$work/case.rows" | cut -f 2)
    fi
    printf '%-26s %6s %6s %10s  %s\n' "$name" "$kept" "$lost" "$coins" "${said:0:90}"
    if [[ $allowed != afresh && $allowed != lost && $allowed != counted ]]; then
        # Only the named keys may change.
        bad+=$(comm -23 "$work/baseline.rows" "$work/case.rows" | cut -f 1 | grep -v -x -F -f <(tr ' ' '\n' <<< "$allowed") | paste -sd ' ')
    fi
    # A key that the damage made unfit is named; the first is the one that was damaged.
    first=${allowed%% *}
    if [[ $first == vorl.* && $said != *"$first held"* ]]; then
        bad+=" (the box does not name $first)"
    fi
    # What a killed game left in its journal is kept too.
    if [[ $damage == journal* && $allowed != *journal.row* ]] && ! grep -q '^journal\.row'$'\t' "$work/case.rows"; then
        bad+=" journal.row"
    fi
    if [[ -n $bad ]]; then
        printf 'FAILED %s: %s\n' "$name" "$bad"
        ((++failed))
    fi
done

# A full disk while a save is rebuilt: on a small file system filled to the brim, a save that must be
# rebuilt stays as it was, and the box says that the rebuild could not be written; once there is room,
# the next launch rebuilds it. Where no file system can be mounted, as for a user who is not root,
# the case is skipped.
full=$work/full
mkdir -p "$full"
if mount -t tmpfs -o size=256k tmpfs "$full" 2> /dev/null; then
    mkdir "$full/data"
    cp "$work/small/preferences.db" "$full/data/"
    sql "$full/data" "UPDATE preferences SET key = CAST(key AS BLOB) WHERE key = 'vorl.kcc'"
    cp "$full/data/preferences.db" "$work/full.db"
    dd if=/dev/zero of="$full/filler" bs=1k status=none 2> /dev/null
    said=$("$playtest" --data-dir "$full/data" - < /dev/null 2>&1 > /dev/null)
    status=$?
    said=$(grep -m 1 'preferences\.db' <<< "$said" | sed 's/^[a-z]*: //; s|/[^ ]*/||g')
    bad=
    ((status == 0)) || bad+=" (the launch failed, status $status)"
    [[ $said == *"could not be written"* && $said != *"has been rebuilt"* ]] || bad+=" (the box does not say that the rebuild could not be written)"
    cmp -s "$work/full.db" "$full/data/preferences.db" || bad+=" (the save was changed)"
    printf '%-26s %6s %6s %10s  %s\n' full-disk/rebuild - - - "${said:0:90}"
    [[ -z $bad ]] || { printf 'FAILED full-disk/rebuild:%s\n' "$bad"; ((++failed)); }

    rm "$full/filler"
    alerts=$("$playtest" --data-dir "$full/data" - < /dev/null 2>&1 > /dev/null)
    said=$(grep -m 1 'preferences\.db' <<< "$alerts" | sed 's/^[a-z]*: //; s/ The old file was kept as.*//; s|/[^ ]*/||g')
    dump "$full/data" > "$work/loaded.rows"
    { read -r kept lost && read -r bad; } < <(python3 scripts/sweep_counts.py "$work/small.rows" "$work/loaded.rows" "$said" "$alerts")
    [[ $said == *"has been rebuilt"* ]] || bad+=" (the next launch did not rebuild it)"
    printf '%-26s %6s %6s %10s  %s\n' full-disk/room-again "$kept" "$lost" - "${said:0:90}"
    [[ -z $bad ]] || { printf 'FAILED full-disk/room-again: %s\n' "$bad"; ((++failed)); }
    umount "$full"
else
    printf '%-26s %6s %6s %10s  %s\n' full-disk - - - "skipped: a small file system cannot be mounted here"
fi
echo "${#cases[@]} damaged saves, $failed failed"
((failed == 0))
