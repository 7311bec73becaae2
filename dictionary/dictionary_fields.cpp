// Dictionary fields and selections.
#include "dictionary/dictionary_fields.h"

#include "core/text_search.h"

namespace qzv {

// Converts between a form's one-line dictionary text and its record, and keeps lists of dictionary
// fields that are searched from the front. Both Add methods upper-case the column names and the
// lookups upper-case the name asked for, so matching is plain equality. A selection stamps its own
// form, dictionary, aliases and grouping on each field it takes, so these must be set before Add.
// Copy_From can then refresh the fields from a known list, and Sort_by_Order arranges them.
void Text2Dict_Fields_Rec(std::string_view text, T_Dict_Fields_Rec& rec) {
    rec = T_Dict_Fields_Rec{};
    const Text_Lines parts = Split_By_Char(text, U';');
    auto part = [&](int i) { return i < parts.count() ? parts[i] : std::string(); };
    rec.Dict_Id = part(0);
    rec.Grid_Alias = part(1);
    rec.Alias = part(2);
    rec.Grouping = Text_To_Logic(part(3));
    rec.Ctrl_Name = part(4);
}

void Dict_Fields_Rec2Text(const T_Dict_Fields_Rec& rec, std::string& text) {
    // No value may contain ';', because it is written as it stands and would be read back as a
    // separator.
    text = rec.Dict_Id + ";" + rec.Grid_Alias + ";" + rec.Alias + ";" + rec.Grouping;
    // Being last, the control name can be left out without shifting the other pieces.
    if (!rec.Ctrl_Name.empty()) text += ";" + rec.Ctrl_Name;
}

std::string O_Dict_Field::Key_Value() const {
    return Dict_Id + "_" + (Grid_Alias.empty() ? std::string("NO") : Grid_Alias);
}

void O_Dict_Field::Copy_Values_From(const O_Dict_Field& other) {
    // Form, dictionary, aliases, grouping and order are left alone, so a selected field keeps its
    // place.
    AFld = other.AFld;
    LFld = other.LFld;
    ACaption = other.ACaption;
    LCaption = other.LCaption;
    Data_Type = other.Data_Type;
    Width = other.Width;
    Master_Dict_Id = other.Master_Dict_Id;
}

O_Dict_Field* O_Dict_Fields::Add(std::unique_ptr<O_Dict_Field> field) {
    field->AFld = Upper_Text(field->AFld);
    field->LFld = Upper_Text(field->LFld);
    return Add_Owned(std::move(field));
}

O_Dict_Field* O_Dict_Fields::Get_By_Field(std::string_view name) const {
    const std::string upper = Upper_Text(name);
    for (int i = 0; i < count(); ++i)
        if (O_Dict_Field* field = Item(i); field->AFld == upper || field->LFld == upper)
            return field;
    return nullptr;
}

O_Dict_Fields* O_Dict_Fields_List::Get_By_Grid_Alias(std::string_view alias) const {
    // Only the argument is upper-cased, so a list's Grid_Alias must be stored in upper case to be
    // found.
    const std::string upper = Upper_Text(alias);
    for (int i = 0; i < count(); ++i)
        if (Item(i)->Grid_Alias == upper) return Item(i);
    return nullptr;
}

O_Dict_Field* O_Dict_Selected_Fields::Add(std::unique_ptr<O_Dict_Field> field) {
    field->AFld = Upper_Text(field->AFld);
    field->LFld = Upper_Text(field->LFld);
    field->Form_Id = Form_Id;
    field->Dict_Id = Dict_Id;
    field->Grid_Alias = Grid_Alias;
    field->Alias = Alias;
    field->Grouping = Grouping;
    O_Dict_Field* added = Add_Owned(std::move(field));
    // The count already includes the new field: the third one added without an order gets 3.
    if (added->Order == 0) added->Order = count();
    return added;
}

O_Dict_Field* O_Dict_Selected_Fields::Get_Node(std::string_view dict_id,
                                               std::string_view grid_alias,
                                               std::string_view fld_name) const {
    const std::string dict = Upper_Text(dict_id), alias = Upper_Text(grid_alias),
                      name = Upper_Text(fld_name);
    for (int i = 0; i < count(); ++i) {
        O_Dict_Field* field = Item(i);
        if (field->Dict_Id == dict && field->Grid_Alias == alias &&
            (field->AFld == name || field->LFld == name))
            return field;
    }
    return nullptr;
}

void O_Dict_Selected_Fields::Copy_From(const O_Dict_Fields& fields) {
    for (int i = 0; i < count(); ++i)
        if (const O_Dict_Field* known = fields.Get_By_Field(Item(i)->AFld))
            Item(i)->Copy_Values_From(*known);
}

void O_Dict_Selected_Fields::Sort_by_Order() {
    // After pass i, slot i holds the lowest remaining order: 3,1,2 becomes 1,3,2 and then 1,2,3.
    for (int i = 0; i < count(); ++i)
        for (int j = i + 1; j < count(); ++j)
            if (Item(j)->Order < Item(i)->Order) {
                Object* a = get_obj(i);
                set_obj(i, get_obj(j));
                set_obj(j, a);
            }
}

}  // namespace qzv
