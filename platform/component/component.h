// Components: objects with an owner that destroys what it owns (in reverse creation order),
// a name, free notification, and the two-step creation (construct, then Create with full
// virtual dispatch). No Qt here: non-visual system objects derive from it too.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace qzv::plat {

enum class Operation { insert, remove };

namespace component_state {
constexpr unsigned loading = 1;
constexpr unsigned reading = 2;
constexpr unsigned destroying = 4;
}  // namespace component_state

class Component {
protected:
    // Components are built by Make (or by name through the class registry), which runs Create
    // right after construction; every component class keeps its constructors protected.
    explicit Component(Component* owner);

public:
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The creation routine of the class family, run right after construction by Make or by
    // the class registry. Overrides call their base first.
    virtual void Create() {}
    // Called once the object is fully built in code (or read): clears the loading state.
    virtual void Loaded();
    // Told of components inserted into or removed from this one's owned list (and forwarded
    // to the owned components), and of the removal of components this one asked to hear of.
    virtual void Notification(Component* c, Operation op);

    // Destroys the component with full virtual dispatch still working for the notices sent.
    void Free();

    Component* Owner() const { return owner_; }
    const std::string& Name() const { return name_; }
    virtual void set_Name(const std::string& name) { name_ = name; }
    std::intptr_t Tag() const { return tag_; }
    void set_Tag(std::intptr_t t) { tag_ = t; }

    const std::vector<Component*>& Components() const { return components_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    int ComponentIndex() const;
    // The first owned component of that name (ignoring case), searched depth first through
    // the components of the components.
    Component* Find_Component(const std::string& name) const;

    // Asks to be told (through Notification with remove) when `c` is destroyed.
    void FreeNotification(Component* c);
    void RemoveFreeNotification(Component* c);

    // Moves the component to another owner (or to none).
    void set_Owner(Component* owner);

    unsigned ComponentState() const { return state_; }
    bool Is_Loading() const { return (state_ & component_state::loading) != 0; }
    bool Is_Destroying() const { return (state_ & component_state::destroying) != 0; }
    bool Is_Reading() const { return (state_ & component_state::reading) != 0; }
    // True while this component or its owner is being read from its design.
    bool Being_Read() const { return Is_Reading() || (owner_ != nullptr && owner_->Is_Reading()); }
    void Include_State(unsigned s) { state_ |= s; }
    void Exclude_State(unsigned s) { state_ &= ~s; }

    // Frees every owned component, the last created first.
    void DestroyComponents();

    // Grows with every change of any component's owned list and with every component finished
    // by Make: a list derived from a walk of the components holds while this stays the same.
    static std::uint64_t Tree_Generation() {
        return tree_generation_.load(std::memory_order_relaxed);
    }
    static void Note_Tree_Change() { tree_generation_.fetch_add(1, std::memory_order_relaxed); }

    // Expires when the component starts being destroyed: deferred work checks it.
    std::weak_ptr<const int> Alive_Token() const { return alive_; }

protected:
    // Places the designed components (`design`) as they would be read from a form file, then
    // tells each component made, and this one, that it is whole.
    template <class Design_Fn>
    void Read_Design(Design_Fn&& design) {
        Include_State(component_state::reading);
        design();
        Exclude_State(component_state::reading);
        // Copy first: a Loaded may take a component out of the list.
        const std::vector<Component*> made = components_;
        for (Component* c : made) c->Loaded();
        Loaded();
    }

private:
    void begin_destroy();
    void insert_component(Component* c);
    void remove_component(Component* c);

    Component* owner_ = nullptr;
    std::string name_;
    std::intptr_t tag_ = 0;
    unsigned state_ = component_state::loading;
    std::vector<Component*> components_;
    // Counts the changes of components_, so that a notice walk knows whether a handler changed it.
    unsigned component_changes_ = 0;
    std::vector<Component*> free_notifies_;
    bool notices_sent_ = false;
    static inline std::atomic<std::uint64_t> tree_generation_{0};
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

namespace component_detail {

// The most derived class of every component Make builds: only a derived class reaches the
// protected constructors, so Make is the one way to build a component.
template <class T>
class Made final : public T {
public:
    template <class... Args>
    explicit Made(Args&&... args) : T(std::forward<Args>(args)...) {}
};

}  // namespace component_detail

// Constructs a component and runs its creation routine. With an owner the owner destroys it;
// without one the caller frees it (Free) or wraps it in an Owned handle.
template <class T, class... Args>
requires std::is_base_of_v<Component, T> T* Make(Component* owner, Args&&... args) {
    T* c = new component_detail::Made<T>(owner, std::forward<Args>(args)...);
    try {
        if (owner != nullptr) owner->Notification(c, Operation::insert);
        c->Create();
        // A walk made while it was being built saw it as a base class only.
        if (owner != nullptr) Component::Note_Tree_Change();
    } catch (...) {
        c->Free();
        throw;
    }
    return c;
}

// Owning handle for a component made without owner: frees it when it goes.
template <class T>
class Owned {
public:
    Owned() = default;
    explicit Owned(T* p) : p_(p) {}
    Owned(Owned&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    Owned& operator=(Owned&& o) noexcept {
        if (this != &o) {
            reset();
            p_ = std::exchange(o.p_, nullptr);
        }
        return *this;
    }
    ~Owned() { reset(); }
    void reset(T* p = nullptr) {
        if (p_ != nullptr) p_->Free();
        p_ = p;
    }
    T* release() { return std::exchange(p_, nullptr); }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

}  // namespace qzv::plat
