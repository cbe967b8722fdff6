// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows: the message goes to UI Automation as a notification, which NVDA
// and Narrator speak.
//
// Qt 6.4 offers no way there: its UI Automation bridge raises nothing when
// a control is shown or hidden, gives the notification role no control type,
// and turns a text value change into a notification that cancels what the
// reader is saying, so that the box's own "checked" would be cut off. The
// announcement is therefore raised here, through the platform's API, with a
// processing mode that queues it behind the reader's speech.
//
// UiaRaiseNotificationEvent exists from Windows 10 1709 on, and MinGW has
// neither its declaration nor an import library for it: it is looked up at
// run time, and where it is missing (older Windows, Wine) nothing is raised.
// The element it comes from is tied to the main window's handle: Windows
// drops a notification from an element without a size.

#include "PlatformAnnouncer.h"

#include <QGuiApplication>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <windows.h>
#include <oleauto.h>
#include <uiautomationcore.h>

namespace controls {

namespace {

// From the Windows SDK's UIAutomationCore.h (not in MinGW's).
constexpr int NotificationKind_ActionCompleted = 2;
constexpr int NotificationProcessing_ImportantAll = 0;

using ClientsAreListening = BOOL(WINAPI *)();
using HostProviderFromHwnd = HRESULT(WINAPI *)(HWND, IRawElementProviderSimple **);
using RaiseNotificationEvent = HRESULT(WINAPI *)(IRawElementProviderSimple *, int kind, int processing,
                                                 BSTR displayString, BSTR activityId);

template<typename Function>
Function lookUp(HMODULE module, const char *name)
{
    // Through a plain function pointer type: the compiler takes any other
    // cast between function types for a mistake.
    return module ? reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)))
                  : nullptr;
}

// The UI Automation core, from the system folder only, as Qt loads it.
struct AutomationCore
{
    HMODULE module = LoadLibraryExW(L"UIAutomationCore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    ClientsAreListening clientsAreListening = lookUp<ClientsAreListening>(module, "UiaClientsAreListening");
    HostProviderFromHwnd hostProviderFromHwnd = lookUp<HostProviderFromHwnd>(module, "UiaHostProviderFromHwnd");
    RaiseNotificationEvent raiseNotificationEvent = lookUp<RaiseNotificationEvent>(module, "UiaRaiseNotificationEvent");

    bool canNotify() const { return clientsAreListening && hostProviderFromHwnd && raiseNotificationEvent; }
};

const AutomationCore &automationCore()
{
    static const AutomationCore core;
    return core;
}

// The window itself as the notification's source: the provider has no
// properties of its own, and UI Automation takes everything (name, bounds,
// process) from the window handle that hosts it.
class WindowElement final : public IRawElementProviderSimple
{
public:
    explicit WindowElement(HWND window) : m_window(window) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **object) override
    {
        if (!object)
            return E_INVALIDARG;
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IRawElementProviderSimple)) {
            *object = static_cast<IRawElementProviderSimple *>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&m_references)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&m_references);
        if (left == 0)
            delete this;
        return ULONG(left);
    }

    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions *options) override
    {
        if (!options)
            return E_INVALIDARG;
        *options = ProviderOptions(ProviderOptions_ServerSideProvider | ProviderOptions_UseComThreading);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown **provider) override
    {
        if (!provider)
            return E_INVALIDARG;
        *provider = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID, VARIANT *value) override
    {
        if (!value)
            return E_INVALIDARG;
        VariantInit(value);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple **host) override
    {
        if (!host)
            return E_INVALIDARG;
        return automationCore().hostProviderFromHwnd(m_window, host);
    }

private:
    ~WindowElement() = default;

    HWND m_window;
    LONG m_references = 1;
};

// A BSTR for the length of one call.
class Bstr
{
public:
    explicit Bstr(const QString &text) : m_text(SysAllocString(reinterpret_cast<const OLECHAR *>(text.utf16()))) {}
    ~Bstr() { SysFreeString(m_text); }
    Bstr(const Bstr &) = delete;
    Bstr &operator=(const Bstr &) = delete;
    operator BSTR() const { return m_text; }

private:
    BSTR m_text;
};

} // namespace

void announceThroughPlatform(const QWidget &source, const QString &message, const QString &activity)
{
    // Only Qt's Windows platform gives a window a handle of Windows' own
    // (the offscreen one, in tests, does not).
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return;
    const AutomationCore &core = automationCore();
    if (!core.canNotify() || !core.clientsAreListening())
        return;
    const QWindow *window = source.window()->windowHandle();
    if (!window)
        return;
    auto *element = new WindowElement(reinterpret_cast<HWND>(window->winId()));
    core.raiseNotificationEvent(element, NotificationKind_ActionCompleted, NotificationProcessing_ImportantAll,
                                Bstr(message), Bstr(activity));
    element->Release();
}

} // namespace controls
