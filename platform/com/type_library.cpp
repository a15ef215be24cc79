/*
 * Answers dispatch questions from an interface's table. Members and events are found by a linear
 * search through one shared template, by name (compared through SameName) or by DISPID. IdOfName
 * and CheckInvoke both build on FindMember. CheckInvoke maps the call kind to an access bit,
 * checks the argument count and converts a put's value to the member's declared type before
 * handing back the member.
 */
#include "platform/com/type_library.h"

#include <algorithm>

#include "platform/com/names.h"

namespace com {
namespace {

template <class T, class Key, class Match>
const T* FindIn(const std::vector<T>& items, const Key& key, Match match) {
    // The first match in vector order wins, so a duplicate name or DISPID finds the earlier entry;
    // the pointer stays valid while the vector is unchanged.
    const auto it = std::ranges::find_if(items, [&](const T& item) { return match(item, key); });
    return it == items.end() ? nullptr : &*it;
}

uint8_t AccessOf(InvokeKind kind) {
    switch (kind) {
        case InvokeKind::Method:
            return kMethod;
        case InvokeKind::PropertyGet:
            return kGet;
        case InvokeKind::PropertyPut:
            return kPut;
        case InvokeKind::PropertyPutRef:
            return kPutRef;
    }
    // Any other kind gives 0, which shares no bit with any access mask, so CheckInvoke answers
    // DISP_E_MEMBERNOTFOUND.
    return 0;
}

}  // namespace

const MemberInfo* FindMember(const InterfaceInfo& in, std::string_view name) {
    return FindIn(in.members, name,
                  [](const MemberInfo& m, std::string_view n) { return SameName(m.name, n); });
}

const MemberInfo* FindMember(const InterfaceInfo& in, DISPID id) {
    return FindIn(in.members, id, [](const MemberInfo& m, DISPID d) { return m.id == d; });
}

const EventInfo* FindEvent(const InterfaceInfo& in, DISPID id) {
    return FindIn(in.events, id, [](const EventInfo& e, DISPID d) { return e.id == d; });
}

HRESULT IdOfName(const InterfaceInfo& in, std::string_view name, DISPID* id) {
    if (!id) return E_POINTER;
    const MemberInfo* m = FindMember(in, name);
    *id = m ? m->id : -1;
    return m ? S_OK : DISP_E_UNKNOWNNAME;
}

HRESULT CheckInvoke(const InterfaceInfo& in, DISPID id, InvokeKind kind, std::span<Variant> args,
                    const MemberInfo** found) {
    const MemberInfo* m = FindMember(in, id);
    if (!m || !(m->access & AccessOf(kind))) return DISP_E_MEMBERNOTFOUND;
    const bool put = kind == InvokeKind::PropertyPut || kind == InvokeKind::PropertyPutRef;
    // A put takes exactly its one new value; a get or a method call takes none, so any arguments
    // there give DISP_E_BADPARAMCOUNT.
    if (args.size() != (put ? 1u : 0u)) return DISP_E_BADPARAMCOUNT;
    if (put && m->type != VarType::Empty) {
        Variant converted;
        // The conversion goes into a separate Variant, so on failure args[0] is left as passed and
        // ChangeType's error is returned.
        if (const HRESULT hr = ChangeType(args[0], m->type, converted); FAILED(hr)) return hr;
        args[0] = std::move(converted);
    }
    if (found) *found = m;
    return S_OK;
}

}  // namespace com
