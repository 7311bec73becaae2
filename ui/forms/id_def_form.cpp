// The code format form.
#include "ui/forms/id_def_form.h"

#include <array>
#include <functional>

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/record_writes.h"
#include "dictionary/code_services.h"
#include "dictionary/dict_segments.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/session_dictionaries.h"
#include "platform/gui/page_control.h"
#include "ui/controls/buttons.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/page_control.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/dict_list_fillers.h"
#include "ui/forms/extra_def_form.h"
#include "ui/forms/form_layout.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"

namespace qzv {

namespace {

// Lets a user pick a dictionary entry of a module and edit how its codes are laid out, then writes
// the entry with its segment rows. Picking a name makes that entry the current F_Dict(), and
// Dict2Form copies its settings into the controls. From then on the controls hold the working
// state: change handlers add up the level or segment widths into WIDTH and redraw SAMPLE. Save_Id
// checks the width, takes the controls back through Form2Dict and writes. AUTO_SERIAL and
// SEGMENTED exclude each other, and Can_Enter decides which controls are open for the current
// entry.
constexpr std::string_view Segments_Table = "S_EXTRA_DATA_CONFIG_TBL";
// Zero-based, while levels count from 1: level n is at index n - 1, so level 3 is Level_Ids[2],
// "LEVEL3".
constexpr std::array<const char*, 9> Level_Ids = {"LEVEL1", "LEVEL2", "LEVEL3", "LEVEL4", "LEVEL5",
                                                  "LEVEL6", "LEVEL7", "LEVEL8", "LEVEL9"};

// A number control without sign or decimals.
O_Num_EDIT* Place_Whole_Number(plat::WinControl* form, const char* id, int top,
                               std::string_view a_caption, std::string_view l_caption) {
    auto* number = Place_Data_Control<O_Num_EDIT>(form, id, top, 120, a_caption, l_caption);
    number->set_Decimals(0);
    number->set_Signed(Logic_False);
    return number;
}

}  // namespace

TAbs_ID_DEF_FORM::TAbs_ID_DEF_FORM(plat::Component* owner) : O_Dict_Settings_Form(owner) {}

// The order matters: Design_Grid puts the grid on F_Segment_Page, which Design_Pages creates. The
// handlers set in Design_Controls already refer to the grid and pages, so they must not run before
// all three steps are done.
void TAbs_ID_DEF_FORM::Design() {
    set_Name("Abs_ID_DEF_FORM");
    set_ClientWidth(760);
    set_Designed_ClientHeight(600);

    O_PFrmProp* prop = Place_Process_Properties(this, "ABS_ID_DEF_FORM");
    prop->Caption().Assign("تعريف شكل الأكواد", "ID Code Definitions");
    prop->Button_Caption().Assign("تسجـــيل البيان", "Save");
    prop->OnStartForm = [this](plat::Component* sender) { FormStart(sender); };
    prop->OnDoIt = [this](plat::Component* sender) { Save_Id(sender); };
    prop->After_Commit = [this](plat::Component*) { Take_Written_Dict(); };

    Design_Controls();
    Design_Pages();
    Design_Grid();
}

void TAbs_ID_DEF_FORM::Design_Controls() {
    Place_Data_Control<O_ComboBox>(this, "MODULES", 40, 250, "البرامج", "Modules")
        ->set_OnChangeValue([this](plat::Component*) { Fill_Dict_Names(Take_Selected_Module()); });
    // Select_Dict goes first because the sample and the choice of page are both worked out from
    // controls that the newly selected entry fills.
    Place_Data_Control<O_ComboBox>(this, "DICT_NAME", 66, 250, "الإسم", "Name")
        ->set_OnChangeValue([this](plat::Component*) {
            Select_Dict();
            Refresh_Sample();
            Show_Format_Tabs();
        });
    auto* caption =
        Place_Data_Control<O_Text_EDIT>(this, "DICT_CAPTION", 92, 380, "العنوان", "Caption");
    // The caption holds two texts, Arabic and Latin, which Dict2Form and Form2Dict move separately
    // through AText and LText.
    caption->set_Single_Value(Logic_False);
    Place_Data_Control<O_CHECKBOX>(this, "FORCE_TEXT", 118, 200, "الإلتزام بالعنوان",
                                   "Force Caption");
    // The widths are shown only, from the start: worked out by the form, read from the entry.
    Place_Whole_Number(this, "WIDTH", 144, "العرض", "Width")->Disable_Org_Ctrl();
    O_CustomControl* max_width =
        Place_Whole_Number(this, "MAX_WIDTH", 170, "أقصى عرض", "Max Width");
    max_width->Put_Org_Mode(CONTROL_IS_DISPLAYED);
    Place_Data_Control<O_CHECKBOX>(this, "PAD_ZERO", 196, 200, "يملئ أصفار", "Pad Zeros");
    auto* separator =
        Place_Data_Control<O_ComboBox>(this, "DICT_SEPARATOR", 222, 120, "الفاصل", "Separator");
    // None is stored as empty text, and that is what Calc_Code_Width and Can_Enter test for to
    // tell that a code has no separator.
    separator->Add_Item("", "", "بدون", "None");
    separator->Add_Item("-", "-", "-", "-");
    separator->Add_Item("/", "/", "/", "/");
    Place_Data_Control<O_Text_EDIT>(this, "EDIT_FORMAT", 248, 250, "شكل الرقم", "Edit Mask")
        ->set_SizeInChar(40);
    Place_Data_Control<O_EDIT>(this, "SAMPLE", 274, 250, "شكل الكود", "Sample");
    Place_Data_Control<O_CHECKBOX>(this, "AUTO_SERIAL", 300, 200, "مسلسل تلقائي", "Auto Number")
        ->set_OnChangeValue([this](plat::Component*) { AUTO_SERIALChangeValue(); });
    Place_Data_Control<O_Text_EDIT>(this, "START_NUM", 326, 250, "أول رقم", "Start ID")
        ->set_SizeInChar(40);
    Place_Data_Control<O_ComboBox>(this, "DICT_SELECTED", 352, 250, "العنصر", "Object");
    auto* load = Place_Control<o_button>(this, "Load_Form_Dict_Btn", 280, 352, 160, 25);
    load->Caption().Assign("&تحميل محتوات النموذج", "L&oad Form Controls");
    load->set_OnClick([this](plat::Component*) { Load_Form_Dict_BtnClick(); });
    // Starts disabled; AUTO_SERIALChangeValue enables it while automatic numbering is on.
    load->set_Enabled(false);
    Place_Data_Control<O_CHECKBOX>(this, "USE_SYSTEM_PREFIX", 378, 200, "يستخدم رقم النظام",
                                   "Use System Prefix");
    auto* decimals = Place_Whole_Number(this, "DECIMALS", 404, "الكسور العشرية", "Decimals");
    decimals->set_SizeInChar(2);
    decimals->set_Validate_On_Change_Only(Logic_True);
    decimals->set_OnValidate([this](O_Control* sender, T_Logic& ok) { valid_Level(sender, ok); });
    auto* security = Place_Data_Control<O_ComboBox>(this, "DATA_SEC_TYPE", 430, 200,
                                                    "نوع سرية البيانات", "Data Sec. Type");
    // The item values must stay whole numbers written as text: Dict2Form selects one with
    // std::to_string and Form2Dict reads it back with Ctrl_Int.
    security->Add_Item("0", "0", "حظر بيانات مختارة", "Prevent Selected Data");
    security->Add_Item("1", "1", "سماح ببيانات مختارة", "Allow Selected Data");
    Place_Data_Control<O_CHECKBOX>(this, "SEGMENTED", 456, 200, "مقاطع", "Segmented")
        ->set_OnChangeValue([this](plat::Component*) { Show_Format_Tabs(); });

    // These settings share one handler that recalculates WIDTH and rebuilds the sample. The
    // separator counts in the width, and zero padding shows in the sample.
    for (const char* id : {"PAD_ZERO", "DICT_SEPARATOR", "FORCE_TEXT", "DATA_SEC_TYPE"})
        Ctrl(id)->set_OnChangeValue([this](plat::Component*) { PAD_ZEROChangeValue(); });
    for (const char* id :
         {"PAD_ZERO", "DICT_SEPARATOR", "DATA_SEC_TYPE", "SEGMENTED", "AUTO_SERIAL",
          "USE_SYSTEM_PREFIX", "START_NUM", "DICT_SELECTED", "DECIMALS", "EDIT_FORMAT"}) {
        // The id is captured as a pointer by value. It points to a string literal, so it stays
        // valid after the loop and this method have ended. Can_Enter is asked at the moment of
        // entry, so the answer follows the current entry and controls.
        Ctrl(id)->set_OnPreValidate([this, id](O_Control*, T_Logic& ok) {
            if (!Can_Enter(id)) ok = Logic_False;
        });
    }
    Ctrl("EDIT_FORMAT")->set_OnValidate([this](O_Control*, T_Logic& ok) {
        // The mask may be as long as the code but no longer: with WIDTH 6, a trimmed mask of 6
        // passes and one of 7 is refused with -1178. The size is cast to int so that both sides
        // compare as signed numbers.
        if (static_cast<int>(Trim_Text(Ctrl_Text("EDIT_FORMAT")).size()) <= Ctrl_Int("WIDTH"))
            return;
        Show_Error_Msg(Language(), -1178);
        ok = Logic_False;
    });
}

void TAbs_ID_DEF_FORM::Design_Pages() {
    F_Pages = Place_Control<O_PageControl>(this, "FORMAT_PAGES", 400, 40, 350, 300);
    F_Levels_Page = plat::Make<plat::Tab_Sheet>(this);
    F_Levels_Page->set_Name("LevelsTab");
    F_Levels_Page->set_Caption("Levels Definitions");
    F_Levels_Page->set_PageControl(F_Pages);
    F_Segment_Page = plat::Make<plat::Tab_Sheet>(this);
    F_Segment_Page->set_Name("SegmentsTab");
    F_Segment_Page->set_Caption("المقاطع");
    F_Segment_Page->set_PageControl(F_Pages);
    // Builds LEVEL1 to LEVEL9 from n = 0 to 8, 26 pixels apart, so LEVEL1 stands at 10 and LEVEL9
    // at 218.
    for (int n = 0; n < 9; ++n) {
        const std::string number = std::to_string(n + 1);
        auto* level = Place_Whole_Number(this, Level_Ids[static_cast<std::size_t>(n)], 10 + 26 * n,
                                         "المستوى " + number, "Level " + number);
        level->set_Parent(F_Levels_Page);
        level->set_Validate_On_Change_Only(Logic_True);
        level->set_OnValidate([this](O_Control* sender, T_Logic& ok) { valid_Level(sender, ok); });
        // LEVEL1 has no entry rule, because a code with a single level still needs its width.
        if (n == 0) continue;
        level->set_OnPreValidate([this](O_Control*, T_Logic& ok) {
            // Levels 2 to 9 share the rule kept under "LEVEL2" in Can_Enter, so a change to that
            // rule reaches all eight.
            if (!Can_Enter("LEVEL2")) ok = Logic_False;
        });
    }
}

void TAbs_ID_DEF_FORM::Design_Grid() {
    F_Grid = Place_Control<O_Grid>(this, "SEGMENT_DEF_GRID", 5, 5, 330, 200);
    F_Grid->set_Parent(F_Segment_Page);
    O_Grid& grid = *F_Grid;
    grid.set_ID("SEGMENT_DEF_GRID");
    grid.set_Table_Info_Name(Segments_Table);
    grid.set_Fixed_Columns(1);
    grid.set_Height_In_Rows(6);
    Add_Def_Counter(this, grid);

    auto* related = dynamic_cast<O_Combo_Column*>(Add_Def_Column(
        grid, "DICT_COMBO", IS_COMBO, "RELATED_DICT", "العنصر", "Related ID", CONTROL_IS_EDITED));
    // Choosing a dictionary gives the row its code length.
    related->On_Valid = [this](O_Column* col, int row, T_Logic& ok) {
        if (ok != Logic_True) return;
        const O_Dict* dict = Get_Dict_By_Id(session_id(), Trim_Text(col->Get_AsText(row)));
        F_Grid->Set_asnum("COL_SIZE", row, dict == nullptr ? 0 : dict->Format().Length());
    };
    auto* show = dynamic_cast<O_Combo_Column*>(Add_Def_Column(
        grid, "SHOW_DATA", IS_COMBO, "SHOW_TYPE", "نوع العرض", "Show Type", CONTROL_IS_EDITED));
    show->Add_Item("CODE", "CODE", "الرقم", "Code");
    show->Add_Item("TEXT", "TEXT", "الوصف", "Description");
    // Choosing between code and description makes sense for a text dictionary backed by a table;
    // for other entries, or an empty row, the cell stays closed.
    show->On_PreValid = [this](O_Column*, int row, T_Logic& ok) {
        const O_Dict* dict =
            Get_Dict_By_Id(session_id(), Trim_Text(F_Grid->Get_astext("DICT_COMBO", row)));
        if (dict == nullptr || dict->Data_Type() != IS_TEXT || dict->Table_Info() == nullptr)
            ok = Logic_False;
    };
    Add_Def_Column(grid, "SEG_AUTO_SERIAL", IS_CHECK, "AUTO_SERIAL", "مسلسل تلقائي", "Auto Serial",
                   CONTROL_IS_EDITED);
    Add_Def_Column(grid, "ADDITIONAL_DATA", IS_CHECK, "OBJ_ADD", "بيانات إضافية", "Add Data",
                   CONTROL_IS_EDITED)
        ->On_PreValid = [this](O_Column*, int row, T_Logic& ok) {
        // A row numbered automatically cannot also be marked as additional data.
        if (F_Grid->Get_aslogic("SEG_AUTO_SERIAL", row) == Logic_True) ok = Logic_False;
    };
    O_Column* size = Add_Def_Column(grid, "COL_SIZE", IS_NUM_EDIT, "CONT_SIZE", "العرض", "Width",
                                    CONTROL_IS_DISPLAYED_NON_STOP);
    size->set_Decimals(0);
    // Calc_Code_Width takes the segments' width from this column's total, so the column has to
    // stay summed.
    size->set_Summed(Logic_True);

    // The keys are built when the grid asks for them, so they follow the entry selected at that
    // time. They must match the keys Save_Id deletes by, or rows of a dropped segmented format
    // would stay behind.
    grid.Key_Flds_Event = [this](O_Flds& keys) {
        keys.Add_Text_Fld("COMP_ID", Get_Session_Comp_Id(session_id()));
        keys.Add_Text_Fld("DICT_ID", F_Dict() != nullptr ? F_Dict()->FId : std::string());
        keys.Add_Logic_Fld("OBJ_SEGMENT", Logic_True);
    };
    // Marks the written rows as segments, the same mark the keys look for, and adds the entry's
    // module.
    grid.Saved_Flds_Event = [this](O_Flds& flds) {
        flds.Add_Logic_Fld("OBJ_SEGMENT", Logic_True);
        flds.Add_Text_Fld("MODULE_ID", F_Dict() != nullptr ? F_Dict()->F_Module_Id : "");
    };
    // The related dictionaries: every basic one but the entry itself.
    grid.Before_Retrieve = [this, related](O_Custom_Grid*, T_Logic&) {
        Fill_Combo_Column_With_Dicts_By_Status(
            "", *related, {dtBasic}, F_Dict() != nullptr ? F_Dict()->FId : "", Logic_False);
    };
}

// ---- Handlers -----------------------------------------------------------------------------------

void TAbs_ID_DEF_FORM::FormStart(plat::Component* sender) {
    (void)sender;
    Hide_Without_Sites("USE_SYSTEM_PREFIX");
    // With the tabs hidden the user cannot switch pages by hand; Show_Format_Tabs picks the page
    // that fits SEGMENTED.
    F_Levels_Page->set_TabVisible(false);
    F_Segment_Page->set_TabVisible(false);
    Fill_Modules_Items();
    Fill_Dict_Names(Owner_Module_Id());
}

// Nothing is changed before the checks pass: a code that is too wide, no selected entry, or an
// entry that already has codes ends the save with the entry untouched. Segment rows follow the
// entry and are handled after its write has answered 0.
void TAbs_ID_DEF_FORM::Save_Id(plat::Component* sender) {
    (void)sender;
    if (Check_Max_Width() != Logic_True || F_Dict() == nullptr) return;
    if (Dict_Has_Codes() == Logic_True) return;
    Form2Dict();
    const int result = Write_Dict(F_Dict()->F_Module_Id);
    set_Op_error(result);
    if (result == 0) {
        int segments = 0;
        // A segmented format saves the grid's rows. For other formats the entry's segment rows are
        // deleted, so that rows from an earlier segmented format do not remain in the table.
        if (F_Dict()->Format_Type() == ftSegmented) {
            segments = Save_Grid_Data(F_Grid);
        } else {
            O_Flds keys;
            keys.Add_Text_Fld("COMP_ID", Get_Session_Comp_Id(session_id()));
            keys.Add_Text_Fld("DICT_ID", F_Dict()->FId);
            keys.Add_Logic_Fld("OBJ_SEGMENT", Logic_True);
            segments = Delete_Recs(session_id(), Segments_Table, &keys, "");
        }
        set_Op_error(segments);
        // Zero means that the entry and its rows both went through. The segment definitions are
        // then loaded again into the entry, so that it agrees with what was just written.
        if (segments == 0) {
            Load_Dict_Segment_Defs(*F_Dict());
            Show_Error_Msg(Language(), -2001);
        }
    }
    Show_Format_Tabs();
}

// ---- Steps --------------------------------------------------------------------------------------

void TAbs_ID_DEF_FORM::Fill_Dict_Names(std::string_view module_id) {
    Clear_Dict_List();
    std::unique_ptr<O_comp_Dict_List> company = Get_Session_Comp_Dict_List(session_id());
    if (company != nullptr) {
        std::unique_ptr<O_module_Dict_List> registered = Get_Module_Dicts(module_id);
        // Entries registered for the module but absent from the company list are added first, so
        // the loop below can offer them too.
        Add_Missing_Dicts(*company, *registered);
        // Runs from the last entry to the first, so entries reach the form's list in reverse
        // order. They are put in as copies because the company list is released at the end of this
        // block.
        for (int i = company->count() - 1; i >= 0; --i) {
            const O_Dict* dict = company->Get_Item(i);
            if (dict == nullptr || dict->Ctrl_Mode() == CONTROL_IS_ALWAYS_HIDDEN ||
                dict->FStatus != dtBasic)
                continue;
            if (Same_Text(dict->F_Module_Id, module_id) || Same_Text(dict->F_Module_Id, "00"))
                Put_Dict_Copy(*dict);
        }
    }
    for (const Text_Line& id : Extra_Dict_Ids()) {
        const O_Dict* dict = Get_Dict_By_Id(session_id(), id.text);
        if (dict != nullptr && dict->Ctrl_Mode() != CONTROL_IS_HIDDEN &&
            dict->F_Dict_Visible == Logic_True && dict->FStatus == dtBasic)
            Put_Dict_Copy(*dict);
    }
    Fill_Dict_Name_Items(true);
}

void TAbs_ID_DEF_FORM::Select_Dict() {
    // The items belong to the entry being left. Form2Dict takes a prefix dictionary whenever this
    // list has items, so old ones could be saved into the new entry.
    if (O_ComboBox* selected = Combo("DICT_SELECTED")) selected->clear_Lists();
    O_Dict_Settings_Form::Select_Dict();
    // Must follow the base call, which makes the new entry current. A separator has a meaning
    // between levels or segments, so an entry with neither shows none.
    if (F_Dict() != nullptr && !Is_Hierarchical() && F_Dict()->Format_Type() != ftSegmented)
        Set_Ctrl_Text("DICT_SEPARATOR", "");
}

// Needs a current entry, since F_Dict() is dereferenced unchecked. The levels are filled before
// PAD_ZERO and DICT_SEPARATOR, whose change handler adds up the level controls.
void TAbs_ID_DEF_FORM::Dict2Form() {
    O_Dict& dict = *F_Dict();
    if (O_Control* caption = Ctrl("DICT_CAPTION")) {
        caption->set_AText(dict.Caption().AText());
        caption->set_LText(dict.Caption().LText());
    }
    Set_Ctrl_Logic("FORCE_TEXT", dict.F_Force_Text);
    const O_Format& format = dict.Format();
    for (int n = 1; n <= 9; ++n) {
        const char* id = Level_Ids[static_cast<std::size_t>(n - 1)];
        if (n <= format.Max_levels())
            Set_Ctrl_Int(id, format.Level_Width(n));
        else
            Set_Ctrl_Text(id, "");
    }
    Set_Ctrl_Int("WIDTH", format.Length());
    // The limit shown is at least 20: a stored 0 gives 20, a stored 30 stays 30.
    Set_Ctrl_Int("MAX_WIDTH", std::max(20, dict.F_Max_Width));
    Set_Ctrl_Logic("PAD_ZERO", format.Pad_Zero());
    Set_Ctrl_Logic("USE_SYSTEM_PREFIX", dict.F_Use_System_Prefix);
    Set_Ctrl_Text("EDIT_FORMAT", format.Edit_Format());
    Set_Ctrl_Logic("SEGMENTED", Bool_To_Logic(dict.Format_Type() == ftSegmented));
    if (Is_Number_Dict()) Set_Ctrl_Int("DECIMALS", format.Dec());
    Set_Ctrl_Text("DICT_SEPARATOR", format.Separator());
    Set_Ctrl_Logic("AUTO_SERIAL", dict.Auto_Number());
    Set_Ctrl_Text("DATA_SEC_TYPE", std::to_string(dict.F_User_Secured_Access_Type));
}

// Needs a current entry. Changes the form's entry in memory and writes nothing; Save_Id calls it
// once its checks have passed.
void TAbs_ID_DEF_FORM::Form2Dict() {
    O_Dict& dict = *F_Dict();
    if (const O_Control* caption = Ctrl("DICT_CAPTION"))
        dict.Caption().Assign(caption->AText(), caption->LText());
    dict.F_Force_Text = Ctrl_Logic("FORCE_TEXT");
    O_Format& format = dict.Format();
    format.set_Length(Ctrl_Int("WIDTH"));
    format.set_Pad_Zero(Ctrl_Logic("PAD_ZERO"));
    format.set_Separator(Trim_Text(Ctrl_Text("DICT_SEPARATOR")));
    format.set_Edit_Format(Trim_Text(Ctrl_Text("EDIT_FORMAT")));
    dict.F_Use_System_Prefix = Ctrl_Logic("USE_SYSTEM_PREFIX");
    // For entries that are not numbers, the stored decimals stay as they are.
    if (Is_Number_Dict()) format.set_Dec(Ctrl_Int("DECIMALS"));
    const T_Logic auto_serial = Ctrl_Logic("AUTO_SERIAL");
    dict.set_Auto_Type(auto_serial == Logic_True ? atContinous : atNoAuto);
    dict.F_Start_Number = Ctrl_Text("START_NUM");
    dict.set_Format_Type(Ctrl_Logic("SEGMENTED") == Logic_True ? ftSegmented : ftNone);
    int levels[9];
    Read_Levels(levels);
    // The old levels are cleared and the new ones put in before Max_levels is asked below, so the
    // prefix rule judges the new format and not the former one.
    format.Levels().Clear();
    for (int n = 1; n <= 9; ++n) format.Levels().Put(n, levels[n - 1]);
    dict.F_User_Secured_Access_Type = Ctrl_Int("DATA_SEC_TYPE");
    // A code of several levels or of segments cannot carry the system prefix, so the tick is
    // overruled here.
    if (format.Max_levels() > 1 || dict.Format_Type() == ftSegmented)
        dict.F_Use_System_Prefix = Logic_False;
    const O_ComboBox* selected = Combo("DICT_SELECTED");
    // An empty item list gives an empty prefix id, whatever text the control holds.
    dict.F_Prefix_Dict_Id =
        selected != nullptr && selected->Items_Count() > 0 ? Ctrl_Text("DICT_SELECTED") : "";
}

void TAbs_ID_DEF_FORM::Read_Levels(int (&levels)[9]) const {
    for (int n = 0; n < 9; ++n) levels[n] = Ctrl_Int(Level_Ids[static_cast<std::size_t>(n)]);
}

// Returns the full code width, from the segment grid or from the nine levels. For a segmented
// format it also changes the form: LEVEL1 takes the whole width and levels 2 to 9 are blanked, so
// the code is then treated as one level. Callers must expect that side effect.
int TAbs_ID_DEF_FORM::Calc_Code_Width() {
    const bool separator = !Trim_Text(Ctrl_Text("DICT_SEPARATOR")).empty();
    if (Ctrl_Logic("SEGMENTED") == Logic_True) {
        const int rows = F_Grid->Row_Count();
        // Rows count from 1, so the row count is also the last row's number; the test for rows > 0
        // avoids asking an empty grid for row 0. A last row without a dictionary is reported
        // apart, because it is not a segment yet.
        const bool last_empty = rows > 0 && Is_Empty_Text(F_Grid->Get_astext("DICT_COMBO", rows));
        const int width =
            Segments_Code_Width(F_Grid->Column_Total("COL_SIZE"), rows, last_empty, separator);
        Set_Ctrl_Int("LEVEL1", width);
        for (int n = 2; n <= 9; ++n) Set_Ctrl_Text(Level_Ids[static_cast<std::size_t>(n - 1)], "");
        return width;
    }
    int levels[9];
    Read_Levels(levels);
    return Levels_Code_Width(levels, separator);
}

// A result above 0 means that a gap was found; valid_Level refuses the input on it.
int TAbs_ID_DEF_FORM::Find_Level_Gap() const {
    int levels[9];
    Read_Levels(levels);
    return Find_Levels_Gap(levels);
}

T_Logic TAbs_ID_DEF_FORM::Check_Max_Width() {
    // Calculates afresh instead of reading WIDTH. The limit is included: with MAX_WIDTH 20, a
    // width of 20 passes and 21 shows -1150.
    if (Calc_Code_Width() <= Ctrl_Int("MAX_WIDTH")) return Logic_True;
    Show_Error_Msg(Language(), -1150);
    return Logic_False;
}

// Works on the sample control's own format, so trying out settings leaves the dictionary entry
// alone until it is saved.
void TAbs_ID_DEF_FORM::Refresh_Sample() {
    O_Control* sample = Ctrl("SAMPLE");
    if (sample == nullptr) return;
    O_Format& format = sample->Format();
    format.set_Pad_Zero(Ctrl_Logic("PAD_ZERO"));
    format.set_Separator(Trim_Text(Ctrl_Text("DICT_SEPARATOR")));
    format.Levels().Clear();
    int levels[9];
    Read_Levels(levels);
    // Stops at the first level without a width: 3, 2, 0, 4 gives two levels, and the 4 is ignored.
    for (int n = 0; n < 9 && levels[n] > 0; ++n) format.Levels().Put(n + 1, levels[n]);
    // With one level or none the length comes from WIDTH; with more, the levels themselves
    // describe the code.
    if (format.Max_levels() <= 1) format.set_Length(Ctrl_Int("WIDTH"));
    sample->set_AsText("");
}

void TAbs_ID_DEF_FORM::Show_Format_Tabs() {
    const bool segmented = Ctrl_Logic("SEGMENTED") == Logic_True;
    if (segmented) {
        F_Grid->set_Enabled(true);
        // Switching AUTO_SERIAL on clears SEGMENTED in its own handler, and here the reverse
        // happens. This does not loop, because the handler's off branch returns before it touches
        // SEGMENTED.
        Set_Ctrl_Logic("AUTO_SERIAL", Logic_False);
        Set_Ctrl_Logic("PAD_ZERO", Logic_False);
        // The grid's keys name the current entry, so without one there is nothing to read.
        if (F_Dict() != nullptr) F_Grid->Retrieve_Grid();
        F_Pages->set_ActivePage(F_Segment_Page);
    } else {
        F_Grid->set_Enabled(false);
        F_Pages->set_ActivePage(F_Levels_Page);
        if (F_Dict() != nullptr) F_Grid->Retrieve_Grid();
    }
}

// Shared by the nine levels and DECIMALS. An earlier refusal is left standing, and after a gap
// WIDTH and the sample keep their former values.
void TAbs_ID_DEF_FORM::valid_Level(O_Control* sender, T_Logic& ok) {
    (void)sender;
    if (ok != Logic_True) return;
    if (Find_Level_Gap() > 0) {
        Show_Error_Msg(Language(), -1151);
        ok = Logic_False;
        return;
    }
    Set_Ctrl_Int("WIDTH", Calc_Code_Width());
    PAD_ZEROChangeValue();
}

// WIDTH is set first because the edit mask's length and the sample are both taken from it.
void TAbs_ID_DEF_FORM::PAD_ZEROChangeValue() {
    Set_Ctrl_Int("WIDTH", Calc_Code_Width());
    if (O_Control* mask = Ctrl("EDIT_FORMAT")) mask->Format().set_Length(Ctrl_Int("WIDTH"));
    Refresh_Sample();
}

void TAbs_ID_DEF_FORM::AUTO_SERIALChangeValue() {
    const bool on = Ctrl_Logic("AUTO_SERIAL") == Logic_True;
    // The button is not a data control, so it is found as a component and cast; if it is missing,
    // the step is skipped.
    if (plat::Control* load = dynamic_cast<plat::Control*>(Find_Component("Load_Form_Dict_Btn")))
        load->set_Enabled(on);
    Enable_Ctrl_If("DICT_SELECTED", on);
    // Switching off drops the start number and leaves the other settings alone, which also lets
    // Show_Format_Tabs clear AUTO_SERIAL without losing the segmented choice.
    if (!on) {
        Set_Ctrl_Text("START_NUM", "");
        return;
    }
    // SEGMENTED goes first: clearing the separator computes the width, which for a segmented
    // format would overwrite LEVEL1 with the segments' width.
    Set_Ctrl_Logic("SEGMENTED", Logic_False);
    Set_Ctrl_Logic("PAD_ZERO", Logic_True);
    Set_Ctrl_Text("DICT_SEPARATOR", "");
    // An automatic number runs in one level, so LEVEL1 keeps its width and the others are emptied.
    for (int n = 2; n <= 9; ++n) Set_Ctrl_Text(Level_Ids[static_cast<std::size_t>(n - 1)], "");
}

void TAbs_ID_DEF_FORM::Load_Form_Dict_BtnClick() {
    if (F_Dict() == nullptr) return;
    Load_Form_Dict_Items(
        *F_Dict(), [](const O_Control& control) { return control.is_Form_Key() != Logic_True; });
}

bool TAbs_ID_DEF_FORM::Is_Number_Dict() const {
    return F_Dict() != nullptr && F_Dict()->Data_Type() == IS_NUMBER;
}

bool TAbs_ID_DEF_FORM::Is_Hierarchical() const {
    return F_Dict() != nullptr && F_Dict()->F_Must_Has_Father == Logic_True;
}

// Answers from the current controls and entry, and an id without a rule may be entered. For a
// number dictionary DECIMALS opens, while PAD_ZERO, SEGMENTED, AUTO_SERIAL and START_NUM close.
// Without an entry, both the number and the hierarchy tests are false.
bool TAbs_ID_DEF_FORM::Can_Enter(std::string_view id) const {
    const bool number = Is_Number_Dict();
    const bool auto_serial = Ctrl_Logic("AUTO_SERIAL") == Logic_True;
    if (id == "PAD_ZERO" || id == "SEGMENTED") return !number && !auto_serial;
    if (id == "LEVEL2") return !auto_serial && Is_Hierarchical();
    if (id == "DICT_SEPARATOR" || id == "DATA_SEC_TYPE")
        return !number && Is_Hierarchical() && !auto_serial;
    if (id == "AUTO_SERIAL" || id == "USE_SYSTEM_PREFIX") return !number;
    if (id == "START_NUM") return !number && auto_serial;
    if (id == "DICT_SELECTED") return auto_serial;
    if (id == "DECIMALS") return number;
    // A mask applies to a plain code: with no padding, no separator and LEVEL2 at 0 it may be
    // entered, while a LEVEL2 of 2 closes it.
    if (id == "EDIT_FORMAT")
        return Ctrl_Logic("PAD_ZERO") != Logic_True &&
               Trim_Text(Ctrl_Text("DICT_SEPARATOR")).empty() && Ctrl_Int("LEVEL2") == 0;
    return true;
}

// Drops the pointer to a page or grid that is being removed, so that no dangling pointer is left.
// The base class is told first, and other operations need nothing here.
void TAbs_ID_DEF_FORM::Notification(plat::Component* c, plat::Operation op) {
    O_Dict_Settings_Form::Notification(c, op);
    if (op != plat::Operation::remove) return;
    if (c == F_Pages) F_Pages = nullptr;
    if (c == F_Levels_Page) F_Levels_Page = nullptr;
    if (c == F_Segment_Page) F_Segment_Page = nullptr;
    if (c == F_Grid) F_Grid = nullptr;
}

}  // namespace qzv
