// Component ownership, naming, lookup and free notification.
#include "platform/component/component.h"

#include <strings.h>

#include <algorithm>
#include <cstddef>
#include <deque>

namespace qzv::plat {

namespace {

// The owned lists that notice walks copy, one per nesting level, kept for the next walk: a
// form's destruction sends a notice through its whole tree for each component freed, and a fresh
// copy of the list at every owner was a large part of that. A deque, so that a deeper level added
// by a nested walk leaves the outer levels' lists where they are.
struct Notice_Levels {
    std::deque<std::vector<Component*>> lists;
    std::size_t depth = 0;
};
// Plain values, still readable once the thread's objects are gone: a static object freed at the
// program's end walks with copies of its own.
thread_local Notice_Levels* notice_levels = nullptr;
thread_local bool notice_levels_gone = false;

struct Notice_Levels_Owner {
    Notice_Levels_Owner() = default;
    Notice_Levels_Owner(const Notice_Levels_Owner&) = delete;
    Notice_Levels_Owner& operator=(const Notice_Levels_Owner&) = delete;
    ~Notice_Levels_Owner() {
        delete notice_levels;
        notice_levels = nullptr;
        notice_levels_gone = true;
    }
};

Notice_Levels* Current_Notice_Levels() {
    if (notice_levels == nullptr && !notice_levels_gone) {
        thread_local Notice_Levels_Owner owner;  // ends them with the thread
        notice_levels = new Notice_Levels;
    }
    return notice_levels;
}

class Notice_Copy {
public:
    explicit Notice_Copy(const std::vector<Component*>& owned) : levels_(Current_Notice_Levels()) {
        if (levels_ != nullptr) {
            if (levels_->depth == levels_->lists.size()) levels_->lists.emplace_back();
            pooled_ = &levels_->lists[levels_->depth++];
        }
        std::vector<Component*>& copy = pooled_ != nullptr ? *pooled_ : own_;
        copy.assign(owned.begin(), owned.end());
    }
    ~Notice_Copy() {
        if (pooled_ != nullptr) --levels_->depth;
    }
    Notice_Copy(const Notice_Copy&) = delete;
    Notice_Copy& operator=(const Notice_Copy&) = delete;
    const std::vector<Component*>& list() const { return pooled_ != nullptr ? *pooled_ : own_; }

private:
    Notice_Levels* levels_;
    std::vector<Component*>* pooled_ = nullptr;
    std::vector<Component*> own_;
};

}  // namespace

Component::Component(Component* owner) {
    if (owner != nullptr) owner->insert_component(this);
}

Component::~Component() {
    begin_destroy();
    DestroyComponents();
    if (owner_ != nullptr) owner_->remove_component(this);
}

void Component::begin_destroy() {
    if (notices_sent_) return;
    notices_sent_ = true;
    alive_.reset();
    state_ |= component_state::destroying;
    // Everyone who asked hears of the end while the object is still whole.
    auto listeners = std::move(free_notifies_);
    free_notifies_.clear();
    for (Component* l : listeners) {
        auto& back = l->free_notifies_;
        back.erase(std::remove(back.begin(), back.end(), this), back.end());
        l->Notification(this, Operation::remove);
    }
}

void Component::Free() {
    begin_destroy();
    DestroyComponents();
    if (owner_ != nullptr) owner_->remove_component(this);
    delete this;
}

void Component::DestroyComponents() {
    while (!components_.empty()) {
        components_.back()->Free();
    }
}

void Component::Loaded() { state_ &= ~component_state::loading; }

void Component::Notification(Component* c, Operation op) {
    if (op == Operation::remove) {
        auto& l = free_notifies_;
        if (std::find(l.begin(), l.end(), c) != l.end()) {
            l.erase(std::remove(l.begin(), l.end(), c), l.end());
            auto& back = c->free_notifies_;
            back.erase(std::remove(back.begin(), back.end(), this), back.end());
        }
    }
    // Owned components hear of it too: each one owned at the start that is still owned when its
    // turn comes (a handler may free components or add some). Each notice walks the whole tree,
    // so the list is searched only once a handler has changed it.
    if (components_.empty()) return;
    const Notice_Copy owned(components_);
    const unsigned changes = component_changes_;
    for (Component* o : owned.list()) {
        if (o == c) continue;
        if (component_changes_ != changes &&
            std::find(components_.begin(), components_.end(), o) == components_.end()) {
            continue;
        }
        o->Notification(c, op);
    }
}

void Component::insert_component(Component* c) {
    components_.push_back(c);
    ++component_changes_;
    Note_Tree_Change();
    c->owner_ = this;
}

void Component::remove_component(Component* c) {
    auto it = std::find(components_.begin(), components_.end(), c);
    if (it == components_.end()) return;
    Notification(c, Operation::remove);
    it = std::find(components_.begin(), components_.end(), c);
    if (it != components_.end()) {
        components_.erase(it);
        ++component_changes_;
        Note_Tree_Change();
    }
    c->owner_ = nullptr;
}

void Component::set_Owner(Component* owner) {
    if (owner == owner_) return;
    if (owner_ != nullptr) owner_->remove_component(this);
    if (owner != nullptr) {
        owner->insert_component(this);
        owner->Notification(this, Operation::insert);
    }
}

int Component::ComponentIndex() const {
    if (owner_ == nullptr) return -1;
    auto& l = owner_->components_;
    auto it = std::find(l.begin(), l.end(), this);
    return it == l.end() ? -1 : static_cast<int>(it - l.begin());
}

Component* Component::Find_Component(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (Component* c : components_) {
        // Names of another size differ: their letters are not compared.
        if (c->name_.size() == name.size() && strcasecmp(c->name_.c_str(), name.c_str()) == 0)
            return c;
        if (Component* found = c->Find_Component(name)) return found;
    }
    return nullptr;
}

void Component::FreeNotification(Component* c) {
    if (c == nullptr || c == this) return;
    if (std::find(c->free_notifies_.begin(), c->free_notifies_.end(), this) ==
        c->free_notifies_.end()) {
        c->free_notifies_.push_back(this);
    }
    if (std::find(free_notifies_.begin(), free_notifies_.end(), c) == free_notifies_.end()) {
        free_notifies_.push_back(c);
    }
}

void Component::RemoveFreeNotification(Component* c) {
    if (c == nullptr) return;
    c->free_notifies_.erase(std::remove(c->free_notifies_.begin(), c->free_notifies_.end(), this),
                            c->free_notifies_.end());
    free_notifies_.erase(std::remove(free_notifies_.begin(), free_notifies_.end(), c),
                         free_notifies_.end());
}

}  // namespace qzv::plat
