// Dictionary types and values: the type's dictionary entry and menu entry, the type form, the
// values form and the search forms.
#include "shell/desktop/dict_type_forms.h"

#include <cmath>
#include <memory>
#include <utility>

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/record_writes.h"
#include "dictionary/code_services.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/dictionary_saving.h"
#include "dictionary/session_dictionaries.h"
#include "shell/desktop/module_menus.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dict_list_fillers.h"
#include "ui/forms/form_control_access.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/grid_column.h"
#include "ui/grids/query_search_grid.h"

namespace qzv {

namespace {

// Lets users define their own dictionary types and fill in the codes of those that are code lists.
// Saving a type record rebuilds a T_Dict_Type from the controls, and Save_Dict_Type turns it into
// a dictionary entry and, for letter "C", a menu row. That row carries the type's id as a form
// parameter, which the values form reads at its start to bind itself to the right dictionary. The
// search forms at the end share one two-column grid design and differ only in name, dictionary and
// code field.
constexpr std::string_view values_father = "_DICT_VAL";

// Text is the fallback: "S" and "C" both end here, as does a letter not listed. A code list is
// therefore stored as text, and its list behaviour comes from the settings in Type_To_Dict.
T_Data_Type Type_Letter_Data_Type(std::string_view letter) {
    if (letter == "N") return IS_NUMBER;
    if (letter == "D") return IS_DATE;
    if (letter == "M") return IS_MEMO;
    if (letter == "L") return IS_LOGIC;
    return IS_TEXT;
}

// The settings the type gives its entry (Save_Dict_Type).
void Type_To_Dict(const T_Dict_Type& type, bool is_new, O_Dict& dict) {
    // Letter "C" decides nearly everything below. A code list is pointed at the shared value
    // table, its entry form and its search form; for another letter the same settings are blanked,
    // so a type changed from "C" to "N" keeps no link to the value table.
    const bool code_list = type.Data_Type == "C";
    // The cast drops the fraction, which for a number holds the decimals: 10.2 gives a width of
    // 10.
    const int width = static_cast<int>(type.Data_Size);
    dict.F_Module_Id = "00";
    dict.F_Dict_Visible = Logic_True;
    dict.Obj_Name().Assign(type.AName, type.LName);
    dict.Caption().Assign(type.AName, type.LName);
    dict.set_Data_Type(Type_Letter_Data_Type(type.Data_Type));
    dict.F_Master_Dict_Id = code_list ? "S_DICT_VAL" : "";
    dict.FForm_Id = code_list ? "O_DICT_VAL_FORM" : "";
    dict.FSearch = code_list ? "S_DICT_VAL_FORM" : "";
    dict.set_Fld_Names_Arab(code_list ? "DICT_TYPE_ID;DICT_VAL_ID" : "");
    dict.set_Fld_Names_Latin(code_list ? "DICT_TYPE_ID;DICT_VAL_ID" : "");
    dict.F_Name_AFld_Name = code_list ? "ANAME" : "";
    dict.F_Name_LFld_Name = code_list ? "LNAME" : "";
    // The value table's key starts with DICT_TYPE_ID, so the type's id is given as the initial
    // value to go with the first of the two key fields.
    dict.Init_Value().set_AsText(code_list ? type.Id : "");
    dict.set_Master_Table_Info(nullptr);
    dict.set_master_Table_Info_Name(code_list ? "S_DICT_VAL_TBL" : "");
    dict.set_Master_Table_Id("");
    if (code_list) {
        dict.F_Max_Width = width;
        // Length and zero padding are starting values only. An entry that already exists keeps its
        // own format when the type is saved again, so codes already entered still fit it.
        if (is_new) {
            dict.Format().set_Length(3);
            dict.Format().set_Pad_Zero(Logic_True);
        }
    } else {
        // Padding is turned off on every save, while width, length and decimals are set only for a
        // new entry; a later change of the type's size does not reach an existing one.
        dict.Format().set_Pad_Zero(Logic_False);
        if (is_new) {
            dict.F_Max_Width = width;
            dict.Format().set_Length(width);
            // The first decimal digit of the size is the number of decimals. For 10.2 the
            // difference from the floor is about 0.2, times 10 gives about 2, and lround makes it
            // exactly 2; a plain cast could cut 1.99 down to 1.
            if (type.Data_Type == "N")
                dict.Format().set_Dec(static_cast<int>(
                    std::lround((type.Data_Size - std::floor(type.Data_Size)) * 10)));
        }
    }
    // Comes last so that ftDictionary is set over whatever the steps above did to the format.
    if (type.Is_Dict) {
        dict.F_Owner_Dict_Id = type.Owner_Dict_Id;
        dict.F_Format_Type = ftDictionary;
    }
}

// A data control of the form named and identified by the name, at the left edge of the
// entry column; with a field name it is saved with the record.
template <class T>
T* Place(O_Form* form, const char* name, const char* field, int top, int width) {
    auto* control = plat::Make<T>(form);
    control->set_Name(name);
    control->set_Parent(form);
    control->set_ID(name);
    control->SetBounds(120, top, width, 21);
    // A null field name marks a control that is only shown, such as DICT_TYPE_NAME in the values
    // form.
    if (field != nullptr) {
        control->set_Fld_Name(field);
        control->set_Saved2Disk(true);
    }
    return control;
}

O_CHECKBOX* Make_Check(O_Form* form, const char* name, const char* field, int top,
                       const char* a_caption, const char* l_caption) {
    auto* check = Place<O_CHECKBOX>(form, name, field, top, 200);
    check->Caption().Assign(a_caption, l_caption);
    return check;
}

// A form's properties component of the ids with the default events.
O_DEFrmProp* Make_Properties(O_Form* form, const char* id, const char* dict_id) {
    auto* prop = plat::Make<O_DEFrmProp>(form);
    prop->set_Name("O_DEFrmProp1");
    prop->set_Parent(form);
    prop->set_Id(id);
    prop->set_Dict_ID(dict_id);
    prop->set_Default_Events(true);
    return prop;
}

}  // namespace

// Updates the type's loaded dictionary entry or makes a new one, stores it, then brings the menu
// into line. Answers 0 on success; an error from storing the entry returns at once, before the
// menu is touched.
int Save_Dict_Type(std::string_view session_id, const T_Dict_Type& type) {
    const std::string dict_id = Dict_Type_Dict_Id(type.Id);
    const std::string comp_id = Get_Session_Comp_Id(session_id);
    O_Dict* dict = Get_Loaded_Comp_Dict(session_id, comp_id, dict_id);
    std::unique_ptr<O_Dict> made;
    if (dict == nullptr) {
        made = New_Dict();
        // The entry of the value dictionary serves as a pattern for the settings Type_To_Dict does
        // not touch. The id is set after the copy, which would otherwise leave the pattern's id in
        // place.
        if (const O_Dict* model = Get_Dict_By_Id(session_id, "S_DICT_VAL")) made->Assign(*model);
        made->set_Id(dict_id);
        dict = made.get();
    }
    dict->f_session_id = std::string(session_id);
    dict->F_Comp_Id = comp_id;
    // Must run before the release below: a non-null made is what tells Type_To_Dict that the entry
    // is new.
    Type_To_Dict(type, made != nullptr, *dict);
    // Ownership passes on only if the registration answers with this very object. With another
    // answer the unique_ptr keeps it and frees it on return; dict stays usable until then in both
    // cases.
    if (made && Register_Session_Dict(session_id, "00", made.get()) == made.get())
        made.release();  // the session's company list holds it now
    if (const int r = Save_Dict2Disk("00", *dict); r != 0) return r;
    // Only code lists have values to open from the menu, so a type of another letter, or one
    // changed away from "C", loses its row.
    if (type.Data_Type != "C") return Delete_Menu_Row(session_id, dict_id);
    O_Flds row;
    row.Add_Text_Fld("MODULE_ID", "00");
    row.Add_Text_Fld("FATHER_ID", values_father);
    row.Add_Text_Fld("MENU_ID", dict_id);
    row.Add_Text_Fld("ACAPTION", "");
    row.Add_Text_Fld("LCAPTION", "");
    row.Add_Text_Fld("DICT_ID", dict_id);
    row.Add_Text_Fld("FORM_ID", "");
    // The values form looks this parameter up by name when it starts. A type with id "COLOR" gets
    // "DICT_TYPE_ID;COLOR".
    row.Add_Text_Fld("FORM_PARAM", "DICT_TYPE_ID;" + type.Id);
    row.Add_Text_Fld("ACCESS_TYPE", "READWRITE");
    return Save_Menu_Row_From_Flds(session_id, row);
}

// ---- TO_DICT_TYPE_FORM ------------------------------------------------------------------------

TO_DICT_TYPE_FORM::TO_DICT_TYPE_FORM(plat::Component* owner) : O_DEForm(owner) {}

// Builds the type form and connects its handlers. The properties component ties saving and
// deleting the record to the dictionary entry, so that the two change together.
void TO_DICT_TYPE_FORM::Design() {
    set_Name("O_DICT_TYPE_FORM");
    SetBounds(0, 0, 520, 260);
    O_DEFrmProp* prop = Make_Properties(this, "O_DICT_TYPE_FORM", "S_DICT_TYPE");
    prop->Caption().Assign("تعريف العناصر", "Dictionary Definition");
    prop->After_Save = [this](T_Logic& result) { O_DEFrmProp1After_Save(result); };
    prop->After_Delete = [this](T_Logic& result) { O_DEFrmProp1After_Delete(result); };
    DICT_TYPE_ID = Place<O_EDIT>(this, "DICT_TYPE_ID", "DICT_TYPE_ID", 40, 100);
    DICT_TYPE_ID->set_Tbl_Key_Order(1);
    DICT_TYPE_ID->set_OnValidate([this](O_Control* sender, T_Logic& ok) { Valid_doc(sender, ok); });
    DICT_NAME = Place<O_EDIT>(this, "DICT_NAME", "ANAME", 70, 300);
    // One control serves two fields, the Arabic name in ANAME and the Latin one in LNAME.
    DICT_NAME->set_Fld_Name_Latin("LNAME");
    DICT_NAME->set_Single_Value(Logic_False);
    DICT_NAME->Caption().Assign("الاسم", "Name");
    DATA_TYPE = Place<O_ComboBox>(this, "DATA_TYPE", "DATA_TYPE", 100, 150);
    DATA_TYPE->Caption().Assign("نوع البيان", "Data Type");
    // The letters are what the record stores and what Type_To_Dict, Save_Dict_Type and
    // DATA_TYPEChangeValue compare with; a new letter has to be handled in those as well.
    for (const auto& [letter, caption] :
         {std::pair{"C", "ID"}, std::pair{"S", "Text"}, std::pair{"N", "Number"},
          std::pair{"D", "Date"}, std::pair{"M", "Memo"}, std::pair{"L", "Logic"}})
        DATA_TYPE->Add_item_row(letter, caption, caption);
    DATA_TYPE->set_OnChangeValue([this](plat::Component* sender) { DATA_TYPEChangeValue(sender); });
    DATA_SIZE = Place<O_Num_EDIT>(this, "DATA_SIZE", "DATA_SIZE", 130, 60);
    // The single decimal is needed for numbers, where 10.2 stands for width 10 with 2 decimals.
    DATA_SIZE->set_Decimals(1);
    DATA_SIZE->Caption().Assign("حجم البيان", "Data Size");
    DATA_SIZE->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { DATA_SIZEValidate(sender, ok); });
    DATA_SIZE->set_OnInitData([](O_Control* sender) { sender->set_AsText("20"); });
    IS_DICT = Make_Check(this, "IS_DICT", "IS_DICT", 160, "استخدام عنصر آخر", "Use Another Object");
    // This box and DICT_ID are hidden, yet Shown_Type still reads both, so their values go on to
    // the dictionary entry.
    IS_DICT->set_Visible(false);
    IS_DICT->set_OnChangeValue([this](plat::Component* sender) { IS_DICTChangeValue(sender); });
    DICT_ID = Place<O_ComboBox>(this, "DICT_ID", "DICT_ID", 190, 250);
    DICT_ID->set_Visible(false);
}

// An empty code passes without a check. A code that fails Valid_Id shows its error and is refused;
// for a record that exists, the handler goes on to decide whether it may be deleted.
void TO_DICT_TYPE_FORM::Valid_doc(O_Control* sender, T_Logic& ok) {
    if (sender->Empty_Data() == Logic_True) return;
    if (const int r = Valid_Id(sender); r != 0) {
        Execute_Error(r);
        ok = Logic_False;
        return;
    }
    if (RecExist() != Logic_True) return;
    const O_Dict* dict = get_dict(Dict_Type_Dict_Id(Trim_Text(sender->AsText())));
    // The value table is shared by every code-list type: any row blocks the delete.
    if (dict != nullptr && dict->Table_Info() != nullptr && Dict_Rec_Count(session_id(), *dict) > 0)
        Set_Button_Status("SYS_BTN_DELETE", Logic_False);
}

// Gives the size that goes with the chosen letter: "N" sets 10.2 and lets the user edit it, "D"
// sets 10 and locks it. "M" and "L" have no rule, so the size and its enabled state stay as they
// were.
void TO_DICT_TYPE_FORM::DATA_TYPEChangeValue(plat::Component*) {
    const std::string letter = Trim_Text(DATA_TYPE->AsText());
    struct Size_Rule {
        const char* letter;
        const char* size;
        bool editable;
    };
    static const Size_Rule rules[] = {
        {"C", "20", false}, {"S", "60", true}, {"N", "10.2", true}, {"D", "10", false}};
    for (const Size_Rule& rule : rules) {
        if (letter != rule.letter) continue;
        DATA_SIZE->set_AsText(rule.size);
        DATA_SIZE->set_Enabled(rule.editable);
    }
}

void TO_DICT_TYPE_FORM::DATA_SIZEValidate(O_Control* sender, T_Logic& ok) {
    const long double size = sender->AsNum();
    // The bounds are inclusive and apply to the whole figure with its decimal, so 10.2 passes
    // while 0.9 and 265.1 are refused.
    if (size >= 1 && size <= 265) return;
    Show_Error_Msg(Language(), -1234);
    ok = Logic_False;
}

// The combo is filled only when the box is ticked. Clearing the box just disables the combo and
// leaves its value, which does no harm because Type_To_Dict uses the owner only when Is_Dict is
// set.
void TO_DICT_TYPE_FORM::IS_DICTChangeValue(plat::Component*) {
    const bool on = IS_DICT->AsLogic() == Logic_True;
    if (on) {
        O_module_Dict_List dicts;
        Get_Dicts_By_Status(session_id(), dicts, "", Enum_Set<T_Dict_Status>{dtBasic});
        Fill_Combo_With_Dict_List(*DICT_ID, dicts, "", Logic_False);
        dicts.clear_data();
    }
    DICT_ID->set_Enabled(on);
}

// Snapshot of the controls for Save_Dict_Type. The letter is trimmed because it is compared
// exactly, and a trailing blank would turn "C" into an ordinary text type.
T_Dict_Type TO_DICT_TYPE_FORM::Shown_Type() const {
    T_Dict_Type type;
    type.Id = Trim_Text(DICT_TYPE_ID->AsText());
    type.AName = DICT_NAME->AText();
    type.LName = DICT_NAME->LText();
    type.Data_Type = Trim_Text(DATA_TYPE->AsText());
    type.Data_Size = static_cast<double>(DATA_SIZE->AsNum());
    type.Is_Dict = IS_DICT->AsLogic() == Logic_True;
    type.Owner_Dict_Id = Trim_Text(DICT_ID->AsText());
    return type;
}

void TO_DICT_TYPE_FORM::O_DEFrmProp1After_Save(T_Logic& result) {
    // Save_Dict_Type answers 0 for success, so the comparison turns its error code into the logic
    // value the event expects.
    result = Bool_To_Logic(Save_Dict_Type(session_id(), Shown_Type()) == 0);
}

void TO_DICT_TYPE_FORM::O_DEFrmProp1After_Delete(T_Logic& result) {
    O_Flds keys;
    keys.Add_Text_Fld("COMP_ID", Comp_Id());
    // The same helper as in Save_Dict_Type builds the id, so the delete aims at the entry the save
    // made.
    keys.Add_Text_Fld("DICT_ID", Dict_Type_Dict_Id(Trim_Text(DICT_TYPE_ID->AsText())));
    Delete_Rec(session_id(), "S_Dict_Tbl", &keys, "");
    result = Logic_True;
}

// ---- TO_DICT_Val_Form -------------------------------------------------------------------------

TO_DICT_Val_Form::TO_DICT_Val_Form(plat::Component* owner) : O_DEForm(owner) {}

// Builds the values form in a general shape; which type it serves is settled only in
// O_DEFrmProp1StartForm, which also replaces the dictionary given here.
void TO_DICT_Val_Form::Design() {
    set_Name("O_DICT_VAL_FORM");
    SetBounds(0, 0, 520, 280);
    O_DEFrmProp* prop = Make_Properties(this, "O_DICT_CODE_VAL_FORM", "S_DICT_VAL");
    prop->OnStartForm = [this](plat::Component* sender) { O_DEFrmProp1StartForm(sender); };
    prop->Before_Save = [this](T_Logic& result) { O_DEFrmProp1Before_Save(result); };
    DICT_TYPE_ID = Place<O_EDIT>(this, "DICT_TYPE_ID", "DICT_TYPE_ID", 40, 100);
    DICT_TYPE_ID->set_Dict_ID("S_DICT_TYPE");
    DICT_TYPE_ID->set_Tbl_Key_Order(1);
    // The type is fixed by how the form was opened, so the user sees it but cannot change it.
    DICT_TYPE_ID->set_Enabled(false);
    DICT_TYPE_NAME = Place<O_EDIT>(this, "DICT_TYPE_NAME", nullptr, 70, 300);
    DICT_TYPE_NAME->set_Single_Value(Logic_False);
    DICT_TYPE_NAME->set_Enabled(false);
    DICT_VAL_ID = Place<O_EDIT>(this, "DICT_VAL_ID", "DICT_VAL_ID", 100, 150);
    // Second part of the key after DICT_TYPE_ID, which lets two types use the same value code.
    DICT_VAL_ID->set_Tbl_Key_Order(2);
    DICT_VAL_ID->set_OnValidate([this](O_Control* sender, T_Logic& ok) { Valid_Dc(sender, ok); });
    ID_NAME = Place<O_EDIT>(this, "ID_NAME", "ANAME", 130, 300);
    ID_NAME->set_Fld_Name_Latin("LNAME");
    ID_NAME->set_Single_Value(Logic_False);
    ID_NAME->Caption().Assign("الاسم", "Name");
    HOLDED = Make_Check(this, "HOLDED", "HELD", 160, "موقوف", "Held");
    DETAILED = Make_Check(this, "DETAILED", "DETAILED", 185, "تفصيلي", "Detailed");
    DETAILED->set_OnInitData([this](O_Control* sender) { DETAILEDInitData(sender); });
    DETAILED->set_OnChangeValue([this](plat::Component* sender) { DETAILEDChangeValue(sender); });
    LEVEL = Place<O_Num_EDIT>(this, "LEVEL", "ID_LEVEL", 210, 60);
    LEVEL->set_Enabled(false);
}

// Levels in the code format of the form's current dictionary; an unknown dictionary counts as one
// level, that is, a flat list.
int TO_DICT_Val_Form::Code_Levels() {
    const O_Dict* dict = get_dict(Dict_ID());
    return dict != nullptr ? dict->Format().Max_levels() : 1;
}

void TO_DICT_Val_Form::O_DEFrmProp1StartForm(plat::Component*) {
    std::string dict_id = Dict_ID();
    std::string type_id;
    // The type comes from the dictionary id if that has the prefix, otherwise from the form
    // parameter. "DICT_COLOR" gives type "COLOR" and the form id "T_DICT_COLOR".
    if (dict_id.rfind("DICT_", 0) == 0) {
        type_id = dict_id.substr(5);
    } else {
        type_id = Trim_Text(Get_Value_From_Param("DICT_TYPE_ID"));
        dict_id = Dict_Type_Dict_Id(type_id);
    }
    DICT_TYPE_ID->set_AsText(type_id);
    const std::string form_id = "T_" + dict_id;
    set_Id(form_id);
    if (Find_Open_O_Form(form_id) == nullptr) set_Name(form_id);
    // Has to precede the Code_Levels call below, which looks the dictionary up by this id.
    set_Dict_ID(dict_id);
    DICT_VAL_ID->set_Dict_ID(dict_id);
    DICT_VAL_ID->Load_From_Dict();
    // The menu entry, if there is one, supplies the title. Help context and parameter are taken
    // over only when the entry has them, so blanks do not wipe what the form already holds.
    if (o_main_menu* menu = Active_Main_Menu())
        if (O_Menu_Item* item = menu->Get_Menu_Item(dict_id)) {
            Title().Assign(item->ACaption(), item->LCaption());
            if (item->HelpContext() > 0) set_HelpContext(item->HelpContext());
            if (!item->F_Form_Param.empty()) set_Form_Param(item->F_Form_Param);
        }
    // With one level there is no parent code to tell from a detailed one, so the choice is locked;
    // DETAILEDInitData ticks it instead.
    if (Code_Levels() <= 1) {
        DETAILED->set_Enabled(false);
        LEVEL->set_Enabled(false);
    }
    std::string aname, lname;
    // The Latin name is passed before the Arabic one, the reverse of the declaration above;
    // swapping them would show each name in the wrong language.
    Get_Dict_Code_Names(session_id(), "S_DICT_TYPE", type_id, lname, aname);
    DICT_TYPE_NAME->set_AText(aname);
    DICT_TYPE_NAME->set_LText(lname);
}

void TO_DICT_Val_Form::Valid_Dc(O_Control* sender, T_Logic& ok) {
    if (const int r = Valid_Id(sender); r != 0) {
        Execute_Error(r);
        ok = Logic_False;
        return;
    }
    Set_Detailed(sender, DETAILED);
    // Called directly so that the Held box is brought into line after each accepted code, without
    // relying on a change event.
    DETAILEDChangeValue(DETAILED);
}

// In a code of several levels only detailed codes may be held. With 3 levels and Detailed off,
// Held is cleared and disabled; with 1 level it stays available whatever Detailed says.
void TO_DICT_Val_Form::DETAILEDChangeValue(plat::Component*) {
    const bool hold_refused = DETAILED->AsLogic() != Logic_True && Code_Levels() > 1;
    if (hold_refused) HOLDED->set_AsLogic(Logic_False);
    HOLDED->set_Enabled(!hold_refused);
}

void TO_DICT_Val_Form::DETAILEDInitData(O_Control* sender) {
    if (Code_Levels() < 2) sender->set_AsLogic(Logic_True);
}

void TO_DICT_Val_Form::O_DEFrmProp1Before_Save(T_Logic&) {
    // A level of 0 means none was worked out, and the record is then stored as level 1; another
    // level is kept.
    if (LEVEL->AsInt() == 0) LEVEL->set_AsInt(1);
}

// ---- Search forms -----------------------------------------------------------------------------

TDict_Code_Search::TDict_Code_Search(plat::Component* owner, const char* name, const char* dict_id,
                                     const char* code_field)
    : O_Query_Search_Form(owner), f_name(name), f_dict_id(dict_id), f_code_field(code_field) {}

// Runs the base creation first, then sizes the form and adds the code and name columns from the
// values given to the constructor.
void TDict_Code_Search::Create() {
    O_Query_Search_Form::Create();
    set_Name(f_name);
    set_System_Form(Logic_True);
    set_ClientWidth(480);
    set_Designed_ClientHeight(520);
    Search_grid().SetBounds(10, 80, 460, 420);
    struct Column {
        const char* name;
        const char* dict_id;
        const char* a_field;
        const char* l_field;
        const char* a_header;
        const char* l_header;
        int width;
    };
    // The code column reads the same field in both languages, while the name column has a field
    // for each.
    const Column columns[] = {
        {f_code_field, f_dict_id, f_code_field, f_code_field, "الكود", "Code", 120},
        {"NAME", "", "ANAME", "LNAME", "الاسم", "Name", 300},
    };
    // The count is written out, so a column added to the table above needs it raised. The index
    // also sets the order and makes the first column the code edit.
    for (int i = 0; i < 2; ++i) {
        O_Search_Column design;
        design.Name = columns[i].name;
        design.Dict_ID = columns[i].dict_id;
        design.Fld_Name_Arab = columns[i].a_field;
        design.Fld_Name_Latin = columns[i].l_field;
        design.Header_AText = columns[i].a_header;
        design.Header_LText = columns[i].l_header;
        design.Col_Width = columns[i].width;
        design.Order = i;
        design.Kind = i == 0 ? IS_EDIT : IS_TEXT_EDIT;
        Search_grid().Add_Column(design)->set_Saved(false);
    }
    // Must match the name of a column; the first one is named after the code field for this
    // reason.
    Search_grid().set_Row_Key_Col_Id(f_code_field);
}

TS_DICT_TYPE_FORM::TS_DICT_TYPE_FORM(plat::Component* owner)
    : TDict_Code_Search(owner, "S_DICT_TYPE_FORM", "S_DICT_TYPE", "DICT_TYPE_ID") {}

// Type_To_Dict names this form as the search form of a code-list entry, so the two names must stay
// equal.
TS_DICT_VAL_FORM::TS_DICT_VAL_FORM(plat::Component* owner)
    : TDict_Code_Search(owner, "S_DICT_VAL_FORM", "S_DICT_VAL", "DICT_VAL_ID") {}

// The form's name differs from its dictionary here, so look it up as "SEARCH_USER".
TS_S_DATA_COLLECT::TS_S_DATA_COLLECT(plat::Component* owner)
    : TDict_Code_Search(owner, "SEARCH_USER", "S_DATA_COLLECT", "CODE") {}

}  // namespace qzv
