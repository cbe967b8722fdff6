# Shared by the desktop runners (with-desktop.sh, with-wayland.sh); sourced
# after they set $runner (their name) and $work (their private folder,
# where each tool writes NAME.log).

# Fails the run with the tools' own words, not only ours.
give_up() {
    echo "$runner: $1" >&2
    for log in "$work"/*.log; do
        [ -s "$log" ] && tail -n 40 "$log" | sed "s|^|  $(basename "$log" .log): |" >&2
    done
    exit 2
}

# Polls a condition every 50 ms for up to 30 s, while the process lives.
await() {
    local pid=$1; shift
    for _ in $(seq 600); do
        "$@" && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}
