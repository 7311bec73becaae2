// The print list's query form: the object form made from the form parameter, the order list
// from the object form or its list file, the code range, and the filters handed to the report.
#include "reports/engine/desktop/prn_list_query_form.h"

#include <string>

#include "core/basic_sessions.h"
#include "core/dir_files.h"
#include "core/main_settings.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/ini_files.h"
#include "data/message_boxes.h"
#include "data/table_registry.h"
#include "dictionary/dictionary_entries.h"
#include "reports/engine/desktop/prn_sql_where_form.h"
#include "reports/engine/desktop/ro_form.h"
#include "ui/controls/buttons.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/form_ids.h"
#include "ui/controls/list_boxes.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/data_entry_grid.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// "Form is not exist" and "No fields in the report".
constexpr int Msg_Form_Not_Exist = -1123;
constexpr int Msg_No_Report_Fields = -1237;

constexpr std::string_view Dict_Form_Prefix = "T_DICT_";

// The leading key fields of a dictionary (all but the code) with their values.
std::vector<std::pair<std::string, std::string>> leading_keys(const O_Dict* dict,
                                                              std::string* last = nullptr) {
    // With key fields COMP, KIND and CODE the result holds COMP and KIND with their values, and
    // `last` receives CODE. Without a dictionary or key fields the list is empty and `last` keeps
    // what the caller put in it.
    std::vector<std::pair<std::string, std::string>> keys;
    if (dict == nullptr) return keys;
    const std::unique_ptr<O_Flds> flds = dict->Key_Flds("");
    if (!flds || flds->count() == 0) return keys;
    for (int i = 0; i + 1 < flds->count(); ++i)
        keys.emplace_back(flds->Get(i)->Fld_Name(), flds->Fld_AsText(i));
    if (last != nullptr) *last = flds->Get(flds->count() - 1)->Fld_Name();
    return keys;
}

// The value a key control holds; empty for a control that holds none.
std::string control_text(const O_CustomControl* control) {
    // The cast also yields null for a null control, so that case gives an empty text too.
    const auto* data = dynamic_cast<const O_Control*>(control);
    return data != nullptr ? data->AsText() : std::string();
}

// A message of the form's start, which runs with messages held back: the operator must see it.
void Show_Start_Msg(T_Language language, int number) { Show_Unheld_Error_Msg(language, number); }

void hide_always(O_CustomControl* control) { control->Put_Org_Mode(CONTROL_IS_ALWAYS_HIDDEN); }

// A grid with printable columns on a table of its own, followed by those columns. A grid that
// fetches its rows by its own SQL or key fields is not joined on the form's keys: it is left out.
void add_grid(O_Custom_Grid* grid, std::vector<O_CustomControl*>& controls) {
    if (grid->Table_Info() == nullptr || grid->Key_Flds_Event) return;
    if (const auto* db_grid = dynamic_cast<const O_Grid*>(grid);
        db_grid != nullptr && !Trim_Text(db_grid->SQL_Retrieve()).empty())
        return;
    std::vector<O_CustomControl*> columns;
    // The columns are gathered before the grid is added, so a grid with nothing to print leaves no
    // trace. The grid must come directly before its columns: Prn_Fields links a column to the grid
    // it met last, and reads the grid's Table_Info without a test because grids lacking one were
    // turned away above.
    for (O_Column* column : grid->Cols())
        if (column != nullptr && column->Prn_Order() > 0) columns.push_back(column);
    if (columns.empty()) return;
    controls.push_back(grid);
    controls.insert(controls.end(), columns.begin(), columns.end());
}

}  // namespace

TO_Q_Prn_List::TO_Q_Prn_List(plat::Component* owner) : O_RQForm(owner) {}

// Frees an object form this form made, in case no close event came first. After a close the call
// finds nothing left to free.
TO_Q_Prn_List::~TO_Q_Prn_List() { O_RQFrmProp1CloseForm(this); }

void TO_Q_Prn_List::Design() {
    set_Name("O_Q_PRN_LIST");
    SetBounds(0, 0, 560, 420);
    Title().Assign("نموزج طلب تقرير", "Report Query Form");
    auto* prop = plat::Make<O_RQFrmProp>(this);
    prop->set_Name("O_RQFrmProp1");
    prop->set_Parent(this);
    prop->set_Id("O_Q_PRN_LIST");
    prop->set_ROForm_Id("O_R_PRN_LIST");
    prop->Caption().Assign("نموزج طلب تقرير", "Report Query Form");
    prop->OnStartForm = [this](plat::Component* sender) { O_RQFrmProp1StartForm(sender); };
    prop->Before_Fire = [this](plat::Component* sender) { O_RQFrmProp1Before_Fire(sender); };
    prop->OnCloseForm = [this](plat::Component* sender) { O_RQFrmProp1CloseForm(sender); };

    FROM_ID = Place_Data_Control<O_EDIT>(this, "FROM_ID", 50, 220, "من رقم", "From Id.");
    FROM_ID->set_OnValidate([this](O_Control* sender, T_Logic& ok) { Valid_From_Id(sender, ok); });
    TO_ID = Place_Data_Control<O_EDIT>(this, "TO_ID", 80, 220, "إلى رقم", "To Id.");
    TO_ID->set_OnValidate([this](O_Control* sender, T_Logic& ok) { Valid_To_Id(sender, ok); });
    // The table holds the addresses of the name members, which the loop fills, but copies of the
    // code pointers; FROM_ID and TO_ID must therefore be made before it.
    const struct {
        O_Text_EDIT** name;
        const char* id;
        O_EDIT* code;
        int top;
    } names[] = {{&FROM_NAME, "FROM_NAME", FROM_ID, 50}, {&TO_NAME, "TO_NAME", TO_ID, 80}};
    for (const auto& n : names) {
        *n.name = Place_Data_Control<O_Text_EDIT>(this, n.id, n.top, 280, "", "");
        (*n.name)->SetBounds(250, n.top, 280, 22);
        (*n.name)->set_Caption_Width(0);
        (*n.name)->set_External_Ctrl_Type(ectName);
        (*n.name)->set_Master_Ctrl_ID(n.code->Name());
        (*n.name)->set_Single_Value(Logic_False);
        (*n.name)->Put_Org_Mode(CONTROL_IS_DISPLAYED);
    }
    TBL_INFO = Place_Data_Control<O_Text_EDIT>(this, "TBL_INFO", 0, 100, "", "");
    FLD_NAME = Place_Data_Control<O_Text_EDIT>(this, "FLD_NAME", 0, 100, "", "");
    ORDER_BY = Place_Data_Control<O_ComboBox>(this, "ORDER_BY", 110, 320, "مرتب على", "Order By");
    const struct {
        O_CHECKBOX** box;
        const char* id;
        int top;
        const char* a_caption;
        const char* l_caption;
    } checks[] = {
        {&GROUPING, "GROUPING", 140, "مجمع", "Grouping"},
        {&PRINT_BASIC_REC_DATA, "PRINT_BASIC_REC_DATA", 165, "طباعة بيانات السجل الأساسية",
         "Print basic rec. data"},
        {&PRINT_APPROVE_REC_DATA, "PRINT_APPROVE_REC_DATA", 165, "طباعة بيانات إجازة السجل",
         "Print Approve rec. data"},
        {&PRINT_ROW_ORDER, "PRINT_ROW_ORDER", 190, "طباعة رقم السطر", "Print Row Order"},
        {&PRINT_GRP_ROW_COUNT, "PRINT_GRP_ROW_COUNT", 215, "طباعة عدد اسطر المجموعة",
         "Print Grp. Row Count"},
    };
    // PRINT_BASIC_REC_DATA and PRINT_APPROVE_REC_DATA share the top 165; they do not collide, as
    // the second is hidden at the end of Design.
    for (const auto& c : checks)
        *c.box = Place_Data_Control<O_CHECKBOX>(this, c.id, c.top, 250, c.a_caption, c.l_caption);
    Adv_Selection = Place_Control<O_UserBtn>(this, "Adv_Selection", 16, 245, 100, 25);
    Adv_Selection->Caption().Assign("إضافات", "Advanced");
    Adv_Selection->set_OnClick([this](plat::Component* sender) { Adv_SelectionClick(sender); });
    WHERE_LIST = Place_Control<O_ListBox>(this, "WHERE_LIST", 16, 275, 514, 120);
    WHERE_LIST->set_ID("WHERE_LIST");
    WHERE_LIST->set_Saved2Disk(false);
    WHERE_LIST->Put_Org_Mode(CONTROL_IS_DISPLAYED);
    FILTER_CTRL = Place_Data_Control<O_Text_EDIT>(this, "FILTER_CTRL", 0, 100, "", "");
    DICT_FILTER = Place_Data_Control<O_Text_EDIT>(this, "DICT_FILTER", 0, 100, "", "");
    GRP_CTRL = Place_Data_Control<O_Text_EDIT>(this, "GRP_CTRL", 0, 100, "", "");
    ORDER_CTRL = Place_Data_Control<O_Text_EDIT>(this, "ORDER_CTRL", 0, 100, "", "");
    // These controls carry values instead of taking input: Prepare_Code_Range fills the table and
    // field name, and O_RQFrmProp1Before_Fire the filter, grouping and order texts. The casts give
    // the list's entries one common type.
    for (O_CustomControl* hidden :
         {static_cast<O_CustomControl*>(TBL_INFO), static_cast<O_CustomControl*>(FLD_NAME),
          static_cast<O_CustomControl*>(PRINT_APPROVE_REC_DATA),
          static_cast<O_CustomControl*>(FILTER_CTRL), static_cast<O_CustomControl*>(DICT_FILTER),
          static_cast<O_CustomControl*>(GRP_CTRL), static_cast<O_CustomControl*>(ORDER_CTRL)})
        hide_always(hidden);
}

// An object form named ACC with the report id 2 gives Q_ACC_2, and GetROForm then names the report
// form R_Q_ACC_2. The name depends on the object form, so it changes once Make_Object_Form has
// succeeded.
std::string TO_Q_Prn_List::Form_Name() {
    if (F_Object_Form == nullptr) return O_RQForm::Form_Name();
    return "Q_" + F_Object_Form->Name() + "_" + f_form_rep_id;
}

O_ROForm* TO_Q_Prn_List::GetROForm() {
    O_ROForm* form = O_RQForm::GetROForm();
    if (form == nullptr) return nullptr;
    const std::string name = "R_" + Form_Name();
    // The comparison makes repeated calls harmless: once the report form bears the name, other
    // forms are not closed again.
    if (form->Name() != name) {
        form->Close_Other_Forms(name);
        form->set_Name(name);
    }
    return form;
}

// ---- Start

void TO_Q_Prn_List::Make_Object_Form() {
    // The parameter is the object form's id, optionally followed by a report id: "T_DICT_CITY;2"
    // gives the id T_DICT_CITY and the report id 2. An empty id leaves F_Object_Form null, and the
    // other methods test for that.
    const Text_Lines parts = Split_By_Char(Form_Param(), U';');
    if (parts.count() > 1) f_form_rep_id = Trim_Text(parts[1]);
    const std::string id = parts.empty() ? std::string() : Trim_Text(parts[0]);
    if (id.empty()) return;
    if (Upper_Text(id).starts_with(Dict_Form_Prefix)) {
        // Must be asked before Get_Form_By_Id: afterwards a form that was already open could not
        // be told from one opened by this call, and the answer decides who frees it.
        const bool open = Find_Open_PreForm(id) != nullptr;
        plat::Form* form = Get_Form_By_Id(id);
        F_Object_Form = dynamic_cast<O_Form*>(form);
        if (F_Object_Form == nullptr) {
            // A form of another class is of no use here. It is freed if this call brought it up,
            // but left alone if it was open before; the general dictionary form then takes its
            // place.
            if (form != nullptr && !open) form->Free();
            F_Object_Form = dynamic_cast<O_Form*>(Create_Form_By_Id("O_DICT_VAL_FORM"));
            if (F_Object_Form == nullptr) return;
            F_Dict_Form_Created = true;
        } else {
            F_Form_Created = !open;
        }
        F_Object_Form->set_Name(id);
        // The prefix is matched without regard to case, but the rest is cut from the id as
        // written: "t_dict_City" gives "DICT_TYPE_ID;City".
        F_Object_Form->set_Form_Param("DICT_TYPE_ID;" + id.substr(Dict_Form_Prefix.size()));
    } else {
        // Outside the dictionaries a form is made for this query, so it belongs to this form, and
        // one of the wrong class is freed at once.
        plat::Form* form = Create_Form_By_Id(id);
        F_Object_Form = dynamic_cast<O_Form*>(form);
        if (F_Object_Form == nullptr && form != nullptr) form->Free();
        F_Form_Created = F_Object_Form != nullptr;
    }
    // The object form only lends its controls: it is never shown.
    if (F_Object_Form != nullptr) F_Object_Form->set_release_On_Close(false);
}

void TO_Q_Prn_List::O_RQFrmProp1StartForm(plat::Component* sender) {
    (void)sender;
    // The object form is made on the first start and kept for later ones until the close handler
    // drops it. If none could be made, the next start tries again.
    if (F_Object_Form == nullptr) {
        Make_Object_Form();
        if (F_Object_Form != nullptr) {
            // Taken after Make_Object_Form, since Form_Name falls back to the base name while
            // there is no object form.
            const std::string name = Form_Name();
            Close_Other_Forms(name);
            set_Name(name);
            set_Id(name);
            set_Owner_Module_Id(F_Object_Form->Owner_Module_Id());
            if (GetROForm() == nullptr) Show_Start_Msg(Language(), Msg_Form_Not_Exist);
            // The session and language are passed on before Start_Form, so that the object form
            // starts with them in place.
            F_Object_Form->set_session_id(session_id());
            F_Object_Form->Set_Lang(Language());
            F_Object_Form->Start_Form(F_Object_Form);
        }
    } else if (ROForm() != nullptr) {
        ROForm()->set_Id(ROForm_Id());
    }
    // Each start begins without extra conditions; the conditions and the list that shows them are
    // emptied together so that they agree.
    F_Conditions.Clear();
    WHERE_LIST->Clear_list();
    WHERE_LIST->Refresh_Lists();
    // The order list must be filled, from the file or from the form's controls, before
    // Prepare_Code_Range, which takes an empty list to mean that the report has no fields.
    if (!Read_List_File()) Fill_Order_By();
    Prepare_Code_Range();
}

bool TO_Q_Prn_List::Read_List_File() {
    // The former file and flag are dropped before the early returns; otherwise
    // O_RQFrmProp1Before_Fire could build its order text from the file of an earlier start.
    F_Ini_File.reset();
    F_Load_From_Ini = false;
    if (F_Object_Form == nullptr) return false;
    const std::string sid = session_id();
    const std::string file =
        Prn_List_File_Name(Get_Session_Path(sid), F_Object_Form->Name(), Get_Session_Comp_Id(sid),
                           Get_Session_User_Id(sid), f_form_rep_id);
    if (file.empty()) return false;
    // Kept as a member because O_RQFrmProp1Before_Fire reads the chosen control's table letter and
    // field name from it later.
    F_Ini_File = std::make_unique<O_Ini_File>(file);
    F_Ini_File->Load_Ini_File();
    ORDER_BY->clear_Lists();
    Clear_Dict_Fields_List();
    for (int i = 0; i < F_Ini_File->Sections().count(); ++i) {
        const O_Ini_Section& s = *F_Ini_File->Sections().Get_Item(i);
        if (s.Name() == "DICT_LINK") {
            for (int l = 0; l < s.count(); ++l) {
                // A line counts when it splits into exactly two parts: "CITY_ID;CITY_NAME" passes
                // CITY_ID as the first argument and CITY_NAME as the last. Lines with fewer or
                // more parts are passed over.
                const Text_Lines parts = Split_By_Char(s.Get_Item(l)->Line_Value(), U';');
                if (parts.count() == 2)
                    Add_Dict_Fields(Trim_Text(parts[0]), "NO", Logic_False, Trim_Text(parts[1]));
            }
            continue;
        }
        // Apart from DICT_LINK, a section is named after a control of the object form, and the
        // items keep the file's order. A section matching no control is skipped. Without an ORDER
        // entry the control gets 0, which Prn_Controls treats as not printed.
        O_CustomControl* control = F_Object_Form->Find_Control(s.Name());
        if (control == nullptr) continue;
        control->set_Prn_Order(s.ReadInteger("ORDER", 0));
        control->set_Table_Letter(s.ReadString("TABLE_LETTER", ""));
        ORDER_BY->Add_Item(control->Name(), control->Name(), control->Caption().AText(),
                           control->Caption().LText());
    }
    ORDER_BY->Refresh_Lists();
    if (ORDER_BY->Items_Count() > 0) ORDER_BY->set_Selected_Item(0);
    F_Load_From_Ini = true;
    return true;
}

// The order of this list is a contract: Prn_Fields makes one field for each entry, so the same
// index means the same control in both. Fill_Order_By relies on this to hand out table letters,
// and Prn_Fields to refer to master controls.
std::vector<O_CustomControl*> TO_Q_Prn_List::Prn_Controls() const {
    std::vector<O_CustomControl*> controls;
    if (F_Object_Form == nullptr) return controls;
    for (O_CustomControl* control : F_Object_Form->Dictionary_Controls()) {
        // A grid's columns follow their grid, which the list joins.
        if (dynamic_cast<O_Column*>(control) != nullptr) continue;
        if (auto* grid = dynamic_cast<O_Custom_Grid*>(control)) {
            add_grid(grid, controls);
            continue;
        }
        if (control->Prn_Order() > 0) controls.push_back(control);
    }
    return controls;
}

void TO_Q_Prn_List::Fill_Order_By() {
    ORDER_BY->clear_Lists();
    // A grid is left out because it is no field to sort by, while its columns are offered.
    for (O_CustomControl* control : Prn_Controls())
        if (dynamic_cast<O_Custom_Grid*>(control) == nullptr)
            ORDER_BY->Add_Item(control->Name(), control->Name(), control->Caption().AText(),
                               control->Caption().LText());
    ORDER_BY->Refresh_Lists();
    if (ORDER_BY->Items_Count() > 0) ORDER_BY->set_Selected_Item(0);
    // The letters of the fields' tables, which the selection conditions name the fields by.
    O_Prn_List_SQL letters({}, false, true, {}, {});
    // Build gets the fields in the order of Prn_Controls, so letter i belongs to control i.
    // Nothing between the two calls changes a print order, which keeps both lists equally long.
    letters.Build(Prn_Fields(), false);
    const std::vector<O_CustomControl*> controls = Prn_Controls();
    for (std::size_t i = 0; i < controls.size(); ++i)
        controls[i]->set_Table_Letter(letters.Letters()[i]);
}

// Judged by the order list, not by the object form, so the answer means something once that list
// is filled.
T_Logic TO_Q_Prn_List::has_controls() const { return Bool_To_Logic(ORDER_BY->Items_Count() > 0); }

O_Dict* TO_Q_Prn_List::Code_Dict() const {
    // The sources are tried in order: the key control's own dictionary, the form's dictionary,
    // then the one looked up by the form's dictionary id. The result is null when none of them
    // yields one, and callers must expect that.
    if (F_Object_Form == nullptr) return nullptr;
    if (O_CustomControl* key = F_Object_Form->Key_Control())
        if (O_Dict* dict = key->Dictionary()) return dict;
    if (O_Dict* dict = F_Object_Form->form_dict()) return dict;
    const std::string id = F_Object_Form->Dict_ID();
    return id.empty() ? nullptr : F_Object_Form->get_dict(id);
}

void TO_Q_Prn_List::Prepare_Code_Range() {
    if (has_controls() != Logic_True) {
        Show_Start_Msg(Language(), Msg_No_Report_Fields);
        return;
    }
    O_Dict* dict = Code_Dict();
    const std::string dict_id = dict != nullptr ? dict->Id() : std::string();
    // Both codes are bound alike and lose what an earlier start left in them. Their search is
    // narrowed by the object form's leading keys, so the key values must be in that form by now.
    // Without a dictionary the id is empty and the name controls below are left as they are.
    for (O_EDIT* edit : {FROM_ID, TO_ID}) {
        edit->set_Dict_ID(dict_id);
        edit->force_Load_From_Dict();
        edit->Clear_Data();
        edit->set_SQL_Where(Object_Key_Search_Where());
    }
    if (dict == nullptr) return;
    for (O_Text_EDIT* name : {FROM_NAME, TO_NAME}) {
        name->set_Fld_Name_Arab(dict->F_Name_AFld_Name);
        name->set_Fld_Name_Latin(dict->F_Name_LFld_Name);
        // A code's row fills its name control by these.
        name->set_Master_FldName(dict->F_Name_AFld_Name);
        name->set_Master_FldName_Latin(dict->F_Name_LFld_Name);
    }
    // Bound to the dictionary only now: the codes take their name controls as followers.
    Adjust_Slave_Ctrl(FROM_ID);
    Adjust_Slave_Ctrl(TO_ID);
    FLD_NAME->set_AsText(dict->AFld_Name());
    const O_Table_Info* table = dict->Table_Info();
    // A table named ACC gives "&ACC"; a dictionary without a table gives an empty text.
    TBL_INFO->set_AsText(table != nullptr ? "&" + table->Name() : std::string());
}

// Validated by this form: the code's row fills the name control beside it here.
void TO_Q_Prn_List::Valid_From_Id(O_Control* sender, T_Logic& ok) {
    (void)sender;
    // Accepted from the outset: without an object form or a dictionary there is nothing to check
    // the code against, and it passes as typed. Otherwise the code passes when Valid_first_Id
    // returns 0.
    ok = Logic_True;
    if (F_Object_Form == nullptr || FROM_ID->Dictionary() == nullptr) return;
    const int error = Valid_first_Id(FROM_ID, Logic_True);
    Show_Error_Msg(Language(), error);
    ok = Bool_To_Logic(error == 0);
}

void TO_Q_Prn_List::Valid_To_Id(O_Control* sender, T_Logic& ok) {
    (void)sender;
    ok = Logic_True;
    if (F_Object_Form == nullptr || TO_ID->Dictionary() == nullptr) return;
    // The upper end goes through Valid_last_Id where the lower one uses Valid_first_Id; the rest
    // runs as in Valid_From_Id.
    const int error = Valid_last_Id(TO_ID, Logic_True);
    Show_Error_Msg(Language(), error);
    ok = Bool_To_Logic(error == 0);
}

// ---- The fields of the list

std::vector<O_Prn_List_Field> TO_Q_Prn_List::Prn_Fields() const {
    const std::vector<O_CustomControl*> controls = Prn_Controls();
    std::vector<O_Prn_List_Field> fields;
    // This return also covers a missing object form, for which Prn_Controls gives an empty list,
    // so F_Object_Form can be used below without a test.
    if (controls.empty()) return fields;
    const std::vector<O_CustomControl*> form_keys = F_Object_Form->Form_Key_Controls();
    // The index in `fields` of the grid met last. For the controls NAME, a grid, QTY and PRICE it
    // becomes 1, so QTY and PRICE get Grid 1 and NAME gets -1. A plain control after a grid gets
    // -1 as well, since it is no column.
    int grid = -1;
    for (O_CustomControl* c : controls) {
        O_Prn_List_Field f;
        // The name stands in for a missing id. GRP_CTRL is filled by the same rule, so the
        // grouping names a field as this list does.
        f.Ctrl_Id = c->ID().empty() ? c->Name() : c->ID();
        if (const auto* g = dynamic_cast<const O_Custom_Grid*>(c)) {
            grid = static_cast<int>(fields.size());
            f.Is_Grid = true;
            f.Master_Table = g->Table_Info()->Name();
            // The whole key is taken here, unlike in Object_Key_Condition, which leaves out the
            // last key field.
            for (const O_CustomControl* key : form_keys) f.Grid_Keys.push_back(key->Fld_Name());
            fields.push_back(std::move(f));
            continue;
        }
        const auto* column = dynamic_cast<const O_Column*>(c);
        f.Grid = column != nullptr ? grid : -1;
        f.Fld_Name_Arab = c->Fld_Name_Arab();
        f.Fld_Name_Latin = c->Fld_Name_Latin();
        f.Master_Fld_Arab = c->Master_FldName_Arab();
        f.Master_Fld_Latin = c->Master_FldName_Latin();
        f.External = c->External_Ctrl() || c->External_Ctrl_Type() != ectNone;
        if (O_CustomControl* master = c->Master_Ctrl()) {
            // The index found in `controls` serves for `fields` too, as both run in step. A master
            // that is not printed is not found, and Master_Control keeps its initial value; the
            // link field is taken from the master in either case.
            for (std::size_t i = 0; i < controls.size(); ++i)
                if (controls[i] == master) f.Master_Control = static_cast<int>(i);
            f.Link_Fld = master->Fld_Name_Arab();
        }
        // A control that shows another table's field reaches it through the code of its
        // master dictionary.
        const O_Dict* dict = f.External ? c->Master_Dictionary() : c->Dictionary();
        // Fields shown from another table, and those whose master is printed too, need the way to
        // the master table: its name, the leading keys with their values, and the last key field.
        if (f.External || f.Master_Control >= 0) {
            if (const O_Table_Info* table = c->Master_Table_Info()) f.Master_Table = table->Name();
            f.Master_Keys = leading_keys(dict, &f.Master_Last_Key);
            // leading_keys leaves the last key empty for a dictionary without key fields; the
            // dictionary's own field name then serves instead.
            if (f.Master_Last_Key.empty() && dict != nullptr) f.Master_Last_Key = dict->AFld_Name();
        }
        f.Print_Order = c->Prn_Order();
        f.Data_Type = c->Data_Type();
        f.Decimals = c->Data_Type() == IS_NUMBER ? c->Decimals() : 0;
        f.Width = c->Edit_Width();
        f.ACaption = c->Ctrl_Caption(ARABIC);
        f.LCaption = c->Ctrl_Caption(LATIN);
        fields.push_back(std::move(f));
    }
    return fields;
}

O_CustomControl* TO_Q_Prn_List::Order_Control() const {
    const int index = ORDER_BY->Selected_Item();
    // A negative index means that nothing is selected. Otherwise the item's value is the control's
    // name, stored when the list was filled, and it leads back to the control.
    if (F_Object_Form == nullptr || index < 0) return nullptr;
    return F_Object_Form->Find_Control(ORDER_BY->Item_Value(index, Get_Lang1()));
}

// ---- Firing

T_Sql_Fragment TO_Q_Prn_List::Object_Key_Condition() const {
    T_Sql_Fragment condition;
    if (F_Object_Form == nullptr) return condition;
    const std::vector<O_CustomControl*> keys = F_Object_Form->Form_Key_Controls();
    std::vector<std::pair<std::string, std::string>> values;
    // The last key field is the code itself, which the range covers, so it is left out. The bound
    // is written as i + 1 < size because size() - 1 would wrap around to a huge number for an
    // empty list.
    for (std::size_t i = 0; i + 1 < keys.size(); ++i)
        values.emplace_back(keys[i]->Fld_Name(), control_text(keys[i]));
    condition = Prn_List_Key_Filter(values, "DICT_KEY");
    return condition;
}

std::string TO_Q_Prn_List::Object_Key_Search_Where() const {
    std::string where;
    if (F_Object_Form == nullptr) return where;
    const std::vector<O_CustomControl*> keys = F_Object_Form->Form_Key_Controls();
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const std::string value = control_text(keys[i]);
        // A blank key does not narrow the search. With COMP holding 01, KIND blank and CODE last,
        // the text has the single condition on A.COMP. As " AND " is added when there is already
        // some text, a skipped first key leaves no stray word in front.
        if (Trim_Text(value).empty()) continue;
        if (!where.empty()) where += " AND ";
        where += "A." + keys[i]->Fld_Name() + " = " + Sql_Text_Literal(value);
    }
    return where;
}

void TO_Q_Prn_List::O_RQFrmProp1Before_Fire(plat::Component* sender) {
    (void)sender;
    // The code dictionary's leading keys, then the extra conditions on their own parameters.
    F_Filter = Prn_List_Key_Filter(leading_keys(Code_Dict()), "CODE_KEY");
    // The filter was assigned anew just above, so firing a second time does not pile the
    // conditions up.
    for (int i = 0; i < F_Conditions.Count(); ++i)
        F_Filter.sql += " AND " + F_Conditions.Condition_SQL(i);
    O_Flds values;
    F_Conditions.Add_Params(values);
    // The values travel as named parameters beside the SQL text. Text and parameters must be
    // extended together, or the conditions would refer to parameters without values.
    for (int i = 0; i < values.count(); ++i)
        F_Filter.params.Add_Named(values.Get(i)->Fld_Name(), values.Get(i)->Data_Type(),
                                  values.Fld_AsText(i));
    F_Dict_Filter = Object_Key_Condition();
    // The hidden controls show the fragments' texts; the report binds the fragments.
    FILTER_CTRL->set_AsText(F_Filter.sql);
    DICT_FILTER->set_AsText(F_Dict_Filter.sql);
    Report_is_Modal = Logic_True;
    // The row-number column of the list; the group's row count is the report form's.
    Count_Rep_Rows = PRINT_ROW_ORDER->AsLogic();
    O_CustomControl* order = Order_Control();
    // Cleared before the return below, so that a grouping chosen for an earlier run does not
    // linger once the box is unticked.
    GRP_CTRL->set_AsText("");
    ORDER_CTRL->set_AsText("");
    if (GROUPING->AsLogic() != Logic_True || order == nullptr) return;
    GRP_CTRL->set_AsText(order->ID().empty() ? order->Name() : order->ID());
    // The order text is made here when the list came from a file. With the letter B and the field
    // CITY_NAME it reads "Order By B.CITY_NAME"; a missing or blank letter becomes A. Without a
    // file ORDER_CTRL stays empty, and GRP_CTRL alone names the chosen control.
    if (F_Load_From_Ini && F_Ini_File) {
        const std::string letter = F_Ini_File->ReadString(order->Name(), "TABLE_LETTER", "A");
        ORDER_CTRL->set_AsText("Order By " + (letter.empty() ? std::string("A") : letter) + "." +
                               F_Ini_File->ReadString(order->Name(), "FLD_ANAME", ""));
    }
}

void TO_Q_Prn_List::Adv_SelectionClick(plat::Component* sender) {
    (void)sender;
    if (F_Object_Form == nullptr) return;
    // The dialog works on F_Conditions itself, which O_RQFrmProp1Before_Fire turns into SQL and
    // parameters; WHERE_LIST is passed along for display.
    Get_Prn_SQL_Where(*F_Object_Form, WHERE_LIST, F_Conditions);
}

void TO_Q_Prn_List::O_RQFrmProp1CloseForm(plat::Component* sender) {
    (void)sender;
    // An object form that was already open when it was borrowed is not freed, just forgotten. The
    // members are cleared before Free, so nothing run by it finds a dying form here, and the
    // destructor's later call does nothing. The next start then makes an object form again.
    O_Form* made = F_Form_Created || F_Dict_Form_Created ? F_Object_Form : nullptr;
    F_Object_Form = nullptr;
    F_Form_Created = false;
    F_Dict_Form_Created = false;
    if (made != nullptr) made->Free();
}

}  // namespace qzv
