// Field maps and their registry.
#include "dictionary/field_maps.h"

#include "core/text_basics.h"
#include "data/table_registry.h"

namespace qzv {

void O_Map_fld_Item::set_Table_Info(O_Table_Info* table) {
    if (!table) return;
    F_Table_Info = table;
    // Takes the name as it is now. Map_Fld_Name matches on this text and not on the pointer, so an
    // item given only a name works as well.
    F_Table_Info_Name = table->Name();
}

std::string O_Map_fld_Item::GetDisplayName() const { return F_Dict_Id + " " + F_Fld_Name; }

std::unique_ptr<O_Map_fld_Item> O_Map_fld_Item::Copy_Class() const {
    auto copy = std::make_unique<O_Map_fld_Item>();
    copy->F_Dict_Id = F_Dict_Id;
    copy->F_Fld_Name = F_Fld_Name;
    copy->F_Table_Info = F_Table_Info;
    copy->F_Table_Info_Name = F_Table_Info_Name;
    return copy;
}

O_Owning_List<O_Map_fld_Item>& Map_Fld_Registry() {
    // Built on the first call, so it is ready whichever caller comes first.
    static O_Owning_List<O_Map_fld_Item> registry;
    return registry;
}

void Register_Map_Fld_Collection(const O_Map_Fld_Collection& maps) {
    // Copies keep the registry independent of the component's lifetime. Registering a component
    // twice appends its items twice, but a lookup still stops at the first match.
    for (const auto& item : maps.Map_Fld_List()) Map_Fld_Registry().Add_Owned(item->Copy_Class());
}

void Map_Fld_Name(std::string_view dict_id, std::string_view table_name,
                  std::string_view default_name, std::string& column) {
    // The default goes in first and stands when no item matches. The column is overwritten before
    // the other names are read, so neither may be a view of it.
    column = Upper_Text(default_name);
    const std::string dict = Upper_Text(dict_id), table = Upper_Text(table_name);
    const O_Owning_List<O_Map_fld_Item>& registry = Map_Fld_Registry();
    for (int i = 0; i < registry.count(); ++i) {
        const auto* item = static_cast<const O_Map_fld_Item*>(registry.get_obj(i));
        if (Upper_Text(item->Dict_Id()) == dict && Upper_Text(item->Table_Info_Name()) == table) {
            column = Upper_Text(item->Fld_Name());
            return;
        }
    }
}

}  // namespace qzv
