// Suites of modules: a bilingual name over a group of modules (each with its sub-modules), so that
// a program running several modules can show one menu level per suite above the module menus.
// Every suite lives in the global suite list. Ids are stored upper-cased and looked up exactly.
#pragma once

#include <string>
#include <string_view>

#include "core/object_lists.h"
#include "core/text_basics.h"
#include "core/text_search.h"

namespace qzv {

class o_suite_sub_module : public Object {
public:
    explicit o_suite_sub_module(std::string_view id) : sub_module_id(id) {}
    const std::string& Entry_Id() const { return sub_module_id; }

    std::string sub_module_id, AName, lname;
};

// Entries of one id each: looked up exactly by id, added upper-cased, names set when not blank.
template <class Entry>
class O_Suite_Entry_List : public O_Owning_List<Entry> {
public:
    Entry* Get_Item(int index) const { return this->Item(index); }
    int Entry_Index(std::string_view id) const {
        for (int i = 0; i < this->count(); ++i)
            if (this->Item(i)->Entry_Id() == id) return i;
        return -1;
    }
    Entry* Get_Entry(std::string_view id) const {
        const int index = Entry_Index(id);
        return index < 0 ? nullptr : this->Item(index);
    }
    // The entry of the id, else a new one of the id upper-cased; each non-blank name is set.
    Entry* Add_Entry(std::string_view id, std::string_view aname, std::string_view lname) {
        Entry* entry = Get_Entry(id);
        if (!entry) entry = this->Add_Owned(std::make_unique<Entry>(Upper_Text(id)));
        if (!Is_Empty_Text(aname)) entry->AName = std::string(aname);
        if (!Is_Empty_Text(lname)) entry->lname = std::string(lname);
        return entry;
    }
};

class O_Suite_sub_module_List : public O_Suite_Entry_List<o_suite_sub_module> {
public:
    int Get_Suite_sub_module_Index(std::string_view id) const { return Entry_Index(id); }
    o_suite_sub_module* Get_Suite_sub_module(std::string_view id) const { return Get_Entry(id); }
    o_suite_sub_module* Add_Suite_sub_module(std::string_view id, std::string_view aname,
                                             std::string_view lname) {
        return Add_Entry(id, aname, lname);
    }
};

class o_suite_module : public Object {
public:
    explicit o_suite_module(std::string_view id) : f_module_id(id) {}
    const std::string& Entry_Id() const { return f_module_id; }

    std::string f_module_id;
    O_Suite_sub_module_List f_sub_module_list;
    std::string AName, lname;
};

class O_Suite_module_List : public O_Suite_Entry_List<o_suite_module> {
public:
    int Get_Suite_module_Index(std::string_view id) const { return Entry_Index(id); }
    o_suite_module* Get_Suite_module(std::string_view id) const { return Get_Entry(id); }
    o_suite_module* Add_Suite_module(std::string_view id, std::string_view aname,
                                     std::string_view lname) {
        return Add_Entry(id, aname, lname);
    }
    // Appends every module id in order.
    void fill_module_list(Text_Lines& list) const;
    // Only for a non-blank sub-module id: the module entry (made without names when missing),
    // then the sub-module with the names.
    void Add_sub_Module(std::string_view module_id, std::string_view sub_module_id,
                        std::string_view aname, std::string_view lname);
    // Blank names taken from the module registry.
    void set_modules_names();
};

class O_Suite : public Object {
public:
    // Joins the global suite list.
    O_Suite(std::string_view suite_id, std::string_view aname, std::string_view lname);
    // Leaves the global suite list.
    ~O_Suite() override;
    O_Suite(const O_Suite&) = delete;
    O_Suite& operator=(const O_Suite&) = delete;

    // Adds each module id of the ";" list not yet in the suite, and enters it once in the
    // program's own module ids.
    void Add_Suite_Modules(std::string_view modules);
    o_suite_module* Add_Suite_Module(std::string_view module_id, std::string_view aname,
                                     std::string_view lname) {
        return Modules_List.Add_Suite_module(module_id, aname, lname);
    }
    void set_modules_names() { Modules_List.set_modules_names(); }

    std::string Suite_Id;
    int Suite_order = 0;
    std::string Suite_AName, Suite_LName;
    O_Suite_module_List Modules_List;
};

// Suites held once each; the list frees them when it goes.
class O_Suite_List : public O_List {
public:
    ~O_Suite_List() override;

    O_Suite* Get_Item(int index) const { return static_cast<O_Suite*>(get_obj(index)); }
    int Get_Suite_Index(std::string_view suite_id) const;
    O_Suite* Get_Suite(std::string_view suite_id) const;
    // The suite of the id, else a new one with both names; then the modules of the text.
    O_Suite* Add_Suite_with_modules(std::string_view suite_id, std::string_view aname,
                                    std::string_view lname, std::string_view modules);
    O_Suite* Add_Suite(std::string_view suite_id, std::string_view aname, std::string_view lname) {
        return Add_Suite_with_modules(suite_id, aname, lname, "");
    }
    // Only to an existing suite.
    void Add_Module(std::string_view suite_id, std::string_view module_id, std::string_view aname,
                    std::string_view lname);
    // The first suite holding the module; empty when none.
    std::string Get_Suite_ID_By_Module(std::string_view module_id) const;
    void set_modules_names();
    // Frees every suite.
    void Free_Suites();
};

// The suites of the program, empty at start.
O_Suite_List& Suite_List();

}  // namespace qzv
