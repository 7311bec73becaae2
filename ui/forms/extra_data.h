// The extra data of a dictionary: the other dictionaries whose values are recorded with each of
// its codes (the "DA_" + id columns of its table), kept as rows of S_EXTRA_DATA_CONFIG_TBL beside
// the segment rows of a segmented code. O_Extra_Obj stands for one object of a dictionary's extra
// data; the list loaders give the dictionary itself first, then its rows.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/object.h"
#include "core/text_basics.h"

namespace qzv {

class O_ComboBox;
class O_Dict;
class O_Flds;

class O_Extra_Obj : public Object {
public:
    O_Extra_Obj() = default;

    // The dictionary itself: owner, related dictionary and object id are the id; shown as "ID"
    // when the entry exists and has a table.
    void Load_From_Dict_Id(std::string_view session_id, std::string_view dict_id);
    // One stored row: owner DICT_ID, related dictionary and object id RELATED_DICT, show type
    // SHOW_TYPE, the entry of RELATED_DICT.
    void Load_From_Flds(std::string_view session_id, const O_Flds& row);

    // The Arabic and Latin object names of the entry; empty without one.
    std::string ACaption() const;
    std::string LCaption() const;

    std::string F_Dict_Id;
    O_Dict* F_Dict = nullptr;  // not owned
    std::string F_Obj_Id;
    std::string F_Show_Type;
    std::string F_Related_Dict;
    T_Logic F_Is_Distr = Logic_False;
    T_Logic F_Is_Add = Logic_False;
};

using O_Extra_Objs = std::vector<std::unique_ptr<O_Extra_Obj>>;

// The list emptied, then the dictionary itself and, when the extra-data registry knows it, the
// company's rows of the dictionary (added objects and segments) ordered by RELATED_DICT, under the
// extra condition when one is given; the distribution dictionaries marked. Nothing for an empty id.
void Load_Extra_Objs(std::string_view session_id, std::string_view dict_id,
                     std::string_view extra_condition, O_Extra_Objs& list);
// Load_Extra_Objs with the combo's session, then one item per object (its captions, its object id
// in both buffers); the first item chosen.
void Fill_Combo_With_Extra_Objs(std::string_view dict_id, O_ComboBox& combo,
                                std::string_view extra_condition, O_Extra_Objs& list);
// '1' on every object whose owning dictionary is a distribution dictionary.
void Mark_Distr_Extra_Objs(O_Extra_Objs& list);

// The owning dictionary's table gets the "DA_" + id column of each added object it lacks, of the
// related dictionary's type and code length (20 without one). Objects whose dictionary is unknown
// or whose column name is no plain identifier are skipped. Only outside a session transaction
// (MariaDB commits one on ALTER TABLE): false, nothing added, inside one.
bool Add_Extra_Data_Columns(std::string_view session_id, std::string_view dict_id);

}  // namespace qzv
