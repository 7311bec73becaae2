// The ledger's analytical numbers.
#include "stock/gl_analysis_ids.h"

#include "core/code_formats.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "dictionary/code_services.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"

namespace qzv {

namespace {

constexpr std::string_view Account_Dict = "ACC";

// The text an account code of no account is stored as: the empty text of the accounts' code
// format (blank without the dictionary).
std::string No_Account_Text(std::string_view session_id) {
    O_Dict* accounts = Get_Dict_By_Id(session_id, Account_Dict);
    return accounts == nullptr ? std::string() : accounts->Format().Empty_Format_Text();
}

bool Is_No_Account(std::string_view session_id, std::string_view account) {
    const std::string trimmed = Trim_Text(account);
    return trimmed.empty() || trimmed == Trim_Text(No_Account_Text(session_id));
}

}  // namespace

void TC_GL_ID::Design() {
    Dict_Id = "ID";
    table_Info_name = "WHEEL_NO_TBL";
    ID_Prop = Add_prop("ID_ID", PROPERTY_ID, "ID_ID");
    ID_Prop->set_Dict_Id("ID");
    ID_Prop->Key_Order = 1;
    for (const char* name : {"ASHORT", "LSHORT", "ANAME", "LNAME"})
        Add_prop(name, PROPERTY_TEXT, name);
    Add_prop("Detailed", PROPERTY_LOGIC, "DETAILED");
    Add_prop("GL_Account_Id", PROPERTY_ID, "GL_AC_ID")->set_Dict_Id(Account_Dict);
    Add_prop("ID_LEVEL", PROPERTY_ID, "ID_LEVEL");
}

T_Logic TC_GL_ID::Has_Related_Gl_Acc() const {
    return Bool_To_Logic(!Trim_Text(GL_Account_Id()).empty());
}
T_Logic TC_GL_ID::Is_Detailed() const { return Get_Prop("Detailed")->AsLogic(); }
std::string TC_GL_ID::GL_Account_Id() const { return get_prop_astext("GL_Account_Id"); }

T_GL_Account_Kind Read_GL_Account_Kind(std::string_view session_id, std::string_view account) {
    T_GL_Account_Kind kind;
    O_Flds row;
    if (Get_Dict_Code_Rec(session_id, Account_Dict, Trim_Text(account), "", row) != 0) return kind;
    kind.Found = true;
    kind.Linked = Trim_Text(row.AsText("LNK2WHL_NO")) == "1";
    kind.Has_Sub = Trim_Text(row.AsText("HAS_SUB")) == "1";
    return kind;
}

std::string GL_ID_Account_Condition(std::string_view session_id, std::string_view account) {
    const std::string value = Read_GL_Account_Kind(session_id, account).Linked
                                  ? Trim_Text(account)
                                  : No_Account_Text(session_id);
    // A blank stands between the literal and "and": without it the search's select fails.
    return " DETAILED = " + Sql_Text_Literal("1") + " and GL_AC_ID = " + Sql_Text_Literal(value);
}

T_GL_ID_Check Check_GL_ID_For_Account(std::string_view session_id, std::string_view id_dict,
                                      std::string_view account, std::string_view gl_id,
                                      O_Flds* id_row) {
    const std::string code = Trim_Text(account);
    const std::string id = Trim_Text(gl_id);
    if (code.empty() && id.empty()) return {};
    // Without the ledger's accounts in the program there is nothing to check the id against:
    // it is taken as typed rather than refused whatever is typed.
    if (Get_Dict_By_Id(session_id, Account_Dict) == nullptr) return {};
    const T_GL_Account_Kind kind = Read_GL_Account_Kind(session_id, code);
    if (!kind.Found) return {Logic_False, 0};
    if (id.empty()) {
        if (kind.Linked) return {Logic_False, GL_ID_Msg_Empty};
        return {Logic_True, kind.Has_Sub ? GL_ID_Msg_Empty : 0};
    }
    O_Flds row;
    // An id missing from its table is refused as a master record is: -1106.
    if (const int read = Get_Dict_Code_Rec(session_id, id_dict, id, "", row); read != 0)
        return {Logic_False, read == -1225 ? -1106 : read};
    const std::string id_account = Trim_Text(row.AsText("GL_AC_ID"));
    const bool free_id = Is_No_Account(session_id, id_account);
    if (kind.Linked ? (free_id || id_account != code) : !free_id)
        return {Logic_False, GL_ID_Msg_Not_Matching};
    if (id_row != nullptr) id_row->Add_Flds(row);
    return {};
}

}  // namespace qzv
