// The report table's query viewer: its layout and its modal showing.
#include "reports/engine/desktop/rep_table_query_form.h"

#include <string>

#include "platform/gui/edits.h"

namespace qzv {

// Builds a window filled by a read-only memo and shows a table's SQL in it modally.
// Show_Rep_Table_Query creates the viewer, sets its caption and text, and frees it after the modal
// loop ends.
void TShow_Rep_Table_Query::Create() {
    plat::Form::Create();
    set_Name("Show_Rep_Table_Query");
    set_ClientWidth(600);
    set_ClientHeight(400);
    set_Position(plat::Form_Position::screen_center);
    Query_Memo = plat::Make<plat::Memo>(this);
    Query_Memo->set_Name("Query_Memo");
    Query_Memo->set_Parent(this);
    Query_Memo->set_Align(plat::Align::client);
    Query_Memo->set_ReadOnly(true);
    Query_Memo->set_Vertical_Scroll_Bar(true);
}

void Show_Rep_Table_Query(T_Language language, std::string_view sql) {
    plat::Owned<TShow_Rep_Table_Query> viewer(plat::Make<TShow_Rep_Table_Query>(nullptr));
    viewer->set_Caption(language == ARABIC ? "استعلام الجدول" : "Table Query");
    // Query_Memo is null until Create has run, so the text can be set only after that.
    viewer->Query_Memo->set_Text(std::string(sql));
    viewer->ShowModal();
}

}  // namespace qzv
