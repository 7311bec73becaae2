// The external module programs that a menu entry starts when no form of it can be made: the
// program found in the "Forms" folder beside the program by the entry's exe name, form id,
// dictionary entry or module, and the parameter file handed to it, which tells it the entry's
// module, company, user, working folder, language, form and rights.
#pragma once

#include <string>

namespace qzv {

class O_Menu_Item;

// The "Forms/" folder below the program's folder.
std::string Module_Forms_Folder();

// The program of the item; empty when there is none. The exe name when given (in the forms
// folder when it names no folder); else, in the forms folder, the form id with ".exe", the
// dictionary entry's id with ".exe", the item's module with "Module.exe", the dictionary
// entry's module with "Module.exe", the first that exists. A name ending in ".exe" is also
// found without it, and letters in any case.
std::string Find_Module_Program(O_Menu_Item& item);

// The 13 KEY=VALUE lines of the item's parameter file, in their order.
std::string Module_Param_Text(O_Menu_Item& item);

// Writes the parameter file "Forms/TMP/Tmp<unique id>.tmp", created new (never an existing file
// or link) and readable by the user alone. Its full name, or empty when it could not be written.
std::string Write_Module_Param_File(O_Menu_Item& item);

// Starts the item's program directly, without a shell and without waiting, with the parameter
// file's full name as its only argument. False when there is no program, the file could not be
// written or the program did not start.
bool Start_Module_Program(O_Menu_Item& item);

}  // namespace qzv
