// Opening a company for a session (the session takes the company, its system prefix, its date
// type and its consolidation company), the module-and-company caption, and the session's
// display defaults merged from the companies and the user.
#pragma once

#include <string>
#include <string_view>

namespace qzv {

class O_Company;

// The company opened for the session; none when the session has no module of the id or the
// company cannot be found.
O_Company* Open_Session_Company(std::string_view session_id, std::string_view module_id,
                                std::string_view comp_id);
// Each text: the module's name and the company's logical name, joined by three blanks where
// both are known. 0 when the module or the company is known, else -1 (texts untouched).
int Get_Module_Comp_Caption(std::string_view session_id, std::string_view module_id,
                            std::string_view comp_id, std::string& ltext, std::string& atext);
// The session's defaults take the main-company and company defaults of the active company, then
// the current user's.
void Load_Session_Defaults(std::string_view session_id);

}  // namespace qzv
