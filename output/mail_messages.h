// Internal mail messages: the dictionary objects that send, receive and are attached to a
// message (with their stored text form), the subject, one message and a list of messages. The
// message's status and type with their stored texts are the core's (core/enumerations.h).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/object_lists.h"
#include "core/text_basics.h"
#include "core/text_search.h"

namespace qzv {

class O_Dict;

// One dictionary object: a user, a saved report, or a record of a dictionary with a table.
class O_Dict_Object_Val : public Object {
public:
    O_Dict_Object_Val() = default;

    std::string Dict_Id;
    std::string Dict_Val;
    std::string Dict_Val_AName;
    std::string Dict_Val_LName;

    // All four texts emptied.
    void Clear();
    // All four fields, the id upper-cased.
    void Copy_From(const O_Dict_Object_Val& other);
    // "ID;VALUE": the id upper-cased, then the value; a missing part leaves its field as it was.
    void Copy_From_Text(std::string_view text);
    // The session's user ("S_USER", its id, the logged-in user's names).
    void Fill_From_Current_User(std::string_view session_id);
};

// Dictionary objects in order, owned by the list. Stored as text: each object's id and value,
// all joined by ";" (names are not stored).
class O_Dict_Object_Val_List : public O_Owning_List<O_Dict_Object_Val> {
public:
    O_Dict_Object_Val* Get_Item(int index) const { return Item(index); }
    O_Dict_Object_Val* Add(std::unique_ptr<O_Dict_Object_Val> item) {
        return Add_Owned(std::move(item));
    }
    void Clear() { clear_data(); }
    // Appends a new object with the id upper-cased and answers it.
    O_Dict_Object_Val* Add_Item(std::string_view Dict_Id, std::string_view Dict_Val,
                                std::string_view Dict_Val_LNAME, std::string_view Dict_Val_ANAME);
    std::string Get_AsText() const;
    // Empties the list first when With_Clear is '1'; one object per pair of parts, an odd last
    // part ignored.
    void Load_From_Text(T_Logic With_Clear, std::string_view text);
    // The display text: per object, the Arabic (Latin) name of its dictionary when the session
    // knows the dictionary, " رقم :" (" No :") and the value, else the id, "," and the value;
    // the objects joined by "-".
    std::string Get_Arabic_AsText(std::string_view session_id) const;
    std::string Get_Latin_AsText(std::string_view session_id) const;
    // The first object with exactly this id and value, or none.
    O_Dict_Object_Val* Find_Object(std::string_view Dict_id, std::string_view Dict_Val) const;

private:
    std::string Display_Text(std::string_view session_id, bool arabic) const;
};

class O_Resalah_Subject : public Object {
public:
    std::string Resalah_Category = "0";
    std::string Resalah_ASubject;
    std::string Resalah_LSubject;
    Text_Lines Resalah_Body;
};

// One message, stored as one row per receiver that share its id.
class O_Resalah : public Object {
public:
    std::string Resalah_Id;
    std::string Row_Key;
    O_Dict_Object_Val Receiver;
    O_Dict_Object_Val Sender;
    O_Dict_Object_Val_List Receivers;
    O_Dict_Object_Val_List Attachments;
    O_Resalah_Subject Subject;
    T_Resalah_Status Resalah_Status = rsUnread;
    T_Resalah_Type Resalah_Type = rtInternal;
    std::string Resalah_Date, Resalah_Time;
    std::string load_Date, load_Time;
    std::string View_Date, View_Time;
    std::string Read_Date, Read_Time;
    std::string Delete_Date, Delete_Time;

    // Writes the message into S_BAREED_TBL, one row per receiver (the receiver first, marked
    // IS_BASE), stamped with today's date and the time; a message without an id gets a new one
    // made for the session's user. 0, or the code of the first insert that fails (the rows
    // before it stay unless the caller's transaction rolls them back).
    int Save(std::string_view session_id);

private:
    // The receiver first: taken from Receivers when it is empty, put at their front when they
    // do not hold it.
    void Put_Receiver_First();
};

// The system dictionary entry that numbers messages: "S_RESALAH", width 10, zero-padded,
// numbered continuously, on S_BAREED_TBL. The system dictionary's data module holds it.
std::unique_ptr<O_Dict> New_Resalah_Dict();

// Messages in order, owned by the list.
class O_Resalah_List : public O_Owning_List<O_Resalah> {
public:
    O_Resalah* Get_Item(int index) const { return Item(index); }
    O_Resalah* Add(std::unique_ptr<O_Resalah> item) { return Add_Owned(std::move(item)); }
    void Clear() { clear_data(); }
    // The message read from the row with that S_SERIAL, or none.
    O_Resalah* Get_By_Row_Key(std::string_view Row_Key) const;
};

}  // namespace qzv
