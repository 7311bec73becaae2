// Permissions: the flags a user or group holds on one menu entry, form or dictionary entry
// (O_Perms), with the entry's kind of access, and the menu permissions of one module and of
// several modules. Permission texts are written as the letters I U D V P A C in that order; an
// older form of '0' and '1' digits, whose positions depend on the access type, is read too.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/object_lists.h"

namespace qzv {

class O_Flds;

class O_Perms : public Object {
public:
    // Access NO_ACCESS, no flags.
    O_Perms() = default;
    static std::unique_ptr<O_Perms> CreateNormal(T_Access_Type AType);
    // All seven flags; the access type ends as ALL_ACCESS.
    static std::unique_ptr<O_Perms> CreateSuper(T_Access_Type AType);
    // READ_WRITE_ACCESS with add, update, delete and print.
    static std::unique_ptr<O_Perms> CreateInput();
    // REPORT_ACCESS with display, print, access and customise report.
    static std::unique_ptr<O_Perms> CreateOutput();

    T_Access_Type Access_Type() const { return FAccess; }
    // A different value becomes the access type and clears the old-format flag.
    void SetAccess_Type(T_Access_Type Value);
    // Called after every change (sender: this object).
    const t_object_event& change_event() const { return f_change_event; }
    void set_change_event(t_object_event event) { f_change_event = std::move(event); }
    bool old_format() const { return f_old_format; }
    t_perm_type_set perm_type_set() const { return f_perm_type_set; }

    // The letters of the set flags.
    std::string astext() const { return Getastext(); }
    void set_astext(std::string_view text) { Setastext(text); }
    std::string Getastext() const;
    // A text holding '0' or '1' is read in the digit form for the access type; any other text
    // as letters, ignoring case.
    void Setastext(std::string_view text);

    T_Logic Get_Logic(T_Perm_Type AType) const;
    // Sets the flag when Perm is '1', else clears it.
    void Put(T_Perm_Type AType, T_Logic Perm);
    T_Logic Perm(T_Perm_Type AType) const { return Get_Logic(AType); }
    T_Logic Has_One_True() const;

    // No flags, without notification.
    void Clear() { f_perm_type_set = {}; }
    void Set_no_Permission();
    void Set_Full_Permission();
    void Assign(const O_Perms& P);
    // Takes P's old-format flag and the union of both sets of flags.
    void Add_Or(const O_Perms& P);
    // The access keyword ACCESSTYPE and the PERMISSION text (read for that access) of a row of
    // the user permission table.
    void Add_perm_from_flds(const O_Flds& flds);

private:
    void changed();

    t_object_event f_change_event;
    T_Access_Type FAccess = NO_ACCESS;
    bool f_old_format = false;
    t_perm_type_set f_perm_type_set;
};

// The permissions of one menu entry.
class O_Menu_Item_Perm : public Object {
public:
    explicit O_Menu_Item_Perm(T_Access_Type AType);

    void Add_Or(const O_Menu_Item_Perm& P) { Perm->Add_Or(*P.Perm); }
    // MENU_ID, and PERMISSION read for the access type given at creation.
    void Load_From_Flds(const O_Flds& Flds);

    std::string menu_Id;
    std::unique_ptr<O_Perms> Perm;
};

// The menu permissions of one module; owns its entries.
class O_main_Menu_Perm : public O_Owning_List<O_Menu_Item_Perm> {
public:
    O_Menu_Item_Perm* get_item(int index) const {
        return static_cast<O_Menu_Item_Perm*>(get_obj(index));
    }
    // The entry whose menu id, trimmed and upper-cased, equals Menu_id trimmed and upper-cased.
    O_Menu_Item_Perm* Get(std::string_view Menu_id) const;
    // An entry of the same menu id is freed first; then Menu_Perm is appended and answered.
    O_Menu_Item_Perm* Add(std::unique_ptr<O_Menu_Item_Perm> Menu_Perm);
    // Every entry of the other list is OR-ed into the entry of its menu id here, made when
    // missing.
    void merge_perm_from(const O_main_Menu_Perm& perm);
    void Add_perm_from_flds(const O_Flds& flds);

    std::string F_module_Id;
};

// The menu permissions of several modules; owns the module lists.
class O_Main_Menu_Perm_list : public O_Owning_List<O_main_Menu_Perm> {
public:
    O_main_Menu_Perm* Get_Item(int Index) const {
        return static_cast<O_main_Menu_Perm*>(get_obj(Index));
    }
    // The module list whose id equals module_Id trimmed and upper-cased.
    O_main_Menu_Perm* Get_by_module_id(std::string_view module_Id) const;
};

}  // namespace qzv
