// Classes registered by name (looked up ignoring case) with a factory, so that forms
// ("T" + form id) and other classes can be created by name. Creating runs the two steps of
// Make: construct, then the class's Create routine. No Qt here.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/component/component.h"

namespace qzv::plat {

class Class_Registry {
public:
    // Builds the component in both steps (Make).
    using Factory = std::function<Component*(Component* owner)>;

    // Registers (or replaces) a class under a name.
    void Register(const std::string& name, Factory factory);
    template <class T>
    void Register(const std::string& name) {
        Register(name, [](Component* owner) -> Component* { return Make<T>(owner); });
    }
    void Unregister(const std::string& name);
    bool Is_Registered(const std::string& name) const;
    // The names as registered, in the order of their upper-cased keys.
    std::vector<std::string> Names() const;

    // A new component of the named class, owned by `owner`, created in both steps;
    // nullptr when the name is not registered.
    Component* Create(const std::string& name, Component* owner) const;

    // The program's registry of classes.
    static Class_Registry& Global();

private:
    struct Entry {
        std::string name;
        Factory factory;
    };
    std::map<std::string, Entry> entries_;  // key: upper-cased name
};

}  // namespace qzv::plat
