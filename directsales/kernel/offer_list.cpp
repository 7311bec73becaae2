// The pieces of the offer loaders' queries.
#include "directsales/kernel/offer_list.h"

#include "core/sql_pieces.h"

namespace qzv {

// Sets up an offer's header, fills it from a query row or by its key, and supplies the date and
// held conditions that loader queries append. Load_First_Offer keeps only the id of the first row
// its lines give and reads the offer by that key, so the caller's ordering decides which offer is
// taken. Both loads need the properties made by Design_Offer_Header.
void Design_Offer_Header(TMaster_Class& offer, std::string_view dict_id, std::string_view table,
                         std::span<const T_Offer_Prop> props) {
    offer.Dict_Id = dict_id;
    offer.table_Info_name = table;
    for (const T_Offer_Prop& p : props) {
        O_Abs_Property* prop = offer.Add_prop(p.name, p.type, p.name);
        if (p.type == PROPERTY_LOGIC) prop->set_AsLogic(Logic_False);
        if (p.type == PROPERTY_NUM) prop->set_AsNum(0);
    }
    // The list must hold at least one property, since front() of an empty span is undefined.
    offer.ID_Prop = offer.Get_Prop(props.front().name);
    offer.ID_Prop->set_Dict_Id(dict_id);
    offer.ID_Prop->Key_Order = 1;
}

void Set_Offer_Props_From_Row(TMaster_Class& offer, std::span<const std::string_view> names,
                              const O_Data_Table& rows, int row) {
    for (std::string_view name : names)
        offer.Get_Prop(name)->set_AsText(rows.Get_Cell_AsText(name, row));
}

T_Logic Load_First_Offer(TMaster_Class& offer, const Text_Lines& lines, std::string_view id_col) {
    O_Data_Table rows;
    // A failed read and an empty result both answer '0'.
    if (Sql_Lines_To_Data_Table(offer.session_id(), lines, rows) != 0 || rows.Rows_Count() == 0)
        return Logic_False;
    offer.ID_Prop->set_AsText(rows.Get_Cell_AsText(id_col, 0));
    return offer.Disk2Class_By_Key();
}

void Add_Offer_Date_Lines(Text_Lines& lines, std::string_view lead, std::string_view alias,
                          std::string_view date) {
    const std::string a(alias);
    lines.add(std::string(lead) + " " + a + "FROM_DATE <=" + Sql_Text_Literal(date));
    lines.add("And " + a + "TO_DATE >=" + Sql_Text_Literal(date));
}

std::string Offer_Not_Held_Line(std::string_view alias) {
    const std::string a(alias);
    // The brackets keep the OR from widening the conditions before it.
    return "And (" + a + "HELD <" + Sql_Text_Literal("1") + " OR " + a + "HELD IS NULL)";
}

}  // namespace qzv
