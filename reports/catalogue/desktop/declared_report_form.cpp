// The declared pair's report form: its report from the declaration and its hooks' values.
#include "reports/catalogue/desktop/declared_report_form.h"

#include <algorithm>
#include <utility>

#include "core/text_basics.h"
#include "data/sessions.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/engine/desktop/rep_control_values.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_groups.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "reports/engine/report_blocks.h"
#include "reports/engine/report_items.h"
#include "reports/engine/report_value_items.h"
#include "ui/controls/data_control.h"
#include "ui/forms/form_properties.h"

namespace qzv {

namespace {

// Builds a declared report as components and refreshes it for each run. Design creates the named
// queries first, because the report, its blocks and its tables look them up by id, then the
// header, footer and tables. Start_Form later gives the queries their database, fills the captions
// from the criteria and lets the pair's hooks adjust the result. Cell and item values come through
// events that look up the query form when they fire, so nothing here holds on to it. F_Tables and
// F_Header_Items follow the order of the declaration, and Start_Form matches them by position.
constexpr int Header_Item_Height = 20;

// Text is the fallback: its case leaves the switch, and so would a value outside the four kinds,
// so the result is not null for want of a matching kind.
O_Rep_Column* new_column(o_rep_table* table, T_Pair_Column_Kind kind) {
    switch (kind) {
        case pcoCode:
            return plat::Make<O_Rep_ID_Column>(table);
        case pcoNumber:
            return plat::Make<O_Rep_Num_Column>(table);
        case pcoDate:
            return plat::Make<O_Rep_Date_Column>(table);
        case pcoText:
            break;
    }
    return plat::Make<O_Rep_Text_Column>(table);
}

// What a header label bound to a criteria control shows after its caption, in each language: a
// choice's chosen entry (a combo box's or a list's text, a radio button's caption) as the value
// items read it, never the entry's stored code; any other control's text.
T_Pair_Text bound_control_texts(const TQ_Declared_Pair& q, std::string_view id) {
    const O_Control* control = q.Criteria(id);
    // A missing control also takes this branch; Criteria_Text is then empty, so both languages
    // come back empty.
    if (control == nullptr || !Rep_Control_Is_Choice(*control)) {
        const std::string text = q.Criteria_Text(id);
        return {text, text};
    }
    T_Rep_Control_Text arabic;
    T_Rep_Control_Text latin;
    Rep_Control_Text(*control, ARABIC, arabic);
    Rep_Control_Text(*control, LATIN, latin);
    return {arabic.Value, latin.Value};
}

}  // namespace

// Only keeps the declaration; the components are made in Design. The form shares ownership because
// Start_Form and assign_open_query_params_flds read the declaration again after the design.
TR_Declared_Pair::TR_Declared_Pair(plat::Component* owner,
                                   std::shared_ptr<const T_Pair_Declaration> pair)
    : O_ROForm(owner), F_Pair(std::move(pair)) {}

void TR_Declared_Pair::Design() {
    const T_Pair_Report_Form& r = F_Pair->Report;
    set_Name(r.Id);
    // The stored id replaces the form's own id in upper case, while the properties component below
    // takes it as declared, or the form id when there is no stored one.
    if (!r.Stored_Id.empty()) set_Id(Upper_Text(r.Stored_Id));
    set_WindowState(plat::Window_State::maximized);
    auto* prop = plat::Make<O_ROFrmProp>(this);
    prop->set_Name("O_ROFrmProp1");
    prop->set_Parent(this);
    prop->set_Id(r.Stored_Id.empty() ? r.Id : r.Stored_Id);

    F_Report = plat::Make<O_Report>(this);
    F_Report->set_Name("Form_Report");
    F_Report->set_ReportWidth(r.Width);
    F_Report->set_ReportHeight(r.Height);
    F_Report->Print_Date = Bool_To_Logic(r.Print_Date);
    F_Report->Print_PageNo = Bool_To_Logic(r.Print_Page_No);
    F_Report->Separate_Pages = Bool_To_Logic(r.Separate_Pages);
    // F_Queries owns the queries and F_Named_Queries points into it. Each query sits behind a
    // unique_ptr, so these pointers stay valid when Make_Table adds more queries and the vector
    // grows.
    for (const T_Pair_Query& q : r.Queries) {
        F_Queries.push_back(std::make_unique<O_Query>());
        F_Queries.back()->set_SQL(q.SQL);
        F_Named_Queries.emplace_back(q.Id, F_Queries.back().get());
    }
    // Must follow the loop above, since it searches the names just added. A blank or unknown id
    // leaves the report without a driving query, and the header and footer take the same pointer.
    F_Report->Query = Named_Query(r.Query_Id);

    if (!r.Header.empty()) {
        F_Header = plat::Make<O_PageHeader>(F_Report);
        F_Header->set_Name("Rep_Header");
        F_Header->Query = F_Report->Query;
        // Finds the lowest edge of the items, which may be declared in any vertical order. Items
        // at tops 0 and 25 end at 20 and 45, so the header becomes 45 + 10 = 55 high.
        int bottom = 0;
        for (const T_Pair_Header_Item& h : r.Header) {
            bottom = std::max(bottom, h.Top + Header_Item_Height);
            // Value items stay out of F_Header_Items. Start_Form skips them by the same test, and
            // the two must agree or captions would land on the wrong labels.
            if (h.Is_Value) {
                Make_Value_Item(F_Header, h);
                continue;
            }
            auto* item = plat::Make<O_Rep_Label_Item>(F_Header);
            item->set_Name(h.Id);
            item->set_Id(h.Id);
            item->Set_Bounds(h.Left, h.Top, h.Width, Header_Item_Height);
            item->Report_Title = h.Title;
            if (h.Title) item->Alignment = haCenter;
            item->Caption.Assign(h.Caption.A, h.Caption.L);
            F_Header_Items.push_back(item);
        }
        F_Header->set_Height(bottom + 10);
    }
    // Footer entries become value items whatever their Is_Value says, and Start_Form does not
    // revisit them, so a footer caption stays as declared unless a hook changes it.
    if (!r.Footer.empty()) {
        auto* footer = plat::Make<O_PageFooter>(F_Report);
        footer->set_Name("Rep_Footer");
        footer->Query = F_Report->Query;
        int bottom = 0;
        for (const T_Pair_Header_Item& h : r.Footer) {
            Make_Value_Item(footer, h);
            bottom = std::max(bottom, h.Top + Header_Item_Height);
        }
        footer->set_Height(bottom + 10);
    }
    // One call for each declared table, in order: Start_Form reads F_Tables[t] together with
    // Tables[t].
    for (const T_Pair_Table& t : r.Tables) Make_Table(t);
}

// Makes the item class that fits the declared kind, then sets what the kinds have in common
// through the base pointer.
void TR_Declared_Pair::Make_Value_Item(O_BLOCK* block, const T_Pair_Header_Item& declared) {
    O_Rep_Value_Item* item = nullptr;
    // Each kind must have a case that sets item, which starts as null and is used right after the
    // switch. A new kind needs its own case here.
    switch (declared.Kind) {
        case pcoCode:
            item = plat::Make<O_ID_Item>(block);
            break;
        case pcoNumber: {
            auto* number = plat::Make<O_Num_Item>(block);
            number->Format.set_Dec(declared.Decimals);
            item = number;
            break;
        }
        case pcoDate:
            item = plat::Make<O_Date_Item>(block);
            break;
        case pcoText:
            item = plat::Make<O_Text_Item>(block);
            break;
    }
    item->set_Name(declared.Id);
    item->set_Id(declared.Id);
    item->Dict_Id = declared.Dict_Id;
    item->Fld_Name_Arab = declared.Field;
    item->Fld_Name_Latin = declared.Latin_Field;
    item->Caption.Assign(declared.Caption.A, declared.Caption.L);
    item->Set_Bounds(declared.Left, declared.Top, declared.Width, Header_Item_Height);
    // The pair's hooks may give or change the value read from the field.
    const auto hook_value = [this, item](T_Language side, O_Value& value) {
        if (TQ_Declared_Pair* q = Query_Form()) q->Hooks().Item_Value(*item, side, value);
    };
    // Both languages go through one function, and the side tells the hooks which text is wanted.
    // Without a declared query form the value stays as it was passed in.
    item->Get_Data_Arab_Event = [hook_value](O_Value& value) { hook_value(ARABIC, value); };
    item->Get_Data_Latin_Event = [hook_value](O_Value& value) { hook_value(LATIN, value); };
}

// Builds one table in the order its parts depend on: query, parameters, columns, then the labels
// that refer to columns, then groups.
void TR_Declared_Pair::Make_Table(const T_Pair_Table& declared) {
    auto* table = plat::Make<o_rep_table>(F_Report);
    table->set_Name(declared.Id);
    table->set_Id(declared.Id);
    table->Language_Mode = BILENGUAL;
    table->set_Row_Height(18);
    // A table's own SQL wins over a query id. Its query joins F_Queries, so Start_Form gives it
    // the database too, but it has no entry in F_Named_Queries and Named_Query cannot find it.
    if (!declared.SQL.empty()) {
        F_Queries.push_back(std::make_unique<O_Query>());
        F_Queries.back()->set_SQL(declared.SQL);
        table->Query = F_Queries.back().get();
    } else if (!declared.Query_Id.empty()) {
        table->Query = Named_Query(declared.Query_Id);
    }
    if (!declared.Header_Params.empty()) {
        // Each run of the table takes its parameters from the driving query's current row.
        table->OnAssign_Query_Flds = [this, params = declared.Header_Params](o_rep_table&,
                                                                             O_Flds& flds) {
            // Each pair maps a parameter name to a field of the driving query: with {"P_NO",
            // "VOU_NO"}, P_NO takes the current row's VOU_NO.
            for (const auto& [name, field] : params) {
                // A parameter not yet in the list is added as empty text, then filled below like
                // an existing one.
                O_Fld* param = flds.Fld_Is_Exist(name);
                if (param == nullptr) param = flds.put_text(name, "");
                const std::unique_ptr<O_Fld> value =
                    F_Report->Query != nullptr ? F_Report->Query->Fld_is_Exist(field) : nullptr;
                // A missing field or driving query blanks the parameter, so the value of an
                // earlier row cannot stay in it.
                if (value != nullptr)
                    param->Assign(value.get());
                else
                    param->set_AsText("");
            }
        };
    }
    for (const T_Pair_Column& c : declared.Columns) {
        O_Rep_Column* column = new_column(table, c.Kind);
        column->set_Name(c.Id);
        column->set_Id(c.Id);
        column->Caption.Assign(c.Caption.A, c.Caption.L);
        column->order = c.Order;
        column->set_Width(c.Width);
        column->Dict_Id = c.Dict_Id;
        column->Fld_Name_Arab = c.Field;
        column->Fld_Name_Latin = c.Latin_Field;
        table->Add_Column(column);
        // The declared decimals stand over those of the dictionary entry.
        column->Decimals = c.Decimals;
        // Any other mode, including an empty one, leaves the column's item mode untouched.
        if (Same_Text(c.Mode, "hidden"))
            column->set_Item_Mode(imHidden);
        else if (Same_Text(c.Mode, "always_hidden"))
            column->set_Item_Mode(imAlwaysHidden);
        // A single summed column is enough to turn on the footer of the whole table.
        if (c.Summed) {
            column->Alignment = haRight;
            column->Summed = Logic_True;
            column->Prn_Page_Sum = Logic_True;
            column->Prn_Rep_Sum = Logic_True;
            column->Footer_Draw = Logic_True;
            table->Footer_Draw = Logic_True;
        }
        if (!c.Field.empty()) continue;
        // A column without a field takes its value from the pair's hooks.
        const auto hook_value = [this](const O_Rep_Column& col, T_Language side, O_Value& value) {
            if (TQ_Declared_Pair* q = Query_Form()) q->Hooks().Column_Value(col, side, value);
        };
        // A single-value column has one value for both languages, so its hook is asked once, with
        // the Arabic side. The event passes only the value, so the column itself is captured.
        if (auto* single = dynamic_cast<O_Rep_Single_Value_Column*>(column)) {
            single->Get_Data_Event = [single, hook_value](O_Value& value) {
                hook_value(*single, ARABIC, value);
            };
        } else {
            // This event hands over the column, so none is captured; the row argument is not used.
            // Arabic and Latin are asked separately.
            column->Col_Value_Arabic_Event = [hook_value](O_Rep_Column& col, int, O_Value& value) {
                hook_value(col, ARABIC, value);
            };
            column->Col_Value_Latin_Event = [hook_value](O_Rep_Column& col, int, O_Value& value) {
                hook_value(col, LATIN, value);
            };
        }
    }
    // Labels come after the columns because each one is tied to its columns by id through
    // table->Column. An id that matches no column is skipped.
    for (const T_Pair_Table_Label& l : declared.Labels) {
        auto* label = plat::Make<O_Rep_Label_Item>(table);
        label->set_Name(l.Id);
        label->set_Id(l.Id);
        label->Caption.Assign(l.Caption.A, l.Caption.L);
        label->set_Width(l.Width);
        label->Alignment = haCenter;
        // The columns under the label give its place and width.
        for (const std::string& over : l.Over)
            if (O_Rep_Column* column = table->Column(over)) column->Parent_Title_Item = l.Id;
    }
    for (const T_Pair_Group& g : declared.Groups) {
        auto* group = plat::Make<O_Rep_Group>(table);
        group->set_Name(g.Id);
        group->set_Id(g.Id);
        group->Group_Level = g.Level;
        // The group's key field is the same in both languages; only the name fields set further
        // down differ by language.
        group->Fld_Name_Arab = g.Field;
        group->Fld_Name_Latin = g.Field;
        group->Caption.Assign(g.Caption.A, g.Caption.L);
        group->Dict_Id = g.Dict_Id;
        if (g.Hidden) group->Hide_Item();
        group->Fld_Name_Arab2 = g.Name_Fields.A;
        group->Fld_Name_Latin2 = g.Name_Fields.L;
        // Without a break field no event is set and the group keeps its own way of detecting a
        // change.
        if (!g.Break_Field.empty()) {
            // The key is the break field's value alone, taken before and after each move.
            group->Group_change_Event = [field = g.Break_Field](O_Rep_Group& grp, O_Flds& keys) {
                if (const o_rep_table* t = grp.Table())
                    keys.put_text(field, t->Current_Field_Text(field));
            };
        }
    }
    F_Tables.push_back(table);
}

// Null when no query form is bound or when it is of another class, so callers must test the
// result.
TQ_Declared_Pair* TR_Declared_Pair::Query_Form() const {
    return dynamic_cast<TQ_Declared_Pair*>(RQForm);
}

o_rep_table* TR_Declared_Pair::Table(std::string_view id) const {
    for (o_rep_table* table : F_Tables)
        if (Same_Text(table->Id(), id)) return table;
    return nullptr;
}

// Blanks around the id and around the declared names are ignored. A blank id ends early, so it
// cannot match a query declared with a blank name.
O_Query* TR_Declared_Pair::Named_Query(std::string_view id) const {
    if (Trim_Text(id).empty()) return nullptr;
    for (const auto& [name, query] : F_Named_Queries)
        if (Same_Text(name, Trim_Text(id))) return query;
    return nullptr;
}

// Searches labels only; a header value item is not found here.
O_Rep_Label_Item* TR_Declared_Pair::Header_Item(std::string_view id) const {
    for (O_Rep_Label_Item* item : F_Header_Items)
        if (Same_Text(item->Id(), id)) return item;
    return nullptr;
}

// May run again on the same components, so every caption it sets is replaced and not extended.
void TR_Declared_Pair::Start_Form(plat::Component* sender) {
    O_ROForm::Start_Form(sender);
    // The report prints in the form's language, which the query form gave it for this run.
    F_Report->set_Language(Language());
    // The header starts below the lines the report puts at the top of every page (the
    // customer's name, the page line, the system's name): its items would print over them.
    if (F_Header != nullptr) F_Header->set_Actual_Top(F_Report->Page_Top_Height());
    // Covers the named queries and the tables' own ones alike, as F_Queries holds both.
    for (const std::unique_ptr<O_Query>& query : F_Queries)
        query->set_db_info(Get_Sys_DB_Info(session_id()));
    // A column declared without a caption takes its dictionary entry's.
    for (std::size_t t = 0; t < F_Tables.size(); ++t)
        for (const T_Pair_Column& c : F_Pair->Report.Tables[t].Columns)
            if (c.Caption.A.empty() && c.Caption.L.empty() && !c.Dict_Id.empty())
                if (const O_Dict* dict = Get_Dict_By_Id(session_id(), c.Dict_Id))
                    if (O_Rep_Column* column = F_Tables[t]->Column(c.Id))
                        column->Caption.Assign(dict->Caption().AText(), dict->Caption().LText());
    // May be null; the title and the labels then fall back to texts that need no criteria.
    TQ_Declared_Pair* q = Query_Form();
    // The header labels: the title, and each label bound to a criteria control followed by its
    // text. Value items read the driving query themselves.
    std::size_t label = 0;
    // The label index moves on for labels only. With label, value item, label in the declaration,
    // the two labels are at 0 and 1 in F_Header_Items.
    for (const T_Pair_Header_Item& h : F_Pair->Report.Header) {
        if (h.Is_Value) continue;
        O_Rep_Label_Item* item = F_Header_Items[label++];
        if (h.Title) {
            // A title bound to a query control prints that control's text in each language.
            const O_Control* bound =
                !h.Ctrl.empty() && q != nullptr ? q->Criteria(h.Ctrl) : nullptr;
            if (bound != nullptr)
                item->Caption.Assign(bound->Get_Buffer(ARABIC)->AsText(),
                                     bound->Get_Buffer(LATIN)->AsText());
            else
                item->Caption.Assign(Title().AText(), Title().LText());
        } else if (!h.Ctrl.empty() && q != nullptr) {
            // Starts from the declared caption and not from the item's present one, so a rerun
            // does not append a second value. Caption "From" with the text "12" gives "From : 12"
            // each time.
            const T_Pair_Text value = bound_control_texts(*q, h.Ctrl);
            item->Caption.Assign(h.Caption.A + " : " + value.A, h.Caption.L + " : " + value.L);
        }
    }
    // The captions above are set with or without a declared query form, but hooks can be reached
    // only through one.
    if (q == nullptr) return;
    // Hooks run last, so they may change any caption set above, and the report's start comes
    // before the events of its tables.
    q->Hooks().Report_Start(*this);
    for (o_rep_table* table : F_Tables) q->Hooks().Table_Events(*this, *table);
}

// Passes every declared fragment control under its own id. One that no hook wrote in this run is
// passed as an empty fragment.
void TR_Declared_Pair::assign_open_query_params_flds(O_Flds& params) {
    TQ_Declared_Pair* q = Query_Form();
    if (q == nullptr) return;
    for (const T_Pair_Control& c : F_Pair->Query.Controls)
        if (c.Kind == pckFragment) params.Put_Sql_Fragment_Fld(c.Id, q->Fragment(c.Id));
}

}  // namespace qzv
