// Field maps: the exceptions to a dictionary's own code column. A module declares, in a field-map
// component of its data module, that in a given table a given dictionary is stored under another
// column (the stock module: in ST_TRANS_DETAILS_TBL the dictionary CC is C_C_ID). Registering the
// component copies its items into one process-wide list that Map_Fld_Name consults.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/object.h"
#include "core/object_lists.h"
#include "data/collections.h"
#include "platform/component/component.h"

namespace qzv {

class O_Table_Info;

class O_Map_fld_Item : public Object {
public:
    const std::string& Dict_Id() const { return F_Dict_Id; }
    void set_Dict_Id(std::string_view id) { F_Dict_Id = std::string(id); }
    O_Table_Info* Table_Info() const { return F_Table_Info; }
    // A table gives its name too; none is ignored.
    void set_Table_Info(O_Table_Info* table);
    const std::string& Table_Info_Name() const { return F_Table_Info_Name; }
    void set_Table_Info_Name(std::string_view name) { F_Table_Info_Name = std::string(name); }
    const std::string& Fld_Name() const { return F_Fld_Name; }
    void set_Fld_Name(std::string_view name) { F_Fld_Name = std::string(name); }
    // Dict_Id + " " + Fld_Name.
    std::string GetDisplayName() const;
    // A new item owned by no collection with the same values.
    std::unique_ptr<O_Map_fld_Item> Copy_Class() const;

private:
    std::string F_Dict_Id;
    O_Table_Info* F_Table_Info = nullptr;  // not owned
    std::string F_Table_Info_Name;
    std::string F_Fld_Name;
};

class O_Map_Flds : public O_Collection<O_Map_fld_Item> {
public:
    explicit O_Map_Flds(plat::Component* owner) : F_Owner(owner) {}
    plat::Component* GetOwner() const { return F_Owner; }
    O_Map_fld_Item* Add() { return append(std::make_unique<O_Map_fld_Item>()); }

private:
    plat::Component* F_Owner;
};

// The design-time field-map component of a module's data module.
class O_Map_Fld_Collection : public Object, public plat::Component {
protected:
    explicit O_Map_Fld_Collection(plat::Component* owner) : plat::Component(owner) {}

public:
    O_Map_Flds& Map_Fld_List() { return F_Map_Fld_List; }
    const O_Map_Flds& Map_Fld_List() const { return F_Map_Fld_List; }

private:
    O_Map_Flds F_Map_Fld_List{this};
};

// The map registry: copies of the registered items in registration order.
O_Owning_List<O_Map_fld_Item>& Map_Fld_Registry();
// Appends a copy of every item of the component to the registry.
void Register_Map_Fld_Collection(const O_Map_Fld_Collection& maps);
// The upper-cased Fld_Name of the first registered item of the dictionary and table (case
// ignored), else the upper-cased default.
void Map_Fld_Name(std::string_view dict_id, std::string_view table_name,
                  std::string_view default_name, std::string& column);

}  // namespace qzv
