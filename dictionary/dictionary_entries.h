// Dictionary entries: O_Dict, one kind of coded object (items, distributors, stores, voucher
// kinds ...) with its id, bilingual names and captions, the table and columns of its codes, its
// code format and numbering, its forms, control settings, permission letters and secured codes,
// and the events through which a module adds validation and filtering. An entry is a component:
// naming it sets its id. The stored row format and the copying between entries are in
// dictionary_rows.cpp.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/code_formats.h"
#include "core/enumerations.h"
#include "core/field_records.h"
#include "core/object.h"
#include "core/text_search.h"
#include "core/typed_values.h"
#include "data/language_texts.h"
#include "dictionary/access_perms.h"
#include "dictionary/dictionary_fields.h"
#include "platform/component/component.h"

namespace qzv {

class O_Table_Info;
class O_Dict;

// How an entry was filled; the entry keeps a set of these.
enum T_dict_assign_status : int { dsnone, dsassign, dsmoduleassign, dsdisk };
// Whether codes carry the user's prefix.
enum T_dict_user_prefix_type : int { dupNone, dupUser };

using T_Dict_Validate_Event = std::function<void(O_Dict& Dict, O_Value& Value, T_Logic& Ok)>;
using t_Flds_Event = std::function<void(O_Flds& Flds)>;

class O_Dict : public Object, public plat::Component {
protected:
    // Built by plat::Make (or New_Dict).
    explicit O_Dict(plat::Component* owner);

public:
    ~O_Dict() override;

    // Naming sets the id from the upper-cased name first.
    void set_Name(const std::string& name) override;

    // ---- Names and ids
    // The raw id is the value upper-cased; Id that with every character but a letter, digit or
    // '_' made '_'.
    void set_Id(std::string_view id);
    void SetId(std::string_view id) { set_Id(id); }
    const std::string& Id() const { return FId; }
    // '1' when the id begins with "DICT_".
    T_Logic Is_Dict_User_Defined() const;
    // "DA_" + id: the column that carries this dictionary in other tables.
    std::string ADD_Fld_name() const { return "DA_" + FId; }
    std::string Distr_Fld_name() const { return ADD_Fld_name(); }
    // The last line of the Arabic or Latin key-column list (empty for none).
    std::string AFld_Name() const;
    std::string LFld_Name() const;
    // The stored value; when empty AFld_Name, or the added column for a distribution copy.
    std::string Trans_Fld_Name() const;
    void set_Trans_Fld_Name(std::string_view name) { F_Trans_Fld_Name = std::string(name); }
    // The non-empty key columns joined with ';'; writing replaces the list by the parts.
    std::string Fld_Names_Arab() const;
    void set_Fld_Names_Arab(std::string_view names);
    std::string Fld_Names_Latin() const;
    void set_Fld_Names_Latin(std::string_view names);

    // ---- The attached table
    // The stored id, else the attached table's.
    std::string Master_Table_Id() const;
    void set_Master_Table_Id(std::string_view id) { F_Master_Table_Id = std::string(id); }
    // The stored name, else (then stored) the attached table's name.
    std::string master_Table_Info_Name() const;
    void set_master_Table_Info_Name(std::string_view name) {
        F_Table_Info_Name = std::string(name);
    }
    O_Table_Info* Master_Table_Info() const { return F_Table_Info; }
    // Attaches the table; a given one also gives its name.
    void set_Master_Table_Info(O_Table_Info* table);
    // The attached table, else the registry's table of the stored name.
    O_Table_Info* Table_Info() const;
    // The attached table's database kind, else the stored one.
    T_DB_TYPE DB_Type() const;
    void set_DB_Type(T_DB_TYPE type) { F_DB_Type = type; }

    // ---- Settings with rules
    T_Data_Type Data_Type() const { return F_Init_Value->Data_Type(); }
    void set_Data_Type(T_Data_Type type);
    // The stored mode unless unknown; then permission position 20: 'H' hidden, 'R' displayed.
    T_Control_Mode Ctrl_Mode() const;
    void set_Ctrl_Mode(T_Control_Mode mode) { FMode = mode; }
    T_Control_Mode Stored_Ctrl_Mode() const { return FMode; }
    // Follows Auto_Type ('1' for every kind but atNoAuto); writing it does nothing.
    T_Logic Auto_Number() const { return Is_Auto_Number(F_Auto_Type); }
    void set_Auto_Number(T_Logic) {}
    T_Auto_Number_Type Auto_Type() const { return F_Auto_Type; }
    void set_Auto_Type(T_Auto_Number_Type type) { F_Auto_Type = type; }
    O_Format& Format() { return *FFormat; }
    const O_Format& Format() const { return *FFormat; }
    T_Format_Type Format_Type() const { return F_Format_Type; }
    void set_Format_Type(T_Format_Type type) { F_Format_Type = type; }
    // Stores the entry; a given one's format becomes this format's prefix format.
    void set_Prefix_Dict(O_Dict* dict);
    O_Dict* Prefix_Dict() const { return F_Prefix_Dict; }
    bool dont_adjust_text() const { return FFormat->Dont_Adjust_Text(); }
    void set_dont_adjust_text(bool on) { FFormat->set_Dont_Adjust_Text(on); }
    int max_levels() const { return FFormat->Max_levels(); }
    O_Value& Init_Value() { return *F_Init_Value; }
    const O_Value& Init_Value() const { return *F_Init_Value; }
    O_Value& Dict_Default_Value() { return *F_Dict_Default_Value; }
    O_Access_Perm& Perm() { return *F_Perm; }
    const O_Access_Perm& Perm() const { return *F_Perm; }
    O_Dict_Fields_List& Dict_Fields_List() { return *F_Dict_Fields_List; }

    // ---- Captions
    O_Text& Caption() { return FCaption; }
    const O_Text& Caption() const { return FCaption; }
    void set_Caption(const O_Text& text) { FCaption.Assign(text.AText(), text.LText()); }
    O_Text& Obj_Name() { return FObj_Name; }
    const O_Text& Obj_Name() const { return FObj_Name; }
    // Reading first puts the non-blank caption texts into the list; writing copies the list and
    // takes its non-blank Arabic and Latin texts into the caption.
    o_language_text_list& lang_captions();
    void set_lang_captions(const o_language_text_list& list);
    o_language_text_list& lang_obj_names();
    void set_lang_obj_names(const o_language_text_list& list);
    o_list_language_text_list& lang_flds_list() { return *f_lang_flds_list; }
    void set_lang_flds_list(const o_list_language_text_list& list) {
        f_lang_flds_list->assign_from(list);
    }
    // With the session's caption texts on, replaces captions and object names by the caption
    // texts of their ids (the current texts registered as defaults).
    void Set_Dict_Captions();

    // ---- Keys and filters
    // A new list of the key fields for the code: empty without Arabic key columns; the leading
    // columns take Init_Value's ';'-separated parts when there is exactly one column more than
    // parts (else they are left out); the last column takes the code; COMP_ID first for a
    // "DICT_" entry.
    std::unique_ptr<O_Flds> Key_Flds(std::string_view code) const;
    // Key_Flds of an empty code with the fields of Filter_Flds_Event in front.
    std::unique_ptr<O_Flds> Added_Flds() const;
    void Add_Added_Flds(O_Flds& flds) const;
    // The entry's own system prefix when Use_System_Prefix is '1'.
    std::string Get_dict_System_Prefix() const;
    // alias.CODE Like "prefix%" under the system prefix (see dictionary_entries.cpp).
    std::string Get_dict_Prefix_Filter(std::string_view table_alias) const;
    // The key values (but the code), the prefix filter and Extra_Filter, in "(" ")".
    void Dict_Filter(std::string_view table_alias, T_Logic disable_prefix,
                     std::string& filter) const;
    std::string Dict_Filter(std::string_view table_alias, T_Logic disable_prefix) const;
    // Dict_Filter and a condition for every key field of the code.
    std::string Dict_Valid_Filter(std::string_view code, std::string_view table_alias,
                                  T_Logic disable_prefix) const;

    // ---- Events
    T_Logic DoValidate(O_Value& value);
    T_Logic DoPreValidate(O_Value& value);
    T_Logic DoSearch_Filter(std::string_view table_alias, std::string& filter) const;
    // '1' when the adjust event handled the text.
    T_Logic DoAdjust_Text(std::string& text);
    T_Logic Has_Default_Value() const;
    std::string get_dict_user_prefix() const;

    // ---- Forms
    std::string Module_Form_Id(std::string_view module_id) const;
    std::string Module_Search_Form_Id(std::string_view module_id) const;
    void Add_Module_Form(std::string_view module_id, std::string_view form_id);
    void Add_Module_Search_Form(std::string_view module_id, std::string_view form_id);

    // ---- Secured codes
    void clear_user_secured_codes() { F_User_Secured_Codes.clear(); }
    void add_user_secured_code(std::string_view code);
    // '1' when the code is hidden from the current user.
    T_Logic Code_Is_Secured(std::string_view code) const;

    // ---- Segments
    void Add_Segment(std::unique_ptr<O_Segment> segment);
    std::unique_ptr<O_Flds> Segment2Flds(int index) const;

    // ---- Assign status
    void add_load_from_disk_status() { f_dict_assign_status.Include(dsdisk); }
    void add_assign_status() { f_dict_assign_status.Include(dsassign); }
    void add_assign_from_module_status() { f_dict_assign_status.Include(dsmoduleassign); }
    T_Logic is_assigned() const { return Bool_To_Logic(f_dict_assign_status.Has(dsassign)); }
    T_Logic is_module_assigned() const {
        return Bool_To_Logic(f_dict_assign_status.Has(dsmoduleassign));
    }
    T_Logic is_load_from_disk() const { return Bool_To_Logic(f_dict_assign_status.Has(dsdisk)); }

    // ---- The stored row and copying (dictionary_rows.cpp)
    void copy_disk_flds2dict(const O_Flds& row);
    std::unique_ptr<O_Flds> copy_dict2disk_Flds() const;
    std::unique_ptr<O_Flds> copy_dict2sys_disk_Flds() const;
    std::unique_ptr<O_Flds> copy_dict2Flds() const;
    void copy_flds2client_dict(const O_Flds& row);
    T_Logic params2Gen_Prop(const Text_Lines& params);
    void params_text2Gen_Prop(std::string_view text);
    void Text2Gen_Prop(std::string_view text);
    std::string Gen_Prop2param_text() const;
    std::string Gen_Prop2Text() const;
    void Assign(const O_Dict& other);
    void Assign_From_Module_Dict(const O_Dict& other);
    void Assign_From_main_Dict(const O_Dict& other);
    void Assign_From_Comp_Dict(const O_Dict& other);
    void Assign_extra_data_from(const O_Dict& other);

    // ---- Fields
    std::string FId;
    std::string F_raw_Id;
    std::string F_Module_Id;
    std::string F_Comp_Id = "NO";
    std::string f_session_id;
    O_Text FObj_Name;
    T_Dict_Status FStatus = dtBasic;
    t_dict_approve_type f_approve_type = datNone;
    O_Text FCaption;
    std::string F_Name_AFld_Name, F_Name_LFld_Name;
    Text_Lines F_AFld_Name_List, F_LFld_Name_List;
    T_Format_Type F_Format_Type = ftNone;
    std::string FSearch;    // Search_id
    std::string FForm_Id;   // Form_id
    std::string FClass_id;  // Class_id
    T_Logic F_Must_Has_Father = Logic_False;
    T_Control_Type FCtrl_Type = IS_NONE;
    std::string F_Master_Dict_Id;
    std::string F_Owner_Dict_Id;
    int F_Max_Width = 0;
    T_Logic F_Dict_Visible = Logic_False;
    T_Auto_Number_Type F_Auto_Type = atNoAuto;
    std::string F_Start_Number;
    T_Logic F_Summery_Accept_Trans = Logic_False;
    T_Logic F_Force_Default = Logic_False;
    T_Logic F_Force_Text = Logic_False;
    T_Logic F_Has_Alternate = Logic_False;
    T_Dict_Validate_Event F_Validate, F_PreValidate;
    T_Search_Filter_Event F_Search_Filter_Event;
    T_Adjust_Text_Event F_Adjust_Text_Event;
    t_Flds_Event F_Filter_Flds_Event, F_Add_Flds_Event;
    T_Logic F_Use_For_Distribute = Logic_False;
    T_Logic F_Distr_Is_forced = Logic_False, F_Distr_Is_column = Logic_False;
    std::string F_Prefix_Dict_Id;
    T_Logic F_Check_Length = Logic_True;
    std::string F_email_Fld_Name, F_mobile_Fld_Name, F_Date_Fld_Name;
    std::string F_Detailed_Fld_Name;
    std::string F_Level_FLD_NAME;
    int F_max_close_Level = 0;
    Text_Lines F_Modules_Forms, F_Modules_Search_Forms;
    std::string F_Caption_Id, F_Caption_Obj_Id;
    T_Logic F_Save_Dict_Trans = Logic_False;
    std::string F_Extra_Filter;
    T_Logic f_loaded = Logic_False;
    T_Logic f_is_distr = Logic_False;
    Enum_Set<T_dict_assign_status> f_dict_assign_status;
    T_dict_user_prefix_type f_user_prefix = dupNone;
    int f_user_prefix_width = 4;
    T_Logic F_prefix_for_auto_num = Logic_True;
    std::string f_navigation_filter;
    bool F_segments_is_loaded = false;
    bool F_has_base_relation = false, F_has_detail_relation = false;
    Text_Lines F_detail_relation_base_list;
    T_Logic F_Use_System_Prefix = Logic_False;
    std::string F_System_Prefix;
    int F_User_Secured_Access_Type = 0;
    Text_Lines F_User_Secured_Codes;

private:
    std::string F_Trans_Fld_Name;
    std::string F_Table_Info_Name;
    O_Table_Info* F_Table_Info = nullptr;  // not owned
    std::string F_Master_Table_Id;
    T_DB_TYPE F_DB_Type = LOC_DB_TYPE;
    O_Dict* F_Prefix_Dict = nullptr;  // not owned
    T_Control_Mode FMode = CONTROL_IS_UNKNOWN;
    std::unique_ptr<O_Access_Perm> F_Perm = std::make_unique<O_Access_Perm>();
    std::unique_ptr<O_Format> FFormat = std::make_unique<O_Format>();
    std::unique_ptr<O_Value> F_Init_Value = std::make_unique<O_Value>(IS_TEXT);
    std::unique_ptr<O_Value> F_Dict_Default_Value = std::make_unique<O_Value>(IS_TEXT);
    std::unique_ptr<o_language_text_list> f_lang_captions =
        std::make_unique<o_language_text_list>();
    std::unique_ptr<o_language_text_list> F_lang_Obj_Names =
        std::make_unique<o_language_text_list>();
    std::unique_ptr<o_list_language_text_list> f_lang_flds_list =
        std::make_unique<o_list_language_text_list>();
    std::unique_ptr<O_Dict_Fields_List> F_Dict_Fields_List = std::make_unique<O_Dict_Fields_List>();
};

// A new entry without owner, with the id when one is given; lists that take it free it.
std::unique_ptr<O_Dict> New_Dict(std::string_view id = {});

// "DICT_" + the id of a user-defined dictionary type.
std::string Dict_Type_Dict_Id(std::string_view type_id);
// "B" dtBasic, "V" dtVoucher, else dtNoStatus; and back ("" for dtNoStatus).
T_Dict_Status Text2Dict_Status(std::string_view text);
std::string Dict_Status2Text(T_Dict_Status status);

}  // namespace qzv
