// The journal voucher type.
#include "stock/gl_jvr_type.h"

#include <string_view>

#include "core/field_records.h"
#include "core/text_basics.h"
#include "data/record_writes.h"
#include "dictionary/dictionary_saving.h"
#include "stock/gl_account.h"

namespace qzv {

namespace {

// Keeps a voucher type's row in step with two records derived from it: a numbering dictionary and
// a menu entry, both under the id that Jvr_Type_Dict_Id makes from the type's code. The names are
// completed before the row is saved; afterwards the dictionary is registered and then the menu
// entry. Deleting the type removes the two in the same order, and a failure at the dictionary
// leaves the menu step undone. TC_GL_JVR looks up that dictionary to number its vouchers.
constexpr std::string_view GL_Module = "GL";

struct T_Jvr_Type_Prop {
    std::string_view Name;
    T_Property_Type Type;
    std::string_view Fld_Name, Dict_Id;
};

constexpr T_Jvr_Type_Prop Jvr_Type_Props[] = {
    {"JVR_TYPE_ID", PROPERTY_ID, "JVR_TYPE", "JVR_TYPE"},
    {"ASHORT", PROPERTY_TEXT, "ANAME", ""},
    {"LSHORT", PROPERTY_TEXT, "LNAME", ""},
    {"ANAME", PROPERTY_TEXT, "ANAME", ""},
    {"LNAME", PROPERTY_TEXT, "LNAME", ""},
    {"PAD_ZERO", PROPERTY_LOGIC, "PAD_ZERO", ""},
    {"CURR_JVR", PROPERTY_LOGIC, "CURR_JVR", ""},
    {"AUTO_NUM", PROPERTY_LOGIC, "AUTO_NUM", ""},
    {"AUTO_TYPE", PROPERTY_ID, "AUTO_TYPE", ""},
    {"AUTO_PRE", PROPERTY_ID, "AUTO_PRE", ""},
    {"AUTO_POST", PROPERTY_ID, "AUTO_POST", ""},
    {"START_NUM", PROPERTY_ID, "START_NUM", ""},
    {"CNSLD_ID", PROPERTY_ID, "CNSLD_ID", ""},
    {"OPEN_JV", PROPERTY_LOGIC, "OPEN_JV", ""},
    {"CC_ID", PROPERTY_ID, "CC_ID", "CC"},
    {"PRJ_ID", PROPERTY_ID, "PRJ_ID", "PRJ"},
    {"NUM_WIDTH", PROPERTY_NUM, "WIDTH", ""},
};

}  // namespace

void TC_GL_JVR_Type::Design() {
    Dict_Id = "JVR_TYPE";
    table_Info_name = "JVR_TYPE_TBL";
    for (const T_Jvr_Type_Prop& p : Jvr_Type_Props)
        Add_prop(p.Name, p.Type, p.Fld_Name)->set_Dict_Id(p.Dict_Id);
    // The short names share the names' columns: the names are the ones written.
    Get_Prop("ASHORT")->Saved = Logic_False;
    Get_Prop("LSHORT")->Saved = Logic_False;
    ID_Prop = Get_Prop("JVR_TYPE_ID");
    ID_Prop->Key_Order = 1;
    // This hook only completes values and leaves the result alone, so it cannot refuse a save. The
    // two hooks after it do report failure through the result.
    Before_Save = [this](T_Logic&) { Master_ClassBefore_Save(); };
    After_Save = [this](T_Logic& result) { result = Master_ClassAfter_Save(); };
    After_Delete = [this](T_Logic& result) { result = Master_ClassAfter_Delete(); };
}

// The trimmed code is the basis of the derived id at both save and delete, so the two must obtain
// it the same way to reach the same records.
std::string TC_GL_JVR_Type::Type_Code() const { return Trim_Text(ID_Prop->AsText()); }

// Short and full names fill each other in, whichever is empty; if both are empty they stay so.
// Only the full names are written, so a type entered with just a short name "Cash" is still stored
// with the name "Cash".
void TC_GL_JVR_Type::Master_ClassBefore_Save() {
    for (const auto& [short_name, name] : {std::pair{"ASHORT", "ANAME"}, {"LSHORT", "LNAME"}}) {
        if (Is_Empty_Text(get_prop_astext(short_name)))
            set_prop_astext(short_name, get_prop_astext(name));
        else if (Is_Empty_Text(get_prop_astext(name)))
            set_prop_astext(name, get_prop_astext(short_name));
    }
}

T_Logic TC_GL_JVR_Type::Master_ClassAfter_Save() {
    const std::string code = Type_Code();
    const std::string dict_id = Jvr_Type_Dict_Id(code);
    O_Flds dict;
    dict.Add_Text_Fld("DICT_ID", dict_id);
    dict.Add_Text_Fld("MASTER_DICT_ID", "JVR");
    dict.Add_Text_Fld("AFLD_NAME", "JVR_TYPE;TRANS_NO");
    dict.Add_Text_Fld("LFLD_NAME", "JVR_TYPE;TRANS_NO");
    dict.Add_Text_Fld("NAME_AFLD_NAME", "ANAME");
    dict.Add_Text_Fld("NAME_LFLD_NAME", "LNAME");
    dict.Add_Text_Fld("INIT_VALUE", code);
    dict.Add_Text_Fld("FORM_ID", "JVR_FORM");
    dict.Add_Text_Fld("SEARCH_ID", "SEARCH_JVR");
    dict.Add_Text_Fld("TABLE_INFO_NAME", "JVR_HEADER_TBL");
    dict.Add_Text_Fld("DATE_FLD_NAME", "TRANS_DATE");
    // The type's numbering settings and names pass to the dictionary under unchanged field names,
    // so saving the type again hands over the current values. The width is separate because its
    // property is called NUM_WIDTH, and the cast drops any fraction.
    for (const char* name : {"AUTO_TYPE", "PAD_ZERO", "AUTO_NUM", "START_NUM", "AUTO_PRE",
                             "AUTO_POST", "ANAME", "LNAME"})
        dict.Add_Text_Fld(name, get_prop_astext(name));
    dict.Add_Num_Fld("WIDTH", static_cast<int>(Get_Prop("NUM_WIDTH")->AsNum()));
    dict.Add_Num_Fld("DICT_STATUS", 1);
    if (Define_Dict_From_Flds(session_id(), GL_Module, dict) != 0) return Logic_False;

    O_Flds keys, menu;
    keys.Add_Text_Fld("COMP_ID", Comp_Id());
    // The menu id equals the dictionary id, so within a company each type has its own entry. The
    // parameter carries the type to the form: a code "CR" gives "JVR_TYPE;CR".
    keys.Add_Text_Fld("MENU_ID", dict_id);
    menu.Add_Text_Fld("MAIN_MENU", GL_Module);
    menu.Add_Text_Fld("FATHER_ID", "JVR");
    menu.Add_Text_Fld("FORM_PARAM", "JVR_TYPE;" + code);
    menu.Add_Text_Fld("DICT_ID", dict_id);
    menu.Add_Text_Fld("ACCESSTYPE", "READWRITE");
    menu.Add_Text_Fld("ACAPTION", get_prop_astext("ANAME"));
    menu.Add_Text_Fld("LCAPTION", get_prop_astext("LNAME"));
    return Bool_To_Logic(Save_Std_Rec(session_id(), GL_Module, "S_MENU_TBL", menu, keys) == 0);
}

T_Logic TC_GL_JVR_Type::Master_ClassAfter_Delete() {
    // The id is rebuilt from the code still held in the object, as the type's row is already
    // deleted when this runs. Both deletions are limited to the current company.
    const std::string dict_id = Jvr_Type_Dict_Id(Type_Code());
    O_Flds dict_keys, menu_keys;
    dict_keys.Add_Text_Fld("DICT_ID", dict_id);
    dict_keys.Add_Text_Fld("COMP_ID", Comp_Id());
    if (Delete_Recs(session_id(), "S_DICT_TBL", &dict_keys, "") != 0) return Logic_False;
    menu_keys.Add_Text_Fld("MENU_ID", dict_id);
    menu_keys.Add_Text_Fld("COMP_ID", Comp_Id());
    return Bool_To_Logic(Delete_Recs(session_id(), "S_MENU_TBL", &menu_keys, "") == 0);
}

}  // namespace qzv
