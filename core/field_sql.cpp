// SQL text from field records.
#include "core/field_sql.h"

#include <charconv>
#include <iterator>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/main_settings.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "core/unique_ids.h"

namespace qzv {

// ---- T_Sql_Params

std::string T_Sql_Params::Free_Name() {
    // Names of the form P<n> below f_next were all made here; only a name bound by the caller
    // can take one of the later ones.
    char buffer[24] = {'P'};
    for (;;) {
        const auto end = std::to_chars(buffer + 1, buffer + sizeof buffer, f_next++).ptr;
        const std::string_view name(buffer, static_cast<std::size_t>(end - buffer));
        if (!f_named || Find(name) == nullptr) return std::string(name);
    }
}

std::string T_Sql_Params::Push(std::string name, T_Data_Type data_type, std::string_view text) {
    if (f_items.empty()) f_items.reserve(16);
    std::string placeholder;
    placeholder.reserve(name.size() + 1);
    placeholder += ':';
    placeholder += name;
    f_items.push_back({std::move(name), data_type, std::string(text)});
    return placeholder;
}

std::string T_Sql_Params::Add(T_Data_Type data_type, std::string_view text) {
    return Push(Free_Name(), data_type, text);
}

std::string T_Sql_Params::Add_Named(std::string_view name, T_Data_Type data_type,
                                    std::string_view text) {
    if (!Is_Name_Text(name) || Find(name) != nullptr) return Add(data_type, text);
    f_named = true;
    return Push(std::string(name), data_type, text);
}

const T_Sql_Param* T_Sql_Params::Find(std::string_view name) const {
    for (const T_Sql_Param& p : f_items)
        if (Same_Text(p.name, name)) return &p;
    return nullptr;
}

namespace {

// A field marked as a parameter reference with a usable parameter name.
bool Is_Param_Ref(const O_Fld& fld) {
    return fld.FParam_Ref == Logic_True && Is_Name_Text(Trim_View(fld.Raw_Text()));
}

// ":" + the trimmed text of a parameter reference.
std::string Param_Ref_Text(const O_Fld& fld) {
    const std::string_view name = Trim_View(fld.Raw_Text());
    std::string out;
    out.reserve(name.size() + 1);
    out += ':';
    out += name;
    return out;
}

// The types whose AsText is the stored text as it stands.
bool Text_Is_Stored(T_Data_Type type) {
    return type == IS_TEXT || type == IS_TABLE || type == IS_MEMO || type == IS_UNKNOWN ||
           type == IS_DATE;
}

// The field's name upper-cased (a to z), appended to `out`.
void Append_Upper(std::string& out, std::string_view name) {
    const std::size_t at = out.size();
    out.append(name);
    for (std::size_t i = at; i < out.size(); ++i)
        if (out[i] >= 'a' && out[i] <= 'z') out[i] = static_cast<char>(out[i] - 'a' + 'A');
}

// `lead`, then the upper-cased column, quoted for MySQL unless it is quoted already (the column
// is never blank here).
std::string Column_Line(std::string_view lead, std::string_view kind, std::string_view name) {
    const bool quote = kind == "MYSQL" && name.front() != '`';
    std::string out;
    out.reserve(lead.size() + name.size() + 2);
    out += lead;
    if (quote) out += '`';
    Append_Upper(out, name);
    if (quote) out += '`';
    return out;
}

// The number fields that the builders bind when asked to (bind_numbers): numbers written as
// they stand otherwise (no parameter mark, the replace operator) are bound instead, ahead of every
// other value and in field order, so that the statement's text is the same for every value and
// the connection reuses its prepared form. A number field whose name an earlier field has is
// left out of the statement (its value is bound all the same).
struct Bound_Number {
    int index;
    bool left_out;
    std::string placeholder;
};

std::vector<Bound_Number> Bind_Numbers(const O_Flds& flds, T_Sql_Params& params) {
    std::vector<Bound_Number> out;
    for (int i = 0; i < flds.count(); ++i) {
        const O_Fld* fld = flds.Get(i);
        if (fld == nullptr || fld->Data_Type() != IS_NUMBER || fld->FParam_Ref == Logic_True ||
            fld->FUpdate_Op != usReplace)
            continue;
        const std::string_view name = Trim_View(fld->Fld_Name());
        bool left_out = false;
        for (int j = 0; j < i && !left_out; ++j) {
            const O_Fld* earlier = flds.Get(j);
            left_out = earlier != nullptr && Same_Text(Trim_View(earlier->Fld_Name()), name);
        }
        out.push_back({i, left_out, params.Add(IS_NUMBER, fld->AsText())});
    }
    return out;
}

// The bound number of field i, if any (the list is in field order; `next` walks it).
const Bound_Number* Bound_At(const std::vector<Bound_Number>& bound, std::size_t& next, int i) {
    if (next < bound.size() && bound[next].index == i) return &bound[next++];
    return nullptr;
}

// The value text of an INSERT or SET: a placeholder of the bound value, a number bare, or a
// marked parameter reference. `column` is the upper-cased name, unquoted. A blank Oracle text
// becomes one blank in the field itself unless `keep_field` is set.
std::string Value_Text(std::string_view kind, O_Fld& fld, std::string_view column,
                       T_Sql_Params& params, bool keep_field) {
    if (Is_Param_Ref(fld)) return Param_Ref_Text(fld);
    const T_Data_Type type = fld.Data_Type();
    if (type == IS_NUMBER) return fld.AsText();
    if (type == IS_MEMO) return params.Add_Named(column, IS_MEMO, fld.Raw_Text());
    if (type == IS_TEXT && kind == "ORACLE") {
        // The bound parameter is never empty on Oracle.
        if (!Is_Empty_Text(fld.Raw_Text())) return params.Add_Named(column, IS_TEXT, fld.Raw_Text());
        if (!keep_field) fld.set_AsText(" ");
        return params.Add_Named(column, IS_TEXT, " ");
    }
    // A blank text is stored as the empty text; any other text exactly as it stands.
    if (Text_Is_Stored(type)) {
        const std::string& text = fld.Raw_Text();
        return params.Add(type, Is_Empty_Text(text) ? std::string_view() : std::string_view(text));
    }
    const std::string text = fld.AsText();
    return params.Add(type, Is_Empty_Text(text) ? std::string_view() : std::string_view(text));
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

}  // namespace

Text_Lines Flds_To_Insert_Text(std::string_view kind, O_Flds& flds, T_Sql_Params& params,
                               bool bind_numbers) {
    const std::vector<Bound_Number> bound =
        bind_numbers ? Bind_Numbers(flds, params) : std::vector<Bound_Number>();
    std::size_t next_bound = 0;
    // The column lines go straight into the result; the value lines follow them at the end.
    Text_Lines result;
    std::vector<Text_Line> values;
    auto& lines = result.items();
    lines.reserve(static_cast<std::size_t>(flds.count()) * 3 + 3);
    values.reserve(static_cast<std::size_t>(flds.count()) * 2 + 1);
    for (int i = 0; i < flds.count(); ++i) {
        O_Fld* fld = flds.Get(i);
        if (fld == nullptr) continue;
        const Bound_Number* number = Bound_At(bound, next_bound, i);
        if (number != nullptr && number->left_out) continue;
        const std::string& name = fld->Fld_Name();
        if (Is_Empty_Text(name)) continue;
        const bool first = lines.empty();
        lines.push_back({Column_Line(first ? "( " : ",", kind, name), nullptr});
        values.push_back({first ? "(" : ",", nullptr});
        if (number != nullptr) {
            values.push_back({number->placeholder, nullptr});
        } else {
            std::string column;
            column.reserve(name.size());
            Append_Upper(column, name);
            values.push_back({Value_Text(kind, *fld, column, params, bind_numbers), nullptr});
        }
    }
    lines.push_back({")", nullptr});
    lines.push_back({" Values ", nullptr});
    lines.insert(lines.end(), std::make_move_iterator(values.begin()),
                 std::make_move_iterator(values.end()));
    lines.push_back({")", nullptr});
    return result;
}

T_Sql_Text Flds_To_Insert_Text(std::string_view kind, O_Flds& flds) {
    T_Sql_Text out;
    out.sql = Flds_To_Insert_Text(kind, flds, out.params);
    return out;
}

Text_Lines Flds_To_Update_Set_Text(std::string_view kind, O_Flds& flds, T_Sql_Params& params,
                                   bool bind_numbers) {
    const std::vector<Bound_Number> bound =
        bind_numbers ? Bind_Numbers(flds, params) : std::vector<Bound_Number>();
    std::size_t next_bound = 0;
    const std::string native = Get_Default_Native_Driver();
    Text_Lines result;
    for (int i = 0; i < flds.count(); ++i) {
        O_Fld* fld = flds.Get(i);
        if (fld == nullptr) continue;
        const Bound_Number* number = Bound_At(bound, next_bound, i);
        if (number != nullptr && number->left_out) continue;
        const std::string column = Upper_Text(fld->Fld_Name());
        if (Is_Empty_Text(column)) continue;
        const std::string name = Quote_Column_Name(native, column);
        std::string value;
        if (number != nullptr) {
            value = number->placeholder;
        } else if (fld->Data_Type() == IS_NUMBER && !Is_Param_Ref(*fld)) {
            value = Number_Set_Text(*fld, name);
            if (value.empty()) continue;
        } else {
            value = Value_Text(kind, *fld, column, params, bind_numbers);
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
    const std::string_view prefix_text = Is_Empty_Text(prefix) ? std::string_view() : prefix;
    auto& lines = result.items();
    lines.reserve(static_cast<std::size_t>(flds->count()));
    for (int i = 0; i < flds->count(); ++i) {
        const O_Fld* fld = flds->Get(i);
        if (fld == nullptr) continue;
        const std::string& name = fld->Fld_Name();
        if (Is_Empty_Text(name)) continue;
        const bool like_here = like && i == flds->count() - 1;
        std::string value;
        if (Is_Param_Ref(*fld)) {
            value = Param_Ref_Text(*fld);
        } else if (fld->Data_Type() == IS_NUMBER) {
            value = fld->AsText();
        } else if (like_here) {
            value = params.Add(fld->Data_Type(), fld->AsText() + "%");
        } else if (Text_Is_Stored(fld->Data_Type())) {
            value = params.Add(fld->Data_Type(), fld->Raw_Text());
        } else {
            value = params.Add(fld->Data_Type(), fld->AsText());
        }
        // The column with its alias, quoted as Quote_Column_Name does for the native driver.
        const std::string_view lead = lines.empty() ? std::string_view() : " And ";
        const std::string_view compare = like_here ? " Like " : " = ";
        const bool quote =
            native == "MYSQL" && (prefix_text.empty() ? name.front() : prefix_text.front()) != '`';
        std::string line;
        line.reserve(lead.size() + prefix_text.size() + name.size() + compare.size() +
                     value.size() + 2);
        line += lead;
        if (quote) line += '`';
        line += prefix_text;
        Append_Upper(line, name);
        if (quote) line += '`';
        line += compare;
        line += value;
        lines.push_back({std::move(line), nullptr});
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
    // One reading of the clock gives both the day and the time of the insert.
    const T_Date_Time now = Now_Date_Time();
    const std::string today = DateTime_To_Greg_Text(now);
    const std::string user = Get_Session_User_Id(session_id);
    const std::string comp = Get_Session_Comp_Id(session_id);
    const std::string time = Time_To_Text(now);
    const bool site = Get_Session_Main_Params(session_id).Add_Site_Field() == Logic_True;
    const bool account = Main_Data().is_multi_account;
    struct Audit {
        std::string_view name;
        std::string_view text;  // SENT is the logic '0'
        bool wanted;
        bool present = false;
    };
    std::string site_id;
    std::string account_id;
    if (site) site_id = Get_Session_Site_Id_Prefix(session_id);
    if (account) account_id = Get_Session_Account_Id(session_id);
    Audit audit[] = {
        {"MODULE_ID", Is_Empty_Text(module_id) ? std::string_view(Main_Data().main_module_id)
                                               : module_id,
         true},
        {"COMP_ID", comp, true},
        {"LAST_DATE", today, true},
        {"USER_ID", user, true},
        {"LAST_USER", user, true},
        {"SENT", {}, true},
        {"ADD_TIME", time, true},
        {"ADD_DATE", today, true},
        {"SITE_ID", site_id, site},
        {"S_ACC_ID", account_id, account},
    };
    // One pass finds the names the record has already (names compared as Fld_Is_Exist does);
    // the audit names differ from each other, so the missing ones are then appended unchecked.
    for (int i = 0; i < flds.count(); ++i) {
        const O_Fld* fld = flds.Get(i);
        if (fld == nullptr) continue;
        const std::string_view name = Trim_View(fld->Fld_Name());
        for (Audit& a : audit)
            if (!a.present && Same_Text(name, a.name)) a.present = true;
    }
    for (const Audit& a : audit) {
        if (!a.wanted || a.present) continue;
        if (a.name == "SENT")
            flds.Add_Force(O_Fld::Create_Logic(a.name, Logic_False));
        else
            flds.Add_Force(O_Fld::Create_Text(a.name, a.text));
    }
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
