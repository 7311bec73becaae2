// Dictionary code segments and the extra-data test.
#include "dictionary/dict_segments.h"

#include "core/basic_sessions.h"
#include "core/sql_pieces.h"
#include "data/query.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/table_registry.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/form_registries.h"

namespace qzv {

namespace {
// Keeps the link between a segmented dictionary and the dictionaries its code is built from, one
// table row per segment, and tests whether a form has stored extra values. Loading turns each row
// into a segment, then completes it from the related dictionary, which is loaded first by
// recursion. Saving writes the segments back with their position in COUNTER, the column loading
// sorts by. The loaded flag on each dictionary makes later calls return early and ends the
// recursion.
constexpr std::string_view Extra_Data_Config_Table = "S_Extra_Data_Config_Tbl";
}

// Fills only what the row itself holds: RELATED_DICT serves as both segment id and related
// dictionary. The format and field name are left for the caller, which has to find that dictionary
// first.
std::unique_ptr<O_Segment> Flds2Segment(const O_Flds& row) {
    auto segment = std::make_unique<O_Segment>();
    segment->F_Segment_Id = Trim_Text(row.AsText("RELATED_DICT"));
    segment->F_Related_Dict = segment->F_Segment_Id;
    segment->F_Show_Type = Trim_Text(row.AsText("SHOW_TYPE"));
    segment->F_Auto_Serial = Text_To_Logic(row.AsText("AUTO_SERIAL"));
    segment->F_Is_Additional = Text_To_Logic(row.AsText("OBJ_ADD"));
    segment->F_Is_Segment = Text_To_Logic(row.AsText("OBJ_SEGMENT"));
    return segment;
}

void Load_Dict_Segment_Defs(O_Dict& dict) {
    if (dict.Format_Type() != ftSegmented || dict.F_segments_is_loaded) return;
    dict.Format().Segments().Clear_data();
    // Returns with the loaded flag still unset, so a later call makes this test again.
    if (Dict_Has_Extra_Data(dict.FId) != Logic_True) return;
    O_Query query;
    query.set_unidirection(Logic_True);
    const std::string where = "COMP_ID=" + Sql_Text_Literal(dict.F_Comp_Id) +
                              " And DICT_ID=" + Sql_Text_Literal(dict.FId) +
                              " And OBJ_SEGMENT=" + Sql_Text_Literal("1");
    const int r =
        Open_Table_Query(dict.f_session_id, Extra_Data_Config_Table, "*", query, "COUNTER", where);
    // Set before the loop because related dictionaries may refer back: with A using B and B using
    // A, the inner call for A returns at once instead of recursing forever.
    dict.F_segments_is_loaded = true;
    if (r != 0) return;
    for (; !query.Eof(); query.Next()) {
        std::unique_ptr<O_Segment> segment = Flds2Segment(*query.Flds());
        O_Dict* related = Get_Dict_By_Id(dict.f_session_id, segment->F_Related_Dict);
        // A row naming an unknown dictionary, or this one itself, gives no segment.
        if (!related || related == &dict) continue;
        // Must come before the format is taken, so that the related dictionary's own segments are
        // already in it.
        Load_Dict_Segment_Defs(*related);
        segment->set_Dict_Format(related->Format());
        segment->F_Fld_Name = related->ADD_Fld_name();
        dict.Add_Segment(std::move(segment));
    }
}

int Save_Dict_Segment_Rows(std::string_view module_id, O_Dict& dict) {
    (void)module_id;  // the rows are keyed by the entry's own module
    const std::string comp_id = Get_Session_Comp_Id(dict.f_session_id);
    for (int i = 0; i < dict.Format().Segments().Count(); ++i) {
        std::unique_ptr<O_Flds> row = dict.Segment2Flds(i);
        O_Flds keys;
        keys.Add_Text_Fld("MODULE_ID", dict.F_Module_Id);
        keys.Add_Text_Fld("COMP_ID", comp_id);
        keys.Add_Text_Fld("DICT_ID", dict.FId);
        keys.Add_Text_Fld("RELATED_DICT", row->AsText("RELATED_DICT"));
        O_Flds set;
        set.Add_Text_Fld("SHOW_TYPE", row->AsText("SHOW_TYPE"));
        set.Add_Logic_Fld("AUTO_SERIAL", Text_To_Logic(row->AsText("AUTO_SERIAL")));
        set.Add_Logic_Fld("OBJ_ADD", Text_To_Logic(row->AsText("OBJ_ADD")));
        set.Add_Logic_Fld("OBJ_SEGMENT", Logic_True);
        // Positions count from 1: the segment at index 0 is stored with COUNTER 1.
        set.Add_Num_Fld("COUNTER", i + 1);
        // The first failure is the answer: a later success must not hide it.
        if (const int r = Save_Std_Rec(dict.f_session_id, dict.F_Module_Id, Extra_Data_Config_Table,
                                       set, keys);
            r != 0)
            return r;
    }
    return 0;
}

T_Logic Has_Extra_Data(std::string_view session_id, std::string_view form_id,
                       std::string_view dict_id) {
    // Either id being marked is enough to go on; with neither, the answer comes without counting
    // records.
    if (Dict_Has_Extra_Data(dict_id) != Logic_True && Dict_Has_Extra_Data(form_id) != Logic_True)
        return Logic_False;
    // Extra values are looked up under the upper-cased form id plus a suffix: "orders" becomes
    // "ORDERS__ADD".
    const std::string where = "COMP_ID=" + Sql_Text_Literal(Get_Session_Comp_Id(session_id)) +
                              " And FORM_NAME=" + Sql_Text_Literal(Upper_Text(form_id) + "__ADD");
    return Bool_To_Logic(
        Get_Rec_Count(session_id, Get_Table_Info(session_id, "S_FORM_VALUES_TBL"), where) > 0);
}

}  // namespace qzv
