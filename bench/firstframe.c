// SPDX-License-Identifier: GPL-3.0-or-later
/* Starts a program and prints its process id and the milliseconds until its main window is on screen. */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

/* Usage: firstframe <title> <width> <program> [arguments...]
   "On screen" is the moment a viewable window of that title and client width exists, under a window
   manager's frame or not; the program keeps running after this helper exits. */

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static int ignore_errors(Display* display, XErrorEvent* error)
{
    (void)display;
    (void)error;
    return 0;   /* windows come and go while we look at them */
}

static int shows(Display* display, Window window, const char* title, int width, int depth)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return 0;
    char* name = NULL;
    if (XFetchName(display, window, &name) && name) {
        int match = strcmp(name, title) == 0 && attributes.width == width;
        XFree(name);
        if (match) return 1;
    }
    if (depth >= 3) return 0;
    Window root, parent, *children = NULL;
    unsigned int count = 0;
    int found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && !found; ++i) found = shows(display, children[i], title, width, depth + 1);
        if (children) XFree(children);
    }
    return found;
}

int main(int argc, char** argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: %s <title> <width> <program> [arguments...]\n", argv[0]);
        return 2;
    }
    const char* title = argv[1];
    const int width = atoi(argv[2]);
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "firstframe: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(ignore_errors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = now_ms();
    const pid_t child = fork();
    if (child == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);   /* our output is the figure alone; the program's goes to stderr */
        execvp(argv[3], argv + 3);
        _exit(127);
    }

    struct pollfd connection = {ConnectionNumber(display), POLLIN, 0};
    while (now_ms() - start < 20000) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && shows(display, event.xmap.window, title, width, 0)) {
                printf("%d %.1f\n", (int)child, now_ms() - start);
                return 0;
            }
        }
        poll(&connection, 1, 100);
    }
    printf("%d timeout\n", (int)child);
    return 1;
}
