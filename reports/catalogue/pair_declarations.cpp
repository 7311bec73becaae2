// Reading the pairs' declarations from their JSON texts.
#include "reports/catalogue/pair_declarations.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/errors.h"
#include "core/text_basics.h"

namespace qzv {

namespace {

using nlohmann::json;

// Turns JSON texts into typed declarations of query and report forms. Each text is parsed to a
// root, its query form is folded over the chain of bases it extends, and only the merged JSON is
// read into structures, so inheritance is settled before typed reading begins. Twins are then read
// from the folded query form with the same report node. Small accessors give a fallback for a key
// that is missing or of another type, while unknown kinds, missing ids and broken base links throw
// Error. The declarations compiled into the program are read on first use and then shared.
std::string text_of(const json& node, const char* key, std::string fallback = {}) {
    const auto it = node.find(key);
    return it != node.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// A number written with a fraction, such as 3.0, is not an integer to the JSON library and gives
// the fallback.
int int_of(const json& node, const char* key, int fallback) {
    const auto it = node.find(key);
    return it != node.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

bool bool_of(const json& node, const char* key, bool fallback) {
    const auto it = node.find(key);
    return it != node.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// ["Arabic", "Latin"]; a single text serves both.
T_Pair_Text pair_text(const json& node) {
    if (node.is_string()) return {node.get<std::string>(), node.get<std::string>()};
    // An array of another length, or one with an element that is no text, gives two empty texts
    // instead of an error.
    if (node.is_array() && node.size() == 2 && node[0].is_string() && node[1].is_string())
        return {node[0].get<std::string>(), node[1].get<std::string>()};
    return {};
}

T_Pair_Text caption_of(const json& node, const char* key = "Caption") {
    const auto it = node.find(key);
    return it != node.end() ? pair_text(*it) : T_Pair_Text{};
}

// Lets callers loop without checking for the key. The result refers into `node` or to the shared
// empty array, so it must not outlive the node.
const json& array_of(const json& node, const char* key) {
    static const json empty = json::array();
    const auto it = node.find(key);
    return it != node.end() && it->is_array() ? *it : empty;
}

// Looks the "Kind" text up in a table of names through Same_Text. A missing "Kind" reads as an
// empty text, matches no name and throws like an unknown one. `what` only words the message.
template <class E, std::size_t N>
E kind_of(const json& node, const std::pair<const char*, E> (&kinds)[N], const char* what) {
    const std::string kind = text_of(node, "Kind");
    for (const auto& [name, value] : kinds)
        if (Same_Text(kind, name)) return value;
    throw Error(std::string("Unknown ") + what + " kind \"" + kind + "\" of " +
                text_of(node, "Id"));
}

// The names a declaration may write, each with its enumerator. A new control kind needs a row here
// as well as its enumerator, or kind_of refuses it.
constexpr std::pair<const char*, T_Pair_Control_Kind> control_kinds[] = {
    {"text", pckText},
    {"code", pckCode},
    {"number", pckNumber},
    {"date", pckDate},
    {"date_range", pckDateRange},
    {"date_combo", pckDateCombo},
    {"check", pckCheck},
    {"radio", pckRadio},
    {"combo", pckCombo},
    {"fragment", pckFragment},
    {"list", pckList},
    {"button", pckButton},
    {"order_panel", pckOrderPanel},
    {"month", pckMonth},
    {"select_panel", pckSelectPanel},
    {"period", pckPeriod},
    {"report_image", pckReportImage}};

constexpr std::pair<const char*, T_Pair_Column_Kind> column_kinds[] = {
    {"text", pcoText}, {"code", pcoCode}, {"number", pcoNumber}, {"date", pcoDate}};

// A report picture's table, sample rows and labels; a row of another type than "DATA", "GROUP"
// or "TOTAL" is refused.
T_Pair_Picture read_picture(const json& node, const std::string& id) {
    T_Pair_Picture p;
    p.Table_Top = int_of(node, "Table_Top", p.Table_Top);
    p.Table_Width = int_of(node, "Table_Width", p.Table_Width);
    for (const json& column : array_of(node, "Columns")) p.Columns.push_back(pair_text(column));
    // Read after the columns because their number is the fallback: three captions and no
    // "Column_Count" give 3.
    p.Column_Count = int_of(node, "Column_Count", static_cast<int>(p.Columns.size()));
    // An entry that is no integer becomes 0 and is not skipped, so that the widths after it stay
    // with their own columns.
    for (const json& width : array_of(node, "Cols_Width"))
        p.Cols_Width.push_back(width.is_number_integer() ? width.get<int>() : 0);
    p.Header_Height = int_of(node, "Header_Height", p.Header_Height);
    p.Row_Height = int_of(node, "Row_Height", p.Row_Height);
    for (const json& r : array_of(node, "Rows")) {
        // The type is trimmed and put in upper case before the check, so "group" is stored as
        // "GROUP"; a row without a type counts as "DATA".
        T_Pair_Picture_Row row{Upper_Text(Trim_Text(text_of(r, "Type", "DATA"))),
                               caption_of(r, "Text")};
        if (row.Type != "DATA" && row.Type != "GROUP" && row.Type != "TOTAL")
            throw Error("Unknown picture row type \"" + row.Type + "\" of " + id);
        p.Rows.push_back(std::move(row));
    }
    for (const json& order : array_of(node, "Rows_Order"))
        if (order.is_string()) p.Rows_Order.push_back(order.get<std::string>());
    for (const json& l : array_of(node, "Labels"))
        p.Labels.push_back({text_of(l, "Id"), caption_of(l), int_of(l, "Left", 0),
                            int_of(l, "Top", 0), Same_Text(text_of(l, "Mode"), "hidden")});
    return p;
}

// Reads a query form that is already merged with its bases. Sizes and places not given keep the
// defaults of the structures, since each member is passed as its own fallback.
T_Pair_Query_Form read_query(const json& node) {
    T_Pair_Query_Form q;
    q.Id = Trim_Text(text_of(node, "Id"));
    q.Is_Base = bool_of(node, "Base", false);
    q.Base_Id = Trim_Text(text_of(node, "Extends"));
    q.ROForm_Id = Trim_Text(text_of(node, "ROForm_Id"));
    // Only a base may lack the report form id; the query form id is required of both.
    if (q.Id.empty() || (q.ROForm_Id.empty() && !q.Is_Base))
        throw Error("A pair declaration needs its query form id and report form id");
    // Without an entry of its own the form goes by its id; an empty text written in the
    // declaration is kept as it is.
    q.Menu_Entry = text_of(node, "Menu_Entry", q.Id);
    q.Caption = caption_of(node);
    q.Width = int_of(node, "Width", q.Width);
    q.Height = int_of(node, "Height", q.Height);
    for (const json& c : array_of(node, "Controls")) {
        T_Pair_Control control;
        control.Id = text_of(c, "Id");
        control.Kind = kind_of(c, control_kinds, "control");
        control.Caption = caption_of(c);
        control.Left = int_of(c, "Left", control.Left);
        control.Top = int_of(c, "Top", control.Top);
        control.Width = int_of(c, "Width", control.Width);
        control.Height = int_of(c, "Height", control.Height);
        control.Dict_Id = text_of(c, "Dict_Id");
        control.Default = text_of(c, "Default");
        control.Mode = text_of(c, "Mode", "edit");
        control.From_Id = text_of(c, "From");
        control.To_Id = text_of(c, "To");
        control.Valid = text_of(c, "Valid");
        // Empty means no range check. Any other word outside the three is refused here, so a
        // misspelling shows when the declaration is read.
        if (!control.Valid.empty() && !Same_Text(control.Valid, "first") &&
            !Same_Text(control.Valid, "first_exist") && !Same_Text(control.Valid, "last"))
            throw Error("Unknown range validation \"" + control.Valid + "\" of " + control.Id);
        control.Master_Id = text_of(c, "Master");
        control.Master_Fields = caption_of(c, "Master_Fields");
        for (const json& item : array_of(c, "Items")) control.Items.push_back(pair_text(item));
        // A "Columns" or "Rows" key on a control of another kind is ignored.
        if (control.Kind == pckReportImage) control.Picture = read_picture(c, control.Id);
        q.Controls.push_back(std::move(control));
    }
    for (const json& s : array_of(node, "Field_Sets"))
        q.Field_Sets.push_back({text_of(s, "Dict_Id"), text_of(s, "Alias")});
    return q;
}

// Reads a table in one pass. SQL lines that are not texts are skipped, but a column of unknown
// kind or a malformed header parameter stops the reading.
T_Pair_Table read_table(const json& node) {
    T_Pair_Table t;
    t.Id = text_of(node, "Id");
    for (const json& line : array_of(node, "SQL"))
        if (line.is_string()) t.SQL.add(line.get<std::string>());
    for (const json& c : array_of(node, "Columns")) {
        T_Pair_Column column;
        column.Id = text_of(c, "Id");
        column.Kind = kind_of(c, column_kinds, "column");
        column.Caption = caption_of(c);
        column.Order = int_of(c, "Order", column.Order);
        column.Width = int_of(c, "Width", column.Width);
        column.Dict_Id = text_of(c, "Dict_Id");
        column.Decimals = int_of(c, "Decimals", 0);
        column.Summed = bool_of(c, "Summed", false);
        column.Field = text_of(c, "Field");
        // Falls back to the field read just above, so a column with one field serves both
        // languages; the order of these two lines matters.
        column.Latin_Field = text_of(c, "Latin_Field", column.Field);
        column.Mode = text_of(c, "Mode", "visible");
        t.Columns.push_back(std::move(column));
    }
    t.Query_Id = text_of(node, "Query");
    // The key may be absent, but once present it must be an object that gives each parameter a
    // non-blank field name. A silent fallback would leave a parameter of the SQL without its
    // binding.
    if (const auto params = node.find("Header_Params"); params != node.end()) {
        if (!params->is_object())
            throw Error("The header parameters of " + t.Id + " are no object of fields");
        // The JSON library keeps object keys sorted, so the parameters are stored in name order
        // and not in the order written.
        for (const auto& [name, field] : params->items()) {
            if (!field.is_string() || Trim_Text(field.get<std::string>()).empty())
                throw Error("The header parameter " + name + " of " + t.Id + " names no field");
            t.Header_Params.emplace_back(name, Trim_Text(field.get<std::string>()));
        }
    }
    for (const json& g : array_of(node, "Groups"))
        t.Groups.push_back({text_of(g, "Id"), text_of(g, "Field"), caption_of(g),
                            int_of(g, "Level", 1), text_of(g, "Dict_Id"),
                            bool_of(g, "Hidden", false), caption_of(g, "Name_Fields"),
                            text_of(g, "Break_Field")});
    for (const json& l : array_of(node, "Labels")) {
        T_Pair_Table_Label label{text_of(l, "Id"), caption_of(l), int_of(l, "Width", 200), {}};
        for (const json& over : array_of(l, "Over"))
            if (over.is_string()) label.Over.push_back(over.get<std::string>());
        t.Labels.push_back(std::move(label));
    }
    return t;
}

// A header or footer item; a "Kind" makes it a value item of the driving query's field.
T_Pair_Header_Item read_item(const json& h) {
    T_Pair_Header_Item item;
    item.Id = text_of(h, "Id");
    item.Title = bool_of(h, "Title", false);
    item.Caption = caption_of(h);
    item.Ctrl = text_of(h, "Ctrl");
    item.Left = int_of(h, "Left", 0);
    item.Top = int_of(h, "Top", 0);
    item.Width = int_of(h, "Width", 200);
    // The mere presence of "Kind" decides: one that is not a text still enters here and is then
    // refused by kind_of.
    if (h.contains("Kind")) {
        item.Is_Value = true;
        item.Kind = kind_of(h, column_kinds, "item");
        item.Field = text_of(h, "Field");
        item.Latin_Field = text_of(h, "Latin_Field", item.Field);
        item.Dict_Id = text_of(h, "Dict_Id");
        item.Decimals = int_of(h, "Decimals", 0);
    }
    return item;
}

// The id comes from the query form and not from the report node, which lets a declared form and
// its twins share one node under different ids.
T_Pair_Report_Form read_report(const json& node, const std::string& id) {
    T_Pair_Report_Form r;
    r.Id = id;
    r.Stored_Id = text_of(node, "Stored_Id");
    r.Width = int_of(node, "Width", r.Width);
    r.Height = int_of(node, "Height", r.Height);
    r.Print_Date = bool_of(node, "Print_Date", r.Print_Date);
    r.Print_Page_No = bool_of(node, "Print_Page_No", r.Print_Page_No);
    for (const json& h : array_of(node, "Header")) r.Header.push_back(read_item(h));
    for (const json& h : array_of(node, "Footer")) r.Footer.push_back(read_item(h));
    for (const json& t : array_of(node, "Tables")) r.Tables.push_back(read_table(t));
    for (const json& q : array_of(node, "Queries")) {
        T_Pair_Query query{text_of(q, "Id"), {}};
        for (const json& line : array_of(q, "SQL"))
            if (line.is_string()) query.SQL.add(line.get<std::string>());
        r.Queries.push_back(std::move(query));
    }
    r.Query_Id = text_of(node, "Query");
    // Header parameters take their values from the current record of the driving query, so a table
    // that has them needs one. The check waits until both the tables and the query id are read.
    for (const T_Pair_Table& t : r.Tables)
        if (!t.Header_Params.empty() && Trim_Text(r.Query_Id).empty())
            throw Error("The table " + t.Id + " of " + id +
                        " takes header parameters without a "
                        "driving query");
    r.Separate_Pages = bool_of(node, "Separate_Pages", r.Separate_Pages);
    return r;
}

// Guarantees that a root is an object holding a "Query" object. The functions below index "Query"
// on constant roots, where the JSON library requires the key to exist.
json parse_root(std::string_view json_text) {
    // The last argument turns parse exceptions off; bad text gives a discarded value, which
    // becomes an Error like the other failures.
    json root = json::parse(json_text.begin(), json_text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object())
        throw Error("A pair declaration is no JSON object");
    const auto query = root.find("Query");
    if (query == root.end() || !query->is_object())
        throw Error("A pair declaration needs a query form");
    return root;
}

std::string query_id_of(const json& root) { return Trim_Text(text_of(root["Query"], "Id")); }

// A query form over another: the other's keys first, the form's own over them; controls merged
// by id, field sets appended. Neither the base mark nor the menu entry passes on.
json merged_query(json merged, const json& query) {
    // Erased before the form's own keys are laid over, so a form is a base, or has a menu entry,
    // only when it says so itself.
    merged.erase("Base");
    merged.erase("Menu_Entry");
    json controls = array_of(merged, "Controls");
    for (const json& own : array_of(query, "Controls")) {
        // A match replaces the whole control, not single keys: overriding only "Width" would lose
        // the base's caption and kind. The control keeps the base's position in the list, and new
        // ones go to the end.
        auto same = std::find_if(controls.begin(), controls.end(), [&](const json& c) {
            return Same_Text(text_of(c, "Id"), text_of(own, "Id"));
        });
        if (same != controls.end())
            *same = own;
        else
            controls.push_back(own);
    }
    json sets = array_of(merged, "Field_Sets");
    for (const json& own : array_of(query, "Field_Sets")) sets.push_back(own);
    // This also copies the form's own "Controls" and "Field_Sets" over the merged object, so the
    // combined lists must be put back after it.
    for (const auto& [key, value] : query.items()) merged[key] = value;
    merged["Controls"] = std::move(controls);
    merged["Field_Sets"] = std::move(sets);
    return merged;
}

// The query form of a root with its bases folded in: the base's keys first, the form's own
// over them; controls merged by id, field sets appended. A form is never its own base.
json folded_query(const std::vector<json>& roots, std::size_t index, std::vector<bool>& visiting) {
    // Works from the form up to its topmost base and merges on the way back. If C extends B and B
    // extends A, then B is laid over A first and C over that result.
    const json& query = roots[index]["Query"];
    const std::string base_id = Trim_Text(text_of(query, "Extends"));
    if (base_id.empty()) return query;
    // The number of roots stands for "not found". The search runs to the end, so of several forms
    // with the base's id the last one is taken.
    std::size_t base = roots.size();
    for (std::size_t i = 0; i < roots.size(); ++i)
        if (Same_Text(query_id_of(roots[i]), base_id)) base = i;
    if (base == roots.size())
        throw Error("The base \"" + base_id + "\" of " + query_id_of(roots[index]) +
                    " is not declared");
    // The marks cover the forms on the current chain. If A extends B and B extends A, folding A
    // marks A and B, then meets A again and throws; without this the recursion would not end.
    if (visiting[base])
        throw Error("The base \"" + base_id + "\" of " + query_id_of(roots[index]) +
                    " extends the form itself");
    visiting[base] = true;
    json merged = folded_query(roots, base, visiting);
    visiting[base] = false;
    return merged_query(std::move(merged), query);
}

}  // namespace

// The result holds the bases too, and grows with the twins: two texts, the first with two twins,
// give four declarations, the twins in second and third place. One faulty text fails the whole
// call.
std::vector<T_Pair_Declaration> Read_Pair_Declarations(const std::vector<std::string_view>& texts) {
    std::vector<json> roots;
    roots.reserve(texts.size());
    // All texts are parsed before any is folded, so a base may stand after the forms that extend
    // it.
    for (std::string_view text : texts) roots.push_back(parse_root(text));
    std::vector<T_Pair_Declaration> read;
    read.reserve(roots.size());
    for (std::size_t i = 0; i < roots.size(); ++i) {
        std::vector<bool> visiting(roots.size(), false);
        // The form itself is marked first, so that a base leading back to it is caught.
        visiting[i] = true;
        const json query = folded_query(roots, i, visiting);
        const auto report = roots[i].find("Report");
        // Without a "Report" object the form is read from an empty one and keeps the default size
        // and switches, with no tables.
        const json& report_node =
            report != roots[i].end() && report->is_object() ? *report : json::object();
        T_Pair_Declaration d;
        d.Query = read_query(query);
        d.Report = read_report(report_node, d.Query.ROForm_Id);
        read.push_back(std::move(d));
        // A twin is the same pair under its own ids, its query form's keys and controls over
        // the declared ones.
        for (const json& twin : array_of(roots[i], "Twins")) {
            T_Pair_Declaration t;
            // The twin is laid over the folded query form, so it also inherits what came from the
            // bases. It does not inherit the menu entry, which falls back to the twin's own id.
            t.Query = read_query(merged_query(query, twin));
            t.Report = read_report(report_node, t.Query.ROForm_Id);
            read.push_back(std::move(t));
        }
    }
    return read;
}

// The text stands alone here, so one that extends a base throws because no other text can supply
// it. Twins are read and checked too, but only the first declaration is returned.
T_Pair_Declaration Read_Pair_Declaration(std::string_view json_text) {
    return std::move(Read_Pair_Declarations({json_text}).front());
}

const std::vector<T_Pair_Declaration>& Pair_Declarations() {
    // Initialised on the first call, even with several threads calling. If reading throws, the
    // list stays uninitialised and the next call tries again.
    static const std::vector<T_Pair_Declaration> declarations =
        Read_Pair_Declarations(Pair_Declaration_Texts());
    return declarations;
}

// Returns a pointer into the shared list, which is never changed after reading, so callers may
// keep it but must not delete it. With equal ids the first declaration wins.
const T_Pair_Declaration* Find_Pair_Declaration(std::string_view query_form_id) {
    const std::string id = Trim_Text(query_form_id);
    for (const T_Pair_Declaration& d : Pair_Declarations())
        if (Same_Text(d.Query.Id, id)) return &d;
    return nullptr;
}

}  // namespace qzv
