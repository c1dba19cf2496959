#include "win_gtk/GtkBackend.h"

#include <gdk/gdk.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <utility>

#include "draw/CairoSurface.h"
#include "win/CWnd.h"
#include "win/Input.h"
#include "win/Screen.h"

// Last: Xlib's macros (None, Status, ...) would clash with names above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>

namespace {

struct Native {
    GtkWidget* widget = nullptr;
    bool drawn = false;
    RECT seen{};            // the place last reported by the screen
    bool checking = false;  // a look at whether that place held is due
};

// How long a place the screen reports must hold before the window layer takes it.
constexpr guint kSettle_ms = 60;

// A test's choice in the next context menu: once the menu is on the screen,
// its item of that text is clicked through the X server (below).
void ChooseWhenShown(GtkWidget* popup);

// The virtual key of a GDK key; 0 for keys that only give a character.
UINT VirtualKey(guint keyval) {
    if (keyval >= GDK_KEY_a && keyval <= GDK_KEY_z) return 'A' + (keyval - GDK_KEY_a);
    if (keyval >= GDK_KEY_A && keyval <= GDK_KEY_Z) return 'A' + (keyval - GDK_KEY_A);
    if (keyval >= GDK_KEY_0 && keyval <= GDK_KEY_9) return '0' + (keyval - GDK_KEY_0);
    if (keyval >= GDK_KEY_F1 && keyval <= GDK_KEY_F12) return VK_F1 + (keyval - GDK_KEY_F1);
    if (keyval >= GDK_KEY_KP_0 && keyval <= GDK_KEY_KP_9) return VK_NUMPAD0 + (keyval - GDK_KEY_KP_0);
    switch (keyval) {
        case GDK_KEY_Return:
        case GDK_KEY_KP_Enter: return VK_RETURN;
        case GDK_KEY_Tab:
        case GDK_KEY_ISO_Left_Tab: return VK_TAB;
        case GDK_KEY_Escape: return VK_ESCAPE;
        case GDK_KEY_BackSpace: return VK_BACK;
        case GDK_KEY_Delete:
        case GDK_KEY_KP_Delete: return VK_DELETE;
        case GDK_KEY_Insert: return VK_INSERT;
        case GDK_KEY_Home: return VK_HOME;
        case GDK_KEY_End: return VK_END;
        case GDK_KEY_Page_Up: return VK_PRIOR;
        case GDK_KEY_Page_Down: return VK_NEXT;
        case GDK_KEY_Left: return VK_LEFT;
        case GDK_KEY_Right: return VK_RIGHT;
        case GDK_KEY_Up: return VK_UP;
        case GDK_KEY_Down: return VK_DOWN;
        case GDK_KEY_space: return VK_SPACE;
        case GDK_KEY_Shift_L:
        case GDK_KEY_Shift_R: return VK_SHIFT;
        case GDK_KEY_Control_L:
        case GDK_KEY_Control_R: return VK_CONTROL;
        case GDK_KEY_Alt_L:
        case GDK_KEY_Alt_R: return VK_MENU;
        case GDK_KEY_Caps_Lock: return VK_CAPITAL;
        case GDK_KEY_KP_Add: return VK_ADD;
        case GDK_KEY_KP_Subtract: return VK_SUBTRACT;
        case GDK_KEY_KP_Multiply: return VK_MULTIPLY;
        case GDK_KEY_KP_Divide: return VK_DIVIDE;
        default: return 0;
    }
}

// The GDK key of a virtual key (lower-case letters); 0 when none maps.
guint KeyvalOf(UINT vk) {
    if (vk >= 'A' && vk <= 'Z') return GDK_KEY_a + (vk - 'A');
    if (vk >= '0' && vk <= '9') return GDK_KEY_0 + (vk - '0');
    if (vk >= VK_F1 && vk <= VK_F12) return GDK_KEY_F1 + (vk - VK_F1);
    // Keys that give only their character: the signs of a number.
    if (vk == VK_OEM_MINUS) return GDK_KEY_minus;
    if (vk == VK_OEM_PERIOD) return GDK_KEY_period;
    if (vk == VK_OEM_COMMA) return GDK_KEY_comma;
    for (guint k : {GDK_KEY_Return, GDK_KEY_Tab, GDK_KEY_Escape, GDK_KEY_BackSpace, GDK_KEY_Delete, GDK_KEY_Home,
                    GDK_KEY_End, GDK_KEY_Left, GDK_KEY_Right, GDK_KEY_Up, GDK_KEY_Down, GDK_KEY_space})
        if (VirtualKey(k) == vk) return k;
    return 0;
}

const char* CursorName(HCURSOR cursor) {
    switch (reinterpret_cast<UINT_PTR>(cursor)) {
        case IDC_IBEAM: return "text";
        case IDC_WAIT: return "wait";
        case IDC_CROSS: return "crosshair";
        case IDC_SIZEWE: return "ew-resize";
        case IDC_SIZENS: return "ns-resize";
        case IDC_SIZEALL: return "move";
        case IDC_NO: return "not-allowed";
        case IDC_HAND: return "pointer";
        default: return "default";
    }
}

class GtkScreen;
GtkScreen* g_screen = nullptr;  // the one screen, made on first use

class GtkScreen : public win::Backend {
public:
    const char* Name() const override { return "gtk"; }
    DWORD Now() override { return static_cast<DWORD>((g_get_monotonic_time() - m_start) / 1000); }
    bool Interactive() const override { return true; }

    void WindowCreated(HWND h) override {
        const auto exStyle = static_cast<DWORD>(GetWindowLongPtr(h, GWL_EXSTYLE));
        const auto style = static_cast<DWORD>(GetWindowLongPtr(h, GWL_STYLE));
        // Tool tips and dropped lists come and go without the window manager.
        const bool popup = (exStyle & WS_EX_TOOLWINDOW) != 0;
        GtkWidget* w = gtk_window_new(popup ? GTK_WINDOW_POPUP : GTK_WINDOW_TOPLEVEL);
        gtk_window_set_decorated(GTK_WINDOW(w), FALSE);
        gtk_widget_set_app_paintable(w, TRUE);
        // The window draws its own frame and caption; the window manager
        // moves and sizes it when the user drags them, and lists it by its title.
        gtk_window_set_resizable(GTK_WINDOW(w), (style & WS_THICKFRAME) ? TRUE : FALSE);
        if (CWnd* o = CWnd::FromHandle(h)) gtk_window_set_title(GTK_WINDOW(w), o->GetWindowText().c_str());
        // An owned window (a dialog) stays above its owner.
        if (!popup)
            if (GtkWidget* owner = Widget(GetAncestorTopLevel(::GetWindow(h, GW_OWNER)))) {
                gtk_window_set_transient_for(GTK_WINDOW(w), GTK_WINDOW(owner));
                gtk_window_set_type_hint(GTK_WINDOW(w), GDK_WINDOW_TYPE_HINT_DIALOG);
            }
        gtk_widget_add_events(w, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK |
                                     GDK_SCROLL_MASK | GDK_KEY_PRESS_MASK | GDK_KEY_RELEASE_MASK |
                                     GDK_FOCUS_CHANGE_MASK | GDK_STRUCTURE_MASK);
        g_object_set_data(G_OBJECT(w), "kostra-hwnd", h);
        g_signal_connect(w, "draw", G_CALLBACK(&GtkScreen::OnDraw), this);
        g_signal_connect(w, "button-press-event", G_CALLBACK(&GtkScreen::OnButton), this);
        g_signal_connect(w, "button-release-event", G_CALLBACK(&GtkScreen::OnButton), this);
        g_signal_connect(w, "motion-notify-event", G_CALLBACK(&GtkScreen::OnMotion), this);
        g_signal_connect(w, "scroll-event", G_CALLBACK(&GtkScreen::OnScroll), this);
        g_signal_connect(w, "key-press-event", G_CALLBACK(&GtkScreen::OnKey), this);
        g_signal_connect(w, "key-release-event", G_CALLBACK(&GtkScreen::OnKey), this);
        g_signal_connect(w, "focus-in-event", G_CALLBACK(&GtkScreen::OnFocus), this);
        g_signal_connect(w, "focus-out-event", G_CALLBACK(&GtkScreen::OnFocus), this);
        g_signal_connect(w, "delete-event", G_CALLBACK(&GtkScreen::OnDelete), this);
        g_signal_connect(w, "configure-event", G_CALLBACK(&GtkScreen::OnConfigure), this);
        m_windows[h].widget = w;
        RECT r;
        GetWindowRect(h, &r);
        Place(w, r);
        if (IsWindowVisible(h)) gtk_widget_show(w);
    }

    void WindowDestroyed(HWND h) override {
        const auto it = m_windows.find(h);
        if (it == m_windows.end()) return;
        gtk_widget_destroy(it->second.widget);
        m_windows.erase(it);
    }

    void WindowMoved(HWND h, const RECT& r) override {
        if (GtkWidget* w = Widget(h)) Place(w, r);
    }

    void WindowShown(HWND h, bool shown) override {
        GtkWidget* w = Widget(h);
        if (!w) return;
        if (shown) {
            RECT r;
            GetWindowRect(h, &r);
            Place(w, r);
            m_windows[h].drawn = false;
            gtk_widget_show(w);
        } else {
            gtk_widget_hide(w);
        }
    }

    void WindowInvalidated(HWND h, const RECT& r) override {
        if (GtkWidget* w = Widget(h))
            gtk_widget_queue_draw_area(w, r.left, r.top, r.right - r.left, r.bottom - r.top);
    }

    void WindowTextChanged(HWND h) override {
        GtkWidget* w = Widget(h);
        CWnd* o = CWnd::FromHandle(h);
        if (w && o) gtk_window_set_title(GTK_WINDOW(w), o->GetWindowText().c_str());
    }

    bool BeginDrag(HWND h, int hit, POINT screen) override {
        GtkWidget* w = Widget(h);
        if (!w || !gtk_widget_get_window(w)) return false;
        const guint32 time = gtk_get_current_event_time();
        if (hit == HTCAPTION) {
            gtk_window_begin_move_drag(GTK_WINDOW(w), 1, screen.x, screen.y, time);
            return true;
        }
        GdkWindowEdge edge;
        switch (hit) {
            case HTLEFT: edge = GDK_WINDOW_EDGE_WEST; break;
            case HTRIGHT: edge = GDK_WINDOW_EDGE_EAST; break;
            case HTTOP: edge = GDK_WINDOW_EDGE_NORTH; break;
            case HTBOTTOM: edge = GDK_WINDOW_EDGE_SOUTH; break;
            case HTTOPLEFT: edge = GDK_WINDOW_EDGE_NORTH_WEST; break;
            case HTTOPRIGHT: edge = GDK_WINDOW_EDGE_NORTH_EAST; break;
            case HTBOTTOMLEFT: edge = GDK_WINDOW_EDGE_SOUTH_WEST; break;
            case HTBOTTOMRIGHT: edge = GDK_WINDOW_EDGE_SOUTH_EAST; break;
            default: return false;
        }
        gtk_window_begin_resize_drag(GTK_WINDOW(w), edge, 1, screen.x, screen.y, time);
        return true;
    }

    bool ScreenArea(RECT& screen, RECT& work) override {
        GdkDisplay* display = gdk_display_get_default();
        GdkMonitor* monitor = display ? gdk_display_get_primary_monitor(display) : nullptr;
        if (!monitor && display && gdk_display_get_n_monitors(display) > 0) monitor = gdk_display_get_monitor(display, 0);
        if (!monitor) return false;
        GdkRectangle g, a;
        gdk_monitor_get_geometry(monitor, &g);
        gdk_monitor_get_workarea(monitor, &a);
        screen = RECT{g.x, g.y, g.x + g.width, g.y + g.height};
        work = RECT{a.x, a.y, a.x + a.width, a.y + a.height};
        return g.width > 0 && g.height > 0;
    }

    void CursorChanged(HCURSOR cursor) override {
        GdkDisplay* display = gdk_display_get_default();
        GdkCursor* c = gdk_cursor_new_from_name(display, CursorName(cursor));
        for (auto& [h, n] : m_windows)
            if (GdkWindow* g = gtk_widget_get_window(n.widget)) gdk_window_set_cursor(g, c);
        if (c) g_object_unref(c);
    }

    void Step(bool wait, DWORD timeout_ms) override {
        if (!wait) {
            for (int i = 0; i < 1000 && g_main_context_pending(nullptr); ++i) g_main_context_iteration(nullptr, FALSE);
            return;
        }
        // Wakes the loop at the latest after the timeout, for the next timer.
        const guint wake = g_timeout_add(timeout_ms ? timeout_ms : 1, [](gpointer) -> gboolean { return G_SOURCE_REMOVE; },
                                         nullptr);
        g_main_context_iteration(nullptr, TRUE);
        if (GSource* s = g_main_context_find_source_by_id(nullptr, wake)) g_source_destroy(s);
    }

    UINT TrackMenu(const std::vector<win::MenuEntry>& menu, POINT screen, HWND owner) override {
        GtkWidget* popup = Build(menu);
        UINT chosen = 0;
        GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
        g_object_set_data(G_OBJECT(popup), "kostra-chosen", &chosen);
        g_signal_connect_swapped(popup, "deactivate", G_CALLBACK(g_main_loop_quit), loop);
        ChooseWhenShown(popup);
        GtkWidget* at = Widget(owner ? GetAncestorTopLevel(owner) : nullptr);
        if (at && gtk_widget_get_window(at)) {
            RECT r;
            GetWindowRect(GetAncestorTopLevel(owner), &r);
            const GdkRectangle point{screen.x - r.left, screen.y - r.top, 1, 1};
            gtk_menu_popup_at_rect(GTK_MENU(popup), gtk_widget_get_window(at), &point, GDK_GRAVITY_NORTH_WEST,
                                   GDK_GRAVITY_NORTH_WEST, nullptr);
        } else {
            gtk_menu_popup_at_pointer(GTK_MENU(popup), nullptr);
        }
        g_main_loop_run(loop);
        // Let the item's activation come through after the menu closed.
        for (int i = 0; i < 100 && g_main_context_pending(nullptr); ++i) g_main_context_iteration(nullptr, FALSE);
        g_main_loop_unref(loop);
        gtk_widget_destroy(popup);
        return chosen;
    }

    GtkWidget* Widget(HWND h) {
        const auto it = m_windows.find(h);
        return it == m_windows.end() ? nullptr : it->second.widget;
    }

    std::vector<HWND> Windows() const {
        std::vector<HWND> out;
        for (const auto& [h, n] : m_windows) out.push_back(h);
        return out;
    }

    bool Drawn(HWND h) const {
        const auto it = m_windows.find(h);
        return it != m_windows.end() && it->second.drawn;
    }

private:
    static void Place(GtkWidget* w, const RECT& r) {
        // A window the user may size keeps no fixed size for the window manager.
        if (!gtk_window_get_resizable(GTK_WINDOW(w))) gtk_widget_set_size_request(w, r.right - r.left, r.bottom - r.top);
        gtk_window_resize(GTK_WINDOW(w), std::max(1L, long(r.right - r.left)), std::max(1L, long(r.bottom - r.top)));
        gtk_window_move(GTK_WINDOW(w), r.left, r.top);
    }

    static HWND Of(GtkWidget* w) { return static_cast<HWND>(g_object_get_data(G_OBJECT(w), "kostra-hwnd")); }

    // A point of the native window as a point of the screen the windows know.
    static POINT Screen(GtkWidget* w, double x, double y) {
        RECT r;
        GetWindowRect(Of(w), &r);
        return POINT{r.left + static_cast<LONG>(x), r.top + static_cast<LONG>(y)};
    }

    static gboolean OnDraw(GtkWidget* w, cairo_t* cr, gpointer self) {
        const HWND h = Of(w);
        if (!IsWindow(h)) return TRUE;
        const draw::Recording picture = win::WindowPicture(h);
        const COLORREF back = picture.Background();
        cairo_set_source_rgb(cr, GetRValue(back) / 255.0, GetGValue(back) / 255.0, GetBValue(back) / 255.0);
        cairo_paint(cr);
        {
            draw::CairoSurface surface(cr, true);
            picture.Replay(surface);
        }
        auto& windows = static_cast<GtkScreen*>(self)->m_windows;
        if (windows.count(h)) windows[h].drawn = true;
        return TRUE;
    }

    static gboolean OnButton(GtkWidget* w, GdkEventButton* e, gpointer) {
        if (e->type != GDK_BUTTON_PRESS && e->type != GDK_BUTTON_RELEASE) return TRUE;  // double clicks are ours to find
        const int button = e->button == 1 ? 0 : e->button == 3 ? 1 : e->button == 2 ? 2 : -1;
        if (button < 0) return TRUE;
        win::input::MouseButton(Screen(w, e->x, e->y), button, e->type == GDK_BUTTON_PRESS);
        win::PumpMessages();
        return TRUE;
    }

    static gboolean OnMotion(GtkWidget* w, GdkEventMotion* e, gpointer) {
        win::input::MouseMove(Screen(w, e->x, e->y));
        win::PumpMessages();
        return TRUE;
    }

    static gboolean OnScroll(GtkWidget* w, GdkEventScroll* e, gpointer) {
        int delta = 0;
        if (e->direction == GDK_SCROLL_UP) delta = WHEEL_DELTA;
        if (e->direction == GDK_SCROLL_DOWN) delta = -WHEEL_DELTA;
        if (e->direction == GDK_SCROLL_SMOOTH) delta = static_cast<int>(-e->delta_y * WHEEL_DELTA);
        if (delta) win::input::MouseWheel(Screen(w, e->x, e->y), delta);
        win::PumpMessages();
        return TRUE;
    }

    static gboolean OnKey(GtkWidget*, GdkEventKey* e, gpointer) {
        const bool down = e->type == GDK_KEY_PRESS;
        const UINT vk = VirtualKey(e->keyval);
        const gunichar c = gdk_keyval_to_unicode(e->keyval);
        // The layout of the screen's keyboard decides the character a key
        // types; with Ctrl or Alt held the window layer makes the control
        // characters and mnemonics as Windows does.
        const bool withModifier = (e->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK)) != 0;
        const char32_t typed = withModifier ? win::input::kLayoutCharacter
                               : c >= 32 && c != 127 ? static_cast<char32_t>(c)
                                                     : win::input::kLayoutCharacter;
        if (vk)
            win::input::Key(vk, down, typed);
        else if (down && typed != win::input::kLayoutCharacter)
            win::input::Character(typed);  // a key Windows names per layout, as an umlaut's
        win::PumpMessages();
        return TRUE;
    }

    static gboolean OnFocus(GtkWidget* w, GdkEventFocus* e, gpointer self) {
        if (e->in) win::input::Activate(Of(w));
        win::input::ApplicationActive(e->in != 0);
        // A window a modal dialog has disabled, clicked, brings that dialog
        // to the front with the keys, as Windows does: the dialog stays the
        // active window and is never hidden behind its owner.
        if (e->in && Of(w) && !::IsWindowEnabled(Of(w)))
            if (const HWND active = ::GetActiveWindow(); active && active != Of(w))
                if (GtkWidget* front = static_cast<GtkScreen*>(self)->Widget(active))
                    gtk_window_present(GTK_WINDOW(front));
        win::PumpMessages();
        return FALSE;
    }

    // Where the window now is on the screen (the user dragged it, or the
    // window manager placed it): the window layer follows once the place
    // has held for a moment. The place is asked of the X server, not taken
    // from the event; a window manager that reparents a window shows it
    // first where it made the frame, and moves it to its place after.
    static gboolean OnConfigure(GtkWidget* w, GdkEventConfigure*, gpointer self) {
        auto* screen = static_cast<GtkScreen*>(self);
        const HWND h = Of(w);
        const auto it = screen->m_windows.find(h);
        if (it == screen->m_windows.end()) return FALSE;
        it->second.seen = Shown(w);
        if (!it->second.checking) {
            it->second.checking = true;
            g_timeout_add(kSettle_ms, &GtkScreen::CheckPlace, h);
        }
        return FALSE;
    }

    static gboolean CheckPlace(gpointer data) {
        const HWND h = static_cast<HWND>(data);
        if (!g_screen) return G_SOURCE_REMOVE;
        const auto it = g_screen->m_windows.find(h);
        if (it == g_screen->m_windows.end()) return G_SOURCE_REMOVE;
        const RECT now = Shown(it->second.widget);
        const RECT& seen = it->second.seen;
        if (now.left != seen.left || now.top != seen.top || now.right != seen.right || now.bottom != seen.bottom) {
            it->second.seen = now;  // still moving: look again
            return G_SOURCE_CONTINUE;
        }
        it->second.checking = false;
        if (IsWindow(h) && now.right > now.left && now.bottom > now.top) {
            win::input::WindowPlaced(h, now);
            win::PumpMessages();
        }
        return G_SOURCE_REMOVE;
    }

    // The window's place on the root window as the X server has it; empty when it is not shown.
    static RECT Shown(GtkWidget* w) {
        GdkWindow* g = gtk_widget_get_window(w);
        if (!g || !gdk_window_is_visible(g)) return RECT{};
        int x = 0, y = 0;
        gdk_window_get_origin(g, &x, &y);
        return RECT{x, y, x + gdk_window_get_width(g), y + gdk_window_get_height(g)};
    }

    static gboolean OnDelete(GtkWidget* w, GdkEvent*, gpointer) {
        win::input::CloseRequested(Of(w));
        win::PumpMessages();
        return TRUE;  // the window layer destroys it, if at all
    }

    static GtkWidget* Build(const std::vector<win::MenuEntry>& entries) {
        GtkWidget* menu = gtk_menu_new();
        for (const win::MenuEntry& e : entries) {
            GtkWidget* item = nullptr;
            std::string text = e.text;
            const std::size_t tab = text.find('\t');
            if (tab != std::string::npos) text = text.substr(0, tab) + "    " + text.substr(tab + 1);
            if (e.flags & MF_SEPARATOR) {
                item = gtk_separator_menu_item_new();
            } else if (e.flags & MF_CHECKED) {
                item = gtk_check_menu_item_new_with_label(text.c_str());
                gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(item), TRUE);
            } else {
                item = gtk_menu_item_new_with_label(text.c_str());
            }
            if (!e.children.empty()) {
                gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), Build(e.children));
            } else if (!(e.flags & MF_SEPARATOR)) {
                g_object_set_data(G_OBJECT(item), "kostra-id", GUINT_TO_POINTER(e.id));
                g_signal_connect(item, "activate", G_CALLBACK(&GtkScreen::OnItem), nullptr);
            }
            gtk_widget_set_sensitive(item, !(e.flags & (MF_GRAYED | MF_DISABLED)));
            gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
            gtk_widget_show(item);
        }
        return menu;
    }

    static void OnItem(GtkMenuItem* item, gpointer) {
        // The chosen command is kept on the top menu.
        GtkWidget* top = gtk_widget_get_parent(GTK_WIDGET(item));
        while (top && !g_object_get_data(G_OBJECT(top), "kostra-chosen")) {
            GtkWidget* attached = gtk_menu_get_attach_widget(GTK_MENU(top));
            top = attached ? gtk_widget_get_parent(attached) : nullptr;
        }
        if (top) *static_cast<UINT*>(g_object_get_data(G_OBJECT(top), "kostra-chosen")) =
                     GPOINTER_TO_UINT(g_object_get_data(G_OBJECT(item), "kostra-id"));
    }

    std::map<HWND, Native> m_windows;
    gint64 m_start = g_get_monotonic_time();
};


}  // namespace

extern "C" win::Backend* kostra_make_gtk_backend(char* reason, int size) {
    if (g_screen) return g_screen;
    if (!gtk_init_check(nullptr, nullptr)) {
        if (reason && size > 0) std::snprintf(reason, static_cast<std::size_t>(size), "GTK finds no display");
        return nullptr;
    }
    g_screen = new GtkScreen;  // lives as long as the process
    return g_screen;
}

namespace win::gtk {

namespace {

// The pixels of a part of a window (its own units), as 0x00RRGGBB.
std::vector<std::uint32_t> Pixels(GdkWindow* g, int x, int y, int w, int h, int& width, int& height) {
    width = height = 0;
    if (!g || w <= 0 || h <= 0) return {};
    GdkPixbuf* shot = gdk_pixbuf_get_from_window(g, x, y, w, h);
    if (!shot) return {};
    width = gdk_pixbuf_get_width(shot);
    height = gdk_pixbuf_get_height(shot);
    std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * height);
    const int stride = gdk_pixbuf_get_rowstride(shot), channels = gdk_pixbuf_get_n_channels(shot);
    const guchar* data = gdk_pixbuf_get_pixels(shot);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const guchar* p = data + y * stride + x * channels;
            out[static_cast<std::size_t>(y) * width + x] = (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
        }
    g_object_unref(shot);
    return out;
}

}  // namespace

std::vector<std::uint32_t> Screenshot(HWND h, int& width, int& height) {
    width = height = 0;
    GtkWidget* w = g_screen ? g_screen->Widget(h) : nullptr;
    GdkWindow* g = w ? gtk_widget_get_window(w) : nullptr;
    if (!g || !gdk_window_is_viewable(g)) return {};
    return Pixels(g, 0, 0, gdk_window_get_width(g), gdk_window_get_height(g), width, height);
}

std::vector<std::uint32_t> ScreenshotOfArea(const RECT& area, int& width, int& height) {
    return Pixels(gdk_get_default_root_window(), area.left, area.top, area.right - area.left, area.bottom - area.top,
                  width, height);
}

bool SimulateClick(HWND h, int x, int y) {
    GtkWidget* w = g_screen ? g_screen->Widget(h) : nullptr;
    GdkWindow* g = w ? gtk_widget_get_window(w) : nullptr;
    if (!g) return false;
    return gdk_test_simulate_button(g, x, y, 1, GdkModifierType(0), GDK_BUTTON_PRESS) &&
           gdk_test_simulate_button(g, x, y, 1, GdkModifierType(0), GDK_BUTTON_RELEASE);
}

bool SimulateKey(HWND h, UINT vk) {
    GtkWidget* w = g_screen ? g_screen->Widget(h) : nullptr;
    GdkWindow* g = w ? gtk_widget_get_window(w) : nullptr;
    const guint keyval = KeyvalOf(vk);
    if (!g || !keyval) return false;
    return gdk_test_simulate_key(g, -1, -1, keyval, GdkModifierType(0), GDK_KEY_PRESS) &&
           gdk_test_simulate_key(g, -1, -1, keyval, GdkModifierType(0), GDK_KEY_RELEASE);
}

bool SimulateRightClick(HWND h, int x, int y) {
    GtkWidget* w = g_screen ? g_screen->Widget(h) : nullptr;
    GdkWindow* g = w ? gtk_widget_get_window(w) : nullptr;
    if (!g) return false;
    return gdk_test_simulate_button(g, x, y, 3, GdkModifierType(0), GDK_BUTTON_PRESS) &&
           gdk_test_simulate_button(g, x, y, 3, GdkModifierType(0), GDK_BUTTON_RELEASE);
}

bool IsDrawn(HWND h) { return g_screen && g_screen->Drawn(h); }

}  // namespace win::gtk

namespace {

Display* XDisplayOf() {
    GdkDisplay* d = gdk_display_get_default();
    return d && GDK_IS_X11_DISPLAY(d) ? gdk_x11_display_get_xdisplay(d) : nullptr;
}

// The window's X window; 0 when it has none.
::Window XWindowOf(HWND h) {
    GtkWidget* w = g_screen ? g_screen->Widget(h) : nullptr;
    GdkWindow* g = w ? gtk_widget_get_window(w) : nullptr;
    return g && GDK_IS_X11_WINDOW(g) ? gdk_x11_window_get_xid(g) : 0;
}

// A window property of the root or another window, as the items of its format.
std::vector<unsigned long> Property(::Window window, const char* name, Atom type) {
    Display* x = XDisplayOf();
    std::vector<unsigned long> out;
    if (!x || !window) return out;
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(x, window, XInternAtom(x, name, False), 0, 1 << 16, False, type, &actual, &format, &count,
                           &after, &data) == Success &&
        data) {
        if (format == 32) {
            const auto* items = reinterpret_cast<const unsigned long*>(data);
            out.assign(items, items + count);
        } else if (format == 8) {
            out.assign(data, data + count);
        }
        XFree(data);
    }
    return out;
}

// Lets the server and the loop take what was sent, for a moment.
void Settle(int ms) {
    const gint64 until = g_get_monotonic_time() + ms * 1000;
    while (g_get_monotonic_time() < until) {
        while (g_main_context_pending(nullptr)) g_main_context_iteration(nullptr, FALSE);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool HasTestExtension(Display* x) {
    int event = 0, error = 0, major = 0, minor = 0;
    return x && XTestQueryExtension(x, &event, &error, &major, &minor);
}

void PointerTo(Display* x, POINT p) {
    const int scale = win::gtk::ScreenScale();
    XTestFakeMotionEvent(x, -1, p.x * scale, p.y * scale, CurrentTime);
    XFlush(x);
}

// The text a test chose in the next context menu; empty when none.
std::string g_menuChoice;

struct PendingChoice {
    GtkWidget* popup;
    std::string text;
    int looks = 0;
};

// The item of the shown menu that reads the text; null when none does.
GtkWidget* ItemReading(GtkWidget* popup, const std::string& text) {
    GList* children = gtk_container_get_children(GTK_CONTAINER(popup));
    GtkWidget* found = nullptr;
    for (GList* c = children; c && !found; c = c->next) {
        GtkWidget* item = GTK_WIDGET(c->data);
        const char* label = GTK_IS_MENU_ITEM(item) ? gtk_menu_item_get_label(GTK_MENU_ITEM(item)) : nullptr;
        if (label && text == label) found = item;
    }
    g_list_free(children);
    return found;
}

gboolean ChooseOnceShown(gpointer data) {
    auto* pending = static_cast<PendingChoice*>(data);
    GtkWidget* popup = pending->popup;
    GtkWidget* top = gtk_widget_get_toplevel(popup);
    GdkWindow* shown = top ? gtk_widget_get_window(top) : nullptr;
    const bool onScreen = shown && gdk_window_is_viewable(shown);
    // The menu is looked at until it is on the screen (3 s at most); one
    // never shown, or closed already, is left alone.
    if (!onScreen && ++pending->looks < 100) return G_SOURCE_CONTINUE;
    if (onScreen) {
        GtkWidget* item = ItemReading(popup, pending->text);
        Display* x = XDisplayOf();
        GdkWindow* itemWindow = item ? gtk_widget_get_window(item) : nullptr;
        if (item && itemWindow && HasTestExtension(x)) {
            // The item's middle on the screen: its window's origin and its place in it.
            GtkAllocation a;
            gtk_widget_get_allocation(item, &a);
            int ox = 0, oy = 0;
            gdk_window_get_origin(itemWindow, &ox, &oy);
            PointerTo(x, POINT{ox + a.x + a.width / 2, oy + a.y + a.height / 2});
            XTestFakeButtonEvent(x, 1, True, 40);
            XTestFakeButtonEvent(x, 1, False, 40);
            XFlush(x);
        } else {
            gtk_menu_shell_deactivate(GTK_MENU_SHELL(popup));
        }
    }
    g_object_unref(popup);
    delete pending;
    return G_SOURCE_REMOVE;
}

void ChooseWhenShown(GtkWidget* popup) {
    if (g_menuChoice.empty()) return;
    g_object_ref(popup);
    g_timeout_add(30, &ChooseOnceShown, new PendingChoice{popup, std::exchange(g_menuChoice, {})});
}

}  // namespace

namespace win::gtk {

void ChooseInNextMenu(std::string text) { g_menuChoice = std::move(text); }

int ScreenScale() {
    GdkDisplay* d = gdk_display_get_default();
    GdkMonitor* m = d ? gdk_display_get_primary_monitor(d) : nullptr;
    if (!m && d && gdk_display_get_n_monitors(d) > 0) m = gdk_display_get_monitor(d, 0);
    return m ? std::max(1, gdk_monitor_get_scale_factor(m)) : 1;
}

bool PointerMove(POINT screen) {
    Display* x = XDisplayOf();
    if (!HasTestExtension(x)) return false;
    PointerTo(x, screen);
    Settle(60);
    return true;
}

bool PointerClick(POINT screen) {
    Display* x = XDisplayOf();
    if (!HasTestExtension(x)) return false;
    PointerTo(x, screen);
    Settle(30);
    // Press and release reach the server together, as a quick hand gives
    // them: a press that starts a loop of its own (a scroll bar's arrow
    // follows the button while it is down) finds the release waiting and
    // ends, instead of waiting inside this call for a release never sent.
    XTestFakeButtonEvent(x, 1, True, CurrentTime);
    XFlush(x);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    XTestFakeButtonEvent(x, 1, False, CurrentTime);
    XFlush(x);
    Settle(90);
    return true;
}

bool PointerWheel(POINT screen, int notches) {
    Display* x = XDisplayOf();
    if (!HasTestExtension(x)) return false;
    PointerTo(x, screen);
    Settle(30);
    // The X server's buttons 4 and 5 are the wheel's notches up and down.
    const unsigned button = notches > 0 ? 4 : 5;
    for (int i = 0; i < (notches > 0 ? notches : -notches); ++i) {
        XTestFakeButtonEvent(x, button, True, CurrentTime);
        XTestFakeButtonEvent(x, button, False, CurrentTime);
        XFlush(x);
        Settle(40);
    }
    Settle(60);
    return true;
}

bool PointerDrag(POINT from, POINT to) {
    Display* x = XDisplayOf();
    if (!HasTestExtension(x)) return false;
    PointerTo(x, from);
    Settle(50);
    XTestFakeButtonEvent(x, 1, True, CurrentTime);
    XFlush(x);
    Settle(80);
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
        PointerTo(x, POINT{from.x + (to.x - from.x) * i / kSteps, from.y + (to.y - from.y) * i / kSteps});
        Settle(30);
    }
    XTestFakeButtonEvent(x, 1, False, CurrentTime);
    XFlush(x);
    Settle(150);
    return true;
}

bool HasWindowManager() {
    Display* x = XDisplayOf();
    if (!x) return false;
    const std::vector<unsigned long> check = Property(DefaultRootWindow(x), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    return !check.empty() && check.front() != 0;
}

std::vector<HWND> StackingOrder() {
    Display* x = XDisplayOf();
    std::vector<HWND> out;
    if (!x || !g_screen) return out;
    for (unsigned long id : Property(DefaultRootWindow(x), "_NET_CLIENT_LIST_STACKING", XA_WINDOW))
        for (HWND h : g_screen->Windows())
            if (XWindowOf(h) == id) out.push_back(h);
    return out;
}

std::string ListedTitle(HWND h) {
    Display* x = XDisplayOf();
    const ::Window id = XWindowOf(h);
    if (!x || !id) return {};
    const std::vector<unsigned long> listed = Property(DefaultRootWindow(x), "_NET_CLIENT_LIST", XA_WINDOW);
    if (std::find(listed.begin(), listed.end(), id) == listed.end()) return {};
    const std::vector<unsigned long> name = Property(id, "_NET_WM_NAME", XInternAtom(x, "UTF8_STRING", False));
    return std::string(name.begin(), name.end());
}

RECT ShownAt(HWND h) {
    GtkWidget* w = g_screen ? g_screen->Widget(h) : nullptr;
    GdkWindow* g = w ? gtk_widget_get_window(w) : nullptr;
    if (!g || !gdk_window_is_viewable(g)) return RECT{};
    int x = 0, y = 0;
    gdk_window_get_origin(g, &x, &y);
    return RECT{x, y, x + gdk_window_get_width(g), y + gdk_window_get_height(g)};
}

}  // namespace win::gtk
