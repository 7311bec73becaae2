// The transaction log rows and the key-in-use checks.
#include "dictionary/transaction_log.h"

#include <array>
#include <memory>

#include "core/basic_sessions.h"
#include "core/code_formats.h"
#include "core/main_settings.h"
#include "core/os_helpers.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/captions.h"
#include "data/error_log.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/table_registry.h"
#include "dictionary/business_records.h"
#include "dictionary/data_modules.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"

namespace qzv {

namespace {

// An operation of the log: fixed names, or a caption id with its default names.
struct T_Log_Op {
    // Compared as a number and not as text, so the codes "5" and "05" name the same operation.
    int Number;
    std::string_view AName, LName;
    std::string_view Caption_Id;
};

// Op_Code_Names takes the first entry with the number, so numbers must stay unique. A new
// operation needs the array size raised with it, and a code returned by Form_Op_Code needs an
// entry here to get its names.
constexpr std::array<T_Log_Op, 14> Log_Ops = {{
    {1, "دخول", "Login", ""},
    {2, "دحول فاشل", "Illegal Log", ""},
    {5, "خروج", "Logout", ""},
    {6, "تغيير كلمة السر بنجاح", "Change Password Successfull", ""},
    {7, "تغيير كلمة السر  - لم تنجح العملية", "Change Password - Failed", ""},
    {10, "إضافة", "Add", "S_ADD"},
    {11, "تعديل", "Modify", "S_MODIFY"},
    {15, "حذف", "Delete", "S_DELETE"},
    {16, "إجراء عملية", "Process", "S_PROCESS"},
    {18, "طباعة نموذج", "Form Print", "S_PREPRINT"},
    {20, "فتح فترة", "Open Period", ""},
    {21, "فتح فترة سابقة", "Open Prev. Period", ""},
    {22, "إقفال فترة", "Close Period", ""},
    {23, "إقفال آخر فترة", "Close Last Open Period", ""},
}};

constexpr std::string_view No_Value = "NO";

// A field of the row that is absent is added as "NO", a blank one set to "NO".
void Put_No_When_Blank(O_Flds& flds, std::string_view name) {
    O_Fld* fld = flds.Fld_Is_Exist(name);
    if (!fld)
        flds.Add_Text_Fld(name, No_Value);
    else if (Is_Empty_Text(fld->AsText()))
        fld->set_AsText(No_Value);
}

// The text of a field, empty when absent.
std::string Text_Of(const O_Flds& flds, std::string_view name) {
    // Gives callers one test for both cases, since an absent field and a blank one look the same
    // to them.
    const O_Fld* fld = flds.Fld_Is_Exist(name);
    return fld ? fld->AsText() : std::string();
}

// The columns of the transaction, blank parts left out.
Text_Lines Trans_Columns(const O_Fld_Transaction& trans) {
    // The order of the parts is kept, because Key_Used_In_Trans pairs columns with key fields by
    // position. For example, "COMP; ;CODE" gives COMP and CODE, which needs two key fields.
    Text_Lines columns;
    const Text_Lines parts = Split_By_Char(trans.Fld_Name(), U';');
    for (int i = 0; i < parts.count(); ++i)
        if (!Is_Empty_Text(parts[i])) columns.add(Trim_Text(parts[i]));
    return columns;
}

}  // namespace

std::string Form_Op_Code(T_Form_Operation op, T_Logic exists) {
    switch (op) {
        case foSave:
            // Only here does exists matter, and any value but Logic_True counts as a new record.
            return exists == Logic_True ? "11" : "10";
        case foSaveAdd:
            return "10";
        case foSaveModify:
            return "11";
        case foDelete:
            return "15";
        case foProcess:
            return "16";
        case foPrint:
            return "18";
        default:
            return {};
    }
}

void Op_Code_Names(std::string_view code, std::string& aname, std::string& lname) {
    // Both names are emptied before any test, so each early return below leaves them empty and not
    // with the caller's old text.
    aname.clear();
    lname.clear();
    const std::string trimmed = Trim_Text(code);
    if (trimmed.empty()) return;
    int number = 0;
    for (char c : trimmed) {
        if (c < '0' || c > '9') return;
        number = number * 10 + (c - '0');
        // Tested after each digit, which keeps the number from overflowing on long codes: "99999"
        // stops at 9999, before its last digit is read.
        if (number > 1000) return;
    }
    for (const T_Log_Op& op : Log_Ops) {
        if (op.Number != number) continue;
        if (op.Caption_Id.empty()) {
            aname = op.AName;
            lname = op.LName;
        } else {
            // The table's names serve as defaults for the caption texts, so code 10 shows the
            // S_ADD caption or else the names given here.
            aname = Get_ACaption_Text(op.Caption_Id, op.AName);
            lname = Get_LCaption_Text(op.Caption_Id, op.LName);
        }
        return;
    }
}

std::string Op_Name(T_Language language, T_Form_Operation op) {
    std::string aname, lname;
    // With Logic_False a plain foSave is named as an addition. An operation without a code, such
    // as foNone, gives an empty name.
    Op_Code_Names(Form_Op_Code(op, Logic_False), aname, lname);
    return language == ARABIC ? aname : lname;
}

void Add_Trans_Log_Op_Flds(std::string_view code, O_Flds& flds) {
    std::string aname, lname;
    Op_Code_Names(code, aname, lname);
    // The code is stored as given, without trimming or dropping zeros, and an unknown code is
    // still written, with empty names.
    flds.put_Text_Fld("OP_TYPE", code);
    flds.put_Text_Fld("OP_ANAME", aname);
    flds.put_Text_Fld("OP_LNAME", lname);
}

void Add_Form_Op_Flds(T_Form_Operation op, T_Logic exists, O_Flds& flds) {
    Add_Trans_Log_Op_Flds(Form_Op_Code(op, exists), flds);
}

int Add_Form_Name_Flds(std::string_view, const O_Dict* dict, std::string_view atext, O_Flds& flds,
                       std::string_view ltext) {
    std::string aname(atext), lname(ltext);
    // A missing entry only leaves the names without their suffix. The -1225 tells the caller so,
    // but the row can still be written, as Log_Operation does.
    if (dict) {
        aname += " - " + dict->Obj_Name().AText();
        lname += " - " + dict->Obj_Name().LText();
    }
    flds.put_Text_Fld("FORM_ANAME", aname);
    flds.put_Text_Fld("FORM_LNAME", lname);
    return dict ? 0 : -1225;
}

int Add_Dict_Form_Name_Flds(std::string_view session_id, std::string_view dict_id,
                            std::string_view atext, O_Flds& flds, std::string_view ltext) {
    return Add_Form_Name_Flds(session_id, Get_Dict_By_Id(session_id, dict_id), atext, flds, ltext);
}

int Add_Trans_Log_Rec(std::string_view session_id, std::string_view module_id, O_Flds& flds) {
    // A database without the log table is no error: callers get 0 as they would after a successful
    // insert.
    if (Table_Exist(session_id, "S_TRANS_LOG_TBL") != 0) return 0;
    // Machine, user and version texts are filled in only while replication is off; otherwise these
    // fields stay as the caller gave them. The caller's own fields are changed, so passing the
    // same set twice would append the version to ANAME twice.
    if (Get_Session_Main_Params(session_id).Replication() == Logic_False) {
        if (Is_Empty_Text(Text_Of(flds, "MACHINE_NAME")))
            flds.put_Text_Fld("MACHINE_NAME", Get_Computer_Name());
        if (Is_Empty_Text(Text_Of(flds, "OS_USER")))
            flds.put_Text_Fld("OS_USER", Get_Windows_User_Name());
        // Must follow the two defaults above, since it is built from the final OS_USER and
        // MACHINE_NAME.
        flds.put_Text_Fld("LNAME", "Win. User = " + Text_Of(flds, "OS_USER") +
                                       " , Machine = " + Text_Of(flds, "MACHINE_NAME"));
        std::string version = Get_Version_Text();
        // A version given by the caller replaces the program's, even when blank. With ANAME "Main"
        // and version "3.1" the field becomes "Main - 3.1"; without ANAME it is just "3.1".
        // VERSION_NO has to be read here because it is deleted below.
        if (flds.Fld_Is_Exist("VERSION_NO")) version = Text_Of(flds, "VERSION_NO");
        const O_Fld* aname = flds.Fld_Is_Exist("ANAME");
        flds.put_Text_Fld("ANAME", aname ? aname->AsText() + " - " + version : version);
    }
    // The table has no VERSION_NO column: the field is never written.
    flds.Delete_Fld_By_name("VERSION_NO");
    for (std::string_view name : {"DICT_ID", "DICT_VAL", "DICT_VAL_TYPE"})
        Put_No_When_Blank(flds, name);
    return Insert_Std_Rec(session_id, module_id, "S_TRANS_LOG_TBL", flds);
}

int Add_Logout_Log_Rec(std::string_view session_id, std::string_view module_id) {
    O_Flds flds;
    flds.Add_Text_Fld("OP_CATEGORY", "0");
    flds.Add_Text_Fld("FORM_ANAME", "خروج من النظام");
    flds.Add_Text_Fld("FORM_LNAME", "Logout from module");
    // Matches operation 5 of the table, but the names are set directly here, so a change to that
    // entry does not reach this row.
    flds.Add_Text_Fld("OP_TYPE", "05");
    flds.Add_Text_Fld("OP_ANAME", "خروج");
    flds.Add_Text_Fld("OP_LNAME", "Logout");
    flds.Add_Text_Fld("DICT_ID", "");
    flds.Add_Text_Fld("DICT_VAL", "");
    return Add_Trans_Log_Rec(session_id, module_id, flds);
}

int Log_Operation(O_Abs_Basic_Class& object, T_Form_Operation op) {
    const std::string session_id = object.session_id();
    O_Flds flds;
    // "داخلي " and "Internal", each + " - " + the dictionary's name when it names an entry.
    Add_Dict_Form_Name_Flds(session_id, object.Get_Class_Dict_Id(), "داخلي ", flds, "Internal");
    // Rec_Exist decides between add and modify only for foSave; foSaveAdd and foSaveModify carry
    // the answer themselves.
    Add_Form_Op_Flds(op, object.Rec_Exist, flds);
    const std::string form_name = object.owner_form_name();
    if (!Is_Empty_Text(form_name)) {
        std::string from = "From:" + form_name;
        if (!Is_Empty_Text(object.owner_form_key)) from += " -Key:" + object.owner_form_key;
        if (object.owner_form_op != foNone)
            from += " -Op:" + Op_Name(Main_Data().Current_Language, object.owner_form_op);
        // Extends the Arabic name only, and needs the name fields added above. A save made from
        // form F1 with key 7 and operation foSaveModify ends in "-From:F1 -Key:7 -Op:" and the
        // operation's name in the current language.
        flds.put_Text_Fld("FORM_ANAME", flds.get_text("FORM_ANAME") + "-" + from);
    }
    // Without an ID property these fields stay absent, and Add_Trans_Log_Rec fills them with "NO".
    if (const O_Abs_Property* id = object.ID_Prop) {
        flds.put_Text_Fld("DICT_ID", id->Dict_Id());
        flds.put_Text_Fld("DICT_VAL", id->AsText());
        // The key just before the ID is taken as its type: an ID with Key_Order 3 looks up key 2.
        // An ID that is the first key has no type, and the column becomes "NO".
        if (id->Key_Order > 1)
            if (const O_Abs_Property* type = object.Get_Key_Prop(id->Key_Order - 1))
                flds.put_Text_Fld("DICT_VAL_TYPE", type->AsText());
    }
    flds.put_Text_Fld("OP_CATEGORY", "0");
    return Add_Trans_Log_Rec(session_id, object.Owner_Module_Id(), flds);
}

O_Table_Info* Get_Trans_Table_Info(std::string_view session_id, O_Fld_Transaction& trans) {
    // A failed lookup is not remembered, so it is tried again on the next call. Once found, the
    // table is returned whatever session asks later.
    if (!trans.Master_Table_Info) {
        const std::string name = trans.master_Table_Info_Name();
        if (!Is_Empty_Text(name)) trans.Master_Table_Info = Get_Table_Info(session_id, name);
    }
    return trans.Master_Table_Info;
}

T_Logic Key_Used_In_Trans(std::string_view session_id, O_Fld_Transaction& trans, O_Flds& key_flds,
                          T_Key_Use_Mode mode) {
    O_Table_Info* table = Get_Trans_Table_Info(session_id, trans);
    if (!table) return Logic_False;
    // Looked up once and kept in the transaction. Only the son check needs the dictionary; the
    // exact check goes on without it.
    if (!trans.Dictionary()) trans.set_Dictionary(Get_Dict_By_Id(session_id, trans.Dict_Id));
    O_Dict* dict = trans.Dictionary();
    const Text_Lines columns = Trans_Columns(trans);
    // Also protects the indexing below: with equal, nonzero counts each key field has its column
    // and a last one exists.
    if (columns.empty() || columns.count() != key_flds.count()) return Logic_False;

    // The key values, trimmed, under the transaction's column names; bound by the reads.
    O_Flds values;
    for (int i = 0; i < key_flds.count(); ++i) {
        O_Fld* key = key_flds.Get(i);
        // Written back to the caller's field, so the caller sees the trimmed key after the call.
        key->set_AsText(Trim_Text(key->AsText()));
        values.Add_Text_Fld(columns[i], key->AsText());
    }
    const std::string& last_column = columns[columns.count() - 1];
    const std::string last_value = key_flds.Get(key_flds.count() - 1)->AsText();

    O_Flds found;
    if (mode == kuExact) {
        if (Get_Rec_By_Info(session_id, table, &values, "", found) != 0) return Logic_False;
        // The last column is compared again as exact text, so a row that the database matched
        // under looser rules, such as ignoring case, does not count as a use.
        return Bool_To_Logic(Trim_Text(Text_Of(found, last_column)) == last_value);
    }
    // A code with fewer than two levels cannot have sons, so no read is made.
    if (!dict || dict->Format().Levels().Count() < 2) return Logic_False;
    if (Get_Rec_Key_Op_Info(session_id, table, &values, "", ">", found) != 0) return Logic_False;
    // Relies on sons sorting after their father. For key "12", a row found with "1201" counts if
    // the format makes it a son of "12", while "13" does not. Only the one row read is judged.
    return dict->Format().Is_Father(last_value, Trim_Text(Text_Of(found, last_column)));
}

T_Logic Key_Value_Used(std::string_view session_id, O_Fld_Transaction& trans, O_Flds& key_flds) {
    return Key_Used_In_Trans(session_id, trans, key_flds, kuExact);
}

T_Logic Key_Has_Sons(std::string_view session_id, O_Fld_Transaction& trans, O_Flds& key_flds) {
    // Passes the key fields on, so they are trimmed in place here too.
    return Key_Used_In_Trans(session_id, trans, key_flds, kuSons);
}

}  // namespace qzv
