// The print list's report form: its report, the columns and SQL of the list, and the filters
// bound as parameters.
#include "reports/engine/desktop/prn_list_report_form.h"

#include <algorithm>
#include <vector>

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "data/sessions.h"
#include "data/table_registry.h"
#include "dictionary/dictionary_entries.h"
#include "reports/engine/desktop/prn_list_query_form.h"
#include "reports/engine/prn_list_sql.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_config.h"
#include "reports/engine/rep_groups.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "reports/engine/report_blocks.h"
#include "reports/engine/report_items.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/form_properties.h"

namespace qzv {

namespace {

// Builds the printed list anew each time the report form starts. Design lays out the fixed page
// header, the table and a hidden group; the start handler then clears the last run's columns and
// order state, and takes SQL and columns from either the saved list file or the printable
// controls. Both routes make their list columns through Make_Column. The order field found on the
// way stays in the F_Order_ members, because the group set up afterwards and its print event both
// need it. The filters travel separately, when the query asks for its parameters.
constexpr int Title_Left = 250;
constexpr int Range_Left = 10;

// Texts and kinds without a case of their own print as a plain edit, which Make_Column may still
// turn into a two-language text column.
T_Control_Type column_type(T_Data_Type type) {
    switch (type) {
        case IS_NUMBER:
            return IS_NUM_EDIT;
        case IS_DATE:
            return IS_DATE_EDIT;
        case IS_LOGIC:
            return IS_CHECK;
        default:
            return IS_EDIT;
    }
}

// The name serves as the item's id too. The height is fixed at 20, so the range rows at 50 and 75
// stay clear of each other: the first ends at 70.
O_Rep_Label_Item* header_item(O_PageHeader* header, const char* name, int left, int top,
                              int width) {
    auto* item = plat::Make<O_Rep_Label_Item>(header);
    item->set_Name(name);
    item->set_Id(name);
    item->Set_Bounds(left, top, width, 20);
    return item;
}

}  // namespace

TO_R_Prn_List::TO_R_Prn_List(plat::Component* owner) : O_ROForm(owner) {}

void TO_R_Prn_List::Design() {
    set_Name("O_R_PRN_LIST");
    set_WindowState(plat::Window_State::maximized);
    auto* prop = plat::Make<O_ROFrmProp>(this);
    prop->set_Name("O_ROFrmProp1");
    prop->set_Parent(this);
    prop->set_Id("O_R_PRN_LIST");
    prop->OnStartForm = [this](plat::Component* sender) { O_ROFrmProp1StartForm(sender); };

    Form_Report = plat::Make<O_Report>(this);
    Form_Report->set_Name("Form_Report");
    Form_Report->set_ReportWidth(900);
    Form_Report->set_ReportHeight(1100);
    for (T_Logic* on :
         {&Form_Report->Separate_Pages, &Form_Report->Print_Date, &Form_Report->Print_Time,
          &Form_Report->Print_User, &Form_Report->Print_PageNo, &Form_Report->Print_System,
          &Form_Report->Print_Customer})
        *on = Logic_True;

    Page_Header = plat::Make<O_PageHeader>(Form_Report);
    Page_Header->set_Name("Rep_Header");
    Page_Header->set_Height(110);
    Page_Header->One_Time_Only = Logic_True;
    Rep_Title = header_item(Page_Header, "Rep_Title", Title_Left, 10, 400);
    Rep_Title->Report_Title = true;
    Rep_Title->Alignment = haCenter;
    Rep_Title->Font = System_Rep_Font(14, fsBold);
    Rep_Title->Font.Color = 0xFF0000;  // blue, in the stored colour order
    From_Id = header_item(Page_Header, "From_Id", Range_Left, 50, 250);
    From_Id->Cap_Width = 100;
    From_Name = header_item(Page_Header, "From_Name", 270, 50, 300);
    To_Id = header_item(Page_Header, "To_Id", Range_Left, 75, 250);
    To_Id->Cap_Width = 100;
    TO_Name = header_item(Page_Header, "TO_Name", 270, 75, 300);

    REP_TABLE = plat::Make<o_rep_table>(Form_Report);
    REP_TABLE->set_Name("REP_TABLE");
    REP_TABLE->set_Id("REP_TABLE");
    // The table points at this form's own query, so the SQL set on each start reaches it without
    // assigning the query again.
    REP_TABLE->Query = &Rep_QUERY;
    REP_TABLE->Language_Mode = BILENGUAL;
    REP_TABLE->Ver_Lines = Logic_False;
    REP_TABLE->Hor_Lines = Logic_False;
    REP_TABLE->Col_Separator = 5;
    REP_TABLE->set_Left_Margin(5);
    REP_TABLE->Header_Draw = Logic_True;
    REP_TABLE->Footer_Draw = Logic_False;
    REP_TABLE->Group_Footer_Draw = Logic_False;
    REP_TABLE->Rep_Footer_Draw = Logic_True;
    REP_TABLE->Header_Height = 35;
    REP_TABLE->set_Row_Height(15);

    Rep_Group = plat::Make<O_Rep_Group>(REP_TABLE);
    Rep_Group->set_Name("Rep_Group");
    Rep_Group->set_Id("Rep_Group");
    Rep_Group->Group_Level = 1;
    Rep_Group->Left_Margin = 2;
    Rep_Group->Header_Draw = Logic_True;
    Rep_Group->Header_Has_Under_Line = Logic_True;
    Rep_Group->Footer_Draw = Logic_False;
    Rep_Group->New_Page = Logic_False;
    // Hidden until the start handler finds both the grouping switch on and an order control
    // chosen.
    Rep_Group->Hide_Item();
    // Hands the group's current key to the caller under the bare field name, but reads it from the
    // row under its SQL alias: letter B and field NAME are read as "B_NAME" and put as "NAME".
    // Without an order field it puts nothing.
    Rep_Group->Group_Print_Event = [this](O_Flds& keys) {
        if (F_Order_Control == nullptr || F_Order_Arab.empty()) return;
        keys.put_text(F_Order_Arab, REP_TABLE->Field_Text(F_Order_Letter + "_" + F_Order_Arab));
    };
}

// Gives null when the linked query form is missing or of another class; both callers test for that
// and return early.
TO_Q_Prn_List* TO_R_Prn_List::Query_Form() const { return dynamic_cast<TO_Q_Prn_List*>(RQForm); }

// Removes the first column until none is left, so no index has to be adjusted as the table
// shrinks.
void TO_R_Prn_List::Clear_Columns() {
    while (REP_TABLE->Column_Count() > 0) REP_TABLE->remove_Column_by_index(0);
}

// Without a query form or its object form it returns before touching anything, and the report
// stays as it was. Otherwise the order matters: state and layout are reset, one build runs, then
// the group is set up from what the build found, and the captions come last.
void TO_R_Prn_List::O_ROFrmProp1StartForm(plat::Component* sender) {
    (void)sender;
    TO_Q_Prn_List* q = Query_Form();
    if (q == nullptr || q->Object_Form() == nullptr) return;
    Rep_QUERY.set_db_info(Get_Sys_DB_Info(session_id()));
    Rep_Group->Draw_Grp_Row_Count = q->PRINT_GRP_ROW_COUNT->AsLogic();
    // Read before the build, since both builds take the order id from this control. It belongs to
    // the object form and is fetched again on each start.
    F_Order_Control = q->Order_Control();
    F_Order_Letter.clear();
    F_Order_Arab.clear();
    F_Order_Latin.clear();
    F_SQL_Order.clear();
    Rep_Config_Class()->Put("REP_FORM_NAME", Upper_Text(Name()));
    Load_Rep_Defaults();
    // Must come before the build, or the columns of the previous list would stand among the new
    // ones.
    Clear_Columns();
    // Built afresh on every run: the footers follow the number columns of this build.
    REP_TABLE->Footer_Draw = Logic_False;
    REP_TABLE->Group_Footer_Draw = Logic_False;
    Rep_Group->Footer_Draw = Logic_False;
    // Put back to the starting width because Build_From_File hands the current width on and then
    // replaces it; a width left by an earlier run would otherwise feed into this one.
    Form_Report->set_ReportWidth(900);
    // Undoes the one pixel shift made by Build_From_Form, so that a list from a file printed after
    // one from the form stands in its own place.
    Rep_Title->set_Left(Title_Left);
    From_Id->set_Left(Range_Left);
    To_Id->set_Left(Range_Left);
    if (q->Load_From_Ini())
        Build_From_File(*q);
    else
        Build_From_Form(*q);
    Rep_Group->Hide_Item();
    // After Build_From_Form only the letter can be known, so the field names come from the control
    // itself; a list file may have supplied all three. A control without a letter falls back to
    // "A". With letter B, fields AN and LN, the group reads "B_AN" and "B_LN"; with no second name
    // it reads "B_AN" in both languages.
    if (q->GROUPING->AsLogic() == Logic_True && F_Order_Control != nullptr) {
        Rep_Group->Show_Item();
        const std::string arab =
            F_Order_Arab.empty() ? F_Order_Control->Fld_Name_Arab() : F_Order_Arab;
        const std::string latin =
            F_Order_Latin.empty() ? F_Order_Control->Fld_Name_Latin() : F_Order_Latin;
        const std::string letter = F_Order_Letter.empty() ? std::string("A") : F_Order_Letter;
        // The resolved letter and name are stored back because the group's print event builds its
        // alias from these members, and it must match the alias given to the group here.
        F_Order_Letter = letter;
        F_Order_Arab = arab;
        Rep_Group->Fld_Name_Arab = letter + "_" + arab;
        Rep_Group->Fld_Name_Latin = letter + "_" + (latin.empty() ? arab : latin);
        Rep_Group->Caption.Assign(F_Order_Control->Ctrl_Caption(ARABIC),
                                  F_Order_Control->Ctrl_Caption(LATIN));
    }
    // The criteria and the title.
    O_Form& object_form = *q->Object_Form();
    Rep_Title->Caption.Assign(object_form.Title().AText(), object_form.Title().LText());
    From_Id->Caption.Assign("من رقم : " + q->FROM_ID->AsText(),
                            "From Id : " + q->FROM_ID->AsText());
    To_Id->Caption.Assign("إلى رقم : " + q->TO_ID->AsText(), "To Id : " + q->TO_ID->AsText());
    From_Name->Caption.Assign(q->FROM_NAME->AText(), q->FROM_NAME->LText());
    TO_Name->Caption.Assign(q->TO_NAME->AText(), q->TO_NAME->LText());
}

// A column narrower than the floor is widened to it: a width of 40 with a floor of 70 gives 70,
// while 120 stays 120.
void TO_R_Prn_List::Make_Column(const O_Prn_List_Column& c, int width_floor) {
    // An alias that is only the letter and an underscore, such as "B_", means the field has no
    // second-language name, so the first-language alias serves both languages.
    const std::string latin =
        c.Latin_Alias.empty() || c.Latin_Alias == c.Letter + "_" ? c.Arab_Alias : c.Latin_Alias;
    // A text with a field of its own per language (a name) prints the one of the report's
    // language; a plain edit's column would print the first language's in both.
    T_Control_Type type = column_type(c.Data_Type);
    if (type == IS_EDIT && !Same_Text(latin, c.Arab_Alias)) type = IS_TEXT_EDIT;
    O_Rep_Column* column = REP_TABLE->Create_Column(c.Id, type);
    column->Fld_Name_Arab = c.Arab_Alias;
    column->Fld_Name_Latin = latin;
    column->Caption.Assign(c.ACaption, c.LCaption);
    column->set_Width(std::max(c.Width, width_floor));
    column->order = c.Order;
    if (c.Summed()) {
        column->Decimals = c.Decimals;
        column->Alignment = haRight;
        column->Summed = Logic_True;
        column->Prn_Page_Sum = Logic_True;
        column->Prn_Rep_Sum = Logic_True;
        column->Footer_Draw = Logic_True;
        column->Group_Footer_Draw = Logic_True;
        // A single summed column is enough to turn on the footers of the table and the group.
        // Nothing here turns them off again; the start handler does that before each build.
        REP_TABLE->Footer_Draw = Logic_True;
        REP_TABLE->Group_Footer_Draw = Logic_True;
        Rep_Group->Footer_Draw = Logic_True;
    }
}

// Lets O_Prn_List_SQL give each field its table letter and make the SQL, then copies the letters
// back to the controls and makes the columns from the same result, so aliases in SQL and columns
// agree.
void TO_R_Prn_List::Build_From_Form(TO_Q_Prn_List& q) {
    const O_Form& object_form = *q.Object_Form();
    const O_Table_Info* master = object_form.Master_Table_Info();
    const O_Dict* code_dict = q.Code_Dict();
    const bool lang1 = q.Language() == Get_Lang1();
    // The code field follows the report's language, but a dictionary without a second-language
    // field name uses the first one. Without a dictionary the name is empty.
    const std::string code_fld = code_dict == nullptr                      ? std::string()
                                 : lang1 || code_dict->LFld_Name().empty() ? code_dict->AFld_Name()
                                                                           : code_dict->LFld_Name();
    // A control without an id is known by its name. Build_From_File uses the same rule.
    const std::string order_id =
        F_Order_Control == nullptr
            ? std::string()
            : (F_Order_Control->ID().empty() ? F_Order_Control->Name() : F_Order_Control->ID());
    O_Prn_List_SQL sql(master != nullptr ? master->Name() : std::string(),
                       Session_Is_Oracle(session_id()), lang1, code_fld, order_id);
    const std::vector<O_Prn_List_Field> fields = q.Prn_Fields();
    const std::vector<O_CustomControl*> controls = q.Prn_Controls();
    // Letters, order and columns are read from this object below, so the build has to run first.
    sql.Build(fields, q.PRINT_BASIC_REC_DATA->AsLogic() == Logic_True);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // The letter is written onto the object form's own control, where the selection dialog
        // later reads it to qualify the field in its conditions.
        controls[i]->set_Table_Letter(sql.Letters()[i]);
        if (controls[i] == F_Order_Control) F_Order_Letter = sql.Letters()[i];
    }
    F_SQL_Order = sql.Order_By();
    Rep_QUERY.set_SQL(sql.SQL());
    for (const O_Prn_List_Column& c : sql.Columns()) Make_Column(c, 70);
    // The same switch went into the SQL build above, so these columns are added only when the SQL
    // was built for them. They join before the sort here, whereas Build_From_File adds them after
    // its own.
    if (q.PRINT_BASIC_REC_DATA->AsLogic() == Logic_True) Add_Audit_Columns();
    REP_TABLE->Sort_Columns();
    // The title and the range one pixel right of where they stand on a list from a file.
    Rep_Title->set_Left(Title_Left + 1);
    From_Id->set_Left(Range_Left + 1);
    To_Id->set_Left(Range_Left + 1);
}

// SQL, columns, page width and order field all come from one reading of the list file, matched
// against the object form's printable fields.
void TO_R_Prn_List::Build_From_File(TO_Q_Prn_List& q) {
    const O_Prn_List_File_Build built =
        Prn_List_From_File(*q.Ini_File(), q.Prn_Fields(), Form_Report->ReportWidth(),
                           F_Order_Control == nullptr      ? std::string()
                           : F_Order_Control->ID().empty() ? F_Order_Control->Name()
                                                           : F_Order_Control->ID());
    Rep_QUERY.set_SQL(built.SQL);
    for (const O_Prn_List_Column& c : built.Columns) Make_Column(c, 70);
    Form_Report->set_ReportWidth(built.Report_Width);
    // When the file yields no order field the members stay empty, and the start handler falls back
    // to the control's own field names.
    if (F_Order_Control != nullptr && !built.Order_Arab.empty()) {
        F_Order_Letter = built.Order_Letter;
        F_Order_Arab = built.Order_Arab;
        F_Order_Latin = built.Order_Latin;
    }
    REP_TABLE->Sort_Columns();
    if (q.PRINT_BASIC_REC_DATA->AsLogic() == Logic_True) Add_Audit_Columns();
}

// These columns bypass Make_Column, so they get neither its minimum width nor its sums and do not
// turn the footers on.
void TO_R_Prn_List::Add_Audit_Columns() {
    for (const O_Prn_List_Audit_Column& a : Prn_List_Audit_Columns())
        REP_TABLE->Create_Data_Column(a.Id, a.ACaption, a.Order, column_type(a.Data_Type),
                                      a.Fld_Name, a.LCaption);
}

// Each filter goes in as a whole fragment, text together with its values, under the name the
// report SQL uses for it. Without a print list query form no parameter is added.
void TO_R_Prn_List::assign_open_query_params_flds(O_Flds& params) {
    TO_Q_Prn_List* q = Query_Form();
    if (q == nullptr) return;
    params.Put_Sql_Fragment_Fld("FILTER_CTRL", q->Filter_Fragment());
    params.Put_Sql_Fragment_Fld("DICT_FILTER", q->Dict_Filter_Fragment());
    // The order line a list file's SQL may take; made from the file, never typed.
    params.Put_Sql_Fragment_Fld("ORDER_CTRL", T_Sql_Fragment{q->ORDER_CTRL->AsText(), {}});
}

}  // namespace qzv
