// The settings of the web gateway for short messages, kept in the text file "INI/QZVSMS.CFG" of
// the session's working folder: the gateway's address, the request parameters that carry the
// message text and the receiver's number, whether the text is sent encoded, and further fixed
// request parameters in sending order. O_SMS holds them and reads and writes the file;
// TO_SMS_Config_Form edits them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

class O_CHECKBOX;
class O_EDIT;
class O_Grid;
class O_UserBtn;

class O_SMS {
public:
    std::string F_URL;
    std::string F_Message_Param_Name;
    T_Logic F_Message_Encoded = Logic_False;
    std::string F_To_Param_Name;

    // The further parameters, one text each, in sending order.
    const std::vector<std::string>& Params() const { return F_Params; }
    void Add(std::string_view text) { F_Params.emplace_back(text); }
    // The fields emptied and no parameters.
    void Clear();

    // The contents replaced from the session's file (a missing file reads as empty): the last
    // [MAIN] gives the fields; each section whose name holds "PARAM_" and whose DATA is not
    // empty gives a parameter, ordered by its ORDER and then by its place in the file. 0.
    int Load_From_Ini(std::string_view session_id);
    int Load_From_File(std::string_view file_name);
    // The file written anew from the contents, the parameters numbered from 0 in list order:
    // 0, or the file system's error number.
    int Save2Ini(std::string_view session_id) const;
    int Save_To_File(std::string_view file_name) const;
    // The written form of the contents.
    std::vector<std::string> File_Lines() const;

private:
    std::vector<std::string> F_Params;
};

// The program's one set of gateway settings.
O_SMS& SMS_Settings();

// The session's working folder followed by "INI/QZVSMS.CFG".
std::string SMS_File_Name(std::string_view session_id);

class TO_SMS_Config_Form : public O_Form {
public:
    explicit TO_SMS_Config_Form(plat::Component* owner);
    // The edits, the encoded box, the parameters grid and "S&ave" at their places.
    void Create() override;

    // Start: the settings loaded and shown, the parameters in rows 1, 2 ... with an empty row
    // after them.
    void FormStart(plat::Component* sender);
    // "S&ave": the settings taken from the controls (non-empty parameter cells in row order)
    // and written; a failed write is shown and keeps the form open, a written file closes it.
    void SAVE_BTBClick(plat::Component* sender);

    O_EDIT* URL() const { return F_URL; }
    O_EDIT* Message_Param_Name() const { return F_Message_Param_Name; }
    O_EDIT* Number_Param_Name() const { return F_Number_Param_Name; }
    O_CHECKBOX* Msg_Encoded() const { return F_Msg_Encoded; }
    O_Grid* Params_Grid() const { return F_Params_Grid; }
    O_UserBtn* Save_Btn() const { return F_SAVE_BTB; }

private:
    void PreValidLatin(O_Control* sender, T_Logic& ok);

    O_EDIT* F_URL = nullptr;                 // owned as a component
    O_EDIT* F_Message_Param_Name = nullptr;  // owned as a component
    O_EDIT* F_Number_Param_Name = nullptr;   // owned as a component
    O_CHECKBOX* F_Msg_Encoded = nullptr;     // owned as a component
    O_Grid* F_Params_Grid = nullptr;         // owned as a component
    O_UserBtn* F_SAVE_BTB = nullptr;         // owned as a component
};

// Makes the form for the session and shows it modally; it is freed when it closes.
void Open_SMS_Config_Form(std::string_view session_id);

}  // namespace qzv
