// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A recording stand-in for Windows' UI Automation core (uiautomationcore.dll),
// for the tests under Wine, whose own core tells a program that nobody
// listens and lacks the notification call. Put into the prefix's system
// folder and loaded with WINEDLLOVERRIDES=uiautomationcore=n, it says that a
// client listens and appends what the program raises to the file named by
// LIFESPAN_UIA_RECORD, one JSON object a line:
//   {"event": "root", "hwnd": H}                           a window handed its root element
//   {"event": "notification", "seq": N, "text": T, "kind": K, "processing": P,
//    "activity": A, "element": {"options": O, "host": {"hwnd", "title", "class", "rect"}}}
//   {"event": "property", "seq": N, "id": ID, "old": V, "new": V}
//   {"event": "automation", "seq": N, "id": ID}
//   {"event": "structure", "seq": N, "change": C}
//   {"event": "element", "seq": N, "name": S, "control_type": C, "enabled": B}
// An "element" line describes the element of the event numbered N. It is
// asked for once the raise call has returned, from the program's message
// loop, as a client's questions arrive: asked from inside the raise call,
// a provider may not be ready to answer.
// It shows what the program asks Windows to say, not what a reader speaks.

#include <windows.h>
#include <oleauto.h>
#include <uiautomationcore.h>

#include "JsonText.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Property ids, from the Windows SDK.
constexpr PROPERTYID NamePropertyId = 30005;
constexpr PROPERTYID ControlTypePropertyId = 30003;
constexpr PROPERTYID IsEnabledPropertyId = 30010;

std::string json(BSTR text) { return text ? jsonString(utf8(text, int(SysStringLen(text)))) : "null"; }

std::string json(const VARIANT &value)
{
    switch (value.vt) {
    case VT_EMPTY:
        return "null";
    case VT_I4:
        return std::to_string(value.lVal);
    case VT_BOOL:
        return value.boolVal ? "true" : "false";
    case VT_BSTR:
        return json(value.bstrVal);
    default:
        return "{\"vt\": " + std::to_string(value.vt) + "}";
    }
}

void write(const std::string &line)
{
    wchar_t path[MAX_PATH] = {};
    if (!GetEnvironmentVariableW(L"LIFESPAN_UIA_RECORD", path, MAX_PATH))
        return;
    if (FILE *file = _wfopen(path, L"ab")) {
        std::fputs((line + "\n").c_str(), file);
        std::fclose(file);
    }
}

int nextSequence()
{
    static int sequence = 0;
    return ++sequence;
}

// The element that hosts a window's providers: it only knows its window.
class HostElement final : public IRawElementProviderSimple
{
public:
    explicit HostElement(HWND window) : window(window) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **object) override
    {
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IRawElementProviderSimple)) {
            *object = static_cast<IRawElementProviderSimple *>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&references)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&references);
        if (left == 0)
            delete this;
        return ULONG(left);
    }
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions *options) override
    {
        *options = ProviderOptions_ServerSideProvider;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown **provider) override
    {
        *provider = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID, VARIANT *value) override
    {
        VariantInit(value);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple **host) override
    {
        *host = nullptr;
        return S_OK;
    }

    const HWND window;

private:
    ~HostElement() = default;
    LONG references = 1;
};

std::string describeHost(IRawElementProviderSimple *provider)
{
    IRawElementProviderSimple *host = nullptr;
    if (FAILED(provider->get_HostRawElementProvider(&host)) || !host)
        return "null";
    auto *ours = dynamic_cast<HostElement *>(host);
    std::string out = "null";
    if (ours) {
        wchar_t title[256] = {}, className[256] = {};
        GetWindowTextW(ours->window, title, 256);
        GetClassNameW(ours->window, className, 256);
        RECT frame{};
        GetWindowRect(ours->window, &frame);
        out = "{\"hwnd\": " + std::to_string(reinterpret_cast<ULONG_PTR>(ours->window)) + ", \"title\": "
            + jsonString(utf8(title)) + ", \"class\": " + jsonString(utf8(className)) + ", \"rect\": "
            + jsonRect(frame) + "}";
    }
    host->Release();
    return out;
}

// The elements whose events were raised, to be described once the raise
// call has returned.
struct Pending
{
    int sequence;
    IRawElementProviderSimple *provider;
};
std::vector<Pending> pending;

std::string property(IRawElementProviderSimple *provider, PROPERTYID id)
{
    VARIANT value;
    VariantInit(&value);
    if (FAILED(provider->GetPropertyValue(id, &value)))
        return "null";
    const std::string out = json(value);
    VariantClear(&value);
    return out;
}

void CALLBACK describePending(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    std::vector<Pending> described;
    described.swap(pending);
    for (const Pending &event : described) {
        write("{\"event\": \"element\", \"seq\": " + std::to_string(event.sequence)
              + ", \"name\": " + property(event.provider, NamePropertyId)
              + ", \"control_type\": " + property(event.provider, ControlTypePropertyId)
              + ", \"enabled\": " + property(event.provider, IsEnabledPropertyId) + "}");
        event.provider->Release();
    }
}

void describeLater(int sequence, IRawElementProviderSimple *provider)
{
    if (!provider)
        return;
    provider->AddRef();
    if (pending.empty())
        SetTimer(nullptr, 0, 0, describePending);
    pending.push_back({sequence, provider});
}

} // namespace

extern "C" {

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening()
{
    return TRUE;
}

__declspec(dllexport) LRESULT WINAPI UiaReturnRawElementProvider(HWND window, WPARAM, LPARAM,
                                                                 IRawElementProviderSimple *)
{
    write("{\"event\": \"root\", \"hwnd\": " + std::to_string(reinterpret_cast<ULONG_PTR>(window)) + "}");
    return 0;
}

__declspec(dllexport) HRESULT WINAPI UiaHostProviderFromHwnd(HWND window, IRawElementProviderSimple **provider)
{
    if (!provider)
        return E_INVALIDARG;
    *provider = new HostElement(window);
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseAutomationEvent(IRawElementProviderSimple *provider, EVENTID id)
{
    const int sequence = nextSequence();
    write("{\"event\": \"automation\", \"seq\": " + std::to_string(sequence) + ", \"id\": " + std::to_string(id)
          + "}");
    describeLater(sequence, provider);
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple *provider,
                                                                            PROPERTYID id, VARIANT oldValue,
                                                                            VARIANT newValue)
{
    const int sequence = nextSequence();
    write("{\"event\": \"property\", \"seq\": " + std::to_string(sequence) + ", \"id\": " + std::to_string(id)
          + ", \"old\": " + json(oldValue) + ", \"new\": " + json(newValue) + "}");
    describeLater(sequence, provider);
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseStructureChangedEvent(IRawElementProviderSimple *provider,
                                                                   int change, int *, int)
{
    const int sequence = nextSequence();
    write("{\"event\": \"structure\", \"seq\": " + std::to_string(sequence) + ", \"change\": "
          + std::to_string(change) + "}");
    describeLater(sequence, provider);
    return S_OK;
}

// The notification's element is asked only for what a host gives: which
// window it belongs to. That is answered by the program's own provider.
__declspec(dllexport) HRESULT WINAPI UiaRaiseNotificationEvent(IRawElementProviderSimple *provider, int kind,
                                                               int processing, BSTR text, BSTR activity)
{
    const int sequence = nextSequence();
    ProviderOptions options{};
    if (provider)
        provider->get_ProviderOptions(&options);
    write("{\"event\": \"notification\", \"seq\": " + std::to_string(sequence) + ", \"text\": " + json(text)
          + ", \"kind\": " + std::to_string(kind) + ", \"processing\": " + std::to_string(processing)
          + ", \"activity\": " + json(activity) + ", \"element\": {\"options\": " + std::to_string(int(options))
          + ", \"host\": " + (provider ? describeHost(provider) : std::string("null")) + "}}");
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaDisconnectProvider(IRawElementProviderSimple *)
{
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaDisconnectAllProviders()
{
    return S_OK;
}

} // extern "C"
