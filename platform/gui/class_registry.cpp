// The registry of classes created by name.
#include "platform/gui/class_registry.h"

#include <algorithm>
#include <cctype>

namespace qzv::plat {

namespace {
// Maps upper-cased names to factories, so that a component can be built from a name in whatever
// letter case it is given. Registering, removing, testing and creating all pass the name through
// one key function, and the spelling used at registration is kept beside the factory for listing.
std::string key_of(const std::string& name) {
    std::string k = name;
    std::transform(k.begin(), k.end(), k.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return k;
}
}  // namespace

void Class_Registry::Register(const std::string& name, Factory factory) {
    entries_[key_of(name)] = Entry{name, std::move(factory)};
}

void Class_Registry::Unregister(const std::string& name) { entries_.erase(key_of(name)); }

bool Class_Registry::Is_Registered(const std::string& name) const {
    return entries_.count(key_of(name)) != 0;
}

std::vector<std::string> Class_Registry::Names() const {
    std::vector<std::string> names;
    for (auto& [k, e] : entries_) names.push_back(e.name);
    return names;
}

Component* Class_Registry::Create(const std::string& name, Component* owner) const {
    auto it = entries_.find(key_of(name));
    // An empty factory counts as an unknown name, since calling an empty std::function would
    // throw.
    if (it == entries_.end() || !it->second.factory) return nullptr;
    return it->second.factory(owner);
}

Class_Registry& Class_Registry::Global() {
    static Class_Registry registry;
    return registry;
}

}  // namespace qzv::plat
