// SQL text from field records.
#include "core/field_sql.h"

#include <iterator>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/main_settings.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "core/unique_ids.h"

namespace qzv {

// ---- T_Sql_Params

std::string T_Sql_Params::Add(T_Data_Type data_type, std::string_view text) {
    std::string name;
    do {
        name = "P" + std::to_string(f_next++);
    } while (Find(name) != nullptr);
    f_items.push_back({name, data_type, std::string(text)});
    return ":" + name;
}

std::string T_Sql_Params::Add_Named(std::string_view name, T_Data_Type data_type,
                                    std::string_view text) {
    if (!Is_Name_Text(name) || Find(name) != nullptr) return Add(data_type, text);
    f_items.push_back({std::string(name), data_type, std::string(text)});
    return ":" + std::string(name);
}

const T_Sql_Param* T_Sql_Params::Find(std::string_view name) const {
    for (const T_Sql_Param& p : f_items)
        if (Same_Text(p.name, name)) return &p;
    return nullptr;
}

namespace {

// A field marked as a parameter reference with a usable parameter name.
bool Is_Param_Ref(const O_Fld& fld) {
    return fld.FParam_Ref == Logic_True && Is_Name_Text(Trim_Text(fld.AsText()));
}

// The value text of an INSERT or SET: a placeholder of the bound value, a number bare, or a
// marked parameter reference. `column` is the upper-cased name, unquoted.
std::string Value_Text(std::string_view kind, O_Fld& fld, const std::string& column,
                       T_Sql_Params& params) {
    if (Is_Param_Ref(fld)) return ":" + Trim_Text(fld.AsText());
    const T_Data_Type type = fld.Data_Type();
    if (type == IS_NUMBER) return fld.AsText();
    if (type == IS_MEMO) return params.Add_Named(column, IS_MEMO, fld.Raw_Text());
    if (type == IS_TEXT && kind == "ORACLE") {
        // The bound parameter is never empty on Oracle.
        if (Is_Empty_Text(fld.AsText())) fld.set_AsText(" ");
        return params.Add_Named(column, IS_TEXT, fld.AsText());
    }
    // A blank text is stored as the empty text; any other text exactly as it stands.
    std::string text = fld.AsText();
    if (Is_Empty_Text(text)) text.clear();
    return params.Add(type, text);
}

// The number text of a SET line by the update operator; empty for an operator that adds none.
std::string Number_Set_Text(const O_Fld& fld, const std::string& name) {
    const std::string value = fld.AsText();
    switch (fld.FUpdate_Op) {
        case usAdd: return name + " + " + value;
        case usSubtract: return name + " - " + value;
        case usMultiply: return name + " * " + value;
        case usDivid: return name + " / " + value;
        case usReplace: return value;
        default: return {};
    }
}

std::string Today_Text() { return DateTime_To_Greg_Text(Now_Date_Time()); }

}  // namespace

Text_Lines Flds_To_Insert_Text(std::string_view kind, O_Flds& flds, T_Sql_Params& params) {
    Text_Lines columns;
    Text_Lines values;
    for (int i = 0; i < flds.count(); ++i) {
        O_Fld* fld = flds.Get(i);
        if (fld == nullptr) continue;
        const std::string column = Upper_Text(fld->Fld_Name());
        if (Is_Empty_Text(column)) continue;
        const bool first = columns.empty();
        columns.add((first ? "( " : ",") + Quote_Column_Name(kind, column));
        values.add(first ? "(" : ",");
        values.add(Value_Text(kind, *fld, column, params));
    }
    columns.add(")");
    values.add(")");
    Text_Lines result = std::move(columns);
    result.add(" Values ");
    auto& lines = result.items();
    lines.insert(lines.end(), std::make_move_iterator(values.items().begin()),
                 std::make_move_iterator(values.items().end()));
    return result;
}

T_Sql_Text Flds_To_Insert_Text(std::string_view kind, O_Flds& flds) {
    T_Sql_Text out;
    out.sql = Flds_To_Insert_Text(kind, flds, out.params);
    return out;
}

Text_Lines Flds_To_Update_Set_Text(std::string_view kind, O_Flds& flds, T_Sql_Params& params) {
    const std::string native = Get_Default_Native_Driver();
    Text_Lines result;
    for (int i = 0; i < flds.count(); ++i) {
        O_Fld* fld = flds.Get(i);
        if (fld == nullptr) continue;
        const std::string column = Upper_Text(fld->Fld_Name());
        if (Is_Empty_Text(column)) continue;
        const std::string name = Quote_Column_Name(native, column);
        std::string value;
        if (fld->Data_Type() == IS_NUMBER && !Is_Param_Ref(*fld)) {
            value = Number_Set_Text(*fld, name);
            if (value.empty()) continue;
        } else {
            value = Value_Text(kind, *fld, column, params);
        }
        result.add((result.empty() ? "" : " , ") + name + " = " + value);
    }
    return result;
}

T_Sql_Text Flds_To_Update_Set_Text(std::string_view kind, O_Flds& flds) {
    T_Sql_Text out;
    out.sql = Flds_To_Update_Set_Text(kind, flds, out.params);
    return out;
}

Text_Lines Flds_To_Where_Text(std::string_view alias, const O_Flds* flds, bool like,
                              T_Sql_Params& params) {
    Text_Lines result;
    if (flds == nullptr) return result;
    const std::string native = Get_Default_Native_Driver();
    const std::string prefix = Add_Dot(alias);
    const std::string prefix_text = Is_Empty_Text(prefix) ? std::string() : prefix;
    for (int i = 0; i < flds->count(); ++i) {
        const O_Fld* fld = flds->Get(i);
        if (fld == nullptr) continue;
        const std::string column = Upper_Text(fld->Fld_Name());
        if (Is_Empty_Text(column)) continue;
        const bool like_here = like && i == flds->count() - 1;
        std::string value;
        if (Is_Param_Ref(*fld))
            value = ":" + Trim_Text(fld->AsText());
        else if (fld->Data_Type() == IS_NUMBER)
            value = fld->AsText();
        else
            value = params.Add(fld->Data_Type(), fld->AsText() + (like_here ? "%" : ""));
        result.add((result.empty() ? "" : " And ") +
                   Quote_Column_Name(native, prefix_text + column) +
                   (like_here ? " Like " : " = ") + value);
    }
    return result;
}

T_Sql_Text Flds_To_Where_Text(std::string_view alias, const O_Flds* flds, bool like) {
    T_Sql_Text out;
    out.sql = Flds_To_Where_Text(alias, flds, like, out.params);
    return out;
}

Text_Lines Flds_To_Select_Columns(const O_Flds& flds) {
    Text_Lines result{"S_SERIAL"};
    for (int i = 0; i < flds.count(); ++i) {
        const O_Fld* fld = flds.Get(i);
        if (fld == nullptr) continue;
        const std::string column = Upper_Text(fld->Fld_Name());
        if (!Is_Empty_Text(column)) result.add("," + column);
    }
    return result;
}

void Add_Audit_Flds(std::string_view session_id, std::string_view module_id, O_Flds& flds) {
    const std::string today = Today_Text();
    const std::string user = Get_Session_User_Id(session_id);
    flds.Add_Text_Fld("MODULE_ID",
                      Is_Empty_Text(module_id) ? Main_Data().main_module_id : module_id);
    flds.Add_Text_Fld("COMP_ID", Get_Session_Comp_Id(session_id));
    flds.Add_Text_Fld("LAST_DATE", today);
    flds.Add_Text_Fld("USER_ID", user);
    flds.Add_Text_Fld("LAST_USER", user);
    flds.Add_Logic_Fld("SENT", Logic_False);
    flds.Add_Text_Fld("ADD_TIME", Now_Time_Text());
    flds.Add_Text_Fld("ADD_DATE", today);
    if (Get_Session_Main_Params(session_id).Add_Site_Field() == Logic_True)
        flds.Add_Text_Fld("SITE_ID", Get_Session_Site_Id_Prefix(session_id));
    if (Main_Data().is_multi_account)
        flds.Add_Text_Fld("S_ACC_ID", Get_Session_Account_Id(session_id));
}

void Get_Site_Filter_Lines(std::string_view session_id, std::string_view alias_prefix,
                           Text_Lines& lines) {
    lines.clear();
    const Text_Lines& sites = Main_Data().User_Site_Show;
    if (sites.empty() || Get_Session_Main_Params(session_id).Add_Site_Field() != Logic_True)
        return;
    const std::string prefix = Is_Empty_Text(alias_prefix) ? "A." : std::string(alias_prefix);
    lines.add(" (");
    for (const Text_Line& site : sites)
        lines.add(prefix + "SITE_ID=" + Sql_Text_Literal(site.text) + " OR");
    lines.add(prefix + "SITE_ID=" + Sql_Text_Literal(""));
    lines.add("OR");
    lines.add(prefix + "SITE_ID IS NULL");
    lines.add(")");
}

}  // namespace qzv
