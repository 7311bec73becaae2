// SQL text from field records.
#include "core/field_sql.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "core/unique_ids.h"

namespace qzv {

// ---- T_Sql_Params

namespace {

// Room for the values of a common statement at the first one bound, kept within the size that
// the allocator serves from its per-thread cache.
constexpr std::size_t first_capacity = 14;

}  // namespace

std::string_view T_Sql_Params::Free_Name(char (&buffer)[24]) {
    // Names of the form P<n> below f_next were all made here; only a name bound by the caller
    // can take one of the later ones.
    buffer[0] = 'P';
    for (;;) {
        const auto end = std::to_chars(buffer + 1, buffer + sizeof buffer, f_next++).ptr;
        const std::string_view name(buffer, static_cast<std::size_t>(end - buffer));
        if (!f_named || Find(name) == nullptr) return name;
    }
}

std::string T_Sql_Params::Push(std::string name, T_Data_Type data_type, std::string_view text) {
    if (f_items.empty()) f_items.reserve(first_capacity);
    std::string placeholder;
    placeholder.reserve(name.size() + 1);
    placeholder += ':';
    placeholder += name;
    f_items.push_back({std::move(name), data_type, std::string(text)});
    return placeholder;
}

std::string T_Sql_Params::Add(T_Data_Type data_type, std::string_view text) {
    char buffer[24];
    return Push(std::string(Free_Name(buffer)), data_type, text);
}

void T_Sql_Params::Add_To(std::string& sql, T_Data_Type data_type, std::string_view text) {
    char buffer[24];
    const std::string_view name = Free_Name(buffer);
    sql += ':';
    sql += name;
    if (f_items.empty()) f_items.reserve(first_capacity);
    f_items.push_back({std::string(name), data_type, std::string(text)});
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

// One column of an INSERT: a field (its parameter mark and update operator counting only with
// `marks`) or a value given by type and text.
struct Insert_Col {
    Insert_Col(std::string_view name_, const O_Fld* fld_, bool marks_, T_Data_Type type_,
               std::string_view text_, O_Fld* own_ = nullptr)
        : name(name_), fld(fld_), marks(marks_), type(type_), text(text_), own(own_) {}
    std::string_view name;
    const O_Fld* fld;
    bool marks;
    T_Data_Type type;
    std::string_view text;
    O_Fld* own = nullptr;  // the field when the caller lets the builder change it
    bool left_out = false;
    std::string bound;  // the placeholder of a bound number
};

// The numbers that the builders bind when asked to (bind_numbers): numbers written as they
// stand otherwise (no parameter mark, the replace operator) are bound instead, ahead of every
// other value and in column order, so that the statement's text is the same for every value and
// the connection reuses its prepared form. With `check_names`, a number column whose name an
// earlier column has is left out of the statement (its value is bound all the same).
void Bind_Numbers(std::vector<Insert_Col>& cols, T_Sql_Params& params, bool check_names) {
    for (std::size_t i = 0; i < cols.size(); ++i) {
        Insert_Col& c = cols[i];
        if (c.type != IS_NUMBER) continue;
        if (c.fld == nullptr) {
            c.bound = params.Add(IS_NUMBER, c.text);
            continue;
        }
        if (c.marks && (c.fld->FParam_Ref == Logic_True || c.fld->FUpdate_Op != usReplace))
            continue;
        if (check_names) {
            const std::string_view name = Trim_View(c.name);
            for (std::size_t j = 0; j < i && !c.left_out; ++j)
                c.left_out = Same_Text(Trim_View(cols[j].name), name);
        }
        c.bound = params.Add(IS_NUMBER, c.fld->AsText());
    }
}

// The value text of a field in an INSERT or SET, appended to `out`: a placeholder of the bound
// value or a number bare (a parameter reference is the caller's). `column` is the upper-cased
// name, unquoted.
void Add_Value_Text(std::string& out, std::string_view kind, const O_Fld& fld,
                    std::string_view column, T_Sql_Params& params) {
    const T_Data_Type type = fld.Data_Type();
    if (type == IS_NUMBER) {
        out += fld.AsText();
    } else if (type == IS_IMAGE) {
        // A picture's bytes, bound as they are (reading the stream only rewinds it).
        const T_Stream* stream = const_cast<O_Value&>(fld.Buffer()).Asstream();
        params.Add_To(out, type, stream != nullptr ? std::string_view(stream->Bytes()) : "");
    } else if (type == IS_MEMO) {
        out += params.Add_Named(column, IS_MEMO, fld.Raw_Text());
    } else if (type == IS_TEXT && kind == "ORACLE") {
        // The bound parameter is never empty on Oracle.
        const std::string& text = fld.Raw_Text();
        out +=
            params.Add_Named(column, IS_TEXT, Is_Empty_Text(text) ? " " : std::string_view(text));
    } else if (Text_Is_Stored(type)) {
        // A blank text is stored as the empty text; any other text exactly as it stands.
        const std::string& text = fld.Raw_Text();
        params.Add_To(out, type, Is_Empty_Text(text) ? std::string_view() : std::string_view(text));
    } else {
        const std::string text = fld.AsText();
        params.Add_To(out, type, Is_Empty_Text(text) ? std::string_view() : std::string_view(text));
    }
}

// The value text of a column: its bound number, a marked parameter reference, the field's
// value, or a given value by the same rules as a field of its type and text; appended to `out`.
void Add_Col_Value(std::string& out, std::string_view kind, const Insert_Col& c,
                   std::string_view column, T_Sql_Params& params) {
    if (!c.bound.empty()) {
        out += c.bound;
    } else if (c.fld != nullptr) {
        if (c.marks && Is_Param_Ref(*c.fld))
            out += Param_Ref_Text(*c.fld);
        else
            Add_Value_Text(out, kind, *c.fld, column, params);
    } else if (c.type == IS_MEMO) {
        out += params.Add_Named(column, IS_MEMO, c.text);
    } else if (c.type == IS_TEXT && kind == "ORACLE") {
        out += params.Add_Named(column, IS_TEXT, Is_Empty_Text(c.text) ? " " : c.text);
    } else {
        params.Add_To(out, c.type, Is_Empty_Text(c.text) ? std::string_view() : c.text);
    }
}

// Appends "( NAME", ",NAME" ..., ")", " Values ", "(", value, ",", value ..., ")" for the
// columns with a name (the left-out ones skipped).
void Add_Col_Lines(std::string_view kind, const std::vector<Insert_Col>& cols, T_Sql_Params& params,
                   std::vector<Text_Line>& lines) {
    auto written = [](const Insert_Col& c) { return !c.left_out && !Is_Empty_Text(c.name); };
    lines.reserve(lines.size() + cols.size() * 3 + 3);
    bool first = true;
    for (const Insert_Col& c : cols) {
        if (!written(c)) continue;
        lines.push_back({Column_Line(first ? "( " : ",", kind, c.name), nullptr});
        first = false;
    }
    lines.push_back({")", nullptr});
    lines.push_back({" Values ", nullptr});
    first = true;
    std::string column;
    for (const Insert_Col& c : cols) {
        if (!written(c)) continue;
        lines.push_back({first ? "(" : ",", nullptr});
        first = false;
        column.clear();
        Append_Upper(column, c.name);
        std::string value;
        Add_Col_Value(value, kind, c, column, params);
        lines.push_back({std::move(value), nullptr});
    }
    lines.push_back({")", nullptr});
}

// The number text of a SET line by the update operator; empty for an operator that adds none.
std::string Number_Set_Text(const O_Fld& fld, const std::string& name) {
    const std::string value = fld.AsText();
    switch (fld.FUpdate_Op) {
        case usAdd:
            return name + " + " + value;
        case usSubtract:
            return name + " - " + value;
        case usMultiply:
            return name + " * " + value;
        case usDivid:
            return name + " / " + value;
        case usReplace:
            return value;
        default:
            return {};
    }
}

}  // namespace

Text_Lines Flds_To_Insert_Text(std::string_view kind, O_Flds& flds, T_Sql_Params& params,
                               bool bind_numbers) {
    std::vector<Insert_Col> cols;
    cols.reserve(static_cast<std::size_t>(flds.count()));
    for (int i = 0; i < flds.count(); ++i) {
        O_Fld* fld = flds.Get(i);
        if (fld == nullptr) continue;
        cols.emplace_back(fld->Fld_Name(), fld, true, fld->Data_Type(), std::string_view());
        // Without bind_numbers a blank Oracle text becomes one blank in the field itself.
        if (!bind_numbers && kind == "ORACLE" && fld->Data_Type() == IS_TEXT &&
            !Is_Empty_Text(fld->Fld_Name()) && !Is_Param_Ref(*fld) &&
            Is_Empty_Text(fld->Raw_Text()))
            fld->set_AsText(" ");
    }
    if (bind_numbers) Bind_Numbers(cols, params, true);
    Text_Lines result;
    Add_Col_Lines(kind, cols, params, result.items());
    return result;
}

namespace {

// The INSERT of a list of columns (Add_Insert_Lines) apart from the values: its names and values
// lines, the parameters in the order they are bound, and the parameter list's naming state after
// them. A pure function of the driver kind, the columns' names and types and the naming state of
// the parameters before.
struct Insert_Plan {
    std::string names, values;
    std::vector<T_Insert_Value_Source> params;
    int next = 1;
    bool named = false;
    // What it was made for, when it is kept: the kind and each column's type and name.
    std::string kind;
    std::vector<std::pair<T_Data_Type, std::string>> shape;
};

T_Data_Type Type_Of(const T_Insert_Column& c) {
    return c.fld != nullptr ? c.fld->Data_Type() : c.data_type;
}

// The plan was made for this kind and these column types and names.
bool Made_For(const Insert_Plan& plan, std::string_view kind,
              const std::vector<T_Insert_Column>& columns) {
    if (plan.kind != kind || plan.shape.size() != columns.size()) return false;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::string& name = plan.shape[i].second;
        const std::string_view given = columns[i].name;
        // Sizes first: most names that differ differ in length.
        if (plan.shape[i].first != Type_Of(columns[i]) || name.size() != given.size() ||
            std::memcmp(name.data(), given.data(), given.size()) != 0)
            return false;
    }
    return true;
}

// Works out the plan as Bind_Numbers and Add_Col_Lines build the text, naming the parameters on
// `names` (a list in the naming state of the statement's own, texts aside), whose naming state
// after them the caller keeps in the plan.
Insert_Plan Make_Insert_Plan(std::string_view kind, const std::vector<T_Insert_Column>& columns,
                             T_Sql_Params& names) {
    Insert_Plan plan;
    // Numbers first, in column order (a number's text is its AsText or the given text).
    std::vector<std::string> bound(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (Type_Of(columns[i]) != IS_NUMBER) continue;
        bound[i] = names.Add(IS_NUMBER, {});
        plan.params.push_back({bound[i].substr(1), IS_NUMBER, i, false, 0});
    }
    const bool quote = kind == "MYSQL";
    plan.names = "( ";
    plan.values = "(";
    bool first = true;
    std::string column;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const T_Insert_Column& c = columns[i];
        if (Is_Empty_Text(c.name)) continue;
        if (!first) {
            plan.names += ',';
            plan.values += ',';
        }
        first = false;
        column.clear();
        Append_Upper(column, c.name);
        const bool quoted = quote && c.name.front() != '`';
        if (quoted) plan.names += '`';
        plan.names += column;
        if (quoted) plan.names += '`';
        if (!bound[i].empty()) {
            plan.values += bound[i];
            continue;
        }
        // A value by the rules of Add_Col_Value.
        const T_Data_Type type = Type_Of(c);
        std::string placeholder;
        bool raw = true;
        char blank = 0;
        if (type == IS_MEMO) {
            placeholder = names.Add_Named(column, IS_MEMO, {});
        } else if (type == IS_TEXT && kind == "ORACLE") {
            placeholder = names.Add_Named(column, IS_TEXT, {});
            blank = 's';
        } else {
            placeholder = names.Add(type, {});
            raw = Text_Is_Stored(type);
            blank = 'e';
        }
        plan.values += placeholder;
        plan.params.push_back({placeholder.substr(1), type, i, raw, blank});
    }
    plan.names += ')';
    plan.values += ')';
    if (first) plan.names = plan.values = ")";
    return plan;
}

// The memo key of a plan for fresh parameters: the kind, then each column's type and name, every
// text led by its length.
void Insert_Plan_Key(std::string& key, std::string_view kind,
                     const std::vector<T_Insert_Column>& columns) {
    auto add_text = [&key](std::string_view text) {
        const auto size = static_cast<std::uint32_t>(text.size());
        key.append(reinterpret_cast<const char*>(&size), sizeof size);
        key.append(text);
    };
    key.clear();
    add_text(kind);
    for (const T_Insert_Column& c : columns) {
        key += static_cast<char>(c.fld != nullptr ? c.fld->Data_Type() : c.data_type);
        add_text(c.name);
    }
}

// Is_Empty_Text, answered here for a text that begins with a character other than a blank.
bool Blank(std::string_view text) {
    if (text.empty()) return true;
    const char c = text.front();
    return (c == ' ' || c == '\t' || c == '\r' || c == '\n') && Is_Empty_Text(text);
}

// "-" at most once in front, digits, at most one point between digits, 15 digits at most: the
// value such a text reads as is the value of the text O_Value::AsText writes for it (it keeps
// 15 significant digits), so it is bound without that text.
bool Short_Number_Text(std::string_view text) {
    std::size_t i = !text.empty() && text.front() == '-' ? 1 : 0;
    int digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.' && !point && digits > 0 && i + 1 < text.size()) {
            point = true;
        } else {
            return false;
        }
    }
    return digits > 0 && digits <= 15;
}

struct Key_Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
        return std::hash<std::string_view>{}(key);
    }
};

// Plans of the INSERTs made so far, for parameter lists with nothing bound yet.
using Insert_Plan_Memo = std::unordered_map<std::string, Insert_Plan, Key_Hash, std::equal_to<>>;
constexpr std::size_t insert_plan_memo_limit = 512;

}  // namespace

T_Bound_Value Insert_Value(const T_Insert_Value_Source& source,
                           const std::vector<T_Insert_Column>& columns, bool number_values,
                           std::string& as_text) {
    const T_Insert_Column& c = columns[source.column];
    if (source.data_type == IS_IMAGE && c.fld != nullptr) {
        // A picture's bytes are in its stream, not its text (reading the stream only rewinds it).
        const T_Stream* stream = const_cast<O_Value&>(c.fld->Buffer()).Asstream();
        return {source.name, IS_IMAGE,
                stream != nullptr ? std::string_view(stream->Bytes()) : std::string_view(), false,
                0};
    }
    if (number_values && source.data_type == IS_NUMBER && c.fld != nullptr &&
        Short_Number_Text(c.fld->Raw_Text()))
        return {source.name, source.data_type, {}, true, Text_To_Num(c.fld->Raw_Text())};
    std::string_view text = c.text;
    if (c.fld != nullptr) {
        if (source.raw) {
            text = c.fld->Raw_Text();
        } else {
            as_text = c.fld->AsText();
            text = as_text;
        }
    }
    if (source.blank != 0 && Blank(text))
        text = source.blank == 's' ? std::string_view(" ") : std::string_view();
    return {source.name, source.data_type, text, false, 0};
}

void Add_Insert_Text(std::string_view kind, const std::vector<T_Insert_Column>& columns,
                     T_Sql_Params& params, Text_Lines* lines, bool number_values,
                     std::vector<T_Insert_Value_Source>* sources) {
    Insert_Plan own;
    const Insert_Plan* plan = &own;
    const bool fresh = params.f_items.empty() && params.f_next == 1 && !params.f_named;
    static Insert_Plan_Memo memo;
    static std::string key;
    // The plan used last, looked at first: saves mostly repeat the INSERT before.
    static const Insert_Plan* last = nullptr;
    if (fresh) {
        if (last != nullptr && Made_For(*last, kind, columns)) {
            plan = last;
        } else {
            Insert_Plan_Key(key, kind, columns);
            const auto it = memo.find(std::string_view(key));
            if (it != memo.end()) plan = last = &it->second;
        }
    }
    if (plan == &own) {
        T_Sql_Params names = fresh ? T_Sql_Params() : params;
        own = Make_Insert_Plan(kind, columns, names);
        own.next = names.f_next;
        own.named = names.f_named;
        if (fresh) {
            own.kind = kind;
            own.shape.reserve(columns.size());
            for (const T_Insert_Column& c : columns) own.shape.emplace_back(Type_Of(c), c.name);
            if (memo.size() >= insert_plan_memo_limit) {
                last = nullptr;
                memo.clear();
            }
            plan = last = &memo.emplace(key, std::move(own)).first->second;
        }
    }
    if (lines != nullptr) {
        auto& items = lines->items();
        items.push_back({plan->names, nullptr});
        items.push_back({" Values ", nullptr});
        items.push_back({plan->values, nullptr});
    }
    if (sources != nullptr) {
        *sources = plan->params;
        return;
    }
    auto& bound = params.f_items;
    if (bound.empty()) bound.reserve(std::max(first_capacity, plan->params.size()));
    std::string as_text;
    for (const T_Insert_Value_Source& source : plan->params) {
        const T_Bound_Value v = Insert_Value(source, columns, number_values, as_text);
        T_Sql_Param& param =
            bound.emplace_back(T_Sql_Param{std::string(v.name), v.data_type, std::string(v.text)});
        param.has_number = v.has_number;
        param.number = v.number;
    }
    params.f_next = plan->next;
    params.f_named = plan->named;
}

std::vector<T_Insert_Value_Source> Insert_Value_Sources(
    std::string_view kind, const std::vector<T_Insert_Column>& columns) {
    std::vector<T_Insert_Value_Source> sources;
    T_Sql_Params fresh;
    Add_Insert_Text(kind, columns, fresh, nullptr, true, &sources);
    return sources;
}

void Add_Insert_Lines(std::string_view kind, const std::vector<T_Insert_Column>& columns,
                      T_Sql_Params& params, Text_Lines& lines, bool number_values) {
    Add_Insert_Text(kind, columns, params, &lines, number_values, nullptr);
}

void Add_Insert_Values(std::string_view kind, const std::vector<T_Insert_Column>& columns,
                       T_Sql_Params& params, bool number_values) {
    Add_Insert_Text(kind, columns, params, nullptr, number_values, nullptr);
}

T_Sql_Text Flds_To_Insert_Text(std::string_view kind, O_Flds& flds) {
    T_Sql_Text out;
    out.sql = Flds_To_Insert_Text(kind, flds, out.params);
    return out;
}

Text_Lines Flds_To_Update_Set_Text(std::string_view kind, O_Flds& flds, T_Sql_Params& params,
                                   bool bind_numbers) {
    std::vector<Insert_Col> cols;
    cols.reserve(static_cast<std::size_t>(flds.count()));
    for (int i = 0; i < flds.count(); ++i)
        if (O_Fld* fld = flds.Get(i))
            cols.emplace_back(fld->Fld_Name(), fld, true, fld->Data_Type(), std::string_view(),
                              fld);
    if (bind_numbers) Bind_Numbers(cols, params, true);
    Text_Lines result;
    for (const Insert_Col& c : cols) {
        if (c.left_out) continue;
        const std::string column = Upper_Text(c.name);
        if (Is_Empty_Text(column)) continue;
        const std::string name = Quote_Column_Name(kind, column);
        std::string value;
        if (c.bound.empty() && c.type == IS_NUMBER && !Is_Param_Ref(*c.fld)) {
            value = Number_Set_Text(*c.fld, name);
            if (value.empty()) continue;
        } else {
            // Without bind_numbers a blank Oracle text becomes one blank in the field itself.
            if (!bind_numbers && kind == "ORACLE" && c.type == IS_TEXT && !Is_Param_Ref(*c.own) &&
                Is_Empty_Text(c.own->Raw_Text()))
                c.own->set_AsText(" ");
            Add_Col_Value(value, kind, c, column, params);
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

void Flds_To_Where_Text(std::string_view alias, const O_Flds* flds, bool like, T_Sql_Params& params,
                        Text_Lines& lines) {
    if (flds == nullptr) return;
    const bool quote = Session_Native_Driver_Is(Default_Session_Id(), "MYSQL");
    const std::string prefix = Is_Empty_Text(alias) ? std::string() : Add_Dot(alias);
    const std::string_view prefix_text = Is_Empty_Text(prefix) ? std::string_view() : prefix;
    auto& items = lines.items();
    items.reserve(items.size() + static_cast<std::size_t>(flds->count()));
    bool first = true;
    for (int i = 0; i < flds->count(); ++i) {
        const O_Fld* fld = flds->Get(i);
        if (fld == nullptr) continue;
        const std::string& name = fld->Fld_Name();
        if (Is_Empty_Text(name)) continue;
        const bool like_here = like && i == flds->count() - 1;
        // The alias and the column, each quoted apart as Quote_Column_Name does for the native
        // driver, then the comparison and the value, written straight into the line.
        const std::string_view lead = first ? std::string_view() : " And ";
        first = false;
        const std::string_view compare = like_here ? " Like " : " = ";
        std::string line;
        line.reserve(lead.size() + prefix_text.size() + name.size() + compare.size() + 22);
        line += lead;
        if (prefix_text.size() > 1 && prefix_text.back() == '.') {
            const std::string_view table = prefix_text.substr(0, prefix_text.size() - 1);
            const bool quote_alias = quote && table.front() != '`';
            if (quote_alias) line += '`';
            line += table;
            if (quote_alias) line += '`';
            line += '.';
        } else {
            line += prefix_text;
        }
        const bool quote_name = quote && name.front() != '`';
        if (quote_name) line += '`';
        Append_Upper(line, name);
        if (quote_name) line += '`';
        line += compare;
        if (Is_Param_Ref(*fld)) {
            line += ':';
            line += Trim_View(fld->Raw_Text());
        } else if (fld->Data_Type() == IS_NUMBER) {
            line += fld->AsText();
        } else if (like_here) {
            params.Add_To(line, fld->Data_Type(), fld->AsText() + "%");
        } else if (Text_Is_Stored(fld->Data_Type())) {
            params.Add_To(line, fld->Data_Type(), fld->Raw_Text());
        } else {
            params.Add_To(line, fld->Data_Type(), fld->AsText());
        }
        if (like_here) line += Sql_Like_Escape;
        items.push_back({std::move(line), nullptr});
    }
}

bool Where_Text_Holds_No_Value(const O_Flds* flds) {
    if (flds == nullptr) return true;
    for (int i = 0; i < flds->count(); ++i) {
        const O_Fld* fld = flds->Get(i);
        if (fld == nullptr || Is_Empty_Text(fld->Fld_Name())) continue;
        if (fld->FParam_Ref == Logic_True || fld->Data_Type() == IS_NUMBER) return false;
    }
    return true;
}

namespace {

// The text a field's WHERE value binds: a stored text as it stands, any other its AsText (kept in
// `as_text`).
std::string_view Where_Value_Text(const O_Fld& fld, std::string& as_text) {
    if (Text_Is_Stored(fld.Data_Type())) return fld.Raw_Text();
    as_text = fld.AsText();
    return as_text;
}

}  // namespace

void For_Each_Where_Value(const O_Flds* flds,
                          const std::function<void(const T_Bound_Value&)>& put) {
    if (flds == nullptr) return;
    // The names Add_To gives in a list with nothing bound: P1, P2 ...
    char name[24] = {'P'};
    int next = 1;
    std::string as_text;
    for (int i = 0; i < flds->count(); ++i) {
        const O_Fld* fld = flds->Get(i);
        if (fld == nullptr || Is_Empty_Text(fld->Fld_Name())) continue;
        const auto end = std::to_chars(name + 1, name + sizeof name, next++).ptr;
        put(T_Bound_Value{std::string_view(name, static_cast<std::size_t>(end - name)),
                          fld->Data_Type(), Where_Value_Text(*fld, as_text), false, 0});
    }
}

void Add_Where_Values(const O_Flds* flds, T_Sql_Params& params) {
    if (flds == nullptr) return;
    std::string placeholder;
    std::string as_text;
    for (int i = 0; i < flds->count(); ++i) {
        const O_Fld* fld = flds->Get(i);
        if (fld == nullptr || Is_Empty_Text(fld->Fld_Name())) continue;
        placeholder.clear();
        params.Add_To(placeholder, fld->Data_Type(), Where_Value_Text(*fld, as_text));
    }
}

Text_Lines Flds_To_Where_Text(std::string_view alias, const O_Flds* flds, bool like,
                              T_Sql_Params& params) {
    Text_Lines result;
    Flds_To_Where_Text(alias, flds, like, params, result);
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

namespace {

// The day and time texts of the audit stamp, which change once a second: those of the second met
// last are kept with the span of clock values [from, to) that give the same texts (the time text
// rounds to the millisecond, so a second's span starts half a millisecond early).
struct T_Stamp_Texts {
    T_Date_Time from = 1, to = 0;
    std::string today, time;
};

const T_Stamp_Texts& Stamp_Texts(T_Date_Time now) {
    thread_local T_Stamp_Texts stamp;
    if (now >= stamp.from && now < stamp.to) return stamp;
    stamp.today = DateTime_To_Greg_Text(now);
    stamp.time = Time_To_Text(now);
    constexpr long double ms_per_day = 86400000.0L;
    const long double day = std::floor(now);
    const long double ms = std::min(std::round((now - day) * ms_per_day), ms_per_day - 1);
    const long double second_ms = std::floor(ms / 1000) * 1000;
    stamp.from = std::max(day, day + (second_ms - 0.5L) / ms_per_day);
    stamp.to = std::min(day + 1, day + (second_ms + 999.5L) / ms_per_day);
    // A clock value on the edge of its span is formatted again every time.
    if (!(now >= stamp.from && now < stamp.to)) stamp.from = 1, stamp.to = 0;
    return stamp;
}

}  // namespace

T_Audit_Values::T_Audit_Values(std::string_view session_id, std::string_view module_id)
    // The session looked up once for its user, company and parameters.
    : T_Audit_Values(session_id, Get_Basic_Session(session_id), module_id) {}

T_Audit_Values::T_Audit_Values(std::string_view session_id, o_basic_session* session,
                               std::string_view module_id) {
    // One reading of the clock gives both the day and the time of the insert.
    const T_Date_Time now = Now_Date_Time();
    const T_Stamp_Texts& stamp = Stamp_Texts(now);
    f_today = stamp.today;
    if (session != nullptr) {
        f_user = session->User_Id;
        f_comp = session->Comp_Id;
    }
    f_module = Is_Empty_Text(module_id) ? std::string_view(Main_Data().main_module_id) : module_id;
    f_time = stamp.time;
    const o_main_sys_params& params = O_Main_Data::single_session || session == nullptr
                                          ? Main_Sys_Params()
                                          : session->main_params();
    const bool site = params.Add_Site_Field() == Logic_True;
    const bool account = Main_Data().is_multi_account;
    if (site && session != nullptr) f_site = session->site_id_prefix();
    if (account) f_account = Get_Session_Account_Id(session_id);
    f_items[0] = {"MODULE_ID", IS_TEXT, f_module, true};
    f_items[1] = {"COMP_ID", IS_TEXT, f_comp, true};
    f_items[2] = {"LAST_DATE", IS_TEXT, f_today, true};
    f_items[3] = {"USER_ID", IS_TEXT, f_user, true};
    f_items[4] = {"LAST_USER", IS_TEXT, f_user, true};
    f_items[5] = {"SENT", IS_LOGIC, "0", true};
    f_items[6] = {"ADD_TIME", IS_TEXT, f_time, true};
    f_items[7] = {"ADD_DATE", IS_TEXT, f_today, true};
    f_items[8] = {"SITE_ID", IS_TEXT, f_site, site};
    f_items[9] = {"S_ACC_ID", IS_TEXT, f_account, account};
}

void Add_Audit_Flds(std::string_view session_id, std::string_view module_id, O_Flds& flds) {
    Add_Audit_Flds(T_Audit_Values(session_id, module_id), flds);
}

void T_Audit_Values::Mark_Present(const O_Flds& flds, bool (&present)[count]) const {
    std::fill(std::begin(present), std::end(present), false);
    // Only a name of an audit name's length is compared with it.
    for (int i = 0; i < flds.count(); ++i) {
        const O_Fld* fld = flds.Get(i);
        if (fld == nullptr) continue;
        std::string_view name = fld->Fld_Name();
        // Every character trimmed is at most a blank: a name without one at its ends stays.
        if (!name.empty() && (name.front() <= ' ' || name.back() <= ' ')) name = Trim_View(name);
        for (int a = 0; a < count; ++a)
            if (!present[a] && name.size() == f_items[a].name.size() &&
                Same_Text(name, f_items[a].name))
                present[a] = true;
    }
}

void Add_Audit_Flds(const T_Audit_Values& audit, O_Flds& flds) {
    // One pass finds the names the record has already; the audit names differ from each other,
    // so the missing ones are then appended unchecked.
    bool present[T_Audit_Values::count];
    audit.Mark_Present(flds, present);
    for (int a = 0; a < T_Audit_Values::count; ++a) {
        const T_Audit_Values::Item& item = audit[a];
        if (!item.wanted || present[a]) continue;
        if (item.data_type == IS_LOGIC)
            flds.Add_Force(O_Fld::Create_Logic(item.name, Logic_False));
        else
            flds.Add_Force(O_Fld::Create_Text(item.name, item.text));
    }
}

void Get_Site_Filter_Lines(std::string_view session_id, std::string_view alias_prefix,
                           Text_Lines& lines) {
    lines.clear();
    const Text_Lines& sites = Main_Data().User_Site_Show;
    if (sites.empty() || Get_Session_Main_Params(session_id).Add_Site_Field() != Logic_True) return;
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
