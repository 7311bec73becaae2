// Opening the program's database for a company and a user.
#include "db/open_database.h"

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/message_table.h"
#include "core/unique_ids.h"

namespace qzv {

namespace {

std::string& Open_Session_Id() {
    static std::string id;
    return id;
}

int Answer(T_Open_Result& result, int number) {
    result.Message = number == 0 ? std::string() : Get_Message_LText(number);
    return number;
}

}  // namespace

int Open_Working_Database(const T_Open_Request& request, T_Open_Result& result) {
    result = {};
    Close_Working_Database();
    const std::string id = New_Session_Id();
    Open_Session_Id() = id;
    Default_Session_Id() = id;
    Open_Basic_Session(id);
    Set_Session_Comp_Id(id, request.Comp_Id);
    Set_Session_User_Id(id, request.User_Id);
    result.Session_Id = id;

    T_DB_Data db_data;
    int answer = Prepare_Work_Folder(id, request.Folder, request.Seed, request.Ask_Password,
                                     db_data, result.Folder_State);
    return Answer(result, answer);
}

void Close_Working_Database() {
    std::string& id = Open_Session_Id();
    if (id.empty()) return;
    while (Close_Basic_Session(id) == 0) {
    }
    if (Default_Session_Id() == id) Default_Session_Id().clear();
    id.clear();
}

}  // namespace qzv
