// Header-and-details business objects: one header row in the object's table and the rows of its
// detail objects in theirs, sharing the header's key. They are saved, deleted and loaded
// together inside one session transaction; a save also records, in S_DICT_TRANS_TBL, which
// dictionary values the document uses. Vouchers add their document properties and posting hooks.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/business_records.h"
#include "dictionary/detail_objects.h"

namespace qzv {

class O_DB_Info;
class o_data_table_list;
class Master_Save_Snapshot;

class O_PreMaster_Class : public O_Abs_Basic_Class {
protected:
    explicit O_PreMaster_Class(plat::Component* owner, std::string_view session_id = {});

public:
    // Frees the details, the last first.
    ~O_PreMaster_Class() override;
    // The construction of a single-table object, then Init_Data.
    void Create() override;
    // Forgets a detail that goes.
    void Notification(plat::Component* c, plat::Operation op) override;

    void Before_Create_Class() override;
    // The inherited steps (properties and details found), the class type, and the
    // distribution columns when Use_Distr is '1'.
    void After_Create_Class() override;
    // The details first, then the properties.
    void Load_Props() override;
    // A detail for each attributes component, bound to it.
    void Load_Details();
    // Appends the detail unless one of the same attributes name is listed.
    void Add_Detail(O_Abs_Detail_Class* detail);
    O_Abs_Detail_Class* Get_Detail_Class(int index) const;
    O_Abs_Detail_Class* Detail_By_Id(std::string_view detail_id) const;
    int Detail_Count() const { return static_cast<int>(Detail_List.size()); }

    void set_force_db_info(O_DB_Info* db_info) { force_db_info = db_info; }
    void clear_force_db_info() { force_db_info = nullptr; }

    // ---- Save (Algorithm A): before-save event, header, details in order, after-save event,
    // dictionary transactions, inside the caller's session transaction (or one of its own when
    // none is open). The result becomes the session's error number. A failed save gives back
    // what it made: rows it inserted are new again, a new Record_Key and a placed automatic
    // number are cleared, the counter column is as before.
    int Save2Disk() override;
    // The same give-back for a save that succeeded in the caller's transaction which then rolled
    // back (a later step of the document failed): the form calls it after the rollback, when the
    // object was saved in that transaction. Nothing after a save that committed in a transaction
    // of its own, a delete or Init_Data.
    void Give_Back_Save();
    int Save_Header2Disk() { return O_Abs_Basic_Class::Save2Disk(); }
    int Save_Details2Disk();
    // One S_DICT_TRANS_TBL row per dictionary value the document uses (Algorithm F).
    int Save_Dicts_Trans();

    // ---- Delete (Algorithm E): before-delete event, header, details, after-delete event, in the
    // same transaction frame as the save.
    int Del_From_Disk() override;
    int Del_Header_From_Disk() { return O_Abs_Basic_Class::Del_From_Disk(); }
    int Del_Detail_From_Disk();

    // ---- Load: '1' when the header row was found; the details are read only then.
    T_Logic Disk2Header_Class_By_Key();
    T_Logic Disk2Detail_Class_By_Key();
    T_Logic Disk2Class_By_Key() override;
    T_Logic Disk2Class_By_Flds(const O_Flds* keys, T_Logic match_exact) override;
    T_Logic Disk2Class_By_filter(const O_Flds* keys, std::string_view filter) override;
    T_Logic Copy_Disk2Header_Class() { return Disk2Header_Class_By_Key(); }
    T_Logic Copy_Disk2Class() override { return Disk2Class_By_Key(); }

    void Init_Detail_Data();
    void Init_Data() override;
    void Init_Rec_Info() override;
    void Swap_Data() override;
    void Init_Swap_Data() override;

    // The header's saved columns into class_flds; with a list, each detail into the data table
    // of its name (made and listed when missing; the list's owner frees it).
    void class2data(O_Flds& class_flds, o_data_table_list* data_table_list);
    void data2class(const O_Flds& class_flds, o_data_table_list* data_table_list);

    O_DB_Info* force_db_info = nullptr;  // not owned

protected:
    bool Is_Header_Of_Details() const override { return true; }

private:
    // The frame of a save or a delete around its steps: op_error reset; the forced connection
    // made the session's and its transaction the frame (started when it runs none), else the
    // session transaction (opened when none is open); the steps skipped in a transaction that
    // failed already; the error bookkeeping; the transactions opened here ended; the earlier
    // forced connection given back.
    int Run_Operation(const std::function<int()>& steps);
    // Whether the frame of a save or delete is a transaction the caller started: the forced
    // connection's when there is one, else the session's.
    bool Runs_In_Callers_Transaction() const;
    // The distribution columns of the header (D); the DDL only outside a session transaction.
    void Add_Distr_Props();
    void Add_Pending_Distr_Columns();

    std::vector<O_Abs_Detail_Class*> Detail_List;  // owned as components
    bool F_Distr_Columns_Pending = false;
    // What the last save changed, kept while its transaction may still roll back.
    std::unique_ptr<Master_Save_Snapshot> F_Save_Snapshot;
};

class TMaster_Class : public O_PreMaster_Class {
protected:
    using O_PreMaster_Class::O_PreMaster_Class;
};

class TVoucher_Class : public TMaster_Class {
protected:
    // The module id is the object's owner module.
    explicit TVoucher_Class(plat::Component* owner, std::string_view session_id = {},
                            std::string_view module_id = {});

public:
    // The owner module id kept through the construction, which clears it.
    void Create() override;

    virtual void Consalidate() {}
    virtual void UnConsalidate() {}
    virtual int Post() { return 0; }
    virtual void UnPost() {}

    O_Abs_Property* Descr_AProp = nullptr;        // not owned
    O_Abs_Property* Descr_LProp = nullptr;        // not owned
    O_Abs_Property* Voucher_Type_Prop = nullptr;  // not owned
    O_Abs_Property* User_Type_Prop = nullptr;     // not owned

private:
    std::string F_Create_Module_Id;
};

// Makes a voucher of the class in the session for the module.
template <class T>
T* create_voucher_session_class(plat::Component* owner, std::string_view session_id,
                                std::string_view module_id) {
    return plat::Make<T>(owner, session_id, module_id);
}

// Moves an existing voucher to the session.
void Set_Voucher_Session_Id(TVoucher_Class* voucher, std::string_view session_id);

}  // namespace qzv
