// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
// Reference: the least a program can do to show a window of the game's size under X.
#include "places.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>

int main()
{
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return EXIT_FAILURE;
    }
    const int screen = DefaultScreen(display);
    using chromaquiz::places::cmdCheckGuess;
    using chromaquiz::places::frmChromaquiz;
    const Window window =
        XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, frmChromaquiz.width, frmChromaquiz.height, 0,
                            BlackPixel(display, screen), WhitePixel(display, screen));
    XStoreName(display, window, "Xlib reference");
    Atom deletewindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window, &deletewindow, 1);
    XSelectInput(display, window, ExposureMask);
    XMapWindow(display, window);

    const GC gc = DefaultGC(display, screen);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == Expose && event.xexpose.count == 0) {
            // Something drawn, as a real window would, so that the paint shows as damage.
            XFillRectangle(display, window, gc, cmdCheckGuess.left, cmdCheckGuess.top, cmdCheckGuess.width,
                           cmdCheckGuess.height);
        } else if (event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == deletewindow) {
            break;
        }
    }
    XCloseDisplay(display);
    return EXIT_SUCCESS;
}
