// The general-ledger account.
#include "stock/gl_account.h"

#include "core/field_records.h"
#include "core/text_basics.h"
#include "data/sql_runners.h"
#include "dictionary/dictionary_entries.h"

namespace qzv {

namespace {

// The account's properties are described by one table that Design turns into property objects; the
// readings then fetch them by property name, while the queries at the end go to ACC_TABLE directly
// by column name. Design has to run before any reading, because it also sets the key property that
// AC_ID uses.
struct T_GL_AC_Prop {
    std::string_view Name;
    T_Property_Type Type;
    // An empty Dict_Id marks a property whose value is not looked up in a dictionary.
    std::string_view Fld_Name, Dict_Id;
};

// The first text is the name Get_Prop expects and may differ from the column: the budget mark is
// asked for as "HAS_BUDGET_Data" but stored in HAS_BUDGET. ANAME and LNAME each serve two
// properties.
constexpr T_GL_AC_Prop GL_AC_Props[] = {
    {"AC_Prop", PROPERTY_ID, "GL_AC_ID", "ACC"},
    {"SECURED", PROPERTY_LOGIC, "SECURED", ""},
    {"AName", PROPERTY_TEXT, "ANAME", ""},
    {"LNAME", PROPERTY_TEXT, "LNAME", ""},
    {"ADESCR", PROPERTY_TEXT, "ANAME", ""},
    {"LDESCR", PROPERTY_TEXT, "LNAME", ""},
    {"CURR_ID", PROPERTY_ID, "CURR_ID", "CURR"},
    {"CC", PROPERTY_ID, "CC_ID", "CC"},
    {"PRJ", PROPERTY_ID, "PRJ_ID", "PRJ"},
    {"AC_GRP", PROPERTY_ID, "AC_GRP", ""},
    {"DETAILED", PROPERTY_LOGIC, "DETAILED", ""},
    {"AC_RSLT", PROPERTY_ID, "AC_RSLT", ""},
    {"LNK2WHL_NO", PROPERTY_LOGIC, "LNK2WHL_NO", ""},
    {"HAS_BUDGET_Data", PROPERTY_LOGIC, "HAS_BUDGET", ""},
    {"B_S_AC_TYPE", PROPERTY_ID, "B_S_AC_TYPE", ""},
    {"HAS_SUB", PROPERTY_LOGIC, "HAS_SUB", ""},
};

T_Logic Not_Empty_Logic(const std::string& text) { return Bool_To_Logic(!Is_Empty_Value(text)); }

}  // namespace

void TC_GL_AC::Design() {
    Dict_Id = "ACC";
    table_Info_name = "ACC_TABLE";
    for (const T_GL_AC_Prop& p : GL_AC_Props) {
        O_Abs_Property* prop = Add_prop(p.Name, p.Type, p.Fld_Name);
        prop->set_Dict_Id(p.Dict_Id);
    }
    // The descriptions are the names under second names: one column is written once.
    Get_Prop("ADESCR")->Saved = Logic_False;
    Get_Prop("LDESCR")->Saved = Logic_False;
    ID_Prop = Get_Prop("AC_Prop");
    ID_Prop->Key_Order = 1;
}

std::string TC_GL_AC::AC_ID() const { return ID_Prop->AsText(); }
void TC_GL_AC::set_AC_ID(std::string_view id) { ID_Prop->set_AsText(id); }
std::string TC_GL_AC::CC_Id() const { return get_prop_astext("CC"); }
std::string TC_GL_AC::Ac_Currency() const { return get_prop_astext("CURR_ID"); }
std::string TC_GL_AC::PRJ_Id() const { return get_prop_astext("PRJ"); }
T_Logic TC_GL_AC::Link_2_Whl() const { return Get_Prop("LNK2WHL_NO")->AsLogic(); }
T_Logic TC_GL_AC::Has_Budget() const { return Get_Prop("HAS_BUDGET_Data")->AsLogic(); }
std::string TC_GL_AC::Get_Result_Type() const { return get_prop_astext("AC_RSLT"); }
std::string TC_GL_AC::Get_Account_Group() const { return get_prop_astext("AC_GRP"); }
T_Logic TC_GL_AC::Has_Default_CC() const { return Not_Empty_Logic(CC_Id()); }
T_Logic TC_GL_AC::Has_Default_PRJ() const { return Not_Empty_Logic(PRJ_Id()); }
T_Logic TC_GL_AC::Has_Currency() const { return Not_Empty_Logic(Ac_Currency()); }

// Only the trimmed group decides, so " 1 " gives '0', while "2" and also a blank group give '1'.
T_Logic TC_GL_AC::AC_Result_Status() const {
    const std::string group = Trim_Text(Get_Account_Group());
    return Bool_To_Logic(group != "0" && group != "1");
}

T_Logic TC_GL_AC::AC_Type_Summary() const {
    return Bool_To_Logic(Get_Prop("DETAILED")->AsLogic() == Logic_False);
}

T_Logic TC_GL_AC::IS_Has_Result_Detial_Accounts(std::string_view result_type) {
    O_Dict* accounts = get_dict("ACC");
    // Without the dictionary the search falls back to a plain prefix: account "12" is looked for
    // as "12%".
    const std::string pattern = accounts != nullptr
                                    ? accounts->Format().Get_Search_Text(Trim_Text(AC_ID()))
                                    : Trim_Text(AC_ID()) + "%";
    O_Flds params;
    params.Add_Text_Fld("Net_Acc_Code", pattern);
    params.Add_Text_Fld("REQ_ACC_RESULT", result_type);
    O_Flds row;
    // One matching row is enough for '1'. A read that fails gives '0' just as finding no row does,
    // so the error is not passed on.
    const int read =
        Get_Sql_Rec(session_id(),
                    {"Select *", "From &ACC_Table", "Where GL_AC_ID Like :Net_Acc_Code",
                     "And   AC_RSLT  = :REQ_ACC_RESULT", "And   DETAILED = '1'"},
                    &params, row);
    return Bool_To_Logic(read == 0);
}

std::string Jvr_Type_Dict_Id(std::string_view voucher_type) {
    return "JVR_" + std::string(voucher_type);
}

// The caller owns the returned record and never gets a null pointer. A failed read is cleared like
// a missing account, so the two look the same to the caller, who has to test a field's content.
std::unique_ptr<O_Flds> Get_GL_Account_Row(std::string_view session_id, std::string_view account) {
    auto row = std::make_unique<O_Flds>();
    O_Flds params;
    params.Add_Text_Fld("ACCOUNT", Trim_Text(account));
    if (Get_Sql_Rec(session_id, {"Select *", "From &ACC_Table", "Where GL_AC_ID = :ACCOUNT"},
                    &params, *row) != 0)
        row->clear_data();
    return row;
}

}  // namespace qzv
