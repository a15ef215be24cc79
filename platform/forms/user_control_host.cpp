/*
 * Hosts a user control made from a ProgID on a form. The host creates the instance and gives it a
 * Site, through which the instance reads the host's size, handle, font and other state. A Sink is
 * advised so that the instance's events come back through raiseEvent to the form's handlers.
 * Property reads and writes try a fixed table of extender properties first, then the instance by
 * name through IDispatch. When the instance cannot be made or loaded, the host stands in as a
 * standard button and keeps whatever is put, by name. The instance draws on a memory DC with a
 * doubled twin; hDC builds it on first use, and it is freed on a move or resize and on
 * destruction.
 */
#include "platform/forms/user_control_host.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <utility>

#include "platform/com/loader.h"
#include "platform/com/names.h"
#include "platform/com/registration.h"
#include "platform/forms/form.h"
#include "platform/forms/msgbox.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi32.h"
#include "platform/types/twips.h"
#include "platform/user32/capture.h"

namespace vb {
namespace {

// Truncates to whole pixels but never gives less than 1, so a control narrower than a pixel still
// gets a surface one pixel wide.
int32_t ToPixels(int32_t twips) { return std::max(twips / kTwipsPerPixel, 1); }

// The extender's own properties, by name: the type a put converts to, how each is read and
// written. Every other name is the instance's.
struct ExtenderProperty {
    std::string_view name;
    // A put converts the value to this type before calling put, so each put can dereference the
    // Variant's get without a check.
    com::VarType type;
    com::Variant (*get)(const UserControlHost&);
    void (*put)(UserControlHost&, const com::Variant&);
};

const ExtenderProperty kExtender[] = {
    {"Left", com::VarType::Long, [](const UserControlHost& c) { return com::Variant(c.Left()); },
     [](UserControlHost& c, const com::Variant& v) { c.setLeft(*v.get<int32_t>()); }},
    {"Top", com::VarType::Long, [](const UserControlHost& c) { return com::Variant(c.Top()); },
     [](UserControlHost& c, const com::Variant& v) { c.setTop(*v.get<int32_t>()); }},
    {"Width", com::VarType::Long, [](const UserControlHost& c) { return com::Variant(c.Width()); },
     [](UserControlHost& c, const com::Variant& v) { c.setWidth(*v.get<int32_t>()); }},
    {"Height", com::VarType::Long,
     [](const UserControlHost& c) { return com::Variant(c.Height()); },
     [](UserControlHost& c, const com::Variant& v) { c.setHeight(*v.get<int32_t>()); }},
    {"Visible", com::VarType::Boolean,
     [](const UserControlHost& c) { return com::Variant(c.Visible()); },
     [](UserControlHost& c, const com::Variant& v) { c.setVisible(*v.get<bool>()); }},
    {"Tag", com::VarType::String, [](const UserControlHost& c) { return com::Variant(c.Tag); },
     [](UserControlHost& c, const com::Variant& v) { c.Tag = *v.get<std::string>(); }},
    {"Default", com::VarType::Boolean,
     [](const UserControlHost& c) { return com::Variant(c.Default()); },
     [](UserControlHost& c, const com::Variant& v) { c.setDefault(*v.get<bool>()); }},
    {"Cancel", com::VarType::Boolean,
     [](const UserControlHost& c) { return com::Variant(c.Cancel()); },
     [](UserControlHost& c, const com::Variant& v) { c.setCancel(*v.get<bool>()); }},
};

// Searches kExtender in order and gives null for any other name.
const ExtenderProperty* FindExtender(std::string_view name) {
    const auto it = std::ranges::find_if(
        kExtender, [&](const ExtenderProperty& p) { return com::SameName(p.name, name); });
    return it == std::end(kExtender) ? nullptr : &*it;
}

// Gives T{} when the event passed fewer arguments or the argument cannot be converted, so an event
// with no arguments yields button 0, shift 0 and position 0.
template <class T>
T ArgAs(std::span<com::Variant> args, size_t i, com::VarType type) {
    com::Variant v;
    if (i >= args.size() || com::FAILED(com::ChangeType(args[i], type, v))) return T{};
    return *v.get<T>();
}

// Writes all 32 bits as eight upper-case hex digits, top nibble first with leading zeros kept: an
// hr of 0x1F gives "0x0000001F".
std::string HexOf(com::HRESULT hr) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text = "0x";
    for (int shift = 28; shift >= 0; shift -= 4)
        text += kDigits[(static_cast<uint32_t>(hr) >> shift) & 0xFu];
    return text;
}

std::string Lowered(std::string_view name) {
    std::string low(name);
    for (char& c : low) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return low;
}

// The window that lost the capture hears of it, when it is a hosted control.
void TellCaptureLost(win::HWND lost) {
    // Searches every control on every form for the handle; only a UserControlHost among them is
    // told.
    for (Form* form : AllForms())
        for (Control* c : form->Controls())
            if (c->hWnd() == lost)
                if (auto* hosted = dynamic_cast<UserControlHost*>(c)) hosted->RaiseCaptureLost();
}

// A surface with a 2x twin, as a picture box's has, so that the instance draws its face
// sharp for a screen of two device pixels to a pixel.
win::HBITMAP newSurfaceBitmap(int32_t width, int32_t height) {
    // addDoubledTwin does nothing while twins are turned off, leaving a surface without a twin.
    gdi::Bitmap pixels(width, height);
    pixels.addDoubledTwin();
    return gdi::CreateBitmapFromPixels(std::move(pixels));
}

}  // namespace

// What the instance sees of its host.
class UserControlHost::Site final : public com::IControlSite {
public:
    explicit Site(UserControlHost& host) : host_(host) {}
    std::string Name() override { return host_.Name(); }
    intptr_t hWnd() override { return host_.hWnd(); }
    intptr_t hDC() override { return host_.hDC(); }
    // Same rounding as the surface that hDC makes, so the instance's scale matches its bitmap.
    int32_t ScaleWidth() override { return ToPixels(host_.Width()); }
    int32_t ScaleHeight() override { return ToPixels(host_.Height()); }
    intptr_t ContainerHWnd() override {
        // The container's window when the control has a container, else the window of Parent().
        return host_.Container() ? host_.Container()->hWnd() : host_.Parent().hWnd();
    }
    // Truncated to pixels, with no lower bound of 1, unlike ScaleWidth and ScaleHeight.
    int32_t ContainerLeft() override { return host_.Left() / kTwipsPerPixel; }
    int32_t ContainerTop() override { return host_.Top() / kTwipsPerPixel; }
    bool UserMode() override { return true; }
    void PropertyChanged(const std::string& name) override {
        // Every reported change bumps dirty_; only a Caption change also signals the form, so the
        // shown caption and its Alt key follow.
        ++host_.dirty_;
        if (com::SameName(name, "Caption")) host_.changed(Prop::Caption);
    }
    // The instance calls this after drawing on hDC, and the host then signals Prop::Picture.
    void Present() override { host_.changed(Prop::Picture); }
    void ProcessMessages() override { DoEvents(); }
    vb::Font Font() override { return host_.font_; }
    void setFont(const vb::Font& font) override { host_.setFont(font); }
    bool Enabled() override { return host_.Enabled(); }
    void setEnabled(bool enabled) override { host_.setEnabled(enabled); }
    com::Variant Tag() override { return host_.Tag; }
    // A tag that cannot become a string is ignored, and Tag keeps its value.
    void setTag(const com::Variant& tag) override {
        com::Variant text;
        if (com::SUCCEEDED(com::ChangeType(tag, com::VarType::String, text)))
            host_.Tag = *text.get<std::string>();
    }

private:
    UserControlHost& host_;
};

// Hears the instance's events; the host lets go of it before the host goes.
class UserControlHost::Sink : public com::Object<com::IEventSink> {
public:
    // Holds a raw pointer to the host. Destroy calls detach before Unadvise, after which any event
    // that still arrives is dropped.
    explicit Sink(UserControlHost& host) : host_(&host) {}
    void detach() { host_ = nullptr; }
    com::HRESULT OnEvent(com::DISPID id, std::span<com::Variant> args) override {
        if (host_) host_->raiseEvent(id, args);
        // S_OK is returned whether or not a host still listens.
        return com::S_OK;
    }

private:
    UserControlHost* host_;
};

UserControlHost::UserControlHost(Form& owner, std::string name, std::string progId, int16_t index)
    : Control(owner, std::move(name), index),
      progId_(std::move(progId)),
      site_(std::make_unique<Site>(*this)) {
    // The capture-lost handler is process-wide; every host sets the same TellCaptureLost.
    win::SetCaptureLostHandler(TellCaptureLost);
}

UserControlHost::~UserControlHost() {
    // The instance is detached before its drawing surface is freed.
    Destroy();
    freeSurface();
}

com::HRESULT UserControlHost::Create(const com::PropertyBag* bag) {
    Destroy();
    fallback_ = false;
    loadError_.clear();
    com::ComPtr<com::IUserControl> made;
    if (const auto hr = com::CreateObjectByProgID(progId_, com::IUserControl::IID, made.put());
        com::FAILED(hr)) {
        standIn(bag, hr);
        return hr;
    }
    // Setting the site first gives the instance its host while it loads or initialises.
    made->SetSite(site_.get());
    // With a property bag the stored properties are loaded; without one the instance starts new.
    const com::HRESULT hr = bag ? made->Load(*bag) : made->InitNew();
    if (com::FAILED(hr)) {
        // On a failed load the site is taken back, and made is released on return, so instance_
        // stays empty.
        made->SetSite(nullptr);
        standIn(bag, hr);
        return hr;
    }
    instance_ = made;
    dispatch_ = made.As<com::IDispatch>();
    events_ = made.As<com::IConnectionPoint>();
    // Events are optional: with no connection point, or a failed Advise, sink_ stays null and no
    // events come back.
    if (events_) {
        com::ComPtr<Sink> sink(new Sink(*this));
        if (com::SUCCEEDED(events_->Advise(sink.get(), &cookie_))) sink_ = sink.get();
    }
    changed(Prop::Caption);  // the caption the instance read, which gives the Alt key
    return com::S_OK;
}

// The stored Caption, Enabled and Font, as a standard button would have had them.
void UserControlHost::standIn(const com::PropertyBag* bag, com::HRESULT why) {
    // The message is built here but shown only by ReportLoadError.
    fallback_ = true;
    fallbackProperties_.clear();
    loadError_ = "The control library " + libraryName() + " could not be loaded (error " +
                 HexOf(why) + ").\nIts buttons are shown as standard buttons.";
    com::Variant v;
    // The caption falls back to the control's name when the bag has no Caption or holds one that
    // is not a string.
    fallbackCaption_ = Name();
    if (bag && com::SUCCEEDED(bag->ReadProperty("Caption", com::Variant(Name()), v)))
        if (const auto* text = v.get<std::string>()) fallbackCaption_ = *text;
    if (bag && com::SUCCEEDED(bag->ReadProperty("Font", com::Variant(font_), v)))
        if (const auto* font = v.get<vb::Font>()) setFont(*font);
    // Enabled stays true unless the bag stores the Boolean false.
    bool enabled = true;
    if (bag && com::SUCCEEDED(bag->ReadProperty("Enabled", com::Variant(true), v)))
        if (const auto* flag = v.get<bool>()) enabled = *flag;
    setEnabled(enabled);
    changed(Prop::Caption);
}

// The library the class is registered with, else the ProgID: what the player can look for.
std::string UserControlHost::libraryName() const {
    // A registered class gives "\"<path>\" (<ProgID>)" and any other gives "of \"<ProgID>\" (not
    // registered)"; either reads on from "The control library ".
    com::Guid clsid;
    if (com::SUCCEEDED(com::CLSIDFromProgID(progId_, &clsid)))
        if (std::string path = com::InprocServerOf(clsid); !path.empty())
            return "\"" + path + "\" (" + progId_ + ")";
    return "of \"" + progId_ + "\" (not registered)";
}

void UserControlHost::ReportLoadError() const {
    // told lasts for the whole process and holds each ProgID already reported, so many controls of
    // one missing library show a single message.
    static std::set<std::string> told;
    if (!fallback_ || !told.insert(progId_).second) return;
    MsgBox(loadError_, vbExclamation);
}

void UserControlHost::setDefault(bool v) { update(default_, v, Prop::Other); }
void UserControlHost::setCancel(bool v) { update(cancel_, v, Prop::Other); }

void UserControlHost::Destroy() {
    // Without an instance this does nothing, so a second call, or the destructor after a failed
    // Create, has no effect.
    if (!instance_) return;
    if (sink_) {
        // The sink is cut off before Unadvise, so an event raised while unadvising reaches no
        // host. The order is sink, then site, then the pointers, with the instance released last.
        sink_->detach();
        events_->Unadvise(cookie_);
        sink_ = nullptr;
    }
    instance_->SetSite(nullptr);
    events_.reset();
    dispatch_.reset();
    instance_.reset();
}

com::HRESULT UserControlHost::Save(com::PropertyBag& bag) {
    return instance_ ? instance_->Save(bag) : com::E_UNEXPECTED;
}

// Enabled is the instance's when it has one (it then sets the host's own as it sees fit),
// else the host's.
bool UserControlHost::instanceHas(std::string_view name) {
    // False when there is no IDispatch or it does not know the name.
    com::DISPID id = -1;
    return dispatch_ && com::SUCCEEDED(dispatch_->GetIDsOfNames(name, &id));
}

com::HRESULT UserControlHost::GetProperty(std::string_view name, com::Variant& out) {
    // An extender property wins over any property of the instance with the same name.
    if (const ExtenderProperty* p = FindExtender(name)) {
        out = p->get(*this);
        return com::S_OK;
    }
    // Enabled is the host's own when standing in or when the instance has no Enabled; otherwise it
    // falls through to the instance.
    if (com::SameName(name, "Enabled") && (fallback_ || (dispatch_ && !instanceHas(name)))) {
        out = Enabled();
        return com::S_OK;
    }
    if (fallback_) return getStandIn(name, out);
    // A host that was never created, or has been destroyed, gives E_UNEXPECTED.
    return dispatch_ ? com::GetProperty(*dispatch_, name, out) : com::E_UNEXPECTED;
}

// A standing-in button keeps what the form's code puts, and shows the caption.
com::HRESULT UserControlHost::getStandIn(std::string_view name, com::Variant& out) {
    if (com::SameName(name, "Caption")) {
        out = fallbackCaption_;
        return com::S_OK;
    }
    // Other names are looked up lower-cased, so a value put as "Value" reads back as "VALUE"; a
    // name never put gives DISP_E_MEMBERNOTFOUND.
    const auto found = fallbackProperties_.find(Lowered(name));
    if (found == fallbackProperties_.end()) return com::DISP_E_MEMBERNOTFOUND;
    out = found->second;
    return com::S_OK;
}

com::HRESULT UserControlHost::putStandIn(std::string_view name, com::Variant value) {
    if (!com::SameName(name, "Caption")) {
        // Any name but Caption is stored as given, with no type check, under its lower-cased form.
        fallbackProperties_[Lowered(name)] = std::move(value);
        return com::S_OK;
    }
    com::Variant text;
    // Caption must convert to a string; a failed conversion is returned and the caption is kept.
    if (const auto hr = com::ChangeType(value, com::VarType::String, text); com::FAILED(hr))
        return hr;
    update(fallbackCaption_, *text.get<std::string>(), Prop::Caption);
    return com::S_OK;
}

com::HRESULT UserControlHost::PutProperty(std::string_view name, com::Variant value) {
    const ExtenderProperty* p = FindExtender(name);
    if (!p && com::SameName(name, "Enabled") && (fallback_ || (dispatch_ && !instanceHas(name)))) {
        // A local entry with no getter lets the host's own Enabled go through the same
        // convert-then-put path as the extender properties.
        static const ExtenderProperty enabled{
            "Enabled", com::VarType::Boolean, nullptr,
            [](UserControlHost& c, const com::Variant& v) { c.setEnabled(*v.get<bool>()); }};
        p = &enabled;
    }
    if (!p && fallback_) return putStandIn(name, std::move(value));
    if (!p)
        return dispatch_ ? com::PutProperty(*dispatch_, name, std::move(value)) : com::E_UNEXPECTED;
    com::Variant v;
    // A value that cannot be converted returns the failure and changes nothing.
    if (const auto hr = com::ChangeType(value, p->type, v); com::FAILED(hr)) return hr;
    p->put(*this, v);
    return com::S_OK;
}

void UserControlHost::setFont(const vb::Font& v) { update(font_, v, Prop::Font); }

std::string UserControlHost::Caption() {
    com::Variant v, text;
    if (com::FAILED(GetProperty("Caption", v)) ||
        com::FAILED(com::ChangeType(v, com::VarType::String, text)))
        return {};
    return *text.get<std::string>();
}

// The instance's own Enabled sets the host's in turn, which then changes nothing.
void UserControlHost::enabledChanged() {
    Control::enabledChanged();
    // The instance is written only when it reads back a Boolean that differs from the host's
    // Enabled, which ends the round trip described above.
    if (!dispatch_ || !instanceHas("Enabled")) return;
    com::Variant now;
    if (com::SUCCEEDED(com::GetProperty(*dispatch_, "Enabled", now)) && now.get<bool>() &&
        *now.get<bool>() != Enabled())
        com::PutProperty(*dispatch_, "Enabled", com::Variant(Enabled()));
}

// The instance is kept alive through the call: a handler of the event it raises may
// make the host drop it.
void UserControlHost::deliver(const com::InputEvent& input) {
    // With no instance, after Destroy or while standing in, the input is dropped.
    if (const auto keep = instance_) keep->OnInput(input);
}

void UserControlHost::RaiseClick() {
    if (fallback_)
        Control::RaiseClick();
    else if (ReceivesInput())
        deliver({com::Input::Click});
}

void UserControlHost::RaiseMouseDown(int16_t button, int16_t shift, float x, float y) {
    if (ReceivesInput())
        deliver({com::Input::MouseDown, button, shift, x / kTwipsPerPixel, y / kTwipsPerPixel});
}

// A captured move reaches the instance even when the control no longer receives input, so
// that it sees the pointer leave and lets the capture go.
void UserControlHost::RaiseMouseMove(int16_t button, int16_t shift, float x, float y) {
    if (ReceivesInput() || win::GetCapture() == hWnd())
        deliver({com::Input::MouseMove, button, shift, x / kTwipsPerPixel, y / kTwipsPerPixel});
}

void UserControlHost::RaiseMouseUp(int16_t button, int16_t shift, float x, float y) {
    if (ReceivesInput())
        deliver({com::Input::MouseUp, button, shift, x / kTwipsPerPixel, y / kTwipsPerPixel});
}

void UserControlHost::RaiseMouseEnter() {
    if (ReceivesInput()) deliver({com::Input::MouseEnter});
}

// Unlike the mouse and key input above, MouseLeave, focus and capture-lost are delivered without
// checking ReceivesInput.
void UserControlHost::RaiseMouseLeave() { deliver({com::Input::MouseLeave}); }

void UserControlHost::RaiseKeyDown(int16_t keyCode, int16_t shift) {
    if (ReceivesInput()) deliver({.kind = com::Input::KeyDown, .shift = shift, .keyCode = keyCode});
}

void UserControlHost::RaiseKeyUp(int16_t keyCode, int16_t shift) {
    if (ReceivesInput()) deliver({.kind = com::Input::KeyUp, .shift = shift, .keyCode = keyCode});
}

void UserControlHost::RaiseGotFocus() { deliver({com::Input::GotFocus}); }
void UserControlHost::RaiseLostFocus() { deliver({com::Input::LostFocus}); }
void UserControlHost::RaiseCaptureLost() { deliver({com::Input::CaptureLost}); }

// Click and the mouse events go to the form's handlers as a standard control's do, with
// positions back in twips; the rest to Events by name.
void UserControlHost::raiseEvent(com::DISPID id, std::span<com::Variant> args) {
    // An event that arrives after Destroy, or whose DISPID the event interface does not list, is
    // dropped.
    if (!instance_) return;
    const com::EventInfo* event = com::FindEvent(instance_->GetClassInfo().eventInterface, id);
    if (!event) return;
    // Every event's arguments are read as button, shift, x and y, even for events that do not use
    // them; missing ones come out 0.
    const auto button = ArgAs<int16_t>(args, 0, com::VarType::Integer);
    const auto shift = ArgAs<int16_t>(args, 1, com::VarType::Integer);
    const float x = ArgAs<float>(args, 2, com::VarType::Single) * kTwipsPerPixel;
    const float y = ArgAs<float>(args, 3, com::VarType::Single) * kTwipsPerPixel;
    if (event->name == "Click")
        Control::RaiseClick();
    else if (event->name == "MouseDown")
        Control::RaiseMouseDown(button, shift, x, y);
    else if (event->name == "MouseMove")
        Control::RaiseMouseMove(button, shift, x, y);
    else if (event->name == "MouseUp")
        Control::RaiseMouseUp(button, shift, x, y);
    else if (const auto it = Events.find(event->name); it != Events.end() && it->second) {
        const EventHandler handler = it->second;  // it may rewire itself while it runs
        handler(args);
    }
}

intptr_t UserControlHost::hDC() {
    // The DC is made on first request and kept until freeSurface: a memory DC compatible with the
    // screen, holding a bitmap of the control's pixel size with a doubled twin.
    if (dc_) return dc_;
    dc_ = win::CreateCompatibleDC(0);
    bitmap_ = newSurfaceBitmap(ToPixels(Width()), ToPixels(Height()));
    // The DC's original bitmap is kept so that freeSurface can select it back.
    oldBitmap_ = win::SelectObject(dc_, bitmap_);
    return dc_;
}

const gdi::Bitmap* UserControlHost::Surface() const {
    // Null until hDC has been asked for, and again after the surface is freed.
    return dc_ ? gdi::SelectedBitmap(dc_) : nullptr;
}

// Calling Image makes the surface if there is none yet.
vb::Picture UserControlHost::Image() { return gdi::PictureFromDC(hDC(), Name()); }

void UserControlHost::positionChanged() {
    Control::positionChanged();
    // A move or resize discards the surface so the next hDC makes one of the new size, and the
    // instance is told Resize; a host with no surface is not told.
    if (dc_) {
        freeSurface();
        deliver({com::Input::Resize});
    }
}

void UserControlHost::freeSurface() {
    if (!dc_) return;
    // The original bitmap goes back in first, because a bitmap still selected into a DC cannot be
    // deleted.
    win::SelectObject(dc_, oldBitmap_);
    win::DeleteObject(bitmap_);
    win::DeleteDC(dc_);
    dc_ = bitmap_ = oldBitmap_ = 0;
}

}  // namespace vb
