// The registration of the form classes that menus and form ids open: each class is registered
// under its class name ("T" + form id), found later ignoring letter case. Registering a class
// again only replaces its entry.
#pragma once

#include <span>
#include <string_view>

#include "platform/gui/class_registry.h"

namespace qzv {

// A form class by name with the factory that makes it in both steps.
struct T_Form_Class {
    std::string_view Name;
    plat::Class_Registry::Factory Factory;
};

template <class T>
T_Form_Class Form_Class(std::string_view name) {
    return {name, [](plat::Component* owner) -> plat::Component* { return plat::Make<T>(owner); }};
}

// Registers every class of the list in the program's class registry.
void Register_Form_Classes(std::span<const T_Form_Class> classes);

// The system's own forms: security, passwords, dictionaries, configuration, logs, reports.
void Register_Sys_Forms();

}  // namespace qzv
