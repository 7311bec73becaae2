// Module data modules: the designed data module of an application module (TDLLModule) with the
// global list of all of them, the small design-time components placed on it (numbered messages,
// captions, field transactions, linked modules, concurrency settings) and the run-time field
// transactions that registration builds from them. A designed data module is a class whose
// Design makes its components in the designed order with their published values; creation then
// runs Loaded on each.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/object.h"
#include "core/object_lists.h"
#include "data/collections.h"
#include "platform/component/component.h"

namespace qzv {

class O_Dict;
class O_Flds;
class O_Table_Info;

// What a module's designed menu component tells the data module that holds it: its id, its
// module (blank: the data module's) and its sub-menu. The menu component itself
// (O_QZVMenu_basic) belongs to the shell, which builds on this.
class O_Module_Menu : public plat::Component {
protected:
    explicit O_Module_Menu(plat::Component* owner) : plat::Component(owner) {}

public:
    std::string Id;
    std::string Module_Id;
    std::string Sub_Menu_Id;
};

// A designed data module: Create makes the designed components (Design), then runs Loaded on
// each in creation order.
class O_Data_Module : public Object, public plat::Component {
protected:
    explicit O_Data_Module(plat::Component* owner) : plat::Component(owner) {}
    // Makes the designed components with their published values.
    virtual void Design() {}

public:
    void Create() override;
};

class TDLLModule : public O_Data_Module {
protected:
    explicit TDLLModule(plat::Component* owner) : O_Data_Module(owner) {}

public:
    ~TDLLModule() override;
    // The designed components, then the data module joins the global module list.
    void Create() override;

    // The first menu component of this module whose id (or module id) is the id, of the
    // sub-menu when one is given; a blank menu module id becomes this module's first.
    O_Module_Menu* Get_Menu_By_id(std::string_view id, std::string_view sub_menu_id);

    std::string Module_Id;
    std::string sub_Module_Id;
};

class TDLL_module_list : public O_List {
public:
    TDLLModule* get_item(int index) const { return dynamic_cast<TDLLModule*>(get_obj(index)); }
};

// Every TDLLModule alive, in creation order (the list frees none of them).
TDLL_module_list& DLL_Module_List();

// ---- Numbered messages

class O_StringItem : public Object {
public:
    void Assign(const O_StringItem& other);
    // The number, "-" and the Latin text; the class name while the number is -1.
    std::string GetDisplayName() const;

    int ID = -1;
    std::string AText, LText;
};

class O_Strings;
class O_StringCollection : public O_Collection<O_StringItem> {
public:
    explicit O_StringCollection(O_Strings* owner) : F_Owner(owner) {}
    O_StringItem* Add() { return append(std::make_unique<O_StringItem>()); }
    // Copies the items of the other collection.
    void Assign(const O_StringCollection& other);
    O_Strings* GetOwner() const { return F_Owner; }

private:
    O_Strings* F_Owner;
};

class O_Strings : public Object, public plat::Component {
protected:
    explicit O_Strings(plat::Component* owner) : plat::Component(owner) {}

public:
    O_StringCollection& Strings() { return F_Strings; }
    void set_Strings(const O_StringCollection& strings) { F_Strings.Assign(strings); }
    // Entered into the message table as Offset + ID.
    int Offset = 0;

private:
    O_StringCollection F_Strings{this};
};

// ---- Captions

class O_Caption_Item : public Object {
public:
    void Assign(const O_Caption_Item& other);
    std::string GetDisplayName() const { return ID; }

    std::string ID, AText, LText;
};

class O_Captions;
class O_Caption_Collection : public O_Collection<O_Caption_Item> {
public:
    explicit O_Caption_Collection(O_Captions* owner) : F_Owner(owner) {}
    O_Caption_Item* Add() { return append(std::make_unique<O_Caption_Item>()); }
    void Assign(const O_Caption_Collection& other);
    O_Captions* GetOwner() const { return F_Owner; }

private:
    O_Captions* F_Owner;
};

class O_Captions : public Object, public plat::Component {
protected:
    explicit O_Captions(plat::Component* owner) : plat::Component(owner) {}

public:
    O_Caption_Collection& Captions() { return F_Captions; }
    void set_Captions(const O_Caption_Collection& captions) { F_Captions.Assign(captions); }
    std::string module_id;

private:
    O_Caption_Collection F_Captions{this};
};

// ---- Field transactions: which columns of which tables hold a dictionary's codes

class O_Fld_Item : public Object {
public:
    void Assign(const O_Fld_Item& other);
    std::string GetDisplayName() const { return ID; }
    // The attached table's name when one is attached, else the stored name (then stored).
    std::string master_table_Info_name();
    void set_master_table_Info_name(std::string_view name) {
        f_master_table_info_name = std::string(name);
    }

    std::string ID, Dict_Id, Fld_Name, Fld_Ctrl;
    O_Table_Info* Master_Table_Info = nullptr;  // not owned

private:
    std::string f_master_table_info_name;
};

class O_Flds_Trans;
class O_Trans : public O_Collection<O_Fld_Item> {
public:
    explicit O_Trans(O_Flds_Trans* owner) : F_Owner(owner) {}
    O_Fld_Item* Add() { return append(std::make_unique<O_Fld_Item>()); }
    void Assign(const O_Trans& other);
    O_Flds_Trans* GetOwner() const { return F_Owner; }

private:
    O_Flds_Trans* F_Owner;
};

class O_Flds_Trans : public Object, public plat::Component {
protected:
    explicit O_Flds_Trans(plat::Component* owner) : plat::Component(owner) {}

public:
    O_Trans& Trans() { return F_Trans; }
    void set_Trans(const O_Trans& trans) { F_Trans.Assign(trans); }

private:
    O_Trans F_Trans{this};
};

// ---- Linked modules

class O_Linked_Module_Item : public Object {
public:
    std::string GetDisplayName() const { return Module_Id; }
    std::string Module_Id;
};

class O_Linked_Modules;
class O_Modules_Collection : public O_Collection<O_Linked_Module_Item> {
public:
    explicit O_Modules_Collection(O_Linked_Modules* owner) : F_Owner(owner) {}
    O_Linked_Module_Item* Add() { return append(std::make_unique<O_Linked_Module_Item>()); }
    void Assign(const O_Modules_Collection& other);
    O_Linked_Modules* GetOwner() const { return F_Owner; }

private:
    O_Linked_Modules* F_Owner;
};

class O_Linked_Modules : public Object, public plat::Component {
protected:
    explicit O_Linked_Modules(plat::Component* owner) : plat::Component(owner) {}

public:
    O_Modules_Collection& Linked_Modules() { return F_Linked_Modules; }
    void set_Linked_Modules(const O_Modules_Collection& m) { F_Linked_Modules.Assign(m); }

private:
    O_Modules_Collection F_Linked_Modules{this};
};

// ---- Concurrency settings (design-time only; no registration reads them)

class O_Concurency_Item : public Object {
public:
    std::string GetDisplayName() const { return ID; }
    std::string ID, Form_Id, Ctrl_Id;
};

class O_Ctrl_Concurency : public Object, public plat::Component {
protected:
    explicit O_Ctrl_Concurency(plat::Component* owner) : plat::Component(owner) {}

public:
    void Assign_From_Collection(const O_Concurency_Item& item);
    std::string ID, Form_Id, Ctrl_Id;
};

// ---- The run-time field transaction

class O_Fld_Transaction : public Object, public plat::Component {
protected:
    explicit O_Fld_Transaction(plat::Component* owner) : plat::Component(owner) {}

public:
    // The stored columns, else the attached dictionary's Arabic field name.
    std::string Fld_Name() const;
    void set_Fld_Name(std::string_view name) { F_Fld_Name = std::string(name); }
    // The attached table's name when one is attached, else the stored name (then stored).
    std::string master_Table_Info_Name();
    void set_master_Table_Info_Name(std::string_view name) {
        F_master_Table_Info_Name = std::string(name);
    }
    // The dictionary entry of Dict_Id in the main session, looked up on first need.
    O_Dict* Dictionary();
    void set_Dictionary(O_Dict* dict) { F_Dictionary = dict; }

    void Assign(const O_Fld_Transaction& a);
    void Assign_From_Fld_Item(O_Fld_Item& a);
    // DICT_ID, CLASS_ID, FLD_NAME, CTRL_NAME, TABLE_ID as texts, DB_TYPE as a number.
    void Flds2Class(const O_Flds& flds);

    std::string ID, Dict_Id, Comp_Id, Module_Id, Class_Id, Fld_Ctrl, Table_Id;
    O_Table_Info* Master_Table_Info = nullptr;  // not owned
    int DB_Type = 0;

private:
    std::string F_Fld_Name, F_master_Table_Info_Name;
    O_Dict* F_Dictionary = nullptr;  // not owned
};

// Field transactions that use one dictionary; the items belong to the registry.
class O_Trans_Tables : public O_List {
public:
    O_Fld_Transaction* Get_Item(int index) const {
        return dynamic_cast<O_Fld_Transaction*>(get_obj(index));
    }
};

// The registered field transactions (it frees them at its end).
O_Owning_List<O_Fld_Transaction>& Fld_Trans_Registry();
// Frees the registered field transactions (program end, tests).
void Clear_Fld_Trans_Registry();
// Appends every registered transaction of the dictionary (ids compared upper-cased): -1 when
// none, else 0.
int Get_Trans_Of_Dict(std::string_view dict_id, O_List& list);
// A new list of those transactions (empty for an empty id); the caller frees the list only.
std::unique_ptr<O_Trans_Tables> Trans_List_Of_Dict(std::string_view dict_id);

}  // namespace qzv
