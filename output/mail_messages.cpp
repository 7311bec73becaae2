// Internal mail messages: dictionary objects and their text form, and the message list's lookup.
#include "output/mail_messages.h"

#include <utility>
#include <vector>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "dictionary/session_dictionaries.h"

namespace qzv {

namespace {

// The parts between the ";" of a stored text, exactly as written (no trimming, no quotes), so
// that what Get_AsText wrote reads back the same. An empty text has no parts.
std::vector<std::string_view> Semicolon_Parts(std::string_view text) {
    std::vector<std::string_view> parts;
    if (text.empty()) return parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(';', start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

}  // namespace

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
    if (parts.size() > 0) Dict_Id = Upper_Text(parts[0]);
    if (parts.size() > 1) Dict_Val = std::string(parts[1]);
}

void O_Dict_Object_Val::Fill_From_Current_User(std::string_view session_id) {
    Dict_Id = "S_USER";
    Dict_Val = Get_Session_User_Id(session_id);
    Dict_Val_AName = Main_Data().User_AName;
    Dict_Val_LName = Main_Data().User_LName;
}

O_Dict_Object_Val* O_Dict_Object_Val_List::Add_Item(std::string_view Dict_Id,
                                                    std::string_view Dict_Val,
                                                    std::string_view Dict_Val_LNAME,
                                                    std::string_view Dict_Val_ANAME) {
    auto item = std::make_unique<O_Dict_Object_Val>();
    item->Dict_Id = Upper_Text(Dict_Id);
    item->Dict_Val = std::string(Dict_Val);
    item->Dict_Val_LName = std::string(Dict_Val_LNAME);
    item->Dict_Val_AName = std::string(Dict_Val_ANAME);
    return Add(std::move(item));
}

std::string O_Dict_Object_Val_List::Get_AsText() const {
    std::string text;
    for (int i = 0; i < count(); ++i) {
        if (i > 0) text += ';';
        text += Get_Item(i)->Dict_Id + ';' + Get_Item(i)->Dict_Val;
    }
    return text;
}

void O_Dict_Object_Val_List::Load_From_Text(T_Logic With_Clear, std::string_view text) {
    if (With_Clear == Logic_True) Clear();
    const std::vector<std::string_view> parts = Semicolon_Parts(text);
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) Add_Item(parts[i], parts[i + 1], "", "");
}

std::string O_Dict_Object_Val_List::Get_Arabic_AsText(std::string_view session_id) const {
    return Display_Text(session_id, true);
}

std::string O_Dict_Object_Val_List::Get_Latin_AsText(std::string_view session_id) const {
    return Display_Text(session_id, false);
}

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

O_Dict_Object_Val* O_Dict_Object_Val_List::Find_Object(std::string_view Dict_id,
                                                       std::string_view Dict_Val) const {
    for (int i = 0; i < count(); ++i) {
        O_Dict_Object_Val* item = Get_Item(i);
        if (item->Dict_Id == Dict_id && item->Dict_Val == Dict_Val) return item;
    }
    return nullptr;
}

O_Resalah* O_Resalah_List::Get_By_Row_Key(std::string_view Row_Key) const {
    for (int i = 0; i < count(); ++i)
        if (Get_Item(i)->Row_Key == Row_Key) return Get_Item(i);
    return nullptr;
}

}  // namespace qzv
