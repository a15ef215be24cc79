/*
 * Creates objects from libraries named in the registry. CoCreateInstance looks up a class's
 * library path, opens that library, takes its DllGetClassObject export and asks the returned class
 * factory for the interface. Libraries() holds one dlopen handle per path, shared by every call
 * with that path, until CoFreeUnusedLibraries closes the ones whose DllCanUnloadNow answers S_OK.
 * Registration, unregistration and resource lookup go through the same cache and call the
 * library's own exports.
 */
#include "platform/com/loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <map>
#include <system_error>

#include "platform/com/registration.h"
#include "platform/registry/registry_store.h"

namespace com {
namespace {

// Loaded libraries by path, each opened once.
std::map<std::string, void*>& Libraries() {
    static std::map<std::string, void*> loaded;
    return loaded;
}

void* LoadLibrary(const std::string& path) {
    auto& loaded = Libraries();
    if (const auto it = loaded.find(path); it != loaded.end()) return it->second;
    // An empty path gives null without calling dlopen. RTLD_NOW resolves every symbol at load, so
    // a library that lacks one fails here rather than in a later call. A failed open is not
    // cached, so the next call tries again.
    void* handle = path.empty() ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle) loaded.emplace(path, handle);
    return handle;
}

template <class Fn>
Fn Export(void* library, const char* name) {
    return reinterpret_cast<Fn>(dlsym(library, name));
}

HRESULT RunRegistration(const std::string& libraryPath, const char* entry) {
    void* library = LoadLibrary(libraryPath);
    if (!library) return CO_E_DLLNOTFOUND;
    const auto run = Export<DllRegisterServerFn>(library, entry);
    // A library without the named entry gives CO_E_ERRORINDLL; otherwise the entry's own result is
    // passed back.
    return run ? run() : CO_E_ERRORINDLL;
}

}  // namespace

HRESULT CoCreateInstance(const Guid& clsid, IUnknown* outer, const Guid& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    // Aggregation is not supported, so any outer object is refused before the registry is
    // consulted.
    if (outer) return CLASS_E_NOAGGREGATION;
    const std::string path = InprocServerOf(clsid);
    if (path.empty()) return REGDB_E_CLASSNOTREG;
    void* library = LoadLibrary(path);
    if (!library) return CO_E_DLLNOTFOUND;
    const auto getClassObject = Export<DllGetClassObjectFn>(library, "DllGetClassObject");
    if (!getClassObject) return CO_E_ERRORINDLL;
    ComPtr<IClassFactory> factory;
    if (const HRESULT hr = getClassObject(clsid, IClassFactory::IID, factory.put()); FAILED(hr))
        return hr;
    // A factory that reports success but leaves the pointer null is treated as an error in the
    // library.
    if (!factory) return CO_E_ERRORINDLL;
    const HRESULT hr = factory->CreateInstance(nullptr, iid, out);
    // A failing factory may still have written *out, so it is cleared and the caller never holds a
    // pointer on failure.
    if (FAILED(hr)) *out = nullptr;
    return hr;
}

HRESULT CreateObjectByProgID(std::string_view progId, const Guid& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    Guid clsid;
    if (const HRESULT hr = CLSIDFromProgID(progId, &clsid); FAILED(hr)) return hr;
    return CoCreateInstance(clsid, nullptr, iid, out);
}

HRESULT RegisterServer(const std::string& libraryPath) {
    return RunRegistration(libraryPath, "DllRegisterServer");
}

HRESULT UnregisterServer(const std::string& libraryPath) {
    return RunRegistration(libraryPath, "DllUnregisterServer");
}

HRESULT RegisterServerForRun(std::string_view progId, const std::string& libraryPath) {
    Guid clsid;
    std::error_code error;
    // equivalent compares the files themselves, so two spellings of one path match. With the
    // error_code overload, a missing file yields false instead of throwing, and registration goes
    // ahead. S_FALSE means the ProgID already points at this file.
    if (SUCCEEDED(CLSIDFromProgID(progId, &clsid)) &&
        std::filesystem::equivalent(InprocServerOf(clsid), libraryPath, error))
        return S_FALSE;
    // forThisRun stays alive until RegisterServer returns, so it covers the library's registration
    // writes.
    const registry::KeepInMemory forThisRun;
    return RegisterServer(libraryPath);
}

HRESULT LoadLibraryResource(const std::string& libraryPath, int32_t id,
                            std::span<const uint8_t>* bytes) {
    if (!bytes) return E_POINTER;
    void* library = LoadLibrary(libraryPath);
    if (!library) return CO_E_DLLNOTFOUND;
    const auto get = Export<DllGetResourceFn>(library, "DllGetResource");
    if (!get) return CO_E_ERRORINDLL;
    const uint8_t* data = nullptr;
    size_t size = 0;
    if (const HRESULT hr = get(id, &data, &size); FAILED(hr)) return hr;
    *bytes = {data, size};
    return S_OK;
}

void CoFreeUnusedLibraries() {
    auto& loaded = Libraries();
    for (auto it = loaded.begin(); it != loaded.end();) {
        // A library without DllCanUnloadNow stays loaded. erase returns the next iterator, which
        // keeps the loop going after a removal.
        const auto canUnload = Export<DllCanUnloadNowFn>(it->second, "DllCanUnloadNow");
        if (canUnload && canUnload() == S_OK) {
            dlclose(it->second);
            it = loaded.erase(it);
        } else {
            ++it;
        }
    }
}

std::string ModulePath(const void* address) {
    Dl_info info{};
    // Empty when the address lies in no loaded module or the module has no file name.
    if (!dladdr(address, &info) || !info.dli_fname) return "";
    return info.dli_fname;
}

}  // namespace com
