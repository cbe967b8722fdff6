// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program and reports how long it took until its top-level window
// was mapped, and its peak resident and private memory one second later:
//   mapwatch PROGRAM [ARG...]   ->   "<milliseconds> <VmHWM kB> <private kB>"
// Private is the Anonymous total of smaps_rollup: heap, stacks and the
// pages a process has written to, which no other process can share. File
// pages count only in the peak: a library's code is shared with every
// other program that maps it, though the kernel calls it private while
// this is the only one.
// The moment is the MapNotify of the window manager's frame on the root
// window, taken from the X server's own event stream rather than by polling.
// Only one client may start on the display while it runs.

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

// The kB value of the line "NAME: value kB" in /proc/PID/FILE, or -1.
long procKb(pid_t pid, const char *file, const std::string &name)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    const std::string key = name + ":";
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0)
            return std::strtol(line.c_str() + key.size(), nullptr, 10);
    return -1;
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// Waits until the window manager has destroyed the frame of the ended
// program's window. The X server and the window manager tear a client down
// after it has ended, and the next program measured would start while they
// are still busy with it.
void waitForDestroy(xcb_connection_t *connection, xcb_window_t frame)
{
    pollfd watch{xcb_get_file_descriptor(connection), POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            const bool gone = (event->response_type & 0x7f) == XCB_DESTROY_NOTIFY
                && reinterpret_cast<xcb_destroy_notify_event_t *>(event)->window == frame;
            std::free(event);
            if (gone)
                return;
        }
        poll(&watch, 1, 100);
    }
    std::fprintf(stderr, "mapwatch: the window's frame was not destroyed within 10 s\n");
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: mapwatch PROGRAM [ARG...]\n");
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "mapwatch: cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so the mask is in force before the program starts.
    if (xcb_generic_error_t *error = xcb_request_check(
            connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask))) {
        std::fprintf(stderr, "mapwatch: cannot watch the root window (error %d)\n", error->error_code);
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        std::perror("mapwatch: exec");
        _exit(127);
    }

    pollfd watch{xcb_get_file_descriptor(connection), POLLIN, 0};
    const auto deadline = start + std::chrono::seconds(30);
    bool mapped = false;
    xcb_window_t frame = XCB_NONE;
    std::chrono::steady_clock::time_point mappedAt;
    while (!mapped) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            const auto now = std::chrono::steady_clock::now();
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY
                && !reinterpret_cast<xcb_map_notify_event_t *>(event)->override_redirect) {
                mapped = true;
                frame = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
                mappedAt = now;
            }
            std::free(event);
            if (mapped)
                break;
        }
        if (mapped)
            break;
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "mapwatch: %s ended before showing a window\n", argv[1]);
            return 1;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "mapwatch: no window from %s within 30 s\n", argv[1]);
            stop(pid);
            return 1;
        }
        poll(&watch, 1, 100);
    }

    std::this_thread::sleep_for(std::chrono::seconds(1));
    const long peak = procKb(pid, "status", "VmHWM");
    const long own = procKb(pid, "smaps_rollup", "Anonymous");
    stop(pid);
    waitForDestroy(connection, frame);
    xcb_disconnect(connection);
    std::printf("%.2f %ld %ld\n", std::chrono::duration<double, std::milli>(mappedAt - start).count(), peak, own);
    return 0;
}
