// The business object of one table row: an id (code) property, optionally a date property, a
// record-exists flag and save and delete events; the row is read by key, filter or fields,
// checked for use in a document (exists, detailed, active, permitted), deleted, placed in the
// code hierarchy, and asked whether another table uses its code.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "dictionary/business_objects.h"
#include "dictionary/data_modules.h"

namespace qzv {

// A save or delete event: called with '1', it answers '0' to veto.
using T_Logic_Event = std::function<void(T_Logic& result)>;
// The answer of a save or delete event: '1' unless its handler vetoes.
T_Logic Event_Answer(const T_Logic_Event& event);

class O_Abs_Basic_Class : public O_Abs_Class {
protected:
    explicit O_Abs_Basic_Class(plat::Component* owner, std::string_view session_id = {});

public:
    ~O_Abs_Basic_Class() override;

    // The object's dictionary id, else the id property's.
    std::string Get_Class_Dict_Id() const override;
    void After_Create_Class() override;
    void Init_Data() override;
    void Init_Rec_Info() override;

    // ---- Reading
    // The first row matching the keys and the where text is copied in, the swap values set;
    // Rec_Exist tells whether a row was found.
    virtual T_Logic Disk2Class_By_filter(const O_Flds* keys, std::string_view filter);
    virtual T_Logic Disk2Class_By_Flds(const O_Flds* keys, T_Logic match_exact);
    virtual T_Logic Disk2Class_By_Key();
    virtual T_Logic Copy_Disk2Class() { return Disk2Class_By_Key(); }
    // The next row after the key (the last key field greater, the others equal) copied in;
    // neither Rec_Exist nor the swap values change.
    virtual T_Logic Copy_Next2Class();
    virtual T_Logic Key_Is_Exist();
    // '1' when the table has a row with the fields; also stored in Rec_Exist.
    T_Logic Flds_Is_Exist(const O_Flds* keys, T_Logic match_exact);

    std::string get_fld_name_astext(std::string_view fld_name) const;
    std::string get_prop_astext(std::string_view prop_id) const;
    void set_prop_astext(std::string_view prop_id, std::string_view value);
    void Set_Key_Prop(std::string_view prop_id, int key_order);
    O_Abs_Property* Prop_By_Dict_Id(std::string_view dict_id) const;

    // ---- Use in a document: 0, or -1174 (empty key), -1106 (no such code), -1105 (a summary
    // code where a detailed one is required), -1109 (held), -1110 (secured). Shows nothing.
    virtual int Valid_Class(T_Logic class_must_detail, T_Logic class_must_active,
                            T_Logic class_must_secured);
    // -1109 when the row last copied in is held, else 0.
    virtual int Is_Active();

    // ---- Code hierarchy, after the id property's format
    virtual int Get_Level();
    virtual T_Logic Is_Father(std::string_view id_prop, std::string_view id);
    virtual T_Logic Is_Ancestor(std::string_view id_prop, std::string_view id);
    // Reads the father of this code into the other object; '0' for a level-1 code.
    virtual T_Logic Get_Father_From_Disk(O_Abs_Basic_Class& father);

    // ---- Use elsewhere: '1' when a registered field transaction of the dictionary uses the key.
    virtual T_Logic Has_Transaction();
    void Load_Trans_Tables();

    // ---- Writing and deleting
    // The row written: the automatic number, the saved-columns image, an update of the row whose
    // S_SERIAL is Record_Key when the key exists, else an insert with a new serial; a log row
    // save-add or save-modify; Rec_Exist '1'. A single-table object runs its own save events
    // (-1054 when one vetoes). Saved_Flds is emptied in every case. An automatic number that
    // another station stored first (found stored, or refused by the table's unique key) is drawn
    // again (Write_With_Drawn_Number). 0 or the error: -1174 for a numbering that gave no code,
    // -1176 for an update that found no row, -1113 when every number drawn was taken (the id
    // emptied) or another row holds the key after the insert, else the generator's or the
    // write's.
    virtual int Save2Disk();
    // The next automatic code into the empty id of a record that does not exist, when the id is
    // bound to a numbered entry: 0 when nothing is to be done or the code was set, -1174 when the
    // numbering gave no code (a dated kind without a date), else the generator's error.
    int Fill_Auto_Number_Props();
    // The saved-columns image: the saved properties, the key fields, the fields of the saved-
    // fields event, REC_OWNER, then Saved_Flds; a column already present keeps its first value.
    void get_saved_flds(O_Flds& saved_flds);
    // Whether the last save placed an automatic number in the id.
    bool Placed_Auto_Number() const { return F_Placed_Auto_Number; }
    T_Logic Do_Before_Save() { return Do_Event(Before_Save); }
    T_Logic Do_After_Save() { return Do_Event(After_Save); }
    // The named properties (';'-separated) written to the row of the key when it exists.
    int Update_Flds(std::string_view list);
    // Deletes the row of the key when it exists; logs the delete.
    virtual int Del_From_Disk();
    // The named property takes the signature over as its value and is marked a signature;
    // without such a property the signature is freed.
    void Set_Signature(std::string_view prop_id, std::unique_ptr<O_Value> signature);

    // The stored name, else the name of the owning component.
    std::string owner_form_name() const;
    void set_owner_form_name(std::string_view name) { F_owner_form_name = std::string(name); }

    int op_error = 0;
    std::unique_ptr<O_Trans_Tables> Trans_Tables;
    O_Abs_Property* Date_Prop = nullptr;  // not owned
    O_Abs_Property* ID_Prop = nullptr;    // not owned
    T_Logic Rec_Exist = Logic_False;
    T_Logic_Event Before_Save, After_Save, Before_Delete, After_Delete;
    std::string owner_form_key;
    T_Form_Operation owner_form_op = foNone;

protected:
    // A header of details runs its own save and delete events.
    virtual bool Is_Header_Of_Details() const { return false; }
    static T_Logic Do_Event(const T_Logic_Event& event);

private:
    // The numbering, the image and the write of Save2Disk, after its before-save event.
    int Write_Record();
    // After an insert: -1113 when more rows than the one inserted hold the key.
    int Key_Held_Once();

    bool Trans_Tables_Loaded = false;
    bool F_Placed_Auto_Number = false;
    std::string F_owner_form_name;
};

}  // namespace qzv
