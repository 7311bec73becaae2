// Internal mail messages: dictionary objects and their text form, and the message list's lookup.
#include "output/mail_messages.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/unique_ids.h"
#include "data/record_writes.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/session_dictionaries.h"

namespace qzv {

namespace {

// The parts between the ";" of a stored text, exactly as written (no trimming, no quotes), so
// that what Get_AsText wrote reads back the same. An empty text has no parts.
std::vector<std::string_view> Semicolon_Parts(std::string_view text) {
    // The parts are views into `text` and own nothing, so the text behind them must outlive the
    // returned list. The callers here copy each part into a string before they return.
    std::vector<std::string_view> parts;
    if (text.empty()) return parts;
    for (std::size_t start = 0;;) {
        // Every ";" closes a part, even an empty one: "A;;B" gives "A", "" and "B", and "A;" gives
        // "A" and "". Dropping empty parts would shift the id and value pairs that Load_From_Text
        // counts off.
        const std::size_t end = text.find(';', start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

// A message id that holds no digit 1 to 9 and no Latin letter ("", "0000") is none yet.
bool Has_Message_Id(std::string_view id) {
    // The ranges are spelled out, so the answer does not depend on the locale, and bytes of
    // non-Latin text simply do not match. One matching character is enough: "0040" is an id
    // because of its 4.
    return std::any_of(id.begin(), id.end(), [](char c) {
        return (c >= '1' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

// Save calls this for the first row and again on the same row for each further receiver, so only
// these two fields carry the receiver from row to row.
void Put_Receiver_Flds(O_Flds& row, const O_Dict_Object_Val& receiver) {
    row.put_Text_Fld("RCV_DICT_ID", receiver.Dict_Id);
    row.put_Text_Fld("RCV_DICT_VAL", receiver.Dict_Val);
}

}  // namespace

// With id and value both empty, Put_Receiver_First treats a message's receiver as not given.
void O_Dict_Object_Val::Clear() {
    Dict_Id.clear();
    Dict_Val.clear();
    Dict_Val_AName.clear();
    Dict_Val_LName.clear();
}

void O_Dict_Object_Val::Copy_From(const O_Dict_Object_Val& other) {
    Dict_Id = Upper_Text(other.Dict_Id);
    Dict_Val = other.Dict_Val;
    Dict_Val_AName = other.Dict_Val_AName;
    Dict_Val_LName = other.Dict_Val_LName;
}

void O_Dict_Object_Val::Copy_From_Text(std::string_view text) {
    const std::vector<std::string_view> parts = Semicolon_Parts(text);
    // "s_user;7;x" sets the id to "S_USER" and the value to "7" and ignores the third part. The
    // two names are not touched, since the text does not carry them.
    if (parts.size() > 0) Dict_Id = Upper_Text(parts[0]);
    if (parts.size() > 1) Dict_Val = std::string(parts[1]);
}

void O_Dict_Object_Val::Fill_From_Current_User(std::string_view session_id) {
    Dict_Id = "S_USER";
    // Only the id follows `session_id`; the two names below come from the main data, which is
    // asked without a session.
    Dict_Val = Get_Session_User_Id(session_id);
    Dict_Val_AName = Main_Data().User_AName;
    Dict_Val_LName = Main_Data().User_LName;
}

// The Latin name comes before the Arabic one here, the reverse of the field order in the class.
// Both are texts, so swapped arguments would compile unnoticed.
O_Dict_Object_Val* O_Dict_Object_Val_List::Add_Item(std::string_view Dict_Id,
                                                    std::string_view Dict_Val,
                                                    std::string_view Dict_Val_LNAME,
                                                    std::string_view Dict_Val_ANAME) {
    auto item = std::make_unique<O_Dict_Object_Val>();
    item->Dict_Id = Upper_Text(Dict_Id);
    item->Dict_Val = std::string(Dict_Val);
    item->Dict_Val_LName = std::string(Dict_Val_LNAME);
    item->Dict_Val_AName = std::string(Dict_Val_ANAME);
    // The list takes ownership; the pointer handed back is for further filling and must not be
    // deleted by the caller.
    return Add(std::move(item));
}

std::string O_Dict_Object_Val_List::Get_AsText() const {
    std::string text;
    for (int i = 0; i < count(); ++i) {
        if (i > 0) text += ';';
        // Two objects become "S_USER;7;S_USER;9". Nothing is escaped, so an id or value must not
        // hold a ";" itself, or the pairs read back by Load_From_Text would shift.
        text += Get_Item(i)->Dict_Id + ';' + Get_Item(i)->Dict_Val;
    }
    return text;
}

void O_Dict_Object_Val_List::Load_From_Text(T_Logic With_Clear, std::string_view text) {
    if (With_Clear == Logic_True) Clear();
    const std::vector<std::string_view> parts = Semicolon_Parts(text);
    // The test on i + 1 keeps the value's index inside the parts: "A;1;B" has three, so A with 1
    // is added and B is left out. The names stay empty because the stored text has none.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) Add_Item(parts[i], parts[i + 1], "", "");
}

std::string O_Dict_Object_Val_List::Get_Arabic_AsText(std::string_view session_id) const {
    return Display_Text(session_id, true);
}

std::string O_Dict_Object_Val_List::Get_Latin_AsText(std::string_view session_id) const {
    return Display_Text(session_id, false);
}

// With a Latin dictionary name "User" and a second id "X" the session does not know, the Latin
// text reads "User No :7-X,5". This text is for display only; Load_From_Text cannot read it back.
std::string O_Dict_Object_Val_List::Display_Text(std::string_view session_id, bool arabic) const {
    std::string text;
    for (int i = 0; i < count(); ++i) {
        const O_Dict_Object_Val& item = *Get_Item(i);
        if (i > 0) text += '-';
        if (const O_Dict* dict = Get_Session_Dict(session_id, item.Dict_Id)) {
            text +=
                arabic ? dict->Obj_Name().AText() + " رقم :" : dict->Obj_Name().LText() + " No :";
        } else {
            text += item.Dict_Id + ',';
        }
        text += item.Dict_Val;
    }
    return text;
}

// The comparison is case-sensitive while Add_Item and Copy_From store ids in upper case, so a
// lower-case `Dict_id` does not match objects made that way. The object found still belongs to the
// list.
O_Dict_Object_Val* O_Dict_Object_Val_List::Find_Object(std::string_view Dict_id,
                                                       std::string_view Dict_Val) const {
    for (int i = 0; i < count(); ++i) {
        O_Dict_Object_Val* item = Get_Item(i);
        if (item->Dict_Id == Dict_id && item->Dict_Val == Dict_Val) return item;
    }
    return nullptr;
}

void O_Resalah::Put_Receiver_First() {
    // Both texts must be empty for the receiver to count as missing; one with only an id or only a
    // value is kept as given.
    if (Receiver.Dict_Id.empty() && Receiver.Dict_Val.empty() && Receivers.count() > 0)
        Receiver.Copy_From(*Receivers.Get_Item(0));
    if (Receivers.Find_Object(Receiver.Dict_Id, Receiver.Dict_Val) != nullptr) return;
    // The list owns its objects while Receiver is a member of the message, so a separate copy goes
    // into the list. Later changes to one do not reach the other.
    auto first = std::make_unique<O_Dict_Object_Val>();
    first->Copy_From(Receiver);
    Receivers.Insert_Owned(0, std::move(first));
}

int O_Resalah::Save(std::string_view session_id) {
    // This must come before the row is built, because it can change both Receiver and Receivers,
    // and the row takes its fields from them.
    Put_Receiver_First();
    Resalah_Date = Today_Date_Text();
    Resalah_Time = Now_Time_Text();
    // An id already present is kept, while one such as "0000000000" is replaced. The new id is
    // stored in the message before the first insert, so a Save repeated after a failure uses the
    // same id.
    if (!Has_Message_Id(Resalah_Id)) Resalah_Id = Get_User_Unique_Name(session_id);

    O_Flds row;
    Put_Receiver_Flds(row, Receiver);
    row.Add_Text_Fld("SND_DICT_ID", Sender.Dict_Id);
    row.Add_Text_Fld("SND_DICT_VAL", Sender.Dict_Val);
    row.Add_Memo_text_Fld("RECEIVERS", Receivers.Get_AsText());
    row.Add_Text_Fld("ASUBJECT", Subject.Resalah_ASubject);
    row.Add_Text_Fld("LSUBJECT", Subject.Resalah_LSubject);
    row.Add_Memo_Fld("BODY", &Subject.Resalah_Body);
    row.Add_Memo_text_Fld("ATTACH", Attachments.Get_AsText());
    row.Add_Text_Fld("COMP_NO", Get_Session_Comp_Id(session_id));
    row.Add_Text_Fld("Resalah_Status", Resalah_Status_To_Text(Resalah_Status));
    row.Add_Text_Fld("Resalah_Type", Resalah_Type_To_Text(Resalah_Type));
    // The entries refer to the message's own texts rather than copying them, so the table must not
    // outlive this call. Each prefix yields two field names, such as "READ_DATE" and "READ_TIME";
    // moments not reached yet pass their empty texts.
    const struct {
        const char* prefix;
        const std::string& date;
        const std::string& time;
    } moments[] = {{"RESALAH", Resalah_Date, Resalah_Time},
                   {"LOAD", load_Date, load_Time},
                   {"VIEW", View_Date, View_Time},
                   {"READ", Read_Date, Read_Time},
                   {"DELETE", Delete_Date, Delete_Time}};
    for (const auto& moment : moments) {
        row.Add_Date_Fld(std::string(moment.prefix) + "_DATE", moment.date);
        row.Add_Text_Fld(std::string(moment.prefix) + "_TIME", moment.time);
    }
    row.Add_Logic_Fld("IS_BASE", Logic_True);
    row.Add_Text_Fld("S_RESALAH", Resalah_Id);

    constexpr std::string_view table = "S_BAREED_TBL";
    // The base row is written before the loop, so when it fails no further receiver is tried.
    if (const int r = Insert_Std_Rec(session_id, "00", table, row); r != 0) return r;
    // The one row object is reused: all later rows repeat the subject, body, attachments and
    // S_RESALAH of the base row and differ from it in this mark and the receiver fields.
    row.put_Logic_Fld("IS_BASE", Logic_False);
    for (int i = 1; i < Receivers.count(); ++i) {
        Put_Receiver_Flds(row, *Receivers.Get_Item(i));
        // The insert gives each further row its own serial and time.
        row.Delete_Fld_By_name("S_SERIAL");
        row.Delete_Fld_By_name("ADD_TIME");
        if (const int r = Insert_Std_Rec(session_id, "00", table, row); r != 0) return r;
    }
    return 0;
}

std::unique_ptr<O_Dict> New_Resalah_Dict() {
    std::unique_ptr<O_Dict> dict = New_Dict("S_RESALAH");
    dict->Caption().Assign("رسالة", "Resalah");
    dict->Obj_Name().Assign("رسالة", "Resalah");
    // With width 10 and zero padding, number 42 takes the form "0000000042".
    dict->Format().set_Length(10);
    dict->Format().set_Pad_Zero(Logic_True);
    dict->set_Auto_Type(atContinous);
    // The same table that Save inserts into; the two names have to change together.
    dict->set_master_Table_Info_Name("S_BAREED_TBL");
    return dict;
}

// Save does not fill Row_Key, so messages composed in memory keep it empty unless the caller sets
// it, and an empty key finds the first of those.
O_Resalah* O_Resalah_List::Get_By_Row_Key(std::string_view Row_Key) const {
    for (int i = 0; i < count(); ++i)
        if (Get_Item(i)->Row_Key == Row_Key) return Get_Item(i);
    return nullptr;
}

}  // namespace qzv
