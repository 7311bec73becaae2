// The single-table business object: reads, checks for use in a document, the code hierarchy,
// use elsewhere, field updates and the delete.
#include "dictionary/business_records.h"

#include "core/basic_sessions.h"
#include "core/code_formats.h"
#include "core/field_sql.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/physical_table_names.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"
#include "data/table_registry.h"
#include "dictionary/auto_numbers.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_permissions.h"
#include "dictionary/transaction_log.h"

namespace qzv {

// An event without a handler answers '1', so an object that sets no events is never vetoed. A
// handler that leaves the result untouched agrees as well.
T_Logic Event_Answer(const T_Logic_Event& event) {
    T_Logic result = Logic_True;
    if (event) event(result);
    return result;
}

O_Abs_Basic_Class::O_Abs_Basic_Class(plat::Component* owner, std::string_view session_id)
    : O_Abs_Class(owner, session_id) {}

O_Abs_Basic_Class::~O_Abs_Basic_Class() = default;

// A blank id of the object's own gives way to that of ID_Prop; without an ID_Prop the blank id
// itself is returned. Both the permission check in Valid_Class and the list built by
// Load_Trans_Tables depend on this answer.
std::string O_Abs_Basic_Class::Get_Class_Dict_Id() const {
    if (!Is_Empty_Text(Dict_Id) || !ID_Prop) return Dict_Id;
    return ID_Prop->Dict_Id();
}

// The flag goes with the new, empty list: Load_Trans_Tables fills it at the first call of
// Has_Transaction, not at creation.
void O_Abs_Basic_Class::After_Create_Class() {
    O_Abs_Class::After_Create_Class();
    Class_Type = MASTER_CLASS;
    Rec_Exist = Logic_False;
    Trans_Tables = std::make_unique<O_Trans_Tables>();
    Trans_Tables_Loaded = false;
}

// Clearing Rec_Exist matters for the next save too, because Fill_Auto_Number_Props draws no number
// while the flag is '1'.
void O_Abs_Basic_Class::Init_Data() {
    O_Abs_Class::Init_Data();
    Rec_Exist = Logic_False;
}

void O_Abs_Basic_Class::Init_Rec_Info() {
    O_Abs_Class::Init_Rec_Info();
    Rec_Exist = Logic_False;
}

// ---- Reading

T_Logic O_Abs_Basic_Class::Disk2Class_By_filter(const O_Flds* keys, std::string_view filter) {
    // Cleared before the table lookup and the read, so a failure at either step cannot leave the
    // answer of an earlier record. The properties, however, keep their earlier values when no row
    // is found.
    Rec_Exist = Logic_False;
    const O_Table_Info* table = Table_Info();
    if (!table) return Rec_Exist;
    O_Flds row;
    if (Get_Rec_By_Info(session_id(), table, keys, filter, row) == 0) {
        Copy_Flds2Class(row);
        Init_Swap_Data();
        Rec_Exist = Logic_True;
    }
    return Rec_Exist;
}

T_Logic O_Abs_Basic_Class::Disk2Class_By_Flds(const O_Flds* keys, T_Logic) {
    return Disk2Class_By_filter(keys, "");
}

T_Logic O_Abs_Basic_Class::Disk2Class_By_Key() {
    const std::unique_ptr<O_Flds> keys = Key_Flds();
    return Disk2Class_By_Flds(keys.get(), Logic_True);
}

T_Logic O_Abs_Basic_Class::Copy_Next2Class() {
    const O_Table_Info* table = Table_Info();
    if (!table) return Logic_False;
    const std::unique_ptr<O_Flds> keys = Key_Flds();
    O_Flds row;
    // The row goes into a local image first, so when no following row is read the properties stay
    // as they were.
    if (Get_Rec_Key_Op_Info(session_id(), table, keys.get(), "", ">", row) != 0) return Logic_False;
    Copy_Flds2Class(row);
    return Logic_True;
}

T_Logic O_Abs_Basic_Class::Key_Is_Exist() {
    const std::unique_ptr<O_Flds> keys = Key_Flds();
    return Flds_Is_Exist(keys.get(), Logic_True);
}

T_Logic O_Abs_Basic_Class::Flds_Is_Exist(const O_Flds* keys, T_Logic) {
    const O_Table_Info* table = Table_Info();
    O_Flds row;
    // Only existence is wanted: the row read is dropped and the properties keep their values. A
    // missing table or a nonzero read result counts as absent.
    Rec_Exist = Bool_To_Logic(table && Get_Rec_By_Info(session_id(), table, keys, "", row) == 0);
    return Rec_Exist;
}

std::string O_Abs_Basic_Class::get_fld_name_astext(std::string_view fld_name) const {
    const O_Abs_Property* prop = Props->Get_By_Fld_Name(fld_name);
    return prop ? prop->AsText() : std::string();
}

std::string O_Abs_Basic_Class::get_prop_astext(std::string_view prop_id) const {
    const O_Abs_Property* prop = Get_Prop(prop_id);
    return prop ? prop->AsText() : std::string();
}

void O_Abs_Basic_Class::set_prop_astext(std::string_view prop_id, std::string_view value) {
    if (O_Abs_Property* prop = Get_Prop(prop_id)) prop->set_AsText(value);
}

void O_Abs_Basic_Class::Set_Key_Prop(std::string_view prop_id, int key_order) {
    if (O_Abs_Property* prop = Get_Prop(prop_id)) prop->Key_Order = key_order;
}

void O_Abs_Basic_Class::Set_Signature(std::string_view prop_id,
                                      std::unique_ptr<O_Value> signature) {
    O_Abs_Property* prop = Get_Prop(prop_id);
    if (!prop || !signature) return;
    prop->Show_Value(std::move(signature));
    prop->Is_Signature = Logic_True;
}

// The first match in the order of Props wins. The ids are compared exactly here, whereas
// Fill_Auto_Number_Props trims and upper-cases them first.
O_Abs_Property* O_Abs_Basic_Class::Prop_By_Dict_Id(std::string_view dict_id) const {
    for (int i = 0; i < Props->count(); ++i)
        if (O_Abs_Property* prop = Props->Get_Prop(i); prop && prop->Dict_Id() == dict_id)
            return prop;
    return nullptr;
}

// ---- Use in a document

int O_Abs_Basic_Class::Valid_Class(T_Logic class_must_detail, T_Logic class_must_active,
                                   T_Logic class_must_secured) {
    // The read comes first because the later checks work on what it loads. Their order also
    // decides the answer: a code that is both a summary code and held gives -1105, not -1109.
    if (Disk2Class_By_Key() != Logic_True) {
        const bool empty_id = ID_Prop && Is_Empty_Value_Logic(ID_Prop->AsText()) == Logic_True;
        return empty_id ? -1174 : -1106;
    }
    // A format with one level has no summary codes, so the extra read is skipped. Otherwise a
    // single read of the next key is enough, because sons sort directly after their father. With
    // levels of two and four characters, code "12" followed by "1203" is a summary code and gives
    // -1105; followed by "13" it passes as detailed.
    if (class_must_detail == Logic_True && ID_Prop && ID_Prop->Format().Levels().Count() > 1) {
        const std::unique_ptr<O_Flds> keys = Key_Flds();
        O_Flds next;
        if (Get_Rec_Key_Op_Info(session_id(), Table_Info(), keys.get(), "", ">", next) == 0) {
            const O_Fld* code = next.Fld_Is_Exist(ID_Prop->Fld_Name());
            if (code && ID_Prop->Format().Is_Father(ID_Prop->AsText(), Trim_Text(code->AsText())) ==
                            Logic_True)
                return -1105;
        }
    }
    if (class_must_active == Logic_True)
        if (const int active = Is_Active(); active != 0) return active;
    if (class_must_secured == Logic_True && ID_Prop &&
        Is_Dict_Code_Allowed(session_id(), ID_Prop->AsText(), Get_Class_Dict_Id()) == Logic_False)
        return -1110;
    return 0;
}

// An object with no current row, or a row without a HELD column, counts as active.
int O_Abs_Basic_Class::Is_Active() {
    const O_Fld* held = Current_Flds ? Current_Flds->Fld_Is_Exist("HELD") : nullptr;
    return held && held->AsLogic() == Logic_True ? -1109 : 0;
}

// ---- Code hierarchy

int O_Abs_Basic_Class::Get_Level() {
    return ID_Prop ? ID_Prop->Format().Get_Level(ID_Prop->AsText()) : 1;
}

T_Logic O_Abs_Basic_Class::Is_Father(std::string_view id_prop, std::string_view id) {
    O_Abs_Property* prop = Get_Prop(id_prop);
    return prop ? prop->Format().Is_Father(prop->AsText(), id) : Logic_False;
}

// Cuts the given id to the level of this object's code and compares the two, so the id may lie
// several levels below. With levels of two, four and six characters, code "12" is at level 1;
// "120345" cut to level 1 is "12" and gives '1', while "130345" gives "13" and so '0'.
T_Logic O_Abs_Basic_Class::Is_Ancestor(std::string_view id_prop, std::string_view id) {
    O_Abs_Property* prop = Get_Prop(id_prop);
    if (!prop) return Logic_False;
    const std::string code = prop->AsText();
    const int level = prop->Format().Get_Level(code);
    return Bool_To_Logic(prop->Format().Level_Text(id, level) == code);
}

T_Logic O_Abs_Basic_Class::Get_Father_From_Disk(O_Abs_Basic_Class& father) {
    if (!ID_Prop) return Logic_False;
    const int level = Get_Level();
    if (level < 2) return Logic_False;
    // The other object must have a property with the same name as this ID_Prop, otherwise nothing
    // is read.
    O_Abs_Property* father_id = father.Get_Prop(ID_Prop->Name());
    if (!father_id) return Logic_False;
    // Only the id is set in the other object, as this code cut one level higher: a level-3 code
    // gives its level-2 part. If that object has further key properties, the caller must have
    // filled them, since the read uses its whole key.
    father_id->set_AsText(ID_Prop->Format().Level_Text(ID_Prop->AsText(), level - 1));
    father.Rec_Exist = Logic_False;
    return father.Disk2Class_By_Key();
}

// ---- Use elsewhere

void O_Abs_Basic_Class::Load_Trans_Tables() {
    // The list is loaded once per object, so it keeps the dictionary id and company found at the
    // first call even if they change later.
    if (Trans_Tables_Loaded) return;
    Trans_Tables_Loaded = true;
    std::unique_ptr<O_Trans_Tables> found = Trans_List_Of_Dict(Get_Class_Dict_Id());
    const std::string comp_id = Comp_Id();
    for (int i = 0; i < found->count(); ++i)
        if (O_Fld_Transaction* trans = found->Get_Item(i)) {
            trans->Comp_Id = comp_id;
            Trans_Tables->add(trans);
        }
}

T_Logic O_Abs_Basic_Class::Has_Transaction() {
    const std::unique_ptr<O_Flds> keys = Key_Flds();
    // Without key fields there is no value to look for, so the answer is '0' before any table is
    // read.
    if (keys->count() == 0) return Logic_False;
    Load_Trans_Tables();
    // Tables are compared by physical name, because two different table descriptions can lead to
    // the same stored table.
    const std::string own_table = Get_Table_Phys_Name(session_id(), Table_Info());
    for (int i = 0; i < Trans_Tables->count(); ++i) {
        O_Fld_Transaction* trans = Trans_Tables->Get_Item(i);
        if (!trans) continue;
        const O_Table_Info* table = Get_Trans_Table_Info(session_id(), *trans);
        if (!table) continue;
        // In the object's own table a code is in use when it has sons.
        const bool same_table = Get_Table_Phys_Name(session_id(), table) == own_table;
        // In its own table the record's row holds the key itself, so a plain search for the value
        // would find every stored code in use.
        const T_Logic used = same_table ? Key_Has_Sons(session_id(), *trans, *keys)
                                        : Key_Value_Used(session_id(), *trans, *keys);
        if (used == Logic_True) return Logic_True;
    }
    return Logic_False;
}

// ---- Writing and deleting

T_Logic O_Abs_Basic_Class::Do_Event(const T_Logic_Event& event) {
    T_Logic result = Logic_True;
    if (event) event(result);
    return result;
}

int O_Abs_Basic_Class::Save2Disk() {
    // Reset before the event runs, so Placed_Auto_Number answers false after a vetoed save instead
    // of repeating the previous save's answer.
    F_Placed_Auto_Number = false;
    int result = -1054;
    if (Is_Header_Of_Details() || Do_Before_Save() == Logic_True) result = Write_Record();
    // Emptied after a failure as well, so extra columns given for one save do not enter the row
    // image of the next.
    Saved_Flds->clear_data();
    return result;
}

// Hands three steps to Write_With_Drawn_Number: draw numbers the id, builds the image and looks
// for the key; write updates or inserts; clear prepares another draw. They share image and
// existed, which each draw sets afresh, since a new number changes both. Events after the save and
// the log row come only once the write has succeeded.
int O_Abs_Basic_Class::Write_Record() {
    O_Flds image;
    const O_Table_Info* table = Table_Info();
    T_Logic existed = Logic_False;
    const auto draw = [&](Number_Draw& drawn) {
        if (const int numbered = Fill_Auto_Number_Props(); numbered != 0) return numbered;
        // Marks the id as a generated one, which may be replaced by another number; a code entered
        // by the user is not marked.
        if (F_Placed_Auto_Number) drawn = Number_Draw::drawn;
        get_saved_flds(image);
        // Must follow the numbering, because the key searched for includes the new code. It also
        // sets Rec_Exist as a side effect.
        existed = Key_Is_Exist();
        // A number made by this save that another station stored meanwhile.
        if (existed == Logic_True && F_Placed_Auto_Number) {
            drawn = Number_Draw::taken;
            return -1113;
        }
        return 0;
    };
    const auto write = [&] {
        // The row is found by its serial: an update that changes none answers -1176.
        if (existed == Logic_True)
            return Update_One_Rec_By_Serial_Info(session_id(), table, image, Record_Key);
        if (!table) return -1173;
        const std::string serial = Get_User_Unique_Name(session_id());
        image.put_Text_Fld("S_SERIAL", serial);
        int inserted = Insert_Std_Rec_By_Info(session_id(), Owner_Module_Id(), table, image);
        // Kept so that a later save of this object, finding the key, updates this same row by its
        // serial.
        if (inserted == 0) Record_Key = serial;
        if (inserted == 0) inserted = Key_Held_Once();
        return inserted;
    };
    // The check found the other station's row: the record is still a new one.
    const auto clear = [this] {
        // Both the emptied id and the cleared Rec_Exist are needed for another draw:
        // Fill_Auto_Number_Props returns at once for a filled id or an existing record, and the
        // existence check may just have set the flag to '1'.
        if (ID_Prop) ID_Prop->Init_Data_Value();
        F_Placed_Auto_Number = false;
        Rec_Exist = Logic_False;
    };
    int result = Write_With_Drawn_Number(session_id(), -1113, draw, write, clear);
    if (result != 0) return result;
    // The row is already written here, so a veto changes the answer to -1054 and skips the log
    // row, while Rec_Exist still becomes '1'. A header of details skips the event but is logged.
    if (!Is_Header_Of_Details() && Do_After_Save() != Logic_True)
        result = -1054;
    else
        Log_Operation(*this, existed == Logic_True ? foSaveModify : foSaveAdd);
    Rec_Exist = Logic_True;
    return result;
}

int O_Abs_Basic_Class::Key_Held_Once() {
    const std::unique_ptr<O_Flds> keys = Key_Flds();
    const O_Table_Info* table = Table_Info();
    if (!table || keys->count() == 0) return 0;
    // Nothing reserves a code between stations: another one may have stored the same key since
    // the existence check. Its row is seen here (committed, or uncommitted where connections
    // read uncommitted), and the second save of the key fails and rolls back.
    T_Sql_Params params;
    Text_Lines lines{" Select Count(*) as RECORDCOUNT From &" + table->Name() + " A", " Where "};
    Flds_To_Where_Text("", keys.get(), false, params, lines);
    O_Flds row;
    const int read = Get_Sql_Rec(session_id(), lines, nullptr, row, &params);
    if (read != 0) return read;
    // The row just inserted is part of the count: 1 means the key is held once, 2 means another
    // row has it too and gives -1113.
    return row.Name_AsInt("RECORDCOUNT") > 1 ? -1113 : 0;
}

int O_Abs_Basic_Class::Fill_Auto_Number_Props() {
    if (Rec_Exist == Logic_True || !ID_Prop) return 0;
    O_Dict* dict = ID_Prop->Dict();
    // An id already filled in is left alone, so a user's own code takes precedence over the
    // numbering.
    if (!dict || dict->Auto_Number() != Logic_True || ID_Prop->Empty_Data() != Logic_True) return 0;
    // The system prefix, then the code of the prefix dictionary's property (a padded one only
    // at its full length).
    std::string leading = Get_Dict_System_Prefix(*dict);
    if (!Is_Empty_Text(dict->F_Prefix_Dict_Id)) {
        const std::string prefix_dict = Trim_Upper_Text(dict->F_Prefix_Dict_Id);
        for (int i = 0; i < Props->count(); ++i) {
            O_Abs_Property* prop = Props->Get_Prop(i);
            if (!prop || Trim_Upper_Text(prop->Dict_Id()) != prefix_dict) continue;
            leading += Prefix_Code_Part(prop->AsText(), prop->Format());
            break;
        }
    }
    // A date that counts as empty is passed as blank text, so the generator sees no date rather
    // than an empty-date pattern.
    std::string date = Date_Prop ? Date_Prop->AsText() : std::string();
    if (Is_Empty_Value_Logic(date) == Logic_True) date.clear();
    // The entry numbers the object's table for this call.
    O_Table_Info* entry_table = dict->Master_Table_Info();
    const std::string entry_table_name = dict->master_Table_Info_Name();
    if (O_Table_Info* table = Table_Info()) dict->set_Master_Table_Info(table);
    std::string code;
    const int result = Gen_Auto_Number(session_id(), Owner_Module_Id(), dict, code, leading, date);
    dict->set_Master_Table_Info(entry_table);
    dict->set_master_Table_Info_Name(entry_table_name);
    if (result != 0) return result;
    // A dated numbering without a date gives no code: the record would be saved with an empty
    // id.
    if (Is_Empty_Text(code)) return -1174;
    ID_Prop->set_AsText(code);
    // This flag lets Write_Record tell a number taken by another station from an existing record
    // that is to be updated.
    F_Placed_Auto_Number = true;
    return 0;
}

// The order of the steps sets precedence, as the first value of a column stays. If a saved
// property and Saved_Flds both supply column NAME, the property's value is written; a REC_OWNER
// added by the event likewise stands before Rec_Owner. Key fields enter even when their property
// is not marked Saved.
void O_Abs_Basic_Class::get_saved_flds(O_Flds& saved_flds) {
    saved_flds.clear_data();
    for (int i = 0; i < Props->count(); ++i) {
        const O_Abs_Property* prop = Props->Get_Prop(i);
        if (prop && prop->Saved == Logic_True && !Is_Empty_Text(prop->Fld_Name()))
            saved_flds.Add_Fld(prop->Fld_Name(), &prop->Value());
    }
    const std::unique_ptr<O_Flds> keys = Key_Flds();
    saved_flds.Add_Flds(*keys);
    Do_Saved_Flds_Event(saved_flds);
    saved_flds.Add_Text_Fld("REC_OWNER", Rec_Owner);
    saved_flds.Add_Flds(*Saved_Flds);
}

int O_Abs_Basic_Class::Update_Flds(std::string_view list) {
    O_Flds flds;
    // Names are trimmed and empty parts skipped: "A; B;" gives "A" and "B". A name that is no
    // property is taken as a column name and written with empty text.
    const Text_Lines names = Split_By_Char(list, U';');
    for (int i = 0; i < names.count(); ++i) {
        const std::string name = Trim_Text(names[i]);
        if (name.empty()) continue;
        if (const O_Abs_Property* prop = Get_Prop(name))
            flds.Add_Fld(prop->Fld_Name(), &prop->Value());
        else
            flds.Add_Text_Fld(name, "");
    }
    // A missing row answers 0 with nothing written, so 0 does not prove that a row was updated.
    if (Key_Is_Exist() != Logic_True) return 0;
    const std::unique_ptr<O_Flds> keys = Key_Flds();
    return Update_Rec_By_Info(session_id(), Table_Info(), *keys, flds);
}

// The answer 0 covers a missing row and a veto before the delete as well as a completed delete.
// op_error is set only when the delete itself is tried. Has_Transaction is not asked here.
int O_Abs_Basic_Class::Del_From_Disk() {
    if (Key_Is_Exist() != Logic_True) return 0;
    const bool own_events = !Is_Header_Of_Details();
    if (own_events && Do_Event(Before_Delete) != Logic_True) return 0;
    const std::unique_ptr<O_Flds> keys = Key_Flds();
    op_error = Delete_Rec_By_Info(session_id(), Table_Info(), keys.get(), "");
    if (op_error != 0) return op_error;
    // The row is already deleted at this point, so a veto here only suppresses the log row and the
    // answer stays 0.
    const T_Logic after = own_events ? Do_Event(After_Delete) : Logic_True;
    if (after == Logic_True) Log_Operation(*this, foDelete);
    return op_error;
}

// With neither a stored name nor an owner, the blank stored name is returned.
std::string O_Abs_Basic_Class::owner_form_name() const {
    if (!Is_Empty_Text(F_owner_form_name) || !Owner()) return F_owner_form_name;
    return Owner()->Name();
}

}  // namespace qzv
