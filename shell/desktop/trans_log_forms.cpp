// The transaction-log query, report, summary and removal forms.
#include "shell/desktop/trans_log_forms.h"

#include <algorithm>

#include "core/keyword_tables.h"
#include "core/main_settings.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/sessions.h"
#include "data/users_groups.h"
#include "dictionary/code_services.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/session_dictionaries.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_groups.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "reports/engine/report_blocks.h"
#include "reports/engine/report_items.h"
#include "shell/admin_only_forms.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/form_properties.h"

namespace qzv {

namespace {

// Builds the enquiry, report and removal forms of the transaction log. Each Design method creates
// its form's controls or report items and hooks up the handlers. For the two enquiries,
// Before_Fire turns the user's choices into SQL fragments kept on the query form, and the report
// form fetches them through RQForm in assign_open_query_params_flds, so Before_Fire has to run
// before the report's query is opened. The removal form has no report and runs its DELETE
// directly, after asking for administrator rights.
void hide_always(O_CustomControl* control) { control->Put_Org_Mode(CONTROL_IS_ALWAYS_HIDDEN); }

// A user-range control over the users' dictionary, checked as the first or last of its range.
O_EDIT* user_bound(O_Form& form, const char* id, int top, const char* a_caption,
                   const char* l_caption, bool first) {
    // The id, FROM_USER or TO_USER, is spelled like the parameter in the SQL texts of this file,
    // so renaming a control means changing those texts as well.
    auto* edit = Place_Data_Control<O_EDIT>(&form, id, top, 220, a_caption, l_caption);
    edit->set_Dict_ID("S_USER");
    // The handler keeps a reference to the form and a plain pointer to the edit, so it must not be
    // called after either is gone.
    edit->set_OnValidate([&form, edit, first](O_Control*, T_Logic& ok) {
        const int error =
            first ? form.Valid_first_Id(edit, Logic_True) : form.Valid_last_Id(edit, Logic_True);
        Show_Error_Msg(form.Language(), error);
        // Any error number other than 0 refuses the entry, after the message has been shown in the
        // form's language.
        ok = Bool_To_Logic(error == 0);
    });
    return edit;
}

O_Date_EDIT* date_bound(O_Form& form, const char* id, int top, const char* a_caption,
                        const char* l_caption) {
    // The ids FROM_DATE and TO_DATE are also the names of the date parameters in the SQL texts
    // below.
    return Place_Data_Control<O_Date_EDIT>(&form, id, top, 220, a_caption, l_caption);
}

O_CHECKBOX* check(O_Form& form, const char* id, int top, int left, const char* a_caption,
                  const char* l_caption) {
    auto* box = Place_Data_Control<O_CHECKBOX>(&form, id, top, 150, a_caption, l_caption);
    // The left position is set after the placing, which lets several boxes stand side by side in
    // one row, as the grid of operation kinds needs.
    box->set_Left(left);
    return box;
}

// A missing box counts as unticked. Callers can therefore pass the result of a failed dynamic_cast
// without testing it first.
bool ticked(const O_CHECKBOX* box) { return box != nullptr && box->Checked(); }

// A report of the form with the usual page-top lines, 900 wide.
O_Report* make_report(O_ROForm& form) {
    // The form holds the report, and the header and table are then made on the report, so this has
    // to be the first step of a report form's layout.
    auto* report = plat::Make<O_Report>(&form);
    report->set_Name("Form_Report");
    report->set_ReportWidth(900);
    report->set_ReportHeight(1100);
    return report;
}

o_rep_table* make_table(O_Report& report, O_Query& query) {
    auto* table = plat::Make<o_rep_table>(&report);
    table->set_Name("REP_TABLE");
    table->set_Id("REP_TABLE");
    // The table keeps the address of the query, not a copy, so the query has to live as long as
    // the table.
    table->Query = &query;
    table->Language_Mode = BILENGUAL;
    table->Header_Draw = Logic_True;
    table->Header_Height = 35;
    table->set_Row_Height(18);
    return table;
}

// A column of two sides: each language shows its own field and its own value event.
O_Rep_Column* text_column(o_rep_table& table, const char* id, int order, const char* a_field,
                          const char* l_field, const char* a_caption, const char* l_caption,
                          int width) {
    // Create_Data_Column takes a single field name, so the column starts with the Arabic one and
    // the two assignments below give each language its own. Where both sides show the same data,
    // callers pass the same field twice.
    O_Rep_Column* column =
        table.Create_Data_Column(id, a_caption, order, IS_TEXT_EDIT, a_field, l_caption);
    column->Fld_Name_Arab = a_field;
    column->Fld_Name_Latin = l_field;
    column->set_Width(width);
    return column;
}

O_Rep_Group* user_group(o_rep_table& table) {
    auto* group = plat::Make<O_Rep_Group>(&table);
    group->set_Name("USER_GRP");
    group->set_Id("USER_GRP");
    // Level 1 suits a report grouped by user alone; the summary raises it to 2 afterwards to put
    // the user group below its module group.
    group->Group_Level = 1;
    group->Fld_Name_Arab = "USER_ID";
    group->Fld_Name_Latin = "USER_ID";
    group->Header_Draw = Logic_True;
    group->Footer_Draw = Logic_False;
    group->New_Page = Logic_False;
    group->Caption.Assign("المستخدم", "User");
    // The keys take the user id of the table's current row. The table is captured by reference, so
    // it must outlive the group.
    group->Group_Print_Event = [&table](O_Flds& keys) {
        keys.put_text("USER_ID", table.Field_Text("USER_ID"));
    };
    return group;
}

void module_name_column(o_rep_table& table, int order) {
    // The column is bound to the module id in both languages, and the events replace that id with
    // a name when the value is shown. The query therefore needs no join to a table of modules.
    O_Rep_Column* column = text_column(table, "MODULE_NAME", order, "MODULE_ID", "MODULE_ID",
                                       "النظام", "Module Name", 120);
    column->Col_Value_Arabic_Event = [](O_Rep_Column&, int, O_Value& value) {
        value.set_AsText(Module_Name_Or_Id(value.AsText(), ARABIC));
    };
    column->Col_Value_Latin_Event = [](O_Rep_Column&, int, O_Value& value) {
        value.set_AsText(Module_Name_Or_Id(value.AsText(), LATIN));
    };
}

}  // namespace

// A module without a name in the chosen language is shown by its id, so the column is not left
// blank for a log row that has one.
std::string Module_Name_Or_Id(std::string_view id, T_Language side) {
    const std::string name = side == ARABIC ? Module_Arabic_Name(id) : Module_English_Name(id);
    return name.empty() ? std::string(id) : name;
}

// ---- The detailed enquiry's fragments

T_Sql_Fragment Trans_Log_Op_Filter(const T_Trans_Log_Choice& choice) {
    T_Sql_Fragment f;
    // The opening condition holds for every row and filters nothing. It gives the fragment a text
    // even when no choice narrows the log, and its leading AND lets the fragment follow the WHERE
    // lines of the report.
    f.sql = " AND ((A.DICT_ID IS NULL) OR (A.DICT_ID is NOT NULL))";
    // Add_Named stores the value and returns the text that stands for it in the SQL, so the chosen
    // values travel as parameters and not as part of the statement.
    if (!choice.dict_id.empty())
        f.sql += " And A.DICT_ID = " + f.params.Add_Named("LOG_DICT_ID", IS_TEXT, choice.dict_id);
    if (!choice.all_modules)
        f.sql +=
            " And A.MODULE_ID = " + f.params.Add_Named("LOG_MODULE_ID", IS_TEXT, choice.module_id) +
            " ";
    // Each excluded kind gets a parameter name of its own: "10" and "15" give LOG_KIND_10 and
    // LOG_KIND_15 and two conditions joined by And. As soon as one kind is excluded, rows whose
    // OP_TYPE is null drop out as well, because in SQL a comparison with null is not true.
    for (const std::string& kind : choice.excluded)
        f.sql += " And A.OP_TYPE <> " + f.params.Add_Named("LOG_KIND_" + kind, IS_TEXT, kind);
    return f;
}

T_Sql_Fragment Trans_Log_Dict_Val_Filter(const T_Trans_Log_Choice& choice) {
    T_Sql_Fragment f;
    // Codes have a meaning only within one kind of object, so without a chosen object the range is
    // ignored and the fragment stays empty.
    if (choice.dict_id.empty()) return f;
    // The two ends are independent: with only a start the fragment holds one >= condition, with
    // only an end one <= condition. Both ends belong to the range.
    if (!choice.from_code.empty())
        f.sql = "And DICT_VAL >=" + f.params.Add_Named("LOG_FROM_CODE", IS_TEXT, choice.from_code);
    if (!choice.to_code.empty())
        f.sql += " And DICT_VAL <=" + f.params.Add_Named("LOG_TO_CODE", IS_TEXT, choice.to_code);
    return f;
}

// ---- TQ_SYS_TRANS_LOG

void TQ_SYS_TRANS_LOG::Design() {
    set_Name("Q_SYS_TRANS_LOG");
    SetBounds(0, 0, 620, 430);
    Title().Assign("طباعة حركة المستخدمين", "Transaction Log Report");
    auto* prop = plat::Make<O_RQFrmProp>(this);
    prop->set_Name("O_RQFrmProp1");
    prop->set_Parent(this);
    prop->set_Id("Q_SYS_TRANS_LOG");
    // Names the report form that belongs to this enquiry; it must equal the id that
    // TR_SYS_TRANS_LOG::Design sets on its own property object.
    prop->set_ROForm_Id("R_SYS_TRANS_LOG");
    prop->OnStartForm = [this](plat::Component* sender) { O_RQFrmProp1StartForm(sender); };
    prop->Before_Fire = [this](plat::Component* sender) { O_RQFrmProp1Before_Fire(sender); };

    FROM_USER = user_bound(*this, "FROM_USER", 50, "من مستخدم", "From User", true);
    TO_USER = user_bound(*this, "TO_USER", 76, "إلى مستخدم", "To User", false);
    FROM_DATE = date_bound(*this, "FROM_DATE", 110, "من تاريخ", "From Date");
    TO_DATE = date_bound(*this, "TO_DATE", 136, "إلى تاريخ", "To Date");
    // The ids are searched again through the control names of Trans_Log_Kinds, in Init_Ctrl and in
    // Before_Fire. If an id here no longer matched, its box would start unticked and its kind of
    // operation would be left out of the report.
    static constexpr struct {
        const char* id;
        const char* a_caption;
        const char* l_caption;
    } kinds[] = {
        {"INCLUDE_ADD", "إضافة", "Add"},
        {"INCLUDE_MODIFY", "تعديل", "Modify"},
        {"INCLUDE_DELETE", "حذف", "Delete"},
        {"INCLUDE_PRINT", "طباعة", "Print"},
        {"INCLUDE_PROCESS", "تشغيل", "Process"},
        {"INCLUDE_LOGIN", "دخول", "Login"},
        {"INCLUDE_LOGOUT", "خروج", "Logout"},
        {"INCLUDE_ILLEGAL_LOGIN", "محاولة دخول", "Trying Login"},
    };
    int i = 0;
    for (const auto& k : kinds) {
        // Four boxes to a row: INCLUDE_LOGIN has index 5, so its top is 170 + 1 * 24 = 194 and its
        // left is 16 + 1 * 150 = 166. Eight boxes fill two rows; a ninth would land at 218 and run
        // into ALL_MODULES at 226.
        check(*this, k.id, 170 + (i / 4) * 24, 16 + (i % 4) * 150, k.a_caption, k.l_caption);
        ++i;
    }
    ALL_MODULES = check(*this, "ALL_MODULES", 226, 16, "كل الأنظمة", "All Modules");
    DICT = Place_Data_Control<O_ComboBox>(this, "DICT", 260, 320, "العنصر", "Object");
    // The chosen object decides which dictionary the two code fields below use, so each change of
    // it resets them.
    DICT->set_OnChangeValue([this](plat::Component* sender) { DICTChangeValue(sender); });
    FROM_ID = Place_Data_Control<O_EDIT>(this, "FROM_ID", 290, 220, "من رقم", "From Id.");
    FROM_ID->set_OnValidate([this](O_Control* s, T_Logic& ok) { Valid_Range(s, ok, true); });
    TO_ID = Place_Data_Control<O_EDIT>(this, "TO_ID", 316, 220, "إلى رقم", "To Id.");
    TO_ID->set_OnValidate([this](O_Control* s, T_Logic& ok) { Valid_Range(s, ok, false); });
    OP_FILTER = Place_Data_Control<O_Text_EDIT>(this, "OP_FILTER", 0, 100, "", "");
    DICT_VAL_FILTER = Place_Data_Control<O_Text_EDIT>(this, "DICT_VAL_FILTER", 0, 100, "", "");
    // The two edits only carry the generated SQL texts and are not meant for typing, so they are
    // hidden for good.
    hide_always(OP_FILTER);
    hide_always(DICT_VAL_FILTER);
}

void TQ_SYS_TRANS_LOG::Init_Ctrl() {
    // The form starts with nothing excluded. A kind without a control on the form is passed over
    // here.
    for (const T_Trans_Log_Kind& k : Trans_Log_Kinds)
        if (auto* box = dynamic_cast<O_CHECKBOX*>(Get_Control(k.control))) box->set_Checked(true);
    ALL_MODULES->set_Checked(true);
}

void TQ_SYS_TRANS_LOG::O_RQFrmProp1StartForm(plat::Component*) {
    Init_Ctrl();
    // The boxes are ticked again at each start, but the object list is filled only once. On a
    // later start the chosen object and its code range stay as they are.
    if (DICT->Items_Count() > 0) return;
    // The first entry has an empty id. Before_Fire passes it on as an empty dict_id, which the
    // filters read as no restriction to one object.
    DICT->Add_Item("", "", "للكل ", "All");
    O_module_Dict_List dicts;
    // Only basic and voucher dictionaries of the owner module are offered.
    Get_Dicts_By_Status(session_id(), dicts, Owner_Module_Id(), {dtBasic, dtVoucher});
    for (int i = 0; i < dicts.count(); ++i)
        if (const O_Dict* d = dicts.Get_Item(i))
            DICT->Add_Item(d->Id(), d->Id(), d->Obj_Name().AText(), d->Obj_Name().LText());
    dicts.clear_data();
    // Called by hand to bring the code fields into the state that fits the current choice, without
    // waiting for the user to change it.
    DICTChangeValue(DICT);
}

void TQ_SYS_TRANS_LOG::DICTChangeValue(plat::Component*) {
    const std::string dict = Trim_Text(DICT->AsText());
    // Both ends of the range always use the same dictionary, so they are switched together.
    for (O_EDIT* edit : {FROM_ID, TO_ID}) {
        // The caption is emptied before the dictionary is loaded, so with no object chosen the
        // field does not keep the name of the previous one.
        edit->Caption().Assign("", "");
        edit->set_Dict_ID(dict);
        if (!dict.empty()) edit->Load_From_Dict();
        edit->Init_Data();
        // Without an object there is no dictionary to check a code against, so the field can only
        // be looked at.
        edit->Put_Mode(dict.empty() ? CONTROL_IS_DISPLAYED : CONTROL_IS_EDITED);
    }
}

void TQ_SYS_TRANS_LOG::Valid_Range(O_Control* sender, T_Logic& ok, bool first) {
    // The entry counts as valid unless a check below finds an error, so the early returns accept
    // it.
    ok = Logic_True;
    auto* edit = dynamic_cast<O_EDIT*>(sender);
    if (edit == nullptr || Trim_Text(DICT->AsText()).empty()) return;
    // An empty start is accepted as an open range. An empty end is not let through here but goes
    // on to Valid_last_Id.
    if (first && Trim_Text(edit->AsText()).empty()) return;
    const int error = first ? Valid_first_Id(edit, Logic_False) : Valid_last_Id(edit, Logic_False);
    Show_Error_Msg(Language(), error);
    ok = Bool_To_Logic(error == 0);
}

void TQ_SYS_TRANS_LOG::O_RQFrmProp1Before_Fire(plat::Component*) {
    T_Trans_Log_Choice choice;
    // Trimmed so that a choice of blanks counts as no object, which is how both filter functions
    // test it.
    choice.dict_id = Trim_Text(DICT->AsText());
    choice.all_modules = ticked(ALL_MODULES);
    // Filled in any case, but Trans_Log_Op_Filter uses it only when all_modules is false.
    choice.module_id = Owner_Module_Id();
    choice.from_code = FROM_ID->AsText();
    choice.to_code = TO_ID->AsText();
    // The choice lists what to leave out, not what to take. With all boxes ticked the list is
    // empty and operation types that have no box appear in the report too; clearing the Delete box
    // removes just that type.
    for (const T_Trans_Log_Kind& k : Trans_Log_Kinds)
        if (!ticked(dynamic_cast<O_CHECKBOX*>(Get_Control(k.control))))
            choice.excluded.emplace_back(k.op_type);
    // The fragments are kept with their parameters as members for the report form to fetch. The
    // hidden edits below receive the SQL text alone, without the values.
    Op_Filter = Trans_Log_Op_Filter(choice);
    Dict_Val_Filter = Trans_Log_Dict_Val_Filter(choice);
    OP_FILTER->set_AsText(Op_Filter.sql);
    DICT_VAL_FILTER->set_AsText(Dict_Val_Filter.sql);
}

// ---- TR_SYS_TRANS_LOG

void TR_SYS_TRANS_LOG::Design() {
    set_Name("R_SYS_TRANS_LOG");
    set_WindowState(plat::Window_State::maximized);
    auto* prop = plat::Make<O_ROFrmProp>(this);
    prop->set_Name("O_ROFrmProp1");
    prop->set_Parent(this);
    // This id is the one the enquiry names as its report form, so the two must change together.
    prop->set_Id("R_SYS_TRANS_LOG");
    Form_Report = make_report(*this);
    Page_Header = plat::Make<O_PageHeader>(Form_Report);
    Page_Header->set_Name("Rep_Header");
    Page_Header->set_Height(60);
    Rep_Title = plat::Make<O_Rep_Label_Item>(Page_Header);
    Rep_Title->set_Name("Rep_Title");
    Rep_Title->set_Id("Rep_Title");
    Rep_Title->Set_Bounds(250, 10, 400, 22);
    Rep_Title->Report_Title = true;
    Rep_Title->Alignment = haCenter;
    // The lines that begin with ~ are places for the fragments put in by
    // assign_open_query_params_flds, and each fragment brings its own And. The order starts with
    // USER_ID because the table is grouped by user: in another order one user's rows would be
    // split over several groups. Both ends of the user and date ranges are included.
    Rep_QUERY.set_SQL(Text_Lines(
        {"select A.*", "from &S_TRANS_LOG_TBL A", "WHERE  A.USER_ID >= :FROM_USER",
         "AND A.USER_ID <= :TO_USER", "And A.ADD_DATE >= :FROM_DATE", "AND A.ADD_DATE <= :TO_DATE",
         "~OP_FILTER", "~DICT_VAL_FILTER", "Order By A.USER_ID,A.ADD_DATE,A.ADD_TIME"}));
    REP_TABLE = make_table(*Form_Report, Rep_QUERY);
    USER_GRP = user_group(*REP_TABLE);
    text_column(*REP_TABLE, "DICT_ID", 0, "DICT_ID", "DICT_ID", "رمز العنصر", "Dict. ID", 80);
    // Bound to the form's name and overridden by the two events below, so the form name is what
    // remains when no object name can be found.
    O_Rep_Column* description = text_column(*REP_TABLE, "DICT_NAME", 1, "FORM_ANAME", "FORM_LNAME",
                                            "البيان", "Description", 150);
    // A row without an object id, or with one the session has no dictionary for, returns without
    // touching the value. The text from FORM_ANAME or FORM_LNAME then stays.
    const auto dict_name = [this](T_Language side, O_Value& value) {
        const std::string id = REP_TABLE->Field_Text("DICT_ID");
        if (id.empty()) return;
        if (const O_Dict* d = Get_Session_Dict(session_id(), id))
            value.set_AsText(side == ARABIC ? d->Obj_Name().AText() : d->Obj_Name().LText());
    };
    description->Col_Value_Arabic_Event = [dict_name](O_Rep_Column&, int, O_Value& v) {
        dict_name(ARABIC, v);
    };
    description->Col_Value_Latin_Event = [dict_name](O_Rep_Column&, int, O_Value& v) {
        dict_name(LATIN, v);
    };
    text_column(*REP_TABLE, "OP_NAME", 2, "OP_ANAME", "OP_LNAME", "العملية", "Operatioon", 90);
    text_column(*REP_TABLE, "DICT_VAL", 3, "DICT_VAL", "DICT_VAL", "الرقم", "ID", 90);
    text_column(*REP_TABLE, "ADD_TIME", 4, "ADD_TIME", "ADD_TIME", "الوقت", "Time", 70);
    text_column(*REP_TABLE, "ADD_DATE", 5, "ADD_DATE", "ADD_DATE", "التاريخ", "Date", 80);
    text_column(*REP_TABLE, "FORM_NAME", 6, "FORM_ANAME", "FORM_LNAME", "الشاشة", "Form Name", 150);
    text_column(*REP_TABLE, "DICT_VAL_TYPE", 7, "DICT_VAL_TYPE", "DICT_VAL_TYPE", "النوع", "Type",
                60);
    module_name_column(*REP_TABLE, 8);
    text_column(*REP_TABLE, "LNAME", 9, "LNAME", "LNAME", "بيانات إضافية", "Extra. Data", 120);
    // Comes after the last column, so that the order numbers 0 to 9 given above cover the complete
    // set.
    REP_TABLE->Sort_Columns();
}

void TR_SYS_TRANS_LOG::assign_open_query_params_flds(O_Flds& params) {
    // The log is read from the system database, and the query is pointed there even when no
    // matching enquiry form is found.
    Rep_QUERY.set_db_info(Get_Sys_DB_Info(session_id()));
    // The fragments exist only on this type of form. Opened from any other, the report puts in
    // neither of them.
    auto* q = dynamic_cast<TQ_SYS_TRANS_LOG*>(RQForm);
    if (q == nullptr) return;
    params.Put_Sql_Fragment_Fld("OP_FILTER", q->Op_Filter);
    params.Put_Sql_Fragment_Fld("DICT_VAL_FILTER", q->Dict_Val_Filter);
}

// ---- The summary

void TQ_TRANS_Log_SUMMARY::Design() {
    set_Name("Q_TRANS_Log_SUMMARY");
    SetBounds(0, 0, 520, 260);
    Title().Assign("ملخص حركة المستخدمين", "Transaction Log Summary");
    auto* prop = plat::Make<O_RQFrmProp>(this);
    prop->set_Name("O_RQFrmProp1");
    prop->set_Parent(this);
    prop->set_Id("Q_TRANS_Log_SUMMARY");
    // Must equal the id set in TR_TRANS_Log_SUMMARY::Design, through which the enquiry finds its
    // report.
    prop->set_ROForm_Id("R_TRANS_LOG_SUMMARY");
    prop->OnStartForm = [this](plat::Component*) { Init_Ctrl(); };
    prop->Before_Fire = [this](plat::Component* sender) { O_RQFrmProp1Before_Fire(sender); };
    FROM_DATE = date_bound(*this, "FROM_DATE", 50, "من تاريخ", "From Date");
    TO_DATE = date_bound(*this, "TO_DATE", 76, "إلى تاريخ", "To Date");
    ALL_MODULES = check(*this, "ALL_MODULES", 110, 16, "كل الأنظمة", "All Modules");
    GROUP_BY_MODULE = check(*this, "GROUP_BY_MODULE", 136, 16, "مجمع بالنظام", "Grouped by Module");
    GROUP_BY_USER = check(*this, "GROUP_BY_USER", 162, 16, "مجمع بالمستخدم", "Grouped by User");
    // Ticking one grouping unticks the other.
    GROUP_BY_MODULE->set_OnChangeValue([this](plat::Component*) {
        // The test keeps the two handlers from chasing each other: unticking the other box may
        // call its handler, which finds its own box unticked and does nothing. Both boxes may end
        // up clear, and then the report shows no groups.
        if (GROUP_BY_MODULE->Checked()) GROUP_BY_USER->set_Checked(false);
    });
    GROUP_BY_USER->set_OnChangeValue([this](plat::Component*) {
        if (GROUP_BY_USER->Checked()) GROUP_BY_MODULE->set_Checked(false);
    });
}

void TQ_TRANS_Log_SUMMARY::Init_Ctrl() {
    ALL_MODULES->set_Checked(true);
    GROUP_BY_MODULE->set_Checked(true);
    GROUP_BY_USER->set_Checked(false);
}

void TQ_TRANS_Log_SUMMARY::O_RQFrmProp1Before_Fire(plat::Component*) {
    // Both columns are grouped in every case, so each result row stands for one user in one
    // module. The ticked box changes only the order of the rows and what the report shows.
    Group_By = "A.MODULE_ID,A.USER_ID";
    // With neither box ticked the order is by module first, the same as for grouping by module.
    Order_By = ticked(GROUP_BY_USER) ? "A.USER_ID,A.MODULE_ID" : "A.MODULE_ID,A.USER_ID";
    // Emptied first, so that a module chosen in an earlier run does not stay when all modules are
    // ticked now.
    Module_Filter = {};
    if (!ticked(ALL_MODULES))
        Module_Filter.sql = "AND A.MODULE_ID = " + Module_Filter.params.Add_Named(
                                                       "LOG_MODULE_ID", IS_TEXT, Main_Module_Id());
}

namespace {
// The counting sub-query of one kind of operation, named by the count.
void add_count(Text_Lines& sql, const char* kind, const char* name) {
    // The text begins with a comma because it follows other items of the select list. The kind and
    // the name are joined in as plain text, so only fixed program texts may be passed.
    sql.add(",(select count(b.op_type)");
    sql.add("from &S_TRANS_LOG_TBL  b");
    // The outer alias in its own case: MariaDB tells aliases apart by case.
    sql.add(std::string("where b.op_type='") + kind +
            "' and A.MODULE_ID = b.module_id and A.user_id =b.user_id");
    sql.add(std::string(") as ") + name);
}
}  // namespace

void TR_TRANS_Log_SUMMARY::Design() {
    set_Name("R_TRANS_LOG_SUMMARY");
    set_WindowState(plat::Window_State::maximized);
    auto* prop = plat::Make<O_ROFrmProp>(this);
    prop->set_Name("O_ROFrmProp1");
    prop->set_Parent(this);
    prop->set_Id("R_TRANS_LOG_SUMMARY");
    prop->OnStartForm = [this](plat::Component* sender) { O_ROFrmProp1StartForm(sender); };
    Form_Report = make_report(*this);
    // The grouping columns open the select list, so MODULE_ID and USER_ID are available to the
    // report's groups and columns. MAX allows the user's names to be selected without adding them
    // to the grouping.
    Text_Lines sql(
        {"select ~GROUP_BY", ",MAX(USR.ANAME) as USER_ANAME", ",MAX(USR.LNAME) as USER_LNAME"});
    // The five names are the fields of the count columns made further down, where they are written
    // in capitals; a new count needs an entry in both places.
    add_count(sql, "01", "log_count");
    add_count(sql, "10", "add_count");
    add_count(sql, "11", "modify_count");
    add_count(sql, "15", "delete_count");
    add_count(sql, "18", "print_count");
    // The join keeps only log rows whose user has a row of type 'U' in the user table; the others
    // do not appear in the summary. ~GROUP_BY is used here a second time, so the select list and
    // the grouping cannot differ.
    for (const char* line :
         {"from &S_TRANS_LOG_TBL A", ",&S_USER_TBL USR", "WHERE A.ADD_DATE >= :FROM_DATE",
          "AND A.ADD_DATE <= :TO_DATE", "AND A.USER_ID = USR.USER_ID AND USR.OBJ_TYPE = 'U'",
          "~MODULE_FILTER", "group By ~GROUP_BY", "Order By ~ORDER_BY"})
        sql.add(line);
    Rep_QUERY.set_SQL(sql);
    REP_TABLE = make_table(*Form_Report, Rep_QUERY);
    MODULE_GRP = plat::Make<O_Rep_Group>(REP_TABLE);
    MODULE_GRP->set_Name("MODULE_GRP");
    MODULE_GRP->set_Id("MODULE_GRP");
    MODULE_GRP->Group_Level = 1;
    MODULE_GRP->Fld_Name_Arab = "MODULE_ID";
    MODULE_GRP->Fld_Name_Latin = "MODULE_ID";
    MODULE_GRP->Header_Draw = Logic_True;
    MODULE_GRP->New_Page = Logic_False;
    // Gives the group the module id of the table's current row as its key, as user_group does for
    // the user.
    MODULE_GRP->Group_Print_Event = [this](O_Flds& keys) {
        keys.put_text("MODULE_ID", REP_TABLE->Field_Text("MODULE_ID"));
    };
    USER_GRP = user_group(*REP_TABLE);
    // Moves the shared user group below MODULE_GRP, which holds level 1.
    USER_GRP->Group_Level = 2;
    text_column(*REP_TABLE, "MODULE_ID", 0, "MODULE_ID", "MODULE_ID", "النظام", "Module", 60);
    text_column(*REP_TABLE, "USER_NAME", 1, "USER_ANAME", "USER_LNAME", "اسم المستخدم", "User Name",
                160);
    text_column(*REP_TABLE, "USER_ID", 2, "USER_ID", "USER_ID", "المستخدم", "User", 80);
    module_name_column(*REP_TABLE, 3);
    // Goes on after the four columns numbered 0 to 3, so the counts take 4 to 8.
    int order = 4;
    // The first text of each entry serves both as the column's id and as its field name.
    for (const auto& [id, a_caption, l_caption] :
         {std::tuple{"LOG_COUNT", "عدد الدخول", "Log Count"},
          std::tuple{"ADD_COUNT", "عدد الإضافة", "Add Count"},
          std::tuple{"MODIFY_COUNT", "عدد التعديل", "Modify Count"},
          std::tuple{"DELETE_COUNT", "عدد الحذف", "Delete Count"},
          std::tuple{"PRINT_COUNT", "عدد الطباعة", "Print Count"}}) {
        O_Rep_Column* column =
            REP_TABLE->Create_Data_Column(id, a_caption, order++, IS_NUM_EDIT, id, l_caption);
        column->set_Width(80);
        // The counts are added up for each page and for the whole report. The footer is switched
        // on for the column here and for the table after the loop.
        column->Summed = Logic_True;
        column->Prn_Page_Sum = Logic_True;
        column->Prn_Rep_Sum = Logic_True;
        column->Footer_Draw = Logic_True;
    }
    REP_TABLE->Footer_Draw = Logic_True;
    REP_TABLE->Sort_Columns();
}

void TR_TRANS_Log_SUMMARY::O_ROFrmProp1StartForm(plat::Component*) {
    auto* q = dynamic_cast<TQ_TRANS_Log_SUMMARY*>(RQForm);
    // Without the matching enquiry form both flags are false: the groups are hidden and all four
    // columns are shown.
    const bool by_module = q != nullptr && ticked(q->GROUP_BY_MODULE);
    const bool by_user = q != nullptr && ticked(q->GROUP_BY_USER);
    const auto show = [](O_Rep_Custom_Item* item, bool on) {
        // Accepts a null item, so a column that the table does not find is passed over.
        if (item == nullptr) return;
        if (on)
            item->Show_Item();
        else
            item->Hide_Item();
    };
    // A group and its columns are shown in turn, so no value is printed twice. Grouped by module,
    // MODULE_GRP is shown and the module columns are hidden, while USER_GRP is hidden and the user
    // columns are shown.
    show(MODULE_GRP, by_module);
    show(USER_GRP, by_user);
    show(REP_TABLE->Column("MODULE_ID"), !by_module);
    show(REP_TABLE->Column("MODULE_NAME"), !by_module);
    show(REP_TABLE->Column("USER_ID"), !by_user);
    show(REP_TABLE->Column("USER_NAME"), !by_user);
}

void TR_TRANS_Log_SUMMARY::assign_open_query_params_flds(O_Flds& params) {
    // As in the detailed report, the system database is set before the form is tested.
    Rep_QUERY.set_db_info(Get_Sys_DB_Info(session_id()));
    auto* q = dynamic_cast<TQ_TRANS_Log_SUMMARY*>(RQForm);
    if (q == nullptr) return;
    // Program texts only: the grouping and ordering columns are fixed names.
    params.Put_Sql_Fragment_Fld("GROUP_BY", T_Sql_Fragment{q->Group_By, {}});
    params.Put_Sql_Fragment_Fld("ORDER_BY", T_Sql_Fragment{q->Order_By, {}});
    // Unlike the two texts above, this fragment carries a parameter, the module id, and is
    // therefore passed whole.
    params.Put_Sql_Fragment_Fld("MODULE_FILTER", q->Module_Filter);
}

// ---- The removal

void TP_SYS_TRANS_LOG_REMOVE::Design() {
    set_Name("P_SYS_TRANS_LOG_REMOVE");
    SetBounds(0, 0, 520, 220);
    Title().Assign("حذف حركة المستخدمين", "Remove Transaction Log");
    auto* prop = plat::Make<O_PFrmProp>(this);
    prop->set_Name("O_PFrmProp1");
    prop->set_Parent(this);
    prop->set_Id("P_SYS_TRANS_LOG_REMOVE");
    prop->Button_Caption().Assign("تنفيذ", "Proceed");
    // The form has no report to open, so its button leads straight to the deletion.
    prop->OnDoIt = [this](plat::Component* sender) { O_PFrmProp1DoIt(sender); };
    FROM_USER = user_bound(*this, "FROM_USER", 50, "من مستخدم", "From User", true);
    TO_USER = user_bound(*this, "TO_USER", 76, "إلى مستخدم", "To User", false);
    FROM_DATE = date_bound(*this, "FROM_DATE", 110, "من تاريخ", "From Date");
    TO_DATE = date_bound(*this, "TO_DATE", 136, "إلى تاريخ", "To Date");
}

void TP_SYS_TRANS_LOG_REMOVE::O_PFrmProp1DoIt(plat::Component*) {
    // The form is opened for administrators only; the removal itself asks again, so that no
    // other way of reaching it deletes the log.
    if (Check_Admin_Only_Form(session_id(), "P_SYS_TRANS_LOG_REMOVE") != Logic_True) {
        // The refusal is reported as the form's error, and the return comes before any query is
        // built, so the log stays as it was.
        set_Op_error(-1101);
        return;
    }
    O_Query del;
    del.set_db_info(Get_Sys_DB_Info(session_id()));
    // All four conditions must hold, with both ends included: equal dates delete that one day for
    // the chosen users. There is no condition on the module, so the rows of every module in the
    // range go.
    del.set_SQL(Text_Lines({"DELETE FROM &S_TRANS_LOG_TBL", "WHERE USER_ID >= :FROM_USER",
                            "And USER_ID <= :TO_USER", "And ADD_DATE >= :FROM_DATE",
                            "And ADD_DATE <= :TO_DATE"}));
    // The names repeat the placeholders of the statement above. Users are passed as text and dates
    // as dates, so the values never become part of the SQL text.
    del.Params().Add_Named("FROM_USER", IS_TEXT, FROM_USER->AsText());
    del.Params().Add_Named("TO_USER", IS_TEXT, TO_USER->AsText());
    del.Params().Add_Named("FROM_DATE", IS_DATE, FROM_DATE->AsText());
    del.Params().Add_Named("TO_DATE", IS_DATE, TO_DATE->AsText());
    const int error = del.Exec_Query(session_id());
    // Only a failure is recorded; after a successful deletion the form's error is left untouched.
    if (error != 0) set_Op_error(error);
}

}  // namespace qzv
