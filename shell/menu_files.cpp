// Reading a module's menu file into menu components.
#include "shell/menu_files.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "data/text_files.h"
#include "shell/menu_components.h"

namespace qzv {

namespace {

using nlohmann::json;

// The name of an enumeration value as the file writes it, and back.
template <class E, std::size_t N>
E Menu_Enum_Of(const json& node, const char* key, E fallback,
               const std::pair<E, const char*> (&names)[N]) {
    // Only an absent key gives the fallback. A text that matches no name exactly, case included,
    // is raised as an error naming the key and the text, so a misspelt value is not taken for the
    // default.
    if (!node.contains(key)) return fallback;
    const std::string name = node.at(key).get<std::string>();
    for (const auto& [value, text] : names)
        if (name == text) return value;
    throw Error(std::string("unknown ") + key + " \"" + name + "\"");
}

constexpr std::pair<TMenuBreak, const char*> break_names[] = {
    {mbNone, "mbNone"}, {mbBreak, "mbBreak"}, {mbBarBreak, "mbBarBreak"}};

// A value has to be listed here to be readable from a menu file; the order of the pairs does not
// matter.
constexpr std::pair<T_Access_Type, const char*> access_names[] = {
    {NO_ACCESS, "NO_ACCESS"},
    {READ_WRITE_ACCESS, "READ_WRITE_ACCESS"},
    {REPORT_ACCESS, "REPORT_ACCESS"},
    {PROCESS_ACCESS, "PROCESS_ACCESS"},
    {SECURITY_ACCESS, "SECURITY_ACCESS"},
    {ALL_ACCESS, "ALL_ACCESS"}};

// The file must hold these as strings: a bare number 1 fails in the conversion to text before the
// names are compared.
constexpr std::pair<T_Logic, const char*> logic_names[] = {{Logic_False, "0"}, {Logic_True, "1"}};

// The type to convert to comes from the target variable. Without the key the target keeps what it
// had, which is how defaults survive; a null or a value of the wrong kind makes the JSON library
// throw.
template <class T>
void Read_Menu_Value(const json& node, const char* key, T& value) {
    if (node.contains(key)) value = node.at(key).get<T>();
}

// The item's properties, then its sub-items in order, each added before its own sub-items are
// read so that a radio item's check sees its group mates.
void Read_Menu_Items(const json& node, O_QZVMenuItem& parent) {
    if (!node.contains("Items")) return;
    for (const json& child : node.at("Items")) {
        auto* item = plat::Make<O_QZVMenuItem>(nullptr);
        // The item has no owner, so it joins the tree before anything that can throw is read. If a
        // later property fails, freeing the menu frees this item too.
        parent.Add(item);
        item->Break = Menu_Enum_Of(child, "Break", mbNone, break_names);
        Read_Menu_Value(child, "ACaption", item->ACaption);
        Read_Menu_Value(child, "LCaption", item->LCaption);
        Read_Menu_Value(child, "Caption_id", item->Caption_id);
        Read_Menu_Value(child, "Default", item->Default);
        Read_Menu_Value(child, "Enabled", item->Enabled);
        // The group is set before the two radio flags because set_GroupIndex does not look at the
        // mates. If items A and B are both checked radio items of group 1, reading B's check
        // clears A's, so the last one in the file stays checked. With the group read later, B
        // would still be in group 0 at that moment and A would stay checked.
        item->set_GroupIndex(child.value("GroupIndex", std::uint8_t{0}));
        Read_Menu_Value(child, "HelpContext", item->HelpContext);
        Read_Menu_Value(child, "Hint", item->Hint);
        item->set_RadioItem(child.value("RadioItem", false));
        item->set_Checked(child.value("Checked", false));
        Read_Menu_Value(child, "ShortCut", item->ShortCut);
        Read_Menu_Value(child, "Visible", item->Visible);
        Read_Menu_Value(child, "Id", item->Id);
        Read_Menu_Value(child, "Form_id", item->Form_id);
        item->Access_Type = Menu_Enum_Of(child, "Access_Type", ALL_ACCESS, access_names);
        Read_Menu_Value(child, "Form_Param", item->Form_Param);
        Read_Menu_Value(child, "Dict_Id", item->Dict_Id);
        Read_Menu_Value(child, "Group_Id", item->Group_Id);
        item->InBar = Menu_Enum_Of(child, "InBar", Logic_False, logic_names);
        item->HasIcon = Menu_Enum_Of(child, "HasIcon", Logic_False, logic_names);
        Read_Menu_Items(child, *item);
    }
}

}  // namespace

Menu_File_Result Read_Menu_Text(plat::Component& data_module, std::string_view json_text) {
    std::vector<O_QZVMenu*> made;
    try {
        // Parsing comes before any menu is made, so a syntax error, an empty text included, has
        // nothing to undo.
        const json file = json::parse(json_text);
        for (const json& node : file.at("menus")) {
            auto* menu = plat::Make<O_QZVMenu>(&data_module);
            // Noted at once, so that a fault in this menu's own properties frees it as well.
            made.push_back(menu);
            menu->set_Name(node.value("Name", std::string()));
            // A menu without "Id" keeps the "1" given by Create.
            Read_Menu_Value(node, "Id", menu->Id);
            Read_Menu_Value(node, "AutoMerge", menu->AutoMerge);
            Read_Menu_Value(node, "module_id", menu->Module_Id);
            Read_Menu_Value(node, "sub_menu_id", menu->Sub_Menu_Id);
            Read_Menu_Items(node, *menu->Items());
        }
    } catch (const std::exception& e) {
        // Only the menus made by this call are freed, the newest first; components the data module
        // had before are left alone.
        for (auto it = made.rbegin(); it != made.rend(); ++it) (*it)->Free();
        return {-1, e.what()};
    }
    return {};
}

Menu_File_Result Read_Menu_File(plat::Component& data_module, const std::string& file_name) {
    Menu_File_Result result = Read_Menu_Text(data_module, Read_File_As_Text(file_name));
    // The parser's message does not know the file, so its name is put in front here.
    if (result.Code != 0) result.Message = file_name + ": " + result.Message;
    return result;
}

}  // namespace qzv
