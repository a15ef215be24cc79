// Registering the lamp library, making lamps by ProgID through the registry, talking to
// them by dispatch and hearing their events; and the failures a container must survive.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/com/dispatch.h"
#include "platform/com/events.h"
#include "platform/com/registered_lamp.h"
#include "platform/com/registration.h"
#include "platform/com/user_control.h"

namespace {

using namespace com;
using comtest::kLampClsid;
using comtest::kLampPath;
using comtest::kLampProgID;
using Lamp = comtest::RegisteredLamp;

std::string Text(const std::string& key, const std::string& name = "") {
    const auto value = registry::GetValue("HKEY_CLASSES_ROOT\\" + key, name);
    if (!value) return "<none>";
    return std::string(value->data.begin(), value->data.end());  // with its terminating zero
}

// Whether the library at @p path is in the process now (asking does not load it).
bool Loaded(const std::string& path) {
    // With RTLD_NOLOAD, dlopen returns a handle only if the library is already mapped. That
    // successful lookup still takes a reference, so it is closed at once to leave the load count
    // as it was.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

// Failure is recorded with EXPECT rather than ASSERT, so the caller still gets a pointer back
// (empty on failure) and checks it with ASSERT_TRUE.
ComPtr<IDispatch> NewLamp() {
    ComPtr<IDispatch> lamp;
    EXPECT_EQ(CreateObjectByProgID(kLampProgID, IDispatch::IID, lamp.put()), S_OK);
    return lamp;
}

// Keeps each event's DISPID in the order heard. Every event these tests fire must carry no
// arguments, and each one is answered S_OK.
class CountingSink : public Object<IEventSink> {
public:
    HRESULT OnEvent(DISPID id, std::span<Variant> args) override {
        heard.push_back(id);
        EXPECT_TRUE(args.empty());
        return S_OK;
    }
    std::vector<DISPID> heard;
};

// Each row pairs what the registry holds with what is expected. Every expected string ends in the
// zero byte that Text keeps, so a value stored without its terminator would not match.
TEST_F(Lamp, RegistersAsWin32LaysOutAClass) {
    const std::string cls = "CLSID\\{A1B2C3D4-0002-4000-8000-00000000C0DE}";
    using namespace std::string_literals;
    const std::pair<std::string, std::string> rows[] = {
        {Text("ComTest.Lamp\\CLSID"), "{A1B2C3D4-0002-4000-8000-00000000C0DE}"s + '\0'},
        {Text(cls), "ComTest.Lamp"s + '\0'},
        {Text(cls + "\\InprocServer32"), kLampPath + '\0'},
        {Text(cls + "\\InprocServer32", "ThreadingModel"), "Apartment"s + '\0'},
        {Text(cls + "\\MiscStatus\\1"), "131473"s + '\0'},
        {Text(cls + "\\ToolboxBitmap32"), kLampPath + ", 30000" + '\0'},
        {Text(cls + "\\TypeLib"), "{A1B2C3D4-0001-4000-8000-00000000C0DE}"s + '\0'},
        {Text(cls + "\\Version"), "1.0"s + '\0'},
        {Text("Interface\\{A1B2C3D4-0004-4000-8000-00000000C0DE}"), "__Lamp"s + '\0'},
        {Text("TypeLib\\{A1B2C3D4-0001-4000-8000-00000000C0DE}\\1.0\\0\\linux"), kLampPath + '\0'},
    };
    for (const auto& [got, want] : rows) EXPECT_EQ(got, want);
    // Only the Control key's presence is checked, not any value under it.
    EXPECT_TRUE(registry::KeyExists("HKEY_CLASSES_ROOT\\" + cls + "\\Control"));
    // InprocServerOf resolves the server through the CLSID and must agree with the raw
    // InprocServer32 row above.
    EXPECT_EQ(InprocServerOf(kLampClsid), kLampPath);
}

TEST_F(Lamp, UnregisteringRemovesEveryKeyItWrote) {
    // The key list below includes the ...0003 interface key, which the registration test never
    // reads, so removal is checked even for keys no other test shows.
    ASSERT_EQ(UnregisterServer(kLampPath), S_OK);
    for (const char* key : {"ComTest.Lamp", "CLSID\\{A1B2C3D4-0002-4000-8000-00000000C0DE}",
                            "Interface\\{A1B2C3D4-0003-4000-8000-00000000C0DE}",
                            "Interface\\{A1B2C3D4-0004-4000-8000-00000000C0DE}",
                            "TypeLib\\{A1B2C3D4-0001-4000-8000-00000000C0DE}"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(registry::KeyExists(std::string("HKEY_CLASSES_ROOT\\") + key));
    }
    // CLSID is the parent every class shares, so deleting the lamp's subkey must not take the
    // parent with it.
    EXPECT_TRUE(registry::KeyExists("HKEY_CLASSES_ROOT\\CLSID"));  // shared keys stay
    // The output is preset to a non-null value so the check below proves that the failing call
    // cleared it.
    void* out = reinterpret_cast<void*>(1);
    // With the ProgID key gone, creation fails at the name lookup, before any CLSID is tried.
    EXPECT_EQ(CreateObjectByProgID(kLampProgID, IUnknown::IID, &out), CO_E_CLASSSTRING);
    EXPECT_EQ(out, nullptr);
}

TEST_F(Lamp, DispatchGetsAndPutsByNameAndByDispid) {
    const ComPtr<IDispatch> lamp = NewLamp();
    ASSERT_TRUE(lamp);
    DISPID level = 0;
    // Name lookup ignores case: "LEVEL" finds the Level property, and "caption" below finds
    // Caption.
    EXPECT_EQ(lamp->GetIDsOfNames("LEVEL", &level), S_OK);
    EXPECT_EQ(level, 0x68030001);
    DISPID missing = 0;
    EXPECT_EQ(lamp->GetIDsOfNames("Colour", &missing), DISP_E_UNKNOWNNAME);
    // An unknown name still writes -1 into the id as well as returning DISP_E_UNKNOWNNAME.
    EXPECT_EQ(missing, -1);

    Variant v;
    EXPECT_EQ(GetProperty(*lamp, "Caption", v), S_OK);
    EXPECT_EQ(v, Variant("Lamp"));
    EXPECT_EQ(PutProperty(*lamp, "Caption", int32_t{42}), S_OK);  // converted to text
    EXPECT_EQ(GetProperty(*lamp, "caption", v), S_OK);
    EXPECT_EQ(v, Variant("42"));

    // A put by raw DISPID with the text "7" reads back as the int16 7, so Level converts an
    // incoming value to its own type.
    Variant seven = "7";
    EXPECT_EQ(lamp->Invoke(level, InvokeKind::PropertyPut, std::span(&seven, 1), nullptr), S_OK);
    EXPECT_EQ(lamp->Invoke(level, InvokeKind::PropertyGet, {}, &v), S_OK);
    EXPECT_EQ(v, Variant(int16_t{7}));
}

// Every row makes exactly one call fail, and the result variant must keep its "untouched" sentinel
// each time.
TEST_F(Lamp, DispatchFailuresComeBackExactly) {
    const ComPtr<IDispatch> lamp = NewLamp();
    ASSERT_TRUE(lamp);
    Variant arg = int16_t{1}, out = "untouched";
    struct Row {
        const char* what;
        DISPID id;
        InvokeKind kind;
        size_t args;
        Variant value;
        HRESULT hr;
    };
    const Row rows[] = {
        {"unknown id", 0x68030009, InvokeKind::PropertyGet, 0, {}, DISP_E_MEMBERNOTFOUND},
        {"property called as a method",
         0x68030001,
         InvokeKind::Method,
         0,
         {},
         DISP_E_MEMBERNOTFOUND},
        {"put without its value", 0x68030001, InvokeKind::PropertyPut, 0, {}, DISP_E_BADPARAMCOUNT},
        {"get with an argument", 0x68030001, InvokeKind::PropertyGet, 1, int16_t{1},
         DISP_E_BADPARAMCOUNT},
        {"value of the wrong type", 0x68030001, InvokeKind::PropertyPut, 1, "bright",
         DISP_E_TYPEMISMATCH},
        {"value out of range", 0x68030001, InvokeKind::PropertyPut, 1, int32_t{70000},
         DISP_E_OVERFLOW},
        {"the member's own refusal", 0x68030001, InvokeKind::PropertyPut, 1, int16_t{12},
         E_INVALIDARG},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // The argument count comes from r.args, not from the value. "put without its value"
        // therefore passes an empty span, even though arg still holds the previous row's value.
        arg = r.value;
        EXPECT_EQ(lamp->Invoke(r.id, r.kind, std::span(&arg, r.args), &out), r.hr);
        EXPECT_EQ(out, Variant("untouched"));
    }
    EXPECT_EQ(GetProperty(*lamp, "Level", out), S_OK);
    // The lamp is new in this test and only failed puts reached it, so 3 is the value it started
    // with. The refused 12 left it unchanged as well.
    EXPECT_EQ(out, Variant(int16_t{3}));  // no failed put changed it
}

// Trace: both sinks hear the first click (1 each), first is unadvised, and the second click
// reaches only second. MouseDown fires nothing, so first ends with {1} and second with {1, 1}.
TEST_F(Lamp, ClickReachesEveryAdvisedSinkUntilUnadvised) {
    ComPtr<IUserControl> lamp;
    ASSERT_EQ(CreateObjectByProgID(kLampProgID, IUserControl::IID, lamp.put()), S_OK);
    // The connection point is asked for on the same object through QueryInterface.
    const auto points = lamp.As<IConnectionPoint>();
    ASSERT_TRUE(points);
    const ComPtr<CountingSink> first(new CountingSink), second(new CountingSink);
    uint32_t a = 0, b = 0;
    ASSERT_EQ(points->Advise(first.get(), &a), S_OK);
    ASSERT_EQ(points->Advise(second.get(), &b), S_OK);
    // The cookies must differ, or Unadvise(a) could remove the wrong sink.
    EXPECT_NE(a, b);
    EXPECT_EQ(lamp->OnInput({Input::Click}), S_OK);
    EXPECT_EQ(points->Unadvise(a), S_OK);
    // Unadvising an already removed cookie is refused rather than ignored.
    EXPECT_EQ(points->Unadvise(a), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(lamp->OnInput({Input::Click}), S_OK);
    EXPECT_EQ(lamp->OnInput({Input::MouseDown, 1}), S_OK);  // no event of its own
    EXPECT_EQ(first->heard, std::vector<DISPID>{1});
    EXPECT_EQ(second->heard, (std::vector<DISPID>{1, 1}));
    EXPECT_EQ(points->Advise(nullptr, &a), E_POINTER);
    // Leaves no sink advised when the test ends.
    EXPECT_EQ(points->Unadvise(b), S_OK);
}

// Count trace: creation gives 1, AddRef 2, QueryInterface 3, AddRef 4. The releases then go 3, 2,
// 1, 0, whichever interface pointer is used.
TEST_F(Lamp, CountsReferencesAndUnloadsWhenTheLastGoes) {
    IUnknown* raw = nullptr;
    ASSERT_EQ(CreateObjectByProgID(kLampProgID, IUnknown::IID, reinterpret_cast<void**>(&raw)),
              S_OK);
    EXPECT_EQ(raw->AddRef(), 2u);
    IDispatch* dispatch = nullptr;
    EXPECT_EQ(raw->QueryInterface(IDispatch::IID, reinterpret_cast<void**>(&dispatch)), S_OK);
    EXPECT_EQ(dispatch->AddRef(), 4u);  // one object, one count, whichever interface
    void* none = reinterpret_cast<void*>(1);
    // A refused QueryInterface must still null its output, which was preset to a non-null value.
    EXPECT_EQ(raw->QueryInterface(IClassFactory::IID, &none), E_NOINTERFACE);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(raw->QueryInterface(IUnknown::IID, nullptr), E_POINTER);

    // CoFreeUnusedLibraries unloads a library only once no object from it is alive, so the lamp's
    // library stays while these references are held.
    CoFreeUnusedLibraries();  // a lamp lives: the library stays
    EXPECT_TRUE(Loaded(kLampPath));
    EXPECT_EQ(dispatch->Release(), 3u);
    EXPECT_EQ(dispatch->Release(), 2u);
    EXPECT_EQ(raw->Release(), 1u);
    EXPECT_EQ(raw->Release(), 0u);
    CoFreeUnusedLibraries();
    // The last Release dropped the count to 0, so the same call now unloads the library, as dlopen
    // with RTLD_NOLOAD confirms.
    EXPECT_FALSE(Loaded(kLampPath));
}

TEST_F(Lamp, CreationFailsCleanly) {
    // A GUID that no key in the registry names, used to reach the class-not-registered path.
    const Guid unknownClass = *ParseGuid("{A1B2C3D4-00FF-4000-8000-00000000C0DE}");
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(CreateObjectByProgID("ComTest.Nothing", IUnknown::IID, &out), CO_E_CLASSSTRING);
    EXPECT_EQ(out, nullptr);
    out = reinterpret_cast<void*>(1);
    EXPECT_EQ(CoCreateInstance(unknownClass, nullptr, IUnknown::IID, &out), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(out, nullptr);
    out = reinterpret_cast<void*>(1);
    EXPECT_EQ(CreateObjectByProgID(kLampProgID, IClassFactory::IID, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    // Any non-null outer asks for aggregation, which the lamp refuses. Only the pointer's non-null
    // value matters here.
    IUnknown* outer = reinterpret_cast<IUnknown*>(&out);
    EXPECT_EQ(CoCreateInstance(kLampClsid, outer, IUnknown::IID, &out), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(out, nullptr);

    // The registry names a library that is not there, or one that serves no classes.
    registry::SetValue(
        "HKEY_CLASSES_ROOT\\CLSID\\{A1B2C3D4-0002-4000-8000-00000000C0DE}\\InprocServer32", "",
        {1, {'/', 'n', 'o', '.', 's', 'o', 0}});
    // InprocServer32 now names a missing library, so creation by ProgID fails when the library is
    // loaded.
    out = reinterpret_cast<void*>(1);
    EXPECT_EQ(CreateObjectByProgID(kLampProgID, IUnknown::IID, &out), CO_E_DLLNOTFOUND);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(RegisterServer("/no/such/library.so"), CO_E_DLLNOTFOUND);
}

// A program registers its own copy of a library: a class that is missing, or served by a
// library that is gone or by another file, gets this copy; one served by this very file,
// under whatever name, is left as it is.
TEST_F(Lamp, RegisteringForTheRunGivesTheClassThisCopy) {
    const std::filesystem::path lamp = kLampPath;
    // Names the same file by a different spelling (with "/./"), so a match must be found by file
    // identity, not by comparing strings.
    const std::string sameFile = (lamp.parent_path() / "." / lamp.filename()).string();
    const std::string server =
        "HKEY_CLASSES_ROOT\\CLSID\\" + FormatGuid(kLampClsid) + "\\InprocServer32";
    // There are five cases: the exact path, an alias of it, a missing library, an existing file
    // that is not this library, and the empty string, which stands for an unregistered class.
    for (const std::string& registered : {kLampPath, sameFile, std::string("/no/such/lamp.so"),
                                          std::string("/proc/self/exe"), std::string()}) {
        SCOPED_TRACE(registered);
        std::vector<uint8_t> text(registered.begin(), registered.end());
        text.push_back(0);
        if (registered.empty())
            ASSERT_EQ(UnregisterServer(kLampPath), S_OK);
        else
            registry::SetValue(server, "", {1, text});
        // When the class is already served by this file, the call returns S_FALSE and leaves the
        // entry as written. Every other case is pointed at kLampPath and returns S_OK.
        const bool kept = registered == kLampPath || registered == sameFile;
        EXPECT_EQ(RegisterServerForRun(kLampProgID, kLampPath), kept ? S_FALSE : S_OK);
        EXPECT_EQ(InprocServerOf(kLampClsid), kept ? registered : kLampPath);
    }
}

// A file's identity: every write of the registry puts a new file in place.
ino_t Inode(const std::string& file) {
    struct stat info {};
    // Gives 0 when the file cannot be stat'ed.
    return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

// A start makes a class that is missing known for its run and writes nothing; the next
// change takes the keys along. Registering again what is there writes nothing either.
TEST_F(Lamp, AStartRegistersForItsRunAndWritesNothing) {
    const std::string file = registry::StorePath();
    const ino_t registered = Inode(file);
    // The class is already registered, so registering again returns S_OK without rewriting the
    // store (same inode).
    EXPECT_EQ(RegisterServer(kLampPath), S_OK);
    EXPECT_EQ(Inode(file), registered);
    ASSERT_EQ(UnregisterServer(kLampPath), S_OK);
    // Unregistering does write the store, so a new inode is taken as the baseline.
    const ino_t unregistered = Inode(file);
    // Registering for the run makes the class known in memory only; the store file stays the same.
    EXPECT_EQ(RegisterServerForRun(kLampProgID, kLampPath), S_OK);
    EXPECT_EQ(Inode(file), unregistered);
    // Creation succeeds from the run-time registration alone; NewLamp checks this itself.
    NewLamp();
    // Any later change writes the store, and that write must carry the run-time class keys with
    // it.
    ASSERT_TRUE(registry::CreateKey("HKEY_CURRENT_USER\\Software\\Other"));
    // Reloading from the file proves the class keys were persisted by the unrelated write.
    registry::SetStorePath(file);  // read back from the file
    EXPECT_EQ(InprocServerOf(kLampClsid), kLampPath);
}

}  // namespace
