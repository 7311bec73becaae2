// Suites of modules and the global suite list.
#include "shell/suites.h"

#include "core/main_settings.h"
#include "data/companies.h"

namespace qzv {

// Groups modules into suites, all reachable through one shared list. A suite joins that list in
// its constructor and leaves it in its destructor, so creating or deleting one also registers or
// unregisters it. Modules arrive as a semicolon text, which also feeds the program's own module
// ids, or one by one with names. Names still blank can be filled later from the module registry.
void O_Suite_module_List::fill_module_list(Text_Lines& list) const {
    for (int i = 0; i < count(); ++i) list.add(Get_Item(i)->f_module_id);
}

void O_Suite_module_List::Add_sub_Module(std::string_view module_id, std::string_view sub_module_id,
                                         std::string_view aname, std::string_view lname) {
    if (Is_Empty_Text(sub_module_id)) return;
    // The blank names leave an existing module's names unchanged, so the same call finds or makes
    // the parent.
    Add_Suite_module(module_id, "", "")
        ->f_sub_module_list.Add_Suite_sub_module(sub_module_id, aname, lname);
}

void O_Suite_module_List::set_modules_names() {
    for (int i = 0; i < count(); ++i) {
        o_suite_module* module = Get_Item(i);
        // A name given when the module was added wins over the registry's.
        if (Is_Empty_Text(module->AName)) module->AName = Get_Module_AName(module->f_module_id);
        if (Is_Empty_Text(module->lname)) module->lname = Get_Module_LName(module->f_module_id);
    }
}

O_Suite::O_Suite(std::string_view suite_id, std::string_view aname, std::string_view lname)
    : Suite_Id(suite_id), Suite_AName(aname), Suite_LName(lname) {
    Suite_List().Add_not_exist(this);
}

O_Suite::~O_Suite() { Suite_List().Remove(this); }

void O_Suite::Add_Suite_Modules(std::string_view modules) {
    const Text_Lines ids = Split_Semicolons(modules);
    for (int i = 0; i < ids.count(); ++i) {
        const std::string id = Upper_Text(Trim_Text(ids[i]));
        // The id is upper-cased first because lookups are exact: "gl;;GL;ar" adds GL and AR,
        // skipping the empty piece and the second GL.
        if (id.empty() || Modules_List.Get_Suite_module(id)) continue;
        Modules_List.Add_Suite_module(id, "", "");
        if (Index_Of_Text(id, Own_Module_Ids()) < 0) Own_Module_Ids().add(id);
    }
}

O_Suite_List::~O_Suite_List() { Free_Suites(); }

void O_Suite_List::Free_Suites() {
    while (count() > 0) {
        Object* suite = last();
        // The entry goes before the suite is deleted, so the Remove call in the suite's destructor
        // finds nothing left to take out.
        delete_item(count() - 1);
        delete suite;
    }
}

int O_Suite_List::Get_Suite_Index(std::string_view suite_id) const {
    for (int i = 0; i < count(); ++i)
        if (Get_Item(i)->Suite_Id == suite_id) return i;
    return -1;
}

O_Suite* O_Suite_List::Get_Suite(std::string_view suite_id) const {
    const int index = Get_Suite_Index(suite_id);
    return index < 0 ? nullptr : Get_Item(index);
}

O_Suite* O_Suite_List::Add_Suite_with_modules(std::string_view suite_id, std::string_view aname,
                                              std::string_view lname, std::string_view modules) {
    O_Suite* suite = Get_Suite(suite_id);
    if (!suite) {
        suite = new O_Suite(suite_id, aname, lname);
        Add_not_exist(suite);
    }
    if (!Is_Empty_Text(modules)) suite->Add_Suite_Modules(modules);
    return suite;
}

void O_Suite_List::Add_Module(std::string_view suite_id, std::string_view module_id,
                              std::string_view aname, std::string_view lname) {
    if (O_Suite* suite = Get_Suite(suite_id)) suite->Add_Suite_Module(module_id, aname, lname);
}

std::string O_Suite_List::Get_Suite_ID_By_Module(std::string_view module_id) const {
    for (int i = 0; i < count(); ++i)
        if (Get_Item(i)->Modules_List.Get_Suite_module(module_id)) return Get_Item(i)->Suite_Id;
    return {};
}

void O_Suite_List::set_modules_names() {
    for (int i = 0; i < count(); ++i) Get_Item(i)->set_modules_names();
}

O_Suite_List& Suite_List() {
    // Built on the first call, so a suite constructed during static initialization already finds
    // its list.
    static O_Suite_List list;
    return list;
}

}  // namespace qzv
