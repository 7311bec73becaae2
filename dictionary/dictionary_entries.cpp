// Dictionary entries: ids, the attached table, settings with rules, keys and filters, events,
// forms and secured codes.
#include "dictionary/dictionary_entries.h"

#include "core/basic_sessions.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "data/captions.h"
#include "data/table_registry.h"

namespace qzv {

namespace {

// a and b joined with the word, or whichever is not empty.
std::string Join_Condition(const std::string& a, std::string_view word, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + std::string(word) + b;
}

// Empty lines are left out together with their separator, so the lines A, empty, B give "A;B". A
// list rebuilt from this text can therefore be shorter than the one it came from.
std::string Joined_Lines(const Text_Lines& lines) {
    std::string text;
    for (const Text_Line& line : lines)
        if (!line.text.empty()) text += (text.empty() ? "" : ";") + line.text;
    return text;
}

// The line index of the module's form, where the line begins with the module id and a comma
// (case ignored); -1 when none.
int Module_Line(const Text_Lines& lines, std::string_view module_id) {
    // The comma belongs to the compared head, so module AB does not match a line "ABC,F1".
    const std::string head = Upper_Text(Trim_Text(module_id)) + ",";
    for (int i = 0; i < lines.count(); ++i)
        if (Upper_Text(lines[i]).rfind(head, 0) == 0) return i;
    return -1;
}

// The passed form id is the default for a blank module or one without a line. A line "M1," yields
// an empty id instead of that default, and both callers handle that case themselves.
std::string Module_Form_Of(const Text_Lines& lines, std::string_view module_id,
                           std::string form_id) {
    if (Is_Empty_Text(module_id)) return form_id;
    if (int i = Module_Line(lines, module_id); i >= 0)
        form_id = lines[i].substr(lines[i].find(',') + 1);
    return form_id;
}

// The first form added for a module stays: a later call for the same module, in whatever case,
// changes nothing.
void Add_Module_Line(Text_Lines& lines, std::string_view module_id, std::string_view form_id) {
    if (Module_Line(lines, module_id) < 0)
        lines.add(std::string(module_id) + "," + std::string(form_id));
}

// The condition alias.FIELD = "value".
std::string Equal_Condition(const std::string& alias, const O_Fld* fld) {
    // The alias goes directly before the column name, so it must already have its dot from
    // Alias_Prefix.
    return alias + fld->Fld_Name() + " = " + Sql_Text_Literal(fld->AsText());
}

// The table alias with '.' appended when it is not blank and has none.
std::string Alias_Prefix(std::string_view alias) {
    if (Is_Empty_Text(alias) || alias.find('.') != std::string_view::npos)
        return std::string(alias);
    return std::string(alias) + ".";
}

// A blank text in the list leaves the current one standing, so a caption cannot be cleared this
// way.
void Take_Lang_Texts(const o_language_text_list& list, O_Text& text) {
    const std::string a = list.get_language_text(ARABIC), l = list.get_language_text(LATIN);
    if (!Is_Empty_Text(a)) text.set_AText(a);
    if (!Is_Empty_Text(l)) text.set_LText(l);
}

void Put_Lang_Texts(const O_Text& text, o_language_text_list& list) {
    if (!Is_Empty_Text(text.AText())) list.set_language_text(ARABIC, text.AText());
    if (!Is_Empty_Text(text.LText())) list.set_language_text(LATIN, text.LText());
}

}  // namespace

O_Dict::O_Dict(plat::Component* owner) : plat::Component(owner) {}

O_Dict::~O_Dict() = default;

void O_Dict::set_Name(const std::string& name) {
    set_Id(Upper_Text(name));
    plat::Component::set_Name(name);
}

// Different raw ids can end as one Id: "a-1" and "a 1" both become "A_1", and only F_raw_Id keeps
// them apart. The loop goes by byte, so a character stored in several bytes becomes as many '_'.
// Added columns and generated form names are built from the cleaned Id.
void O_Dict::set_Id(std::string_view id) {
    F_raw_Id = Upper_Text(id);
    FId = F_raw_Id;
    for (char& c : FId) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (!((u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_')) c = '_';
    }
}

// The test reads the cleaned id, so a raw id "dict-x" passes too. Key_Flds depends on it to put
// COMP_ID into the keys.
T_Logic O_Dict::Is_Dict_User_Defined() const { return Bool_To_Logic(FId.rfind("DICT_", 0) == 0); }

// The last column is the one that holds the code; Key_Flds fills the columns before it from
// Init_Value.
std::string O_Dict::AFld_Name() const {
    return F_AFld_Name_List.empty() ? std::string()
                                    : F_AFld_Name_List[F_AFld_Name_List.count() - 1];
}

std::string O_Dict::LFld_Name() const {
    return F_LFld_Name_List.empty() ? std::string()
                                    : F_LFld_Name_List[F_LFld_Name_List.count() - 1];
}

std::string O_Dict::Trans_Fld_Name() const {
    if (!F_Trans_Fld_Name.empty()) return F_Trans_Fld_Name;
    return f_is_distr == Logic_True ? ADD_Fld_name() : AFld_Name();
}

std::string O_Dict::Fld_Names_Arab() const { return Joined_Lines(F_AFld_Name_List); }

void O_Dict::set_Fld_Names_Arab(std::string_view names) {
    F_AFld_Name_List = Split_By_Char(names, U';');
}

std::string O_Dict::Fld_Names_Latin() const { return Joined_Lines(F_LFld_Name_List); }

void O_Dict::set_Fld_Names_Latin(std::string_view names) {
    F_LFld_Name_List = Split_By_Char(names, U';');
}

std::string O_Dict::Master_Table_Id() const {
    if (!F_Master_Table_Id.empty() || !Table_Info()) return F_Master_Table_Id;
    return Table_Info()->Table_Id();
}

std::string O_Dict::master_Table_Info_Name() const {
    // Nothing is stored here. Attaching a table already copies its name, so the fallback matters
    // only once the stored name has been emptied.
    if (!F_Table_Info_Name.empty() || !F_Table_Info) return F_Table_Info_Name;
    return F_Table_Info->Name();
}

// Passing null keeps the stored name, so Table_Info() then goes to the registry with it. To leave
// the entry without a table, the name must be emptied too.
void O_Dict::set_Master_Table_Info(O_Table_Info* table) {
    F_Table_Info = table;
    if (table) F_Table_Info_Name = table->Name();
}

// The registry's answer is not kept, so each call looks the name up again until a table is
// attached. Callers test the result for null.
O_Table_Info* O_Dict::Table_Info() const {
    if (F_Table_Info || F_Table_Info_Name.empty()) return F_Table_Info;
    return Table_Info_By_Name(F_Table_Info_Name);
}

T_DB_TYPE O_Dict::DB_Type() const {
    const O_Table_Info* table = Table_Info();
    return table ? table->DB_Type() : F_DB_Type;
}

// The type is held twice, by the initial value and by the format. Data_Type() reads only the
// first, so changing either one directly would let them drift apart.
void O_Dict::set_Data_Type(T_Data_Type type) {
    F_Init_Value->set_Data_Type(type);
    FFormat->set_Data_Type(type);
}

T_Control_Mode O_Dict::Ctrl_Mode() const {
    if (FMode != CONTROL_IS_UNKNOWN) return FMode;
    switch (F_Perm->Get_Perm_Item(O_Access_Perm::Mode_Position)) {
        case 'H':
            return CONTROL_IS_HIDDEN;
        case 'R':
            return CONTROL_IS_DISPLAYED;
        default:
            return CONTROL_IS_UNKNOWN;
    }
}

void O_Dict::set_Prefix_Dict(O_Dict* dict) {
    F_Prefix_Dict = dict;
    if (dict) FFormat->set_Prefix_Format(&dict->Format());
}

// For Arabic and Latin the caption is the master: its non-blank texts overwrite the list on each
// read, so edits to those two made through the returned reference are lost at the next call. Texts
// in other languages live only in the list.
o_language_text_list& O_Dict::lang_captions() {
    Put_Lang_Texts(FCaption, *f_lang_captions);
    return *f_lang_captions;
}

void O_Dict::set_lang_captions(const o_language_text_list& list) {
    f_lang_captions->assign_from(list);
    Take_Lang_Texts(list, FCaption);
}

o_language_text_list& O_Dict::lang_obj_names() {
    Put_Lang_Texts(FObj_Name, *F_lang_Obj_Names);
    return *F_lang_Obj_Names;
}

void O_Dict::set_lang_obj_names(const o_language_text_list& list) {
    F_lang_Obj_Names->assign_from(list);
    Take_Lang_Texts(list, FObj_Name);
}

void O_Dict::Set_Dict_Captions() {
    if (Get_Session_Main_Params(f_session_id).Use_Caption_Text() == Logic_False) return;
    // Both current texts are read as defaults before Assign replaces them. A caption or object
    // name without an id keeps its text.
    if (!F_Caption_Id.empty())
        FCaption.Assign(Get_ACaption_Text(F_Caption_Id, FCaption.AText()),
                        Get_LCaption_Text(F_Caption_Id, FCaption.LText()));
    if (!F_Caption_Obj_Id.empty())
        FObj_Name.Assign(Get_ACaption_Text(F_Caption_Obj_Id, FObj_Name.AText()),
                         Get_LCaption_Text(F_Caption_Obj_Id, FObj_Name.LText()));
}

std::unique_ptr<O_Flds> O_Dict::Key_Flds(std::string_view code) const {
    auto flds = std::make_unique<O_Flds>();
    const int columns = F_AFld_Name_List.count();
    if (columns == 0) return flds;
    if (Is_Dict_User_Defined() == Logic_True) flds->Add_Text_Fld("COMP_ID", F_Comp_Id);
    const std::string init = F_Init_Value->AsText();
    if (!init.empty()) {
        const Text_Lines parts = Split_By_Char(init, U';');
        // With columns BR;KIND;CODE, Init_Value "01;A" and code "77", the fields are BR=01,
        // KIND=A, CODE=77. With Init_Value "01" the counts do not fit, and CODE=77 stands alone.
        if (columns == parts.count() + 1)
            for (int i = 0; i < parts.count(); ++i)
                flds->Add_Text_Fld(F_AFld_Name_List[i], parts[i]);
    }
    // The code must stay the last field, because Dict_Filter leaves out the last one by position.
    flds->Add_Text_Fld(F_AFld_Name_List[columns - 1], code);
    return flds;
}

std::unique_ptr<O_Flds> O_Dict::Added_Flds() const {
    std::unique_ptr<O_Flds> flds = Key_Flds("");
    if (F_Filter_Flds_Event) {
        O_Flds added;
        F_Filter_Flds_Event(added);
        // Going backwards while inserting at the front keeps the event's order: A, B before key C
        // gives A, B, C. A name already present is skipped, so the entry's own key value wins over
        // the event's.
        for (int i = added.count() - 1; i >= 0; --i)
            if (const O_Fld* fld = added.Get(i); fld && !flds->Fld_Is_Exist(fld->Fld_Name()))
                flds->Insert_text_Fld(0, fld->Fld_Name(), fld->AsText());
    }
    return flds;
}

// The code column comes along with an empty value, since Added_Flds builds the keys for an empty
// code.
void O_Dict::Add_Added_Flds(O_Flds& flds) const {
    std::unique_ptr<O_Flds> added = Added_Flds();
    for (int i = 0; i < added->count(); ++i)
        if (const O_Fld* fld = added->Get(i)) flds.Add_Text_Fld(fld->Fld_Name(), fld->AsText());
}

std::string O_Dict::Get_dict_System_Prefix() const {
    return F_Use_System_Prefix == Logic_True ? F_System_Prefix : std::string();
}

// Prefix "S1", alias "T" and code column CODE give a Like condition on T.CODE with "S1%". The
// result is empty when the prefix is off or empty, or when the session's Add_Site_Field is on.
std::string O_Dict::Get_dict_Prefix_Filter(std::string_view table_alias) const {
    if (F_Use_System_Prefix != Logic_True || Is_Empty_Value(F_System_Prefix)) return {};
    if (Get_Session_Main_Params(f_session_id).Add_Site_Field() != Logic_False) return {};
    return Alias_Prefix(table_alias) + AFld_Name() +
           Sql_Like(Sql_Text_Literal(F_System_Prefix + "%"));
}

void O_Dict::Dict_Filter(std::string_view table_alias, T_Logic disable_prefix,
                         std::string& filter) const {
    const std::unique_ptr<O_Flds> keys = Added_Flds();
    const std::string alias = Alias_Prefix(table_alias);
    filter.clear();
    // Stopping one short skips the code column. Fields with an empty value put no restriction on
    // the rows.
    for (int i = 0; i + 1 < keys->count(); ++i)
        if (const O_Fld* fld = keys->Get(i); fld && !fld->AsText().empty())
            filter = Join_Condition(filter, " AND ", Equal_Condition(alias, fld));
    if (disable_prefix == Logic_False)
        filter = Join_Condition(filter, " And ", Get_dict_Prefix_Filter(table_alias));
    // Returning here keeps callers from getting a bare "()"; an empty result means no restriction.
    // Extra_Filter is joined only to a condition that already exists.
    if (filter.empty()) return;
    if (!Is_Empty_Text(F_Extra_Filter)) filter += " and " + F_Extra_Filter;
    filter = "(" + filter + ")";
}

std::string O_Dict::Dict_Filter(std::string_view table_alias, T_Logic disable_prefix) const {
    std::string filter;
    Dict_Filter(table_alias, disable_prefix, filter);
    return filter;
}

std::string O_Dict::Dict_Valid_Filter(std::string_view code, std::string_view table_alias,
                                      T_Logic disable_prefix) const {
    std::string filter = Dict_Filter(table_alias, disable_prefix);
    const std::unique_ptr<O_Flds> keys = Key_Flds(code);
    const std::string alias = Alias_Prefix(table_alias);
    for (int i = 0; i < keys->count(); ++i)
        if (const O_Fld* fld = keys->Get(i))
            filter = Join_Condition(filter, " AND ", Equal_Condition(alias, fld));
    return filter;
}

// Without a handler the value counts as valid. The handler gets the value by reference and may
// change it as well as refuse it.
T_Logic O_Dict::DoValidate(O_Value& value) {
    T_Logic ok = Logic_True;
    if (F_Validate) F_Validate(*this, value, ok);
    return ok;
}

T_Logic O_Dict::DoPreValidate(O_Value& value) {
    T_Logic ok = Logic_True;
    if (F_PreValidate) F_PreValidate(*this, value, ok);
    return ok;
}

// The result tells whether a handler is set, not whether it changed the filter. The alias is
// passed on as given, without an added dot.
T_Logic O_Dict::DoSearch_Filter(std::string_view table_alias, std::string& filter) const {
    if (!F_Search_Filter_Event) return Logic_False;
    F_Search_Filter_Event(std::string(table_alias), filter);
    return Logic_True;
}

T_Logic O_Dict::DoAdjust_Text(std::string& text) {
    // An auto-numbered code that is still blank is left alone; otherwise the padding below could
    // turn it into a row of zeros that looks like a real code. The event is not called for it
    // either.
    if (Auto_Number() == Logic_True && (text.empty() || text == FFormat->Adjust_Format_Text("")))
        return Logic_False;
    if (F_Adjust_Text_Event) {
        F_Adjust_Text_Event(text);
        return Logic_True;
    }
    const bool pads = FFormat->Pad_Zero() == Logic_True;
    if (pads) text = Trim_Text(text);
    const std::string& prefix = FFormat->Prefix();
    // Only one-level, unsegmented codes that carry the prefix are padded, between prefix and rest:
    // prefix "A", length 6 and text "A12" give width 5, three missing zeros and "A00012". Longer
    // texts are not cut. The result stays '0' although the text may have changed.
    if (pads && (prefix.empty() || text.rfind(prefix, 0) == 0) && FFormat->Max_levels() <= 1 &&
        F_Format_Type != ftSegmented) {
        std::string rest = text.substr(prefix.size());
        const int width = FFormat->Length() - Text_Length(prefix);
        const int missing = width - Text_Length(rest);
        if (missing > 0) rest.insert(0, static_cast<std::size_t>(missing), '0');
        text = prefix + rest;
    }
    return Logic_False;
}

T_Logic O_Dict::Has_Default_Value() const {
    const std::string text = F_Dict_Default_Value->AsText();
    // With a table the default must hold a code character; without one, non-blank text is enough.
    const bool has = Table_Info() ? Has_Code_Char(text) : !Is_Empty_Text(text);
    if (!has) return Logic_False;
    // A default equal to what the format makes of an empty text counts as no default.
    return Bool_To_Logic(text != FFormat->Adjust_Format_Text(""));
}

std::string O_Dict::get_dict_user_prefix() const {
    if (f_user_prefix == dupNone) return {};
    std::string user = Get_Session_User_Id(f_session_id);
    const int width = f_user_prefix_width;
    if (width <= 0) return user;
    const int length = Text_Length(user);
    if (length < width) return std::string(static_cast<std::size_t>(width - length), '0') + user;
    // Keeps the end of a long user id: with width 4, "123456" is copied from position 3 and gives
    // "3456", while "7" was padded to "0007" above. A width of 0 or less returns the whole id.
    return Copy_Text(user, length - width + 1, width);
}

// The name is looked for in the module's line, then FForm_Id, then built from the id: with a
// table, ITEM gives "B_ITEM" when basic and "T_ITEM" for a voucher. A line "M1," skips FForm_Id
// and goes straight to the built name.
std::string O_Dict::Module_Form_Id(std::string_view module_id) const {
    std::string form = Module_Form_Of(F_Modules_Forms, module_id, FForm_Id);
    if (form.empty() && Table_Info()) {
        if (FStatus == dtBasic) form = "B_" + FId;
        if (FStatus == dtVoucher) form = "T_" + FId;
    }
    return form;
}

std::string O_Dict::Module_Search_Form_Id(std::string_view module_id) const {
    std::string form = Module_Form_Of(F_Modules_Search_Forms, module_id, FSearch);
    // A module line with nothing after its comma falls back to the general search form, which
    // Module_Form_Id does not do for its own.
    if (form.empty()) form = FSearch;
    if (form.empty() && Table_Info()) form = "S_" + FId;
    return form;
}

void O_Dict::Add_Module_Form(std::string_view module_id, std::string_view form_id) {
    Add_Module_Line(F_Modules_Forms, module_id, form_id);
}

void O_Dict::Add_Module_Search_Form(std::string_view module_id, std::string_view form_id) {
    Add_Module_Line(F_Modules_Search_Forms, module_id, form_id);
}

void O_Dict::add_user_secured_code(std::string_view code) {
    if (F_User_Secured_Codes.index_of(code) < 0) F_User_Secured_Codes.add(code);
}

// Type 0 hides the listed codes, type 1 hides those not listed, and other types hide nothing. With
// an empty list, type 0 hides no code and type 1 hides every one. In a multi-level format a listed
// code also stands for the codes below it.
T_Logic O_Dict::Code_Is_Secured(std::string_view code) const {
    const int type = F_User_Secured_Access_Type;
    if (type != 0 && type != 1) return Logic_False;
    bool listed = F_User_Secured_Codes.index_of(code) >= 0;
    if (!listed && FFormat->Max_levels() >= 2)
        for (const Text_Line& secured : F_User_Secured_Codes)
            if (FFormat->Is_Ancestor(Upper_Text(secured.text), Upper_Text(code)) == Logic_True) {
                listed = true;
                break;
            }
    return Bool_To_Logic(type == 0 ? listed : !listed);
}

// Ownership passes to the format's segment list. F_segments_is_loaded stays as it was, and
// Load_Dict_Segment_Defs empties the segments of a segmented entry not marked as loaded.
void O_Dict::Add_Segment(std::unique_ptr<O_Segment> segment) {
    FFormat->Segments().Add_Segment(std::move(segment));
}

// A bad index gives an empty list, never null. The columns that place the row, MODULE_ID, COMP_ID
// and DICT_ID, are not included.
std::unique_ptr<O_Flds> O_Dict::Segment2Flds(int index) const {
    auto flds = std::make_unique<O_Flds>();
    if (index < 0 || index >= FFormat->Segments().Count()) return flds;
    if (const O_Segment* segment = FFormat->Segments().Get_Segment(index)) {
        flds->Add_Text_Fld("RELATED_DICT", segment->F_Related_Dict);
        flds->Add_Text_Fld("SHOW_TYPE", segment->F_Show_Type);
        flds->Add_Logic_Fld("AUTO_SERIAL", segment->F_Auto_Serial);
        flds->Add_Logic_Fld("OBJ_ADD", segment->F_Is_Additional);
    }
    return flds;
}

// The caller owns the entry. Only the id is set, not the component's name.
std::unique_ptr<O_Dict> New_Dict(std::string_view id) {
    std::unique_ptr<O_Dict> dict(plat::Make<O_Dict>(nullptr));
    if (!id.empty()) dict->set_Id(id);
    return dict;
}

// The prefix is the one Is_Dict_User_Defined tests, so an entry given this id has COMP_ID among
// its keys.
std::string Dict_Type_Dict_Id(std::string_view type_id) { return "DICT_" + std::string(type_id); }

// The match is exact: "b" or an empty text gives dtNoStatus, not the dtBasic a new entry starts
// with.
T_Dict_Status Text2Dict_Status(std::string_view text) {
    if (text == "B") return dtBasic;
    if (text == "V") return dtVoucher;
    return dtNoStatus;
}

std::string Dict_Status2Text(T_Dict_Status status) {
    switch (status) {
        case dtBasic:
            return "B";
        case dtVoucher:
            return "V";
        default:
            return "";
    }
}

}  // namespace qzv
