// The stored row of a dictionary entry (S_SYS_DICT_TBL, S_DICT_TBL and the exchange row), the
// two texts of its general properties, and the ways one entry takes over another's settings.
#include "core/param_lists.h"
#include "data/table_registry.h"
#include "dictionary/dictionary_entries.h"

namespace qzv {

namespace {

// The logical general properties, in the order of the older positional text.
struct T_Gen_Logic {
    // The name under which the property is written as "NAME=1" and looked up in a parameter list.
    // Field points to the matching member of O_Dict, so one loop can read or write all the
    // properties.
    std::string_view Name;
    T_Logic O_Dict::*Field;
};
// The index in this table is also the character position in the positional text, so entries must
// not be reordered. A seventh entry would take position 6, which Text2Gen_Prop reads as the user
// prefix flag.
constexpr T_Gen_Logic Gen_Logics[] = {
    {"PREFIX", &O_Dict::F_Use_System_Prefix}, {"FORCE_TEXT", &O_Dict::F_Force_Text},
    {"DISTR", &O_Dict::F_Distr_Is_forced},    {"COLUMN", &O_Dict::F_Distr_Is_column},
    {"ALTER", &O_Dict::F_Has_Alternate},      {"TRANS", &O_Dict::F_Save_Dict_Trans},
};

// A property text as a logical value: '1' when it is not blank and sorts after "0".
T_Logic Gen_Logic_Of(std::string_view text) {
    // This compares texts, not numbers: "1", "3", "Y" and even "00" give '1', while "0" and "-1"
    // give '0'.
    return Bool_To_Logic(!Is_Empty_Text(text) && std::string_view(text) > "0");
}

std::string Text_Of(const O_Flds& row, std::string_view name) { return row.AsText(name); }
// Tells a column that the row lacks from one that is there but blank. Where this is checked, a
// present blank value still overwrites the field.
bool Has(const O_Flds& row, std::string_view name) { return row.Fld_Is_Exist(name) != nullptr; }

void Put_If_Not_Blank(const O_Flds& row, std::string_view name, std::string& field) {
    // A blank value leaves the field as it was. Any other text is stored as read, without
    // trimming.
    const std::string text = Text_Of(row, name);
    if (!Is_Empty_Text(text)) field = text;
}

void Copy_Value(const O_Value& from, O_Value& to) {
    // Type and text are written into the existing value object, so the two entries do not come to
    // share one.
    to.set_Data_Type(from.Data_Type());
    to.set_Text(from.Text());
}

std::string Level_Name(std::string_view head, int level) {
    // Builds a numbered column name: "DICT_LEVEL" and 3 give "DICT_LEVEL3".
    return std::string(head) + std::to_string(level);
}

// MASTER_TBL read: a text under 7 characters is a table id, a longer one a table-info name.
void Read_Master_Table(O_Dict& dict, const std::string& text) {
    // Only the length decides: a text of 5 characters is taken as an id, one of exactly 7 already
    // as a name. Callers trim first, since padding would count towards the length.
    if (Text_Length(text) < 7)
        dict.set_Master_Table_Id(text);
    else
        dict.set_master_Table_Info_Name(text);
}

}  // namespace

// ---- General properties

T_Logic O_Dict::params2Gen_Prop(const Text_Lines& params) {
    // The '0' answer tells the row readers that there was no parameter list, so that they turn to
    // SHOW_MASK instead.
    if (params.empty()) return Logic_False;
    o_param_list list;
    for (const Text_Line& line : params) list.add(line.text);
    // Each logical property is written on every call, so none keeps its earlier value. The
    // settings further down change only when their name is in the list.
    for (const T_Gen_Logic& prop : Gen_Logics)
        this->*prop.Field = Gen_Logic_Of(list.get_param_text(prop.Name));
    // TRANS serves twice: "TRANS=3" switches F_Save_Dict_Trans on in the loop above and sets the
    // closing level to 3 here.
    if (list.is_exist("TRANS")) F_max_close_Level = list.get_param_int("TRANS");
    if (list.is_exist("USER")) {
        // The width also works as the switch: "USER=4" stores 4 and turns the user prefix on.
        f_user_prefix_width = list.get_param_int("USER");
        if (f_user_prefix_width > 0) f_user_prefix = dupUser;
    }
    // The check matters because Gen_Prop2Text leaves out a blank MOBILE or EMAIL; without it a
    // missing line would not leave the current name in place.
    if (list.is_exist("MOBILE")) F_mobile_Fld_Name = list.get_param_text("MOBILE");
    if (list.is_exist("EMAIL")) F_email_Fld_Name = list.get_param_text("EMAIL");
    if (list.is_exist("DATA_SEC_TYPE"))
        F_User_Secured_Access_Type = list.get_param_int("DATA_SEC_TYPE");
    if (list.is_exist("APPROVE_TYPE"))
        f_approve_type = Text_To_Dict_Approve_Type(list.get_param_text("APPROVE_TYPE"));
    return Logic_True;
}

void O_Dict::params_text2Gen_Prop(std::string_view text) {
    o_param_list list;
    // Each piece is trimmed, so "PREFIX=1; USER=4" is read the same as the text without the blank.
    for (const Text_Line& part : Split_By_Char(text, U';')) list.add(Trim_Text(part.text));
    for (const T_Gen_Logic& prop : Gen_Logics)
        this->*prop.Field = Gen_Logic_Of(list.get_param_text(prop.Name));
    if (list.is_exist("USER")) {
        const int width = list.get_param_int("USER");
        // A width below 1 switches the prefix off but leaves the stored width alone; 1 or more
        // switches it on and replaces the width.
        f_user_prefix = width < 1 ? dupNone : dupUser;
        if (width >= 1) f_user_prefix_width = width;
    }
    if (list.is_exist("DATA_SEC_TYPE"))
        F_User_Secured_Access_Type = list.get_param_int("DATA_SEC_TYPE");
}

void O_Dict::Text2Gen_Prop(std::string_view text) {
    // An '=' anywhere marks the named form, such as "PREFIX=1;USER=4". Without one the text is
    // read by character position.
    if (text.find('=') != std::string_view::npos) {
        params_text2Gen_Prop(text);
        return;
    }
    // Any character but '0' switches its property on, and positions past the end switch theirs
    // off. "101" sets PREFIX and DISTR and clears the other four.
    for (std::size_t i = 0; i < std::size(Gen_Logics); ++i)
        this->*Gen_Logics[i].Field = Bool_To_Logic(i < text.size() && text[i] != '0');
    // The seventh and eighth characters hold the user prefix flag and a one-digit width:
    // "10000014" gives PREFIX on, the user prefix on and a width of 4. A shorter text changes
    // neither.
    if (text.size() >= 7 && text[6] == '1') f_user_prefix = dupUser;
    if (text.size() >= 8 && text[7] >= '0' && text[7] <= '9') f_user_prefix_width = text[7] - '0';
}

std::string O_Dict::Gen_Prop2param_text() const {
    std::string text;
    for (const T_Gen_Logic& prop : Gen_Logics)
        if (this->*prop.Field == Logic_True) text += std::string(prop.Name) + "=1;";
    // USER closes the text in every case, with 0 standing for no user prefix. With PREFIX and
    // DISTR on and a width of 4 the result is "PREFIX=1;DISTR=1;USER=4", which
    // params_text2Gen_Prop can read.
    return text + "USER=" + std::to_string(f_user_prefix == dupUser ? f_user_prefix_width : 0);
}

std::string O_Dict::Gen_Prop2Text() const {
    o_param_list list;
    // Properties that are off are simply left out; the reader sets every logical property from the
    // list, whether its name is there or not.
    for (const T_Gen_Logic& prop : Gen_Logics)
        if (this->*prop.Field == Logic_True) list.add(Name_Value_Line(prop.Name, "1"));
    list.add(Name_Value_Line("USER",
                             std::to_string(f_user_prefix == dupUser ? f_user_prefix_width : 0)));
    if (!Is_Empty_Text(F_mobile_Fld_Name)) list.add(Name_Value_Line("MOBILE", F_mobile_Fld_Name));
    if (!Is_Empty_Text(F_email_Fld_Name)) list.add(Name_Value_Line("EMAIL", F_email_Fld_Name));
    if (F_User_Secured_Access_Type > 0)
        list.add(Name_Value_Line("DATA_SEC_TYPE", std::to_string(F_User_Secured_Access_Type)));
    // The approval type is written in every case, unlike the optional lines above it.
    list.add(Name_Value_Line("APPROVE_TYPE", Dict_Approve_Type_To_Text(f_approve_type)));
    return list.text();
}

// ---- Rows

void O_Dict::copy_disk_flds2dict(const O_Flds& row) {
    add_load_from_disk_status();
    // Here a blank value in the row does replace the module or company, and only a missing column
    // leaves it alone. The names and captions below are kept when the row has nothing for them.
    if (Has(row, "MODULE_ID")) F_Module_Id = Text_Of(row, "MODULE_ID");
    if (Has(row, "COMP_ID")) F_Comp_Id = Text_Of(row, "COMP_ID");
    // The current name is loaded first, so a blank column writes the same name back. The detour
    // through a local text is needed because the name is reached through a getter and a setter.
    std::string text = FObj_Name.AText();
    Put_If_Not_Blank(row, "OBJ_ANAME", text);
    FObj_Name.set_AText(text);
    text = FObj_Name.LText();
    Put_If_Not_Blank(row, "OBJ_LNAME", text);
    FObj_Name.set_LText(text);
    text = FCaption.AText();
    Put_If_Not_Blank(row, "ACAPTION", text);
    FCaption.set_AText(text);
    text = FCaption.LText();
    Put_If_Not_Blank(row, "LCAPTION", text);
    FCaption.set_LText(text);

    set_Data_Type(Char_To_Data_Type(Text_Of(row, "DATA_TYPE")));
    FMode = Text_To_Control_Mode(Trim_Upper_Text(Text_Of(row, "CTRL_MODE")));
    FCtrl_Type = Letter_To_Control_Type(Trim_Text(Text_Of(row, "CTRL_TYPE")));
    F_Dict_Visible = Text_To_Logic(Text_Of(row, "VISIBLE"));

    // An entry that is marked as assigned from a module keeps its key and name columns, search,
    // form and master table. The row then changes only its names, format and behaviour.
    if (is_module_assigned() == Logic_False) {
        set_Fld_Names_Arab(Text_Of(row, "AFLD_NAME"));
        set_Fld_Names_Latin(Text_Of(row, "LFLD_NAME"));
        Put_If_Not_Blank(row, "NAME_AFLD_NAME", F_Name_AFld_Name);
        Put_If_Not_Blank(row, "NAME_LFLD_NAME", F_Name_LFld_Name);
        // The search is filled only while it is empty, but the form id on the next line is
        // replaced even by a blank one.
        if (FSearch.empty()) FSearch = Text_Of(row, "Search_ID");
        FForm_Id = Text_Of(row, "FORM_ID");
        // The trimming comes before Read_Master_Table because that function tells an id from a
        // name by length.
        if (const std::string master = Trim_Text(Text_Of(row, "MASTER_TBL")); !master.empty())
            Read_Master_Table(*this, master);
    }

    if (const std::string init = Text_Of(row, "INIT_VALID"); !Is_Empty_Text(init))
        F_Init_Value->set_Text(init);
    Put_If_Not_Blank(row, "TRANS_TBLS", F_Prefix_Dict_Id);
    FStatus = Text2Dict_Status(Trim_Upper_Text(Text_Of(row, "STATUS")));
    F_Max_Width = row.AsInt("MAX_WIDTH");
    FFormat->set_Length(row.AsInt("WIDTH"));
    FFormat->set_Dec(row.AsInt("DECIMALS"));
    FFormat->set_Edit_Format(Text_Of(row, "EDIT_MASK"));
    FFormat->set_Pad_Zero(Text_To_Logic(Text_Of(row, "PAD_ZERO")));
    FFormat->set_Prefix(Trim_Text(Text_Of(row, "AUTO_PRE")));
    FFormat->set_Postfix(Trim_Text(Text_Of(row, "AUTO_POST")));
    FFormat->set_Separator(Text_Of(row, "SEPARATOR"));

    const std::string auto_type = Trim_Upper_Text(Text_Of(row, "AUTO_TYPE"));
    // AUTO_TYPE holds either a format type or an auto-number type. The format is tried first, and
    // F_Auto_Type keeps its old value when a format is recognised. MAIN_DICT is read after this
    // because ftDictionary sends it to the owner dictionary and all other formats to the master
    // dictionary.
    F_Format_Type = Text_To_Format_Type(auto_type);
    if (F_Format_Type == ftNone) F_Auto_Type = Text_To_Auto_Number_Type(auto_type);
    (F_Format_Type == ftDictionary ? F_Owner_Dict_Id : F_Master_Dict_Id) =
        Text_Of(row, "MAIN_DICT");
    FFormat->set_Pad_Zero(Text_To_Logic(Text_Of(row, "PAD_ZERO")));
    // An auto-numbered entry pads with zeros whatever PAD_ZERO says, so this has to follow the
    // line that takes the setting from the row.
    if (Auto_Number() == Logic_True) FFormat->set_Pad_Zero(Logic_True);

    F_Start_Number = Text_Of(row, "START_NUM");
    F_DB_Type = Text_To_DB_Type(Text_Of(row, "DB_TYPE"));
    // The parameter list wins over the older mask: SHOW_MASK is read only when S_PARAM has no
    // lines.
    if (params2Gen_Prop(row.AsMemo("S_PARAM")) == Logic_False)
        Text2Gen_Prop(Trim_Text(Text_Of(row, "SHOW_MASK")));
    F_Must_Has_Father = Text_To_Logic(Text_Of(row, "HAS_FATHER"));

    // The levels are emptied first, so a width whose LEVEL column is missing from the row does not
    // survive from an earlier load.
    FFormat->Levels().Clear();
    for (int level = 1; level <= 9; ++level) {
        FFormat->Levels().Rec(level).Dict_Id = Text_Of(row, Level_Name("DICT_LEVEL", level));
        if (Has(row, Level_Name("LEVEL", level)))
            FFormat->Levels().Put(level, row.AsInt(Level_Name("LEVEL", level)));
    }
    Set_Dict_Captions();
}

// Builds the columns common to all three kinds of row. copy_dict2sys_disk_Flds and copy_dict2Flds
// start from this one and add their own, so a column added here appears in all of them. The caller
// owns the row.
std::unique_ptr<O_Flds> O_Dict::copy_dict2disk_Flds() const {
    auto row = std::make_unique<O_Flds>();
    O_Flds& r = *row;
    // The id is written for the row's sake; copy_disk_flds2dict does not read it back and works on
    // an entry that is already known.
    r.Add_Text_Fld("DICT_ID", FId);
    r.Add_Text_Fld("MODULE_ID", F_Module_Id);
    r.Add_Text_Fld("COMP_ID", F_Comp_Id);
    r.Add_Text_Fld("OBJ_ANAME", FObj_Name.AText());
    r.Add_Text_Fld("OBJ_LNAME", FObj_Name.LText());
    r.Add_Text_Fld("ACAPTION", FCaption.AText());
    r.Add_Text_Fld("LCAPTION", FCaption.LText());
    r.Add_Text_Fld("CTRL_TYPE", Control_Type_To_Letter(FCtrl_Type));
    r.Add_Text_Fld("CTRL_MODE", Control_Mode_To_Text(Ctrl_Mode()));
    r.Add_Text_Fld("DATA_TYPE", Data_Type_To_Char(Data_Type()));
    // The table-info name; an entry that knows only its table id keeps that (it reads back as one).
    const std::string master = master_Table_Info_Name();
    r.Add_Text_Fld("MASTER_TBL", master.empty() ? F_Master_Table_Id : master);
    // The choice mirrors the readers, which use the format type to decide which of the two
    // dictionary ids MAIN_DICT fills.
    r.Add_Text_Fld("MAIN_DICT", F_Format_Type == ftDictionary ? F_Owner_Dict_Id : F_Master_Dict_Id);
    // One column carries two settings: a segmented or dictionary format is written as such, and in
    // all other cases the auto-number type takes its place. The readers undo this by trying the
    // format first.
    const bool format_kind = F_Format_Type == ftSegmented || F_Format_Type == ftDictionary;
    r.Add_Text_Fld("AUTO_TYPE", format_kind ? Format_Type_To_Text(F_Format_Type)
                                            : Auto_Number_Type_To_Text(F_Auto_Type));
    // This is derived from the entry; the readers here work from AUTO_TYPE and do not look at
    // AUTO_NUM.
    r.Add_Logic_Fld("AUTO_NUM", Auto_Number());
    r.Add_Text_Fld("AUTO_PRE", FFormat->Prefix());
    r.Add_Text_Fld("AUTO_POST", FFormat->Postfix());
    r.Add_Text_Fld("START_NUM", F_Start_Number);
    r.Add_Logic_Fld("PAD_ZERO", FFormat->Pad_Zero());
    r.Add_Text_Fld("DB_TYPE", DB_Type_To_Text(DB_Type()));
    r.Add_Logic_Fld("HAS_FATHER", F_Must_Has_Father);
    r.Add_Text_Fld("SEPARATOR", FFormat->Separator());
    r.Add_Text_Fld("AFLD_NAME", Fld_Names_Arab());
    r.Add_Text_Fld("LFLD_NAME", Fld_Names_Latin());
    r.Add_Text_Fld("TRANS_TBLS", F_Prefix_Dict_Id);
    r.Add_Text_Fld("INIT_VALID", F_Init_Value->Text());
    r.Add_Text_Fld("SEARCH_ID", FSearch);
    r.Add_Text_Fld("FORM_ID", FForm_Id);
    r.Add_Logic_Fld("VISIBLE", F_Dict_Visible);
    r.Add_Num_Fld("MAX_WIDTH", F_Max_Width);
    r.Add_Num_Fld("WIDTH", FFormat->Length());
    r.Add_Num_Fld("DECIMALS", FFormat->Dec());
    r.Add_Text_Fld("STATUS", Dict_Status2Text(FStatus));
    r.Add_Text_Fld("EDIT_MASK", FFormat->Edit_Format());
    // S_PARAM carries the full set of general properties, including the mobile, e-mail and
    // approval settings that the short text of Gen_Prop2param_text lacks.
    const std::string params = Gen_Prop2Text();
    r.Add_Memo_text_Fld("S_PARAM", params);
    r.Add_Text_Fld("SHOW_MASK", params.empty() ? Gen_Prop2param_text() : std::string());
    // All nine levels are written, unused ones too, so a reader that changes only the levels it
    // finds still replaces each of them.
    for (int level = 1; level <= 9; ++level) {
        r.Add_Text_Fld(Level_Name("DICT_LEVEL", level), FFormat->Levels().Rec(level).Dict_Id);
        r.Add_Num_Fld(Level_Name("LEVEL", level), FFormat->Levels().Get(level));
    }
    return row;
}

std::unique_ptr<O_Flds> O_Dict::copy_dict2sys_disk_Flds() const {
    std::unique_ptr<O_Flds> row = copy_dict2disk_Flds();
    row->Add_Text_Fld("NAME_AFLD_NAME", F_Name_AFld_Name);
    row->Add_Text_Fld("NAME_LFLD_NAME", F_Name_LFld_Name);
    // The system row takes this from f_is_distr, while the exchange row takes it from
    // F_Use_For_Distribute. Keep the two apart when changing either; copy_flds2client_dict sets
    // both from the one column.
    row->Add_Logic_Fld("IS_DISTRIBUTE", f_is_distr);
    return row;
}

// Builds the exchange row that copy_flds2client_dict reads. It carries column names that the
// stored row lacks, so that the receiving entry can work without the module's declaration.
std::unique_ptr<O_Flds> O_Dict::copy_dict2Flds() const {
    std::unique_ptr<O_Flds> row = copy_dict2disk_Flds();
    row->Add_Text_Fld("NAME_AFLD_NAME", F_Name_AFld_Name);
    row->Add_Text_Fld("NAME_LFLD_NAME", F_Name_LFld_Name);
    row->Add_Text_Fld("DETAILED_FLD_NAME", F_Detailed_Fld_Name);
    row->Add_Text_Fld("LEVEL_FLD_NAME", F_Level_FLD_NAME);
    row->Add_Text_Fld("DATE_FLD_NAME", F_Date_Fld_Name);
    row->Add_Text_Fld("EMAIL_FLD_NAME", F_email_Fld_Name);
    row->Add_Text_Fld("MOBILE_FLD_NAME", F_mobile_Fld_Name);
    row->Add_Text_Fld("CLASS_ID", FClass_id);
    // With the name in a column of its own, the reader need not judge MASTER_TBL by its length.
    row->Add_Text_Fld("MASTER_TABLE_INFO_NAME", master_Table_Info_Name());
    row->Add_Logic_Fld("IS_DISTRIBUTE", F_Use_For_Distribute);
    return row;
}

void O_Dict::copy_flds2client_dict(const O_Flds& row) {
    // Unlike the disk reader, this one can give the entry its id, trimmed and upper-cased.
    if (Has(row, "DICT_ID")) set_Id(Trim_Upper_Text(Text_Of(row, "DICT_ID")));
    if (Has(row, "MODULE_ID")) F_Module_Id = Text_Of(row, "MODULE_ID");
    if (Has(row, "COMP_ID")) F_Comp_Id = Text_Of(row, "COMP_ID");
    std::string a = FObj_Name.AText(), l = FObj_Name.LText();
    Put_If_Not_Blank(row, "OBJ_ANAME", a);
    Put_If_Not_Blank(row, "OBJ_LNAME", l);
    FObj_Name.Assign(a, l);
    // Both texts must be loaded again here. Otherwise a blank caption column would leave the
    // object's name in them and store it as the caption.
    a = FCaption.AText();
    l = FCaption.LText();
    Put_If_Not_Blank(row, "ACAPTION", a);
    Put_If_Not_Blank(row, "LCAPTION", l);
    FCaption.Assign(a, l);

    if (Has(row, "DATA_TYPE")) set_Data_Type(Char_To_Data_Type(Text_Of(row, "DATA_TYPE")));
    // Only the first character counts. An empty text is fine, since substr at position 0 then
    // gives an empty text.
    FMode = Text_To_Control_Mode(Text_Of(row, "CTRL_MODE").substr(0, 1));
    FCtrl_Type = Letter_To_Control_Type(Trim_Text(Text_Of(row, "CTRL_TYPE")));
    F_Dict_Visible = Text_To_Logic(Text_Of(row, "VISIBLE"));
    // This has to come before MASTER_TBL, which is used further down only when neither a table id
    // nor a table-info name is known yet.
    if (const std::string name = Text_Of(row, "MASTER_TABLE_INFO_NAME"); !Is_Empty_Text(name))
        F_Table_Info_Name = name;
    if (const std::string names = Text_Of(row, "AFLD_NAME"); !Is_Empty_Text(names))
        set_Fld_Names_Arab(names);
    if (const std::string names = Text_Of(row, "LFLD_NAME"); !Is_Empty_Text(names))
        set_Fld_Names_Latin(names);
    Put_If_Not_Blank(row, "NAME_AFLD_NAME", F_Name_AFld_Name);
    Put_If_Not_Blank(row, "NAME_LFLD_NAME", F_Name_LFld_Name);
    if (FSearch.empty()) FSearch = Text_Of(row, "Search_ID");
    // The form is only filled in when empty, whereas copy_disk_flds2dict replaces it.
    if (FForm_Id.empty()) FForm_Id = Text_Of(row, "FORM_ID");
    if (const std::string master = Trim_Text(Text_Of(row, "MASTER_TBL"));
        !master.empty() && F_Master_Table_Id.empty() && F_Table_Info_Name.empty())
        Read_Master_Table(*this, master);

    if (const std::string init = Text_Of(row, "INIT_VALID"); !Is_Empty_Text(init))
        F_Init_Value->set_Text(init);
    Put_If_Not_Blank(row, "TRANS_TBLS", F_Prefix_Dict_Id);
    if (Has(row, "STATUS")) {
        const std::string status = Trim_Upper_Text(Text_Of(row, "STATUS"));
        // Only the first letter is tested: any status beginning with V makes a voucher and
        // everything else, even a blank one, a basic entry. A row without the column gives no
        // status at all.
        FStatus = status.rfind('V', 0) == 0 ? dtVoucher : dtBasic;
    } else {
        FStatus = dtNoStatus;
    }
    // The sizes are read as numbers and the cast drops any fraction, so 12.7 becomes 12.
    F_Max_Width = static_cast<int>(row.AsNum("MAX_WIDTH"));
    FFormat->set_Length(static_cast<int>(row.AsNum("WIDTH")));
    FFormat->set_Dec(static_cast<int>(row.AsNum("DECIMALS")));
    FFormat->set_Edit_Format(Text_Of(row, "EDIT_MASK"));
    FFormat->set_Prefix(Trim_Text(Text_Of(row, "AUTO_PRE")));
    FFormat->set_Postfix(Trim_Text(Text_Of(row, "AUTO_POST")));
    FFormat->set_Separator(Text_Of(row, "SEPARATOR"));
    const std::string auto_type = Trim_Upper_Text(Text_Of(row, "AUTO_TYPE"));
    F_Format_Type = Text_To_Format_Type(auto_type);
    if (F_Format_Type == ftNone) F_Auto_Type = Text_To_Auto_Number_Type(auto_type);
    (F_Format_Type == ftDictionary ? F_Owner_Dict_Id : F_Master_Dict_Id) =
        Text_Of(row, "MAIN_DICT");
    FFormat->set_Pad_Zero(Text_To_Logic(Text_Of(row, "PAD_ZERO")));
    if (Auto_Number() == Logic_True) FFormat->set_Pad_Zero(Logic_True);
    F_Start_Number = Text_Of(row, "START_NUM");
    F_DB_Type = Text_To_DB_Type(Text_Of(row, "DB_TYPE"));
    if (params2Gen_Prop(row.AsMemo("S_PARAM")) == Logic_False)
        Text2Gen_Prop(Trim_Text(Text_Of(row, "SHOW_MASK")));
    F_Must_Has_Father = Text_To_Logic(Text_Of(row, "HAS_FATHER"));
    // The levels are not cleared beforehand, so a level whose columns are missing from the row
    // keeps its dictionary and width.
    for (int level = 1; level <= 9; ++level) {
        if (Has(row, Level_Name("DICT_LEVEL", level)))
            FFormat->Levels().Rec(level).Dict_Id = Text_Of(row, Level_Name("DICT_LEVEL", level));
        if (Has(row, Level_Name("LEVEL", level)))
            FFormat->Levels().Put(level, row.AsInt(Level_Name("LEVEL", level)));
    }
    F_Use_For_Distribute = Text_To_Logic(Text_Of(row, "IS_DISTRIBUTE"));
    Set_Dict_Captions();

    // These five are taken even when blank. Coming after the general properties, the e-mail and
    // mobile columns replace whatever S_PARAM set for them.
    F_Date_Fld_Name = Text_Of(row, "DATE_FLD_NAME");
    F_Level_FLD_NAME = Text_Of(row, "LEVEL_FLD_NAME");
    F_Detailed_Fld_Name = Text_Of(row, "DETAILED_FLD_NAME");
    F_email_Fld_Name = Text_Of(row, "EMAIL_FLD_NAME");
    F_mobile_Fld_Name = Text_Of(row, "MOBILE_FLD_NAME");
    f_is_distr = F_Use_For_Distribute;
    // The language texts fall back on the plain caption and object name, but only where they are
    // blank. This must follow the reading of both, or older texts would be copied.
    for (T_Language language : {ARABIC, LATIN}) {
        if (Is_Empty_Text(f_lang_captions->get_language_text(language)))
            f_lang_captions->set_language_text(language, FCaption.Get(language));
        if (Is_Empty_Text(F_lang_Obj_Names->get_language_text(language)))
            F_lang_Obj_Names->set_language_text(language, FObj_Name.Get(language));
    }
}

// ---- Taking over another entry's settings

void O_Dict::Assign_extra_data_from(const O_Dict& other) {
    // All three names are taken even when blank. Assign and Assign_From_main_Dict run this before
    // Copy_Key_And_Name_Columns.
    F_Detailed_Fld_Name = other.F_Detailed_Fld_Name;
    F_Level_FLD_NAME = other.F_Level_FLD_NAME;
    F_Date_Fld_Name = other.F_Date_Fld_Name;
}

namespace {

void Copy_Events(const O_Dict& from, O_Dict& to) {
    // The events are replaced outright, so one that is not set in the source ends up not set in
    // the target as well.
    to.F_Validate = from.F_Validate;
    to.F_PreValidate = from.F_PreValidate;
    to.F_Adjust_Text_Event = from.F_Adjust_Text_Event;
    to.F_Search_Filter_Event = from.F_Search_Filter_Event;
    to.F_Filter_Flds_Event = from.F_Filter_Flds_Event;
    to.F_Add_Flds_Event = from.F_Add_Flds_Event;
}

void Copy_Key_And_Name_Columns(const O_Dict& from, O_Dict& to) {
    to.F_AFld_Name_List = from.F_AFld_Name_List;
    to.F_LFld_Name_List = from.F_LFld_Name_List;
    to.F_Name_AFld_Name = from.F_Name_AFld_Name;
    to.F_Name_LFld_Name = from.F_Name_LFld_Name;
    // The check makes a difference only when Assign_From_Module_Dict is called on its own. In the
    // other paths Assign_extra_data_from has already taken the date column, blank or not.
    if (!Is_Empty_Text(from.F_Date_Fld_Name)) to.F_Date_Fld_Name = from.F_Date_Fld_Name;
}

void Copy_Secured_Codes(const O_Dict& from, O_Dict& to) {
    // The list replaces the target's codes and is not merged with them; the access type goes with
    // it.
    to.F_User_Secured_Codes = from.F_User_Secured_Codes;
    to.F_User_Secured_Access_Type = from.F_User_Secured_Access_Type;
}

}  // namespace

void O_Dict::Assign(const O_Dict& other) {
    // Leaving early also keeps an entry assigned to itself from being marked as assigned.
    if (&other == this) return;
    add_assign_status();
    Assign_extra_data_from(other);
    // An entry that already has an id keeps it. The raw id is taken only together with the id, so
    // the two continue to belong to each other.
    if (FId.empty()) {
        FId = other.FId;
        F_raw_Id = other.F_raw_Id;
    }
    // The module assignment lays the ground and the lines after it override parts of it. It fills
    // only empty captions, for instance, which are then replaced below; object names get no such
    // second step, so those already set stay.
    Assign_From_Module_Dict(other);
    F_Module_Id = other.F_Module_Id;
    FFormat->Assign(other.Format());
    FFormat->Segments().Assign(other.Format().Segments());
    FCaption.Assign(other.FCaption.AText(), other.FCaption.LText());
    F_Dict_Visible = other.F_Dict_Visible;
    F_Auto_Type = other.F_Auto_Type;
    FCtrl_Type = other.FCtrl_Type;
    F_Format_Type = other.F_Format_Type;
    F_Start_Number = other.F_Start_Number;
    FStatus = other.FStatus;
    F_Summery_Accept_Trans = other.F_Summery_Accept_Trans;
    Copy_Value(*other.F_Init_Value, *F_Init_Value);
    // The format has just been copied from the other entry; this sets it back to the data type of
    // this one and so has to come after the copy.
    FFormat->set_Data_Type(Data_Type());
    Copy_Secured_Codes(other, *this);
    F_Use_System_Prefix = other.F_Use_System_Prefix;
    F_System_Prefix = other.F_System_Prefix;
    F_Use_For_Distribute = other.F_Use_For_Distribute;
    F_Distr_Is_forced = other.F_Distr_Is_forced;
    F_Distr_Is_column = other.F_Distr_Is_column;
    F_Prefix_Dict_Id = other.F_Prefix_Dict_Id;
    F_Check_Length = other.F_Check_Length;
    F_prefix_for_auto_num = other.F_prefix_for_auto_num;
    // The table id is taken even when empty, unlike the table-info name, which gives way only to
    // one that is not blank.
    F_Master_Table_Id = other.F_Master_Table_Id;
    if (!Is_Empty_Text(other.F_Table_Info_Name)) F_Table_Info_Name = other.F_Table_Info_Name;
    // When the source is bound to a table info, that object's name wins over the name text copied
    // just before.
    if (other.F_Table_Info) F_Table_Info_Name = other.F_Table_Info->Name();
    F_Modules_Forms = other.F_Modules_Forms;
    F_Modules_Search_Forms = other.F_Modules_Search_Forms;
    F_Caption_Id = other.F_Caption_Id;
    F_Caption_Obj_Id = other.F_Caption_Obj_Id;
    Set_Dict_Captions();
    F_Save_Dict_Trans = other.F_Save_Dict_Trans;
    Copy_Key_And_Name_Columns(other, *this);
    F_Level_FLD_NAME = other.F_Level_FLD_NAME;
    F_Detailed_Fld_Name = other.F_Detailed_Fld_Name;
}

void O_Dict::Assign_From_Module_Dict(const O_Dict& other) {
    if (&other == this) return;
    add_assign_from_module_status();
    if (FId.empty()) {
        FId = other.FId;
        F_raw_Id = other.F_raw_Id;
    }
    // Only gaps are filled: an entry with just an Arabic name keeps it and gains the Latin one
    // from the source. Assign_From_Comp_Dict replaces both instead.
    if (FObj_Name.AText().empty()) FObj_Name.set_AText(other.FObj_Name.AText());
    if (FObj_Name.LText().empty()) FObj_Name.set_LText(other.FObj_Name.LText());
    if (FCaption.AText().empty()) FCaption.set_AText(other.FCaption.AText());
    if (FCaption.LText().empty()) FCaption.set_LText(other.FCaption.LText());
    f_lang_captions->assign_from(*other.f_lang_captions);
    F_lang_Obj_Names->assign_from(*other.F_lang_Obj_Names);
    f_lang_flds_list->assign_from(*other.f_lang_flds_list);
    F_Prefix_Dict_Id = other.F_Prefix_Dict_Id;
    FMode = other.FMode;
    F_Dict_Visible = other.F_Dict_Visible;
    F_Auto_Type = other.F_Auto_Type;
    F_Format_Type = other.F_Format_Type;
    F_Start_Number = other.F_Start_Number;
    FStatus = other.FStatus;
    Copy_Value(*other.F_Init_Value, *F_Init_Value);
    F_prefix_for_auto_num = other.F_prefix_for_auto_num;
    FFormat->Assign(other.Format());
    FFormat->Segments().Assign(other.Format().Segments());
    FFormat->set_Data_Type(Data_Type());
    F_Trans_Fld_Name = other.F_Trans_Fld_Name;
    F_Save_Dict_Trans = other.F_Save_Dict_Trans;
    Copy_Key_And_Name_Columns(other, *this);
    F_Level_FLD_NAME = other.F_Level_FLD_NAME;
    F_Detailed_Fld_Name = other.F_Detailed_Fld_Name;
    FSearch = other.FSearch;
    FForm_Id = other.FForm_Id;
    F_Modules_Forms = other.F_Modules_Forms;
    F_Modules_Search_Forms = other.F_Modules_Search_Forms;
    FCtrl_Type = other.FCtrl_Type;
    FClass_id = other.FClass_id;
    F_Summery_Accept_Trans = other.F_Summery_Accept_Trans;
    F_Must_Has_Father = other.F_Must_Has_Father;
    // A source without a table name or id leaves the target's own in place.
    if (!other.F_Table_Info_Name.empty()) F_Table_Info_Name = other.F_Table_Info_Name;
    if (!other.F_Master_Table_Id.empty()) F_Master_Table_Id = other.F_Master_Table_Id;
    // The pointer is copied even when null, so afterwards both entries refer to the same table
    // info or to none.
    F_Table_Info = other.F_Table_Info;
    F_DB_Type = other.F_DB_Type;
    F_Master_Dict_Id = other.F_Master_Dict_Id;
    F_Max_Width = other.F_Max_Width;
    // What the pointer refers to is assigned, not the pointer, so permissions loaded for one entry
    // later do not reach the other through it.
    F_Perm->Assign(*other.F_Perm);
    Copy_Events(other, *this);
    Copy_Secured_Codes(other, *this);
    F_Caption_Id = other.F_Caption_Id;
    F_Caption_Obj_Id = other.F_Caption_Obj_Id;
    Set_Dict_Captions();
}

void O_Dict::Assign_From_main_Dict(const O_Dict& other) {
    if (&other == this) return;
    // Takes over only how the entry reaches its data: columns, search, form, control type, table
    // and events. Id, names, captions, format, permissions and secured codes stay as they are.
    Assign_extra_data_from(other);
    Copy_Key_And_Name_Columns(other, *this);
    FSearch = other.FSearch;
    FForm_Id = other.FForm_Id;
    FCtrl_Type = other.FCtrl_Type;
    F_prefix_for_auto_num = other.F_prefix_for_auto_num;
    // The name comes from the source's accessor and replaces the target's even when blank; the
    // table id on the next line is guarded.
    F_Table_Info_Name = other.master_Table_Info_Name();
    if (!other.F_Master_Table_Id.empty()) F_Master_Table_Id = other.F_Master_Table_Id;
    F_Table_Info = other.F_Table_Info;
    F_DB_Type = other.F_DB_Type;
    Copy_Events(other, *this);
}

void O_Dict::Assign_From_Comp_Dict(const O_Dict& other) {
    if (&other == this) return;
    if (FId.empty()) {
        FId = other.FId;
        F_raw_Id = other.F_raw_Id;
    }
    // Among the four ways of taking over settings, only this one copies the company id. Columns,
    // tables, search, forms and permissions are not touched here.
    F_Comp_Id = other.F_Comp_Id;
    // Names and captions are replaced even by empty ones, so that the company's wording wins over
    // what the entry had.
    FObj_Name.Assign(other.FObj_Name.AText(), other.FObj_Name.LText());
    FFormat->Assign(other.Format());
    FFormat->Segments().Assign(other.Format().Segments());
    FCaption.Assign(other.FCaption.AText(), other.FCaption.LText());
    F_Prefix_Dict_Id = other.F_Prefix_Dict_Id;
    FMode = other.FMode;
    F_Dict_Visible = other.F_Dict_Visible;
    F_Auto_Type = other.F_Auto_Type;
    F_Format_Type = other.F_Format_Type;
    F_Start_Number = other.F_Start_Number;
    FStatus = other.FStatus;
    Copy_Value(*other.F_Init_Value, *F_Init_Value);
    // As in the other assignments, the copied format is brought back to this entry's own data
    // type, which is not itself taken from the source here.
    FFormat->set_Data_Type(Data_Type());
    Copy_Events(other, *this);
    F_Use_System_Prefix = other.F_Use_System_Prefix;
    F_System_Prefix = other.F_System_Prefix;
    F_Use_For_Distribute = other.F_Use_For_Distribute;
    F_Has_Alternate = other.F_Has_Alternate;
    Copy_Secured_Codes(other, *this);
    F_Caption_Id = other.F_Caption_Id;
    F_Caption_Obj_Id = other.F_Caption_Obj_Id;
    F_Save_Dict_Trans = other.F_Save_Dict_Trans;
    F_prefix_for_auto_num = other.F_prefix_for_auto_num;
    FCtrl_Type = other.FCtrl_Type;
    Set_Dict_Captions();
}

}  // namespace qzv
