// Report column layouts: the columns a report form's first table shows, chosen by the operator
// and kept under a layout id as a small ini file per company,
// <session folder>"REP_COLUMNS/"<company>"/"<form>"_"<id>".ini", one section per column in the
// order of the choice ("MAIN" is no column). The id becomes part of the file name, so only
// letters and digits are taken.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/text_search.h"

namespace qzv {

// The answer for an id that is not letters and digits only, or for a blank form name.
constexpr int Rep_Columns_Bad_Id = -1108;

// <session folder>"REP_COLUMNS/"<company id>"/".
std::string Rep_Columns_Folder(std::string_view session_id);
// <form name>"_"<layout id>".ini".
std::string Rep_Columns_File_Name(std::string_view form_name, std::string_view layout_id);
// Whether the id is letters and digits only (Arabic ones too): no "/", "\", "." or blank.
bool Rep_Columns_Id_Is_Valid(std::string_view layout_id);
// "ERROR" for a blank form name or an id that is not letters and digits; otherwise the folder
// is made to exist and the answer is the folder + the file name.
std::string Rep_Columns_Path(std::string_view session_id, std::string_view form_name,
                             std::string_view layout_id);
// The full names of the folder's files whose names begin with the form name, in the order of
// the folder listing (the layouts of forms whose names begin with it too).
void List_Rep_Columns_Files(std::string_view session_id, std::string_view form_name,
                            Text_Lines& list);
// The layout id of a listed file: the file's own name without its extension, the text after
// its last "_"; empty when there is none.
std::string Rep_Columns_Layout_Id(std::string_view file_name);
// Adds the name of every section but "MAIN" to the list, in file order (none for a missing
// file or a blank form name). 0, or Rep_Columns_Bad_Id for an id not letters and digits.
int Read_Rep_Columns(std::string_view session_id, std::string_view form_name,
                     std::string_view layout_id, Text_Lines& list);
// Writes the lines as the layout's ini file, replacing an earlier one. 0, Rep_Columns_Bad_Id, or
// the error of the write.
int Write_Rep_Columns(std::string_view session_id, std::string_view form_name,
                      std::string_view layout_id, const Text_Lines& lines);
// The columns a run shows: those of the layout, upper-cased; none for a blank id.
std::vector<std::string> Selected_Rep_Columns(std::string_view session_id,
                                              std::string_view form_name,
                                              std::string_view layout_id);

}  // namespace qzv
