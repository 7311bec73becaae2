// Header-and-details objects: their details, the save and delete in one transaction frame, the
// dictionary-transaction rows, the load, and vouchers.
#include "dictionary/master_objects.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_set>

#include "core/basic_sessions.h"
#include "core/data_table_list.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/db_connections.h"
#include "data/query.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/sessions.h"
#include "data/table_registry.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/distribution_dicts.h"

namespace qzv {

// What a save may change, given back when it fails or when the transaction it ran in rolls back
// later: the rollback removed what it wrote.
class Master_Save_Snapshot {
public:
    explicit Master_Save_Snapshot(O_PreMaster_Class& object)
        : record_key_(object.Record_Key),
          rec_exist_(object.Rec_Exist),
          id_text_(object.ID_Prop ? object.ID_Prop->AsText() : std::string()) {
        for (int d = 0; d < object.Detail_Count(); ++d) {
            O_Abs_Detail_Class* detail = object.Get_Detail_Class(d);
            if (!detail) continue;
            Detail kept{detail, {}, nullptr, {}};
            for (int row = 0; row < detail->Rows_Count(); ++row) {
                O_Row_Info* info = detail->Get_Row_Info(row);
                kept.rows.push_back(info ? Row{info, info->FRow_Key, info->Exist()} : Row{});
            }
            kept.counter = detail->Detail_Attr ? detail->Detail_Attr->Counter_Col : nullptr;
            if (kept.counter) kept.counter_texts = kept.counter->cells2stringlist();
            details_.push_back(std::move(kept));
        }
    }

    void Give_Back(O_PreMaster_Class& object) const {
        object.Record_Key = record_key_;
        object.Rec_Exist = rec_exist_;
        if (object.ID_Prop && object.Placed_Auto_Number()) object.ID_Prop->set_AsText(id_text_);
        for (const Detail& detail : details_) {
            // Only rows the detail still holds as they were: rows loaded or cleared since are
            // not the save's.
            if (!Holds_Same_Rows(detail)) continue;
            for (const Row& row : detail.rows) {
                if (!row.info) continue;
                row.info->set_Exist(row.exist);
                row.info->FRow_Key = row.key;
            }
            if (detail.counter)
                for (int row = 0; row < detail.counter_texts.count(); ++row)
                    detail.counter->Set_AsText(row, detail.counter_texts[row]);
        }
    }

private:
    struct Row {
        O_Row_Info* info = nullptr;  // not owned
        std::string key;
        T_Logic exist = Logic_False;
    };
    struct Detail {
        O_Abs_Detail_Class* detail;  // not owned
        std::vector<Row> rows;
        O_Detail_Property* counter;  // not owned
        Text_Lines counter_texts;
    };
    static bool Holds_Same_Rows(const Detail& kept) {
        if (kept.detail->Rows_Count() != static_cast<int>(kept.rows.size())) return false;
        for (int row = 0; row < kept.detail->Rows_Count(); ++row)
            if (kept.detail->Get_Row_Info(row) != kept.rows[static_cast<std::size_t>(row)].info)
                return false;
        return true;
    }

    std::string record_key_;
    T_Logic rec_exist_;
    std::string id_text_;
    std::vector<Detail> details_;
};

namespace {

// Line numbers and counters are kept as four-character texts: a document whose line past the
// 9,999th is still there (not deleted) cannot be stored. Answers -1194 for it, else 0.
int Lines_Fit_Counter_Texts(const std::vector<O_Abs_Detail_Class*>& details) {
    for (const O_Abs_Detail_Class* detail : details)
        for (int row = Max_Text4_Number; row < detail->Rows_Count(); ++row)
            if (detail->Get_Row_Info(row)->FDeleted != Logic_True) return -1194;
    return 0;
}

std::string Row_Counter_Text(int row) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d", row);
    return text;
}

}  // namespace

O_PreMaster_Class::O_PreMaster_Class(plat::Component* owner, std::string_view session_id)
    : O_Abs_Basic_Class(owner, session_id) {}

O_PreMaster_Class::~O_PreMaster_Class() {
    const std::vector<O_Abs_Detail_Class*> details = Detail_List;
    for (auto it = details.rbegin(); it != details.rend(); ++it) (*it)->Free();
}

void O_PreMaster_Class::Create() {
    force_db_info = nullptr;
    O_Abs_Basic_Class::Create();
    Init_Data();
}

void O_PreMaster_Class::Notification(plat::Component* c, plat::Operation op) {
    O_Abs_Basic_Class::Notification(c, op);
    if (op != plat::Operation::remove) return;
    const auto goes = [c](const O_Abs_Detail_Class* detail) {
        return static_cast<const plat::Component*>(detail) == c;
    };
    // The snapshot names the details' rows: it goes with a detail.
    if (std::any_of(Detail_List.begin(), Detail_List.end(), goes)) F_Save_Snapshot.reset();
    std::erase_if(Detail_List, goes);
}

void O_PreMaster_Class::Before_Create_Class() {
    Detail_List.clear();
    O_Abs_Basic_Class::Before_Create_Class();
}

void O_PreMaster_Class::After_Create_Class() {
    O_Abs_Basic_Class::After_Create_Class();
    Class_Type = MASTER_DETAIL_CLASS;
    if (Use_Distr == Logic_True) Add_Distr_Props();
}

void O_PreMaster_Class::Load_Props() {
    Load_Details();
    O_Abs_Basic_Class::Load_Props();
}

void O_PreMaster_Class::Load_Details() {
    // The components of the designed form only: details made here join the list as they come.
    const std::vector<plat::Component*> components = Components();
    for (plat::Component* c : components) {
        auto* attributes = dynamic_cast<O_Detailed_Attributes*>(c);
        if (!attributes) continue;
        O_Abs_Detail_Class* detail = Detail_By_Id(attributes->Name());
        if (!detail) {
            detail = plat::Make<O_Abs_Detail_Class>(this);
            detail->set_Name(attributes->Name());
        }
        detail->Assign_Detail_Attr(*attributes);
        Add_Detail(detail);
    }
}

void O_PreMaster_Class::Add_Detail(O_Abs_Detail_Class* detail) {
    if (!detail || std::find(Detail_List.begin(), Detail_List.end(), detail) != Detail_List.end())
        return;
    if (detail->Detail_Attr && Detail_By_Id(detail->Detail_Attr->Name())) return;
    Detail_List.push_back(detail);
}

O_Abs_Detail_Class* O_PreMaster_Class::Get_Detail_Class(int index) const {
    if (index < 0 || index >= Detail_Count()) return nullptr;
    return Detail_List[static_cast<std::size_t>(index)];
}

O_Abs_Detail_Class* O_PreMaster_Class::Detail_By_Id(std::string_view detail_id) const {
    // Compared in place, without upper-cased copies: a voucher asks for its lines once a line.
    for (O_Abs_Detail_Class* detail : Detail_List)
        if (detail->Detail_Attr && Same_Text(detail->Detail_Attr->Name(), detail_id)) return detail;
    return nullptr;
}

// ---- The transaction frame

int O_PreMaster_Class::Run_Operation(const std::function<int()>& steps) {
    const std::string sid = session_id();
    op_error = 0;
    // Table changes commit an open transaction on MariaDB: they run before the object's own.
    Add_Pending_Distr_Columns();
    O_DB_Info* const forced = force_db_info;
    O_DB_Info* earlier_forced = nullptr;
    if (forced) {
        if (const o_session* session = Get_Session(sid)) earlier_forced = session->force_db_info();
        Set_Session_Force_DB_Info(sid, forced);
    }
    // Every statement goes through the forced connection when there is one: its transaction is
    // the frame, started here only when it runs none. Without one, the session transaction is
    // the frame; with none open every statement would commit alone (a failing row would leave
    // the header and the earlier rows stored), so the object opens it itself.
    const bool in_session_transaction = Get_Session_Transaction_Depth(sid) > 0;
    const bool callers = Runs_In_Callers_Transaction();
    const bool own_session = !forced && !callers;
    const bool own_forced = forced && !callers;
    if (!in_session_transaction) Set_Session_Error_No(sid, 0);
    if (own_session) Start_Session_Transaction(sid);
    if (own_forced) forced->Start_Transaction();

    // In a transaction that failed already nothing is written: its end rolls back.
    int result = Get_Session_Error_No(sid);
    if (result == 0) result = steps();
    if (result != 0)
        op_error = result;
    else
        result = op_error;
    Set_Session_Error_No(sid, op_error);

    // The transactions opened here end here; a failed commit is no success.
    int ended = 0;
    if (own_forced) ended = forced->end_Transaction();
    if (own_session) ended = End_Session_Transaction(sid);
    if (result == 0) result = ended;
    // Outside a session transaction the error number has no transaction left to roll back.
    if (!in_session_transaction) Set_Session_Error_No(sid, 0);
    if (forced) {
        if (earlier_forced)
            Set_Session_Force_DB_Info(sid, earlier_forced);
        else
            Clear_Session_Force_DB_Info(sid);
    }
    return result;
}

bool O_PreMaster_Class::Runs_In_Callers_Transaction() const {
    if (force_db_info) return force_db_info->In_Transaction();
    return Get_Session_Transaction_Depth(session_id()) > 0;
}

void O_PreMaster_Class::Give_Back_Save() {
    if (F_Save_Snapshot) F_Save_Snapshot->Give_Back(*this);
    F_Save_Snapshot.reset();
}

// ---- Save

int O_PreMaster_Class::Save2Disk() {
    // Refused before anything is written, on every database alike.
    if (const int refused = Lines_Fit_Counter_Texts(Detail_List); refused != 0) return refused;
    // A save in the caller's transaction is given back when that transaction rolls back later;
    // one that commits here has nothing to give back then.
    const bool callers = Runs_In_Callers_Transaction();
    F_Save_Snapshot = std::make_unique<Master_Save_Snapshot>(*this);
    const int result = Run_Operation([this] {
        if (Do_Before_Save() != Logic_True || op_error != 0) return -1054;
        int step = Save_Header2Disk();
        if (step == 0) step = Save_Details2Disk();
        if (step == 0 && Do_After_Save() != Logic_True) step = -1054;
        if (step == 0) step = Save_Dicts_Trans();
        return step;
    });
    Saved_Flds->clear_data();
    for (O_Abs_Detail_Class* detail : Detail_List) detail->Saved_Flds->clear_data();
    if (result != 0)
        Give_Back_Save();
    else if (!callers)
        F_Save_Snapshot.reset();
    return result;
}

int O_PreMaster_Class::Save_Details2Disk() {
    for (O_Abs_Detail_Class* detail : Detail_List)
        if (const int result = detail->Save2Disk(); result != 0) return result;
    return 0;
}

int O_PreMaster_Class::Save_Dicts_Trans() {
    if (!ID_Prop) return 0;
    const std::string id_text = ID_Prop->AsText();
    if (Is_Empty_Value_Logic(id_text) == Logic_True) return 0;
    const std::string sid = session_id();
    const std::string module_id = Owner_Module_Id();
    // The document's names: the header properties of the id dictionary's name columns.
    const O_Dict* id_dict = ID_Prop->Dict() ? ID_Prop->Dict() : get_dict(ID_Prop->Dict_Id());
    auto name_of = [&](const std::string& fld_name) {
        const O_Abs_Property* prop =
            Is_Empty_Text(fld_name) ? nullptr : Props->Get_By_Fld_Name(fld_name);
        return prop ? prop->AsText() : std::string();
    };
    const std::string aname = id_dict ? name_of(id_dict->F_Name_AFld_Name) : std::string();
    const std::string lname = id_dict ? name_of(id_dict->F_Name_LFld_Name) : std::string();
    const std::string date = Date_Prop ? Date_Prop->AsText() : std::string();
    std::string header_texts;
    for (int i = 0; i < Props->count(); ++i)
        if (const O_Abs_Property* prop = Props->Get_Prop(i);
            prop && prop->Save2Dict_Trans == Logic_True)
            header_texts += prop->AsText() + " - ";

    // The document's rows, read once when the first row is written: a line's row is then
    // updated or inserted without a read of its own. They are known by their trimmed
    // upper-cased keys, so that every row the database may take for the same keys is updated
    // by them; an update that finds no row (the database compares more exactly) inserts.
    std::unordered_set<std::string> stored;
    bool stored_read = false;
    auto stored_key = [](const std::string& dict_id, const std::string& value) {
        return Trim_Upper_Text(dict_id) + '\n' + Trim_Upper_Text(value);
    };
    auto read_stored = [&] {
        stored_read = true;
        O_Flds doc_keys;
        doc_keys.Add_Text_Fld("TRANS_DICT_ID", ID_Prop->Dict_Id());
        doc_keys.Add_Text_Fld("TRANS_DICT_VAL", id_text);
        O_Query rows;
        const int read =
            Open_Rec_Query(sid, "S_DICT_TRANS_TBL", &doc_keys, &rows, "", Logic_False, nullptr);
        if (read != 0) return read == -1225 ? 0 : read;
        for (rows.First(); !rows.Eof(); rows.Next())
            stored.insert(stored_key(rows.AsText("DICT_ID"), rows.AsText("DICT_VAL")));
        return 0;
    };

    auto save = [&](const std::string& dict_id, const std::string& value,
                    const std::string& counter, const std::string& texts) {
        O_Flds keys;
        keys.Add_Text_Fld("DICT_ID", dict_id);
        keys.Add_Text_Fld("DICT_VAL", value);
        keys.Add_Text_Fld("TRANS_DICT_ID", ID_Prop->Dict_Id());
        keys.Add_Text_Fld("TRANS_DICT_VAL", id_text);
        auto write = [&](bool exists) {
            O_Flds data;
            data.Add_Text_Fld("TRANS_COUNTER", counter);
            data.Add_Text_Fld("TRANS_DICT_DATE", date);
            data.Add_Text_Fld("TRANS_DICT_ANAME", aname);
            data.Add_Text_Fld("TRANS_DICT_LNAME", lname);
            data.Add_Text_Fld("TRANS_ANAME", texts);
            data.Add_Text_Fld("TRANS_LNAME", texts);
            return Write_Std_Rec(sid, module_id, "S_DICT_TRANS_TBL", data, keys, exists);
        };
        // A failed read says nothing about the rows: inserting then could duplicate them.
        if (!stored_read)
            if (const int read = read_stored(); read != 0) return read;
        const std::string key = stored_key(dict_id, value);
        if (stored.contains(key))
            if (const int updated = write(true); updated != -1176) return updated;
        const int inserted = write(false);
        if (inserted == 0) stored.insert(key);
        return inserted;
    };
    auto marked = [](const O_Abs_Property* prop) {
        return prop && prop->Dict() && prop->Dict()->F_Save_Dict_Trans == Logic_True;
    };

    for (O_Abs_Detail_Class* detail : Detail_List) {
        std::vector<O_Detail_Property*> named;
        for (int i = 0; i < detail->Prop_Count(); ++i)
            if (O_Detail_Property* col = detail->Get_Col_At(i);
                col && col->Save2Dict_Trans == Logic_True)
                named.push_back(col);
        for (int i = 0; i < detail->Prop_Count(); ++i) {
            const O_Detail_Property* col = detail->Get_Col_At(i);
            if (!marked(col)) continue;
            for (int row = 0; row < detail->Rows_Count(); ++row) {
                // A line the save deleted uses nothing.
                if (detail->Get_Row_Info(row)->FDeleted == Logic_True) continue;
                const std::string value = col->Get_AsText(row);
                if (Is_Empty_Value_Logic(value) == Logic_True) continue;
                std::string texts;
                for (const O_Detail_Property* name_col : named)
                    texts += name_col->Get_AsText(row) + " - ";
                texts += header_texts;
                if (const int result = save(col->Dict_Id(), value, Row_Counter_Text(row), texts);
                    result != 0)
                    return result;
            }
        }
    }
    for (int i = 0; i < Props->count(); ++i) {
        const O_Abs_Property* prop = Props->Get_Prop(i);
        if (!marked(prop) || Is_Empty_Value_Logic(prop->AsText()) == Logic_True) continue;
        if (const int result = save(prop->Dict_Id(), prop->AsText(), "", header_texts); result != 0)
            return result;
    }
    return 0;
}

// ---- Delete

int O_PreMaster_Class::Del_From_Disk() {
    // A delete changes no keys; the marks of an earlier save are made good by its end.
    F_Save_Snapshot.reset();
    return Run_Operation([this] {
        if (Event_Answer(Before_Delete) != Logic_True || op_error != 0) return -1054;
        int step = Del_Header_From_Disk();
        if (step == 0) step = Del_Detail_From_Disk();
        if (step == 0 && Event_Answer(After_Delete) != Logic_True) step = -1054;
        return step;
    });
}

int O_PreMaster_Class::Del_Detail_From_Disk() {
    for (O_Abs_Detail_Class* detail : Detail_List)
        if (const int result = detail->Del_From_Disk(); result != 0) return result;
    return 0;
}

// ---- Load

T_Logic O_PreMaster_Class::Disk2Header_Class_By_Key() {
    const std::unique_ptr<O_Flds> keys = Key_Flds();
    return O_Abs_Basic_Class::Disk2Class_By_filter(keys.get(), "");
}

T_Logic O_PreMaster_Class::Disk2Detail_Class_By_Key() {
    for (O_Abs_Detail_Class* detail : Detail_List)
        if (detail->Disk2Class_By_Key() != Logic_True) return Logic_False;
    return Logic_True;
}

T_Logic O_PreMaster_Class::Disk2Class_By_Key() {
    const T_Logic found = Disk2Header_Class_By_Key();
    if (found == Logic_True) Disk2Detail_Class_By_Key();
    return found;
}

T_Logic O_PreMaster_Class::Disk2Class_By_Flds(const O_Flds* keys, T_Logic) {
    return Disk2Class_By_filter(keys, "");
}

T_Logic O_PreMaster_Class::Disk2Class_By_filter(const O_Flds* keys, std::string_view filter) {
    const T_Logic found = O_Abs_Basic_Class::Disk2Class_By_filter(keys, filter);
    if (found == Logic_True) Disk2Detail_Class_By_Key();
    return found;
}

void O_PreMaster_Class::Init_Detail_Data() {
    for (O_Abs_Detail_Class* detail : Detail_List) detail->Init_Data();
}

void O_PreMaster_Class::Init_Data() {
    F_Save_Snapshot.reset();
    O_Abs_Basic_Class::Init_Data();
    Rec_Exist = Logic_False;
    Init_Detail_Data();
}

void O_PreMaster_Class::Init_Rec_Info() {
    O_Abs_Basic_Class::Init_Rec_Info();
    for (O_Abs_Detail_Class* detail : Detail_List) detail->Init_Rows_Info();
}

void O_PreMaster_Class::Swap_Data() {
    O_Abs_Basic_Class::Swap_Data();
    for (O_Abs_Detail_Class* detail : Detail_List) detail->Swap_Data();
}

void O_PreMaster_Class::Init_Swap_Data() {
    O_Abs_Basic_Class::Init_Swap_Data();
    for (O_Abs_Detail_Class* detail : Detail_List) detail->Init_Swap_Data();
}

void O_PreMaster_Class::class2data(O_Flds& class_flds, o_data_table_list* data_table_list) {
    copy_Class2Flds(Logic_True, class_flds);
    if (!data_table_list) return;
    for (O_Abs_Detail_Class* detail : Detail_List) {
        O_Data_Table* table = data_table_list->get_data_table(detail->Name());
        if (!table) {
            auto made = std::make_unique<O_Data_Table>();
            detail->detail2data_table(*made);
            made->F_Id = Upper_Text(made->F_Id);
            // The list owns the table once it takes it; a table it refuses is freed here.
            if (data_table_list->add_data_table(made.get()) == 0) made.release();
        } else {
            detail->detail2data_table(*table);
            table->F_Id = Upper_Text(table->F_Id);
        }
    }
}

void O_PreMaster_Class::data2class(const O_Flds& class_flds, o_data_table_list* data_table_list) {
    Copy_Flds2Class(class_flds);
    if (!data_table_list) return;
    for (O_Abs_Detail_Class* detail : Detail_List)
        if (const O_Data_Table* table = data_table_list->get_data_table(detail->Name()))
            detail->data_table2detail(*table);
}

// ---- Distribution columns

void O_PreMaster_Class::Add_Distr_Props() {
    O_Table_Info* table = Table_Info();
    if (!table) return;
    F_Distr_Columns_Pending = !Add_Distr_Columns_Outside_Transaction(session_id(), table);
    O_module_Dict_List dicts;
    Get_Distr_Dicts(session_id(), table->Module_Id(), dicts);
    for (int i = 0; i < dicts.count(); ++i) {
        const O_Dict* dict = dicts.Get_Item(i);
        if (!dict) continue;
        const std::string name = Trim_Upper_Text(Name() + "_" + dict->Distr_Fld_name());
        if (Get_Prop(name)) continue;
        auto* prop = plat::Make<O_Property>(this);
        prop->set_Name(name);
        prop->set_Fld_Name(dict->Distr_Fld_name());
        prop->set_Dict_Id(dict->Id());
        prop->Saved = Logic_True;
        Add(prop);
    }
}

void O_PreMaster_Class::Add_Pending_Distr_Columns() {
    if (F_Distr_Columns_Pending)
        F_Distr_Columns_Pending =
            !Add_Distr_Columns_Outside_Transaction(session_id(), Table_Info());
    for (O_Abs_Detail_Class* detail : Detail_List) detail->Add_Pending_Distr_Columns();
}

// ---- Vouchers

TVoucher_Class::TVoucher_Class(plat::Component* owner, std::string_view session_id,
                               std::string_view module_id)
    : TMaster_Class(owner, session_id), F_Create_Module_Id(module_id) {}

void TVoucher_Class::Create() {
    F_Owner_Module_Id = F_Create_Module_Id;
    TMaster_Class::Create();
    F_Owner_Module_Id = F_Create_Module_Id;
}

void Set_Voucher_Session_Id(TVoucher_Class* voucher, std::string_view session_id) {
    if (voucher) voucher->set_session_id(session_id);
}

}  // namespace qzv
