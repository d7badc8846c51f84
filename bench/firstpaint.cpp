// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
// Starts a program and watches it from outside, through the X server, so that the program
// carries no benchmark code: the time from exec to its window's first complete paint (the
// last damage before the window goes quiet), the time from each click to the repaint it
// causes (and to the first complete paint of a window the click opens), the program's
// memory while its first window is up (from /proc/PID/smaps_rollup, after the first
// complete paint), and its peak resident memory.
//
// Usage: firstpaint [--quiet MS] [--click X,Y]... -- PROGRAM [ARG...]
//   X,Y are relative to the program's first window. Prints key=value lines.
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <X11/Xlib.h>

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Watched {
    bool mapped = false;
    double lastdamage = -1; // ms since the start, of the last damage while mapped
};

double now()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Whether the program still runs, without reaping it: its exit status and usage are
// read once it has ended.
bool running(pid_t program)
{
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(program), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

int ignoreerrors(Display * /*display*/, XErrorEvent * /*error*/)
{
    return 0; // windows of the program come and go while we watch them
}

class Probe {
public:
    explicit Probe(Display *display) : display(display), root(DefaultRootWindow(display))
    {
        int error = 0;
        if (XDamageQueryExtension(display, &damagebase, &error) == 0) {
            std::fprintf(stderr, "firstpaint: the X server has no DAMAGE extension\n");
            std::exit(2);
        }
        XSetErrorHandler(ignoreerrors);
        XSelectInput(display, root, SubstructureNotifyMask);
        XSync(display, False);
    }

    // Handles the events that come within the time given; false if none came.
    bool pump(double timeoutms)
    {
        if (XPending(display) == 0) {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            if (poll(&fd, 1, static_cast<int>(timeoutms)) <= 0) {
                return false;
            }
        }
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            handle(event);
        }
        return true;
    }

    // Waits until no window of the program has been damaged for quiet ms (or the limit
    // passes); returns the time of the last damage, or -1.
    double settle(double quietms, double limitms = 20000)
    {
        const double start = now();
        double last = -1;
        while (now() - start < limitms) {
            pump(quietms / 4);
            last = lastdamage();
            const double idle = now() - (last < 0 ? start : last);
            if (last >= 0 && idle >= quietms) {
                break;
            }
        }
        return last;
    }

    // Waits until the first window is mapped and painted, then until it goes quiet.
    double firstpaint(double quietms)
    {
        const double start = now();
        while (first == None || windows[first].lastdamage < 0) {
            if (now() - start > 20000) {
                return -1;
            }
            pump(50);
        }
        return settle(quietms);
    }

    // Clicks at x, y of the first window, after the pointer has rested there; returns the
    // time to the last repaint, and to the last paint of a window the click opened.
    std::pair<double, double> click(int x, int y, double quietms)
    {
        int rootx = 0;
        int rooty = 0;
        Window child = None;
        XTranslateCoordinates(display, first, root, x, y, &rootx, &rooty, &child);
        XTestFakeMotionEvent(display, -1, rootx, rooty, 0);
        XFlush(display);
        settle(quietms, quietms * 2);
        forgetdamage();
        const std::size_t before = maporder.size();
        const double pressed = now();
        XTestFakeButtonEvent(display, 1, True, 0);
        XTestFakeButtonEvent(display, 1, False, 0);
        XFlush(display);
        const double repainted = settle(quietms);
        double opened = -1;
        if (maporder.size() > before) {
            opened = windows[maporder.back()].lastdamage - pressed;
        }
        return {repainted < 0 ? -1 : repainted - pressed, opened};
    }

    // Rests the pointer in the screen's far corner, away from where the window appears, so
    // that no run starts with it over a control the last run's clicks left it on: the window
    // would then paint that control's hover look too.
    void parkpointer()
    {
        const Screen *screen = DefaultScreenOfDisplay(display);
        XTestFakeMotionEvent(display, -1, WidthOfScreen(screen) - 1, HeightOfScreen(screen) - 1, 0);
        XSync(display, False);
    }

    // Asks each window, newest first, to close, as a window manager's close control does.
    void closeall(pid_t program)
    {
        const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
        const Atom deletewindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
        for (std::size_t i = maporder.size(); i-- > 0;) {
            const Window window = maporder[i];
            if (!windows[window].mapped) {
                continue;
            }
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = window;
            event.xclient.message_type = protocols;
            event.xclient.format = 32;
            event.xclient.data.l[0] = static_cast<long>(deletewindow);
            event.xclient.data.l[1] = CurrentTime;
            XSendEvent(display, window, False, NoEventMask, &event);
            XFlush(display);
            const double start = now();
            while (windows[window].mapped && now() - start < 3000 && running(program)) {
                pump(20);
            }
        }
    }

private:
    void handle(const XEvent &event)
    {
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            // Watch from creation on, so that no paint after the map is missed.
            // Its own map events reach us even after a window manager reparents it.
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles);
            XSelectInput(display, event.xcreatewindow.window, StructureNotifyMask);
            windows[event.xcreatewindow.window];
        } else if (event.type == MapNotify && windows.contains(event.xmap.window)) {
            Watched &window = windows[event.xmap.window];
            if (!window.mapped) {
                window.mapped = true;
                maporder.push_back(event.xmap.window);
                first = first == None ? event.xmap.window : first;
            }
        } else if (event.type == UnmapNotify && windows.contains(event.xunmap.window)) {
            windows[event.xunmap.window].mapped = false;
        } else if (event.type == damagebase + XDamageNotify) {
            // Xlib hands extension events over as an XEvent to be cast to their own type.
            // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
            const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(event);
            auto found = windows.find(damage.drawable);
            if (found != windows.end() && found->second.mapped) {
                found->second.lastdamage = now();
            }
        }
    }

    [[nodiscard]] double lastdamage() const
    {
        double last = -1;
        for (const auto &[id, window] : windows) {
            last = std::max(last, window.lastdamage);
        }
        return last;
    }

    void forgetdamage()
    {
        for (auto &[id, window] : windows) {
            window.lastdamage = -1;
        }
    }

    Display *display;
    Window root;
    int damagebase = 0;
    std::map<Window, Watched> windows;
    std::vector<Window> maporder;
    Window first = None;
};

struct Options {
    double quietms = 250;
    std::vector<std::pair<int, int>> clicks;
    std::size_t program = 0; // where the program's own command line starts
};

// False on a command line that is not of the usage's form.
bool parse(std::span<char *> args, Options &options)
{
    std::size_t arg = 1;
    for (; arg < args.size() && std::string(args[arg]) != "--"; ++arg) {
        const std::string option = args[arg];
        if (option == "--quiet" && arg + 1 < args.size()) {
            options.quietms = std::atof(args[++arg]);
        } else if (option == "--click" && arg + 1 < args.size()) {
            int x = 0;
            int y = 0;
            if (std::sscanf(args[++arg], "%d,%d", &x, &y) != 2) {
                return false;
            }
            options.clicks.emplace_back(x, y);
        } else {
            return false;
        }
    }
    options.program = arg + 1;
    return options.program < args.size();
}

// The program's memory now, in KiB: all it has resident (Rss), its proportional share
// (Pss), and the pages that are its own (Private_Dirty: its heap, its stacks and the pages
// of libraries it wrote). Clean pages of shared libraries cost the system nothing more, and
// whether one counts as private or shared depends on what else maps it at that moment.
// -1 for a figure that could not be read.
std::map<std::string, long> memory(pid_t program)
{
    std::map<std::string, long> figures{{"Rss", -1}, {"Pss", -1}, {"Private_Dirty", -1}};
    std::ifstream rollup("/proc/" + std::to_string(program) + "/smaps_rollup");
    const auto line = std::numeric_limits<std::streamsize>::max();
    rollup.ignore(line, '\n'); // the range of addresses it sums up
    std::string name;
    long kib = 0;
    while (rollup >> name >> kib) {
        name.pop_back(); // the colon
        if (figures.contains(name)) {
            figures[name] = kib;
        }
        rollup.ignore(line, '\n'); // the unit
    }
    return figures;
}

// Waits up to five seconds for the program to end, then kills it; its exit status and usage.
std::pair<int, rusage> reap(pid_t program)
{
    int status = 0;
    rusage usage{};
    const double deadline = now() + 5000;
    while (wait4(program, &status, WNOHANG, &usage) == 0) {
        if (now() > deadline) {
            kill(program, SIGKILL);
            wait4(program, &status, 0, &usage);
            break;
        }
        usleep(10000);
    }
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage};
}

} // namespace

int main(int argc, char *argv[])
{
    const std::span<char *> args(argv, static_cast<std::size_t>(argc));
    Options options;
    if (!parse(args, options)) {
        std::fprintf(stderr, "usage: firstpaint [--quiet MS] [--click X,Y]... -- PROGRAM [ARG...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "firstpaint: cannot open the display\n");
        return 2;
    }
    Probe probe(display);
    probe.parkpointer();

    const double start = now();
    const pid_t program = fork();
    if (program == 0) {
        const std::span<char *> command = args.subspan(options.program); // ends in argv's null
        execvp(command[0], command.data());
        _exit(127);
    }
    const double painted = probe.firstpaint(options.quietms);
    std::printf("paint_ms=%.3f\n", painted < 0 ? -1 : painted - start);
    const std::map<std::string, long> figures = memory(program);
    std::printf("rss_kb=%ld\npss_kb=%ld\nprivate_dirty_kb=%ld\n", figures.at("Rss"), figures.at("Pss"),
                figures.at("Private_Dirty"));
    for (std::size_t i = 0; i < options.clicks.size(); ++i) {
        const auto [x, y] = options.clicks[i];
        const auto [repaint, opened] = probe.click(x, y, options.quietms);
        std::printf("click%zu_ms=%.3f\nclick%zu_window_ms=%.3f\n", i + 1, repaint, i + 1, opened);
    }
    probe.closeall(program);
    const auto [status, usage] = reap(program);
    std::printf("maxrss_kb=%ld\nstatus=%d\n", usage.ru_maxrss, status);
    XCloseDisplay(display);
    return painted < 0 ? 1 : 0;
}
