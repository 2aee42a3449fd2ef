/*
 * Implements IAccessible for one element of the main window's accessibility tree, forwarding every
 * query to the MainWindowAccessible reached through the connection. Each query first goes through
 * Tree, which fails with CO_E_OBJNOTCONNECTED once the tree is gone or no longer knows the
 * element. Numeric child ids in VARIANTs are turned into elements by Resolve. An element given
 * back to the caller is the object itself as CHILDID_SELF, or otherwise a fresh object from New.
 * Objects are reference-counted and delete themselves on the last Release.
 */
#include "win32/AccessibleObject.h"

#include <atomic>

namespace disc::win32 {

namespace {

// Only a VT_I4 holding CHILDID_SELF means this object; any other VARIANT type is not taken as
// self.
bool IsSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The length is passed explicitly, so the BSTR holds exactly the string's characters.
BSTR NewBstr(const std::wstring& text) {
    return ::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

// The IAccessible of one element. IDispatch's own methods are not implemented: screen readers
// call IAccessible's directly.
class AccessibleObject final : public IAccessible {
  public:
    // The element is fixed for the object's lifetime; only the connection decides whether it still
    // answers.
    AccessibleObject(AccessibleConnection connection, AccessibleElement element)
        : connection_(std::move(connection)), element_(element) {}

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
        if (!out)
            return E_POINTER;
        // All three interfaces give the same pointer, since IAccessible derives from IDispatch.
        // Each success adds a reference for the caller to release.
        if (riid == IID_IUnknown || riid == IID_IDispatch || riid == __uuidof(IAccessible)) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // The count is atomic, so AddRef and Release from different threads keep it exact.
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        // The decremented value is kept in a local because the member is gone after delete this.
        const ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        // A count of zero tells clients there is no type information to ask for.
        if (!count)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        // The out pointer is cleared first, so every failure leaves it null.
        if (!parent)
            return E_POINTER;
        *parent = nullptr;
        const MainWindowAccessible* tree = Tree();
        if (!tree)
            return CO_E_OBJNOTCONNECTED;
        // An element with a parent gets a new object for it. The root falls through to the
        // system's own window object.
        if (const std::optional<AccessibleElement> up = tree->Parent(element_)) {
            *parent = New(*up);
            return S_OK;
        }
        // The client area's parent is the window as the system exposes it.
        return ::CreateStdAccessibleObject(tree->WindowHandle(), OBJID_WINDOW, IID_IDispatch,
                                           reinterpret_cast<void**>(parent));
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        if (!count)
            return E_POINTER;
        const MainWindowAccessible* tree = Tree();
        if (!tree)
            return CO_E_OBJNOTCONNECTED;
        *count = tree->ChildCount(element_);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        const MainWindowAccessible* tree = Tree();
        if (!tree)
            return CO_E_OBJNOTCONNECTED;
        // Only numeric ids are accepted; ChildById decides which numbers name a child.
        if (child.vt != VT_I4)
            return E_INVALIDARG;
        const std::optional<AccessibleElement> found = tree->ChildById(element_, child.lVal);
        if (!found)
            return E_INVALIDARG;
        *out = New(*found);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // Name and description share Text, and both accept self or a child id.
        return Text(child, name, &MainWindowAccessible::Name);
    }
    // Value, help and keyboard shortcut share NoText: DISP_E_MEMBERNOTFOUND while connected.
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT, BSTR* value) override { return NoText(value); }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
        return Text(child, text, &MainWindowAccessible::Description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (!role)
            return E_POINTER;
        ::VariantInit(role);
        AccessibleElement e;
        if (const HRESULT hr = Resolve(child, e); FAILED(hr))
            return hr;
        role->vt = VT_I4;
        // Tree is non-null here because Resolve has just checked it; the same holds after each
        // Resolve below.
        role->lVal = static_cast<LONG>(Tree()->Role(e));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        if (!state)
            return E_POINTER;
        ::VariantInit(state);
        AccessibleElement e;
        if (const HRESULT hr = Resolve(child, e); FAILED(hr))
            return hr;
        state->vt = VT_I4;
        state->lVal = static_cast<LONG>(Tree()->State(e));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override { return NoText(help); }
    // There is no help topic. Outputs are zeroed when given, even though the call reports no
    // member.
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override {
        if (file)
            *file = nullptr;
        if (topic)
            *topic = 0;
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* shortcut) override {
        return NoText(shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        // Focus and selection share Found, which reports on this element and never takes a child
        // id.
        return Found(focus, &MainWindowAccessible::Focus);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        return Found(selection, &MainWindowAccessible::Selection);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        if (!action)
            return E_POINTER;
        *action = nullptr;
        AccessibleElement e;
        if (const HRESULT hr = Resolve(child, e); FAILED(hr))
            return hr;
        // An element that cannot be pressed gives S_FALSE with a null action.
        if (!Tree()->Pressable(e))
            return S_FALSE;
        *action = NewBstr(kPressAction);
        return S_OK;
    }
    // Selecting is not supported, whatever the flags or child.
    HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        if (!left || !top || !width || !height)
            return E_POINTER;
        *left = *top = *width = *height = 0;
        AccessibleElement e;
        if (const HRESULT hr = Resolve(child, e); FAILED(hr))
            return hr;
        // Width and height come from the rectangle's edges: left 10 and right 60 give width 50.
        const RECT r = Tree()->Location(e);
        *left = r.left;
        *top = r.top;
        *width = r.right - r.left;
        *height = r.bottom - r.top;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        if (!end)
            return E_POINTER;
        ::VariantInit(end);
        AccessibleElement from;
        if (const HRESULT hr = Resolve(start, from); FAILED(hr))
            return hr;
        // Each step answered without listing the list's items.
        const MainWindowAccessible* tree = Tree();
        std::optional<AccessibleElement> found;
        // Only the four structural directions are answered. Spatial ones such as NAVDIR_UP give
        // DISP_E_MEMBERNOTFOUND.
        switch (direction) {
        case NAVDIR_FIRSTCHILD:
        case NAVDIR_LASTCHILD:
            // Child ids are 1-based: the first child is 1 and the last is count, so 25 children
            // give id 25. With no children, nothing is found.
            if (const long count = tree->ChildCount(from); count > 0)
                found = tree->ChildById(from, direction == NAVDIR_FIRSTCHILD ? 1 : count);
            break;
        case NAVDIR_NEXT:
        case NAVDIR_PREVIOUS:
            // At either end of the siblings, nothing is found and the call returns S_FALSE.
            found = tree->Sibling(from, direction == NAVDIR_NEXT ? 1 : -1);
            break;
        default:
            return DISP_E_MEMBERNOTFOUND;
        }
        if (!found)
            return S_FALSE;
        end->vt = VT_DISPATCH;
        // The new object's single reference passes to the caller inside the VARIANT.
        end->pdispVal = New(*found);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* hit) override {
        if (!hit)
            return E_POINTER;
        ::VariantInit(hit);
        const MainWindowAccessible* tree = Tree();
        if (!tree)
            return CO_E_OBJNOTCONNECTED;
        const std::optional<AccessibleElement> found = HitTest(*tree, element_, {x, y});
        if (!found)
            return S_FALSE;
        // A hit on this element itself is reported as CHILDID_SELF rather than as a new object.
        if (*found == element_) {
            hit->vt = VT_I4;
            hit->lVal = CHILDID_SELF;
        } else {
            hit->vt = VT_DISPATCH;
            hit->pdispVal = New(*found);
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        AccessibleElement e;
        if (const HRESULT hr = Resolve(child, e); FAILED(hr))
            return hr;
        // Elements that cannot be pressed report no such member, unlike get_accDefaultAction's
        // S_FALSE.
        if (!Tree()->Pressable(e))
            return DISP_E_MEMBERNOTFOUND;
        // The press is handed to PressLater rather than done inside this call.
        Tree()->PressLater(e);
        return S_OK;
    }
    // Names and values cannot be set through this object.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

  private:
    static constexpr wchar_t kPressAction[] = L"Press";

    // Null both when the connection holds no tree and when the tree no longer treats this element
    // as valid.
    MainWindowAccessible* Tree() const {
        MainWindowAccessible* tree = *connection_;
        return tree && tree->IsValid(element_) ? tree : nullptr;
    }

    // The new object shares this one's connection, so both lose the tree together.
    IDispatch* New(const AccessibleElement& e) const { return NewAccessibleObject(connection_, e); }

    // The element `child` names: this one, or one of its children by number.
    HRESULT Resolve(const VARIANT& child, AccessibleElement& e) const {
        const MainWindowAccessible* tree = Tree();
        if (!tree)
            return CO_E_OBJNOTCONNECTED;
        if (IsSelf(child)) {
            e = element_;
            return S_OK;
        }
        if (child.vt != VT_I4)
            return E_INVALIDARG;
        const std::optional<AccessibleElement> found = tree->ChildById(element_, child.lVal);
        if (!found)
            return E_INVALIDARG;
        e = *found;
        return S_OK;
    }

    using TextOf =
        std::optional<std::wstring> (MainWindowAccessible::*)(const AccessibleElement&) const;
    // A pointer to member picks Name or Description. An element without that text gives S_FALSE
    // and a null BSTR.
    HRESULT Text(const VARIANT& child, BSTR* out, TextOf text) const {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        AccessibleElement e;
        if (const HRESULT hr = Resolve(child, e); FAILED(hr))
            return hr;
        const std::optional<std::wstring> found = (Tree()->*text)(e);
        if (!found)
            return S_FALSE;
        *out = NewBstr(*found);
        return S_OK;
    }

    HRESULT NoText(BSTR* out) const {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        // Even though these texts never exist, a lost connection is still reported as such.
        return Tree() ? DISP_E_MEMBERNOTFOUND : CO_E_OBJNOTCONNECTED;
    }

    using FoundOf =
        std::optional<AccessibleElement> (MainWindowAccessible::*)(const AccessibleElement&) const;
    // find is called on this element itself.
    HRESULT Found(VARIANT* out, FoundOf find) const {
        if (!out)
            return E_POINTER;
        ::VariantInit(out);
        const MainWindowAccessible* tree = Tree();
        if (!tree)
            return CO_E_OBJNOTCONNECTED;
        const std::optional<AccessibleElement> found = (tree->*find)(element_);
        if (!found)
            return S_FALSE;
        if (*found == element_) {
            out->vt = VT_I4;
            out->lVal = CHILDID_SELF;
        } else {
            out->vt = VT_DISPATCH;
            out->pdispVal = New(*found);
        }
        return S_OK;
    }

    // The deepest showing element under `e` at `point`, `e` itself when none of its children
    // is there; none when `e` is not.
    static std::optional<AccessibleElement> HitTest(const MainWindowAccessible& tree,
                                                    const AccessibleElement& e, POINT point) {
        // An element is present at the point when neither its invisible nor its offscreen state is
        // set and the point lies in its rectangle. PtInRect excludes the right and bottom edges.
        const auto showsAt = [&tree, point](const AccessibleElement& x) {
            const RECT r = tree.Location(x);
            return !(tree.State(x) & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN)) &&
                   ::PtInRect(&r, point);
        };
        // If a parent does not show at the point, its whole subtree is skipped, even any child
        // drawn outside it.
        if (!showsAt(e))
            return std::nullopt;
        // The first child in Children order that reaches the point wins, so of two overlapping
        // children, the earlier is chosen.
        for (const AccessibleElement& child : tree.Children(e)) {
            if (const std::optional<AccessibleElement> found = HitTest(tree, child, point))
                return found;
        }
        return e;
    }

    AccessibleConnection connection_;
    const AccessibleElement element_;
    // The count starts at one: the reference held by whoever receives the object from
    // NewAccessibleObject.
    std::atomic<ULONG> references_{1};
};

} // namespace

// The returned pointer carries the object's single starting reference.
IAccessible* NewAccessibleObject(AccessibleConnection connection, AccessibleElement element) {
    // A COM object owns itself: its last Release deletes it.
    return new AccessibleObject(std::move(connection), element);
}

} // namespace disc::win32
