/*
 * Connects to the display and looks through the root window's children, round after round, until
 * one round has sent at least one close request or the time is up. A child gets the request only
 * if it is viewable and lists WM_DELETE_WINDOW in its WM_PROTOCOLS property. The request asks the
 * client to close; nothing here waits for the window to go.
 */
#pragma once
// What a window manager does when the user closes a window (Alt+F4, the title bar's button):
// it sends the window the X protocol's WM_DELETE_WINDOW message. Here, on a display without a
// window manager, to every shown top-level window that takes the message.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

namespace windowclose {

// The 0 in the request (only_if_exists) has the server create the atom if no client has named it
// yet, so XCB_ATOM_NONE comes back only when there is no reply.
inline xcb_atom_t atomNamed(xcb_connection_t* connection, char const* name)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> const reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A window destroyed since the tree was read gives no attributes and counts as not shown.
inline bool isShown(xcb_connection_t* connection, xcb_window_t window)
{
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> const attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr), &std::free);
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

inline bool takesDelete(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t protocols, xcb_atom_t remove)
{
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> const reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, protocols, XCB_ATOM_ATOM, 0, 32),
                               nullptr),
        &std::free);
    // A window without the property answers with format 0, so it ends here too.
    if (!reply || reply->format != 32)
        return false;
    auto const* atoms = static_cast<xcb_atom_t const*>(xcb_get_property_value(reply.get()));
    // The length is in bytes and an atom takes four: a list of 12 bytes holds 3 atoms. The request
    // reads at most 32.
    for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i)
        if (atoms[i] == remove)
            return true;
    return false;
}

// How many windows were sent the message: 0 where none was shown within the time.
inline int closeShownWindows(std::string const& display, std::chrono::seconds within)
{
    xcb_connection_t* const connection = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return 0;
    }
    xcb_atom_t const protocols = atomNamed(connection, "WM_PROTOCOLS");
    xcb_atom_t const remove = atomNamed(connection, "WM_DELETE_WINDOW");
    xcb_window_t const root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    int sent = 0;
    auto const until = std::chrono::steady_clock::now() + within;
    // The count is tested only between rounds, so windows shown together are all asked in one
    // round, while one that appears after a successful round is not.
    while (sent == 0 && std::chrono::steady_clock::now() < until) {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> const tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr), &std::free);
        xcb_window_t const* children = tree ? xcb_query_tree_children(tree.get()) : nullptr;
        for (int i = 0; tree && i < xcb_query_tree_children_length(tree.get()); ++i) {
            // With no window manager to put frames around them, the clients' top-level windows are
            // direct children of the root, so one level of the tree is enough.
            if (!isShown(connection, children[i]) || !takesDelete(connection, children[i], protocols, remove))
                continue;
            xcb_client_message_event_t message {};
            message.response_type = XCB_CLIENT_MESSAGE;
            message.format = 32;
            message.window = children[i];
            message.type = protocols;
            message.data.data32[0] = remove;
            message.data.data32[1] = XCB_CURRENT_TIME;
            // An empty event mask delivers the event to the client that created the window,
            // whatever events it selected.
            xcb_send_event(connection, 0, children[i], XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<char const*>(&message));
            ++sent;
        }
        // xcb buffers requests, so the last message might otherwise still be unsent at the
        // disconnect.
        xcb_flush(connection);
        if (sent == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    xcb_disconnect(connection);
    return sent;
}

}  // namespace windowclose
