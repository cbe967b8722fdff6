// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TaskbarButton.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <windows.h>

namespace {

// Where the program has no button of its own: minimised like any window,
// without taking the focus.
void showMinimisedOnTheDesktop(QWidget &mainWindow)
{
    mainWindow.setAttribute(Qt::WA_ShowWithoutActivating);
    mainWindow.showMinimized();
}

} // namespace

// Windows gives a taskbar button to every visible top-level window that no
// other window owns, titled with the window's caption. The program's button
// belongs to a window of its own instead, titled with the application title:
// visible, so that it has the button, but of no size, so that it is never
// seen. It owns the program's windows, which therefore have no buttons; when
// it is minimised Windows hides them, and restores them with it.
struct TaskbarButton::Native : QObject, QAbstractNativeEventFilter
{
    HWND button = nullptr;
    QList<HWND> owned;
    HWND mainWindow = nullptr;
    QPointer<QWidget> hiddenMain;

    static LRESULT CALLBACK buttonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto *self = reinterpret_cast<Native *>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (self) {
            switch (message) {
            case WM_GETMINMAXINFO: {
                auto *limits = reinterpret_cast<MINMAXINFO *>(lParam);
                limits->ptMinTrackSize = {0, 0};
                return 0;
            }
            case WM_ACTIVATE:
                // Picked on the taskbar: the window the user was in comes
                // forward (the About window while it is open).
                if (LOWORD(wParam) != WA_INACTIVE && !IsIconic(window)) {
                    const HWND last = GetLastActivePopup(window);
                    if (last && last != window && IsWindowEnabled(last) && IsWindowVisible(last))
                        SetActiveWindow(last);
                    return 0;
                }
                break;
            case WM_SIZE:
                // Restored from the taskbar after a minimised start: the
                // main window shows for the first time now.
                if (wParam == SIZE_RESTORED && self->hiddenMain) {
                    QWidget *mainWindow = self->hiddenMain;
                    self->hiddenMain = nullptr;
                    QMetaObject::invokeMethod(mainWindow, [mainWindow] {
                        mainWindow->show();
                        mainWindow->activateWindow();
                    }, Qt::QueuedConnection);
                }
                break;
            case WM_CLOSE:
                // Closing the button closes the program as the main window's
                // close box does.
                if (self->mainWindow)
                    PostMessageW(self->mainWindow, WM_CLOSE, 0, 0);
                return 0;
            default:
                break;
            }
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    explicit Native(const QString &title)
    {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = buttonProcedure;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = L"LifespanTaskbarButton";
        // The executable's own icon, resource 1, is the button's icon.
        windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
        windowClass.hIconSm = windowClass.hIcon;
        RegisterClassExW(&windowClass);
        const int x = GetSystemMetrics(SM_CXSCREEN) / 2;
        const int y = GetSystemMetrics(SM_CYSCREEN) / 2;
        button = CreateWindowExW(0, windowClass.lpszClassName, reinterpret_cast<LPCWSTR>(title.utf16()),
                                 WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX, x, y,
                                 0, 0, nullptr, nullptr, instance, nullptr);
        if (!button)
            return;
        SetWindowLongPtrW(button, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        SetWindowPos(button, nullptr, x, y, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE);
        ShowWindow(button, SW_SHOWNOACTIVATE);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~Native() override
    {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        if (button)
            DestroyWindow(button);
    }

    void own(HWND window)
    {
        if (!button)
            return;
        if (!owned.contains(window))
            owned.append(window);
        // A window the application marks for the taskbar gets a button
        // whatever its owner.
        SetWindowLongPtrW(window, GWL_EXSTYLE, GetWindowLongPtrW(window, GWL_EXSTYLE) & ~WS_EX_APPWINDOW);
        SetWindowLongPtrW(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(button));
    }

    // A window given before it has a native window is owned once it gets
    // one, as it is first shown and before the desktop sees it.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WinIdChange) {
            if (const WId id = static_cast<QWidget *>(watched)->internalWinId())
                own(reinterpret_cast<HWND>(id));
        }
        return false;
    }

    bool nativeEventFilter(const QByteArray &, void *message, qintptr *result) override
    {
        const MSG *msg = static_cast<const MSG *>(message);
        if (!owned.contains(msg->hwnd))
            return false;
        // Qt sets a window's owner to its transient parent (none for these)
        // each time it shows it, which would give the window a taskbar button
        // of its own: the button's window becomes its owner again.
        const bool showing = (msg->message == WM_SHOWWINDOW && msg->wParam && msg->lParam == 0)
            || (msg->message == WM_WINDOWPOSCHANGING
                && (reinterpret_cast<const WINDOWPOS *>(msg->lParam)->flags & SWP_SHOWWINDOW));
        if (showing && GetWindow(msg->hwnd, GW_OWNER) != button) {
            SetWindowLongPtrW(msg->hwnd, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(button));
            return false;
        }
        // An owned window minimised on its own would lie on the desktop as
        // a title bar: the program goes to its button instead.
        if (msg->message == WM_SYSCOMMAND && (msg->wParam & 0xfff0) == SC_MINIMIZE) {
            ShowWindow(button, SW_MINIMIZE);
            *result = 0;
            return true;
        }
        return false;
    }
};

TaskbarButton::TaskbarButton(const QString &title)
    : m_native(new Native(title))
{
}

TaskbarButton::~TaskbarButton()
{
    delete m_native;
}

void TaskbarButton::own(QWidget &window)
{
    // The first window given is the main window, which the button's close
    // command closes: its native window is made now, as a minimised start
    // shows it only when the button is restored.
    if (!m_native->mainWindow) {
        m_native->mainWindow = reinterpret_cast<HWND>(window.winId());
        m_native->own(m_native->mainWindow);
        return;
    }
    // Any other, such as the About window built hidden, gets its native
    // window when it is first shown: making one for a window the user may
    // never open costs the start a native window of the desktop's.
    if (const WId id = window.internalWinId())
        m_native->own(reinterpret_cast<HWND>(id));
    window.installEventFilter(m_native);
}

void TaskbarButton::showMinimisedWithoutActivation(QWidget &mainWindow)
{
    if (!m_native->button) {
        showMinimisedOnTheDesktop(mainWindow);
        return;
    }
    // The program starts on its button alone, taking no focus; the main
    // window, in its designed state, shows when the button is restored.
    m_native->hiddenMain = &mainWindow;
    ShowWindow(m_native->button, SW_SHOWMINNOACTIVE);
}
