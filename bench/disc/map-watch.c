/* Prints the moment (CLOCK_REALTIME, microseconds) a top-level window of the given name is
 * mapped on the X display, then exits. It prints "ready" once it watches, so that the
 * program under measure is started only then.
 * Usage: map-watch NAME */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <xcb/xcb.h>

static int has_name(xcb_connection_t* c, xcb_window_t window, const char* name) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 256), NULL);
    int same = 0;
    if (reply) {
        int length = xcb_get_property_value_length(reply);
        same = length == (int)strlen(name) &&
               memcmp(xcb_get_property_value(reply), name, (size_t)length) == 0;
        free(reply);
    }
    return same;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: map-watch NAME\n");
        return 2;
    }
    xcb_connection_t* c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "map-watch: no X display\n");
        return 1;
    }
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask));
    printf("ready\n");
    fflush(stdout);
    xcb_generic_event_t* event;
    while ((event = xcb_wait_for_event(c))) {
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            struct timespec now;
            clock_gettime(CLOCK_REALTIME, &now);
            xcb_window_t window = ((xcb_map_notify_event_t*)event)->window;
            if (has_name(c, window, argv[1])) {
                printf("%lld\n", (long long)now.tv_sec * 1000000 + now.tv_nsec / 1000);
                return 0;
            }
        }
        free(event);
    }
    return 1;
}
