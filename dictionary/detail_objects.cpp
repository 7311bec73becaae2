// Column properties, the detail attributes component and the rows of a detail object.
#include "dictionary/detail_objects.h"

#include <algorithm>
#include <cstdio>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/query.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/row_inserts.h"
#include "data/table_registry.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/distribution_dicts.h"

namespace qzv {

// The kept image of a save's new rows: the field of each saved column and the serial field.
struct O_Abs_Detail_Class::Reused_Image {
    // The pointers in cells and serial refer to fields owned by image, so they stay valid only as
    // long as that O_Flds object lives. Moving the unique_ptr itself does not disturb them.
    std::unique_ptr<O_Flds> image;
    std::vector<std::pair<const O_Detail_Property*, O_Fld*>> cells;
    O_Fld* serial = nullptr;
};

// ---- O_Detail_Property

O_Detail_Property::O_Detail_Property(plat::Component* owner)
    : O_Abs_Property(owner), Values(std::make_unique<O_Cells_Data>()) {}

O_Detail_Property::~O_Detail_Property() = default;

// Gives the cell's own buffer, so a caller may write through it, as Append_Detail does. The result
// is null for a negative row or when Values has no cell there. Code that only reads goes through
// Read_Value.
O_Value* O_Detail_Property::Get_Value(int row) const {
    O_Cell_Data* cell = row >= 0 ? Values->Get_Cell_Data(row) : nullptr;
    return cell ? &cell->Buffer_Latin() : nullptr;
}

// The typed getters below rest on this range check: a null from here becomes an empty text, 0 or
// Logic_False, so reading a row that does not exist is harmless but looks the same as reading a
// blank cell.
const O_Value* O_Detail_Property::Read_Value(int row) const {
    return row >= 0 && row < Cells_Count() ? &Values->Value(row) : nullptr;
}

// The typed setters below pass their conversion in as the change. A row outside the column is
// skipped without any report, so a setter never makes a new row; rows come from Add_Empty_Cell and
// Insert_Cell.
void O_Detail_Property::Change_Value(int row, const std::function<void(O_Value&)>& change) {
    if (row >= 0 && row < Cells_Count()) Values->Change_Value(row, change);
}

void O_Detail_Property::Assign_Value(int row, const O_Value& value) {
    if (row >= 0 && row < Cells_Count()) Values->Assign_Value(row, value);
}

std::string O_Detail_Property::Get_AsText(int row) const {
    const O_Value* v = Read_Value(row);
    return v ? v->AsText() : std::string();
}
long double O_Detail_Property::Get_AsNum(int row) const {
    const O_Value* v = Read_Value(row);
    return v ? v->AsNum() : 0;
}
int O_Detail_Property::Get_AsInt(int row) const {
    const O_Value* v = Read_Value(row);
    return v ? v->AsInt() : 0;
}
T_Logic O_Detail_Property::Get_AsLogic(int row) const {
    const O_Value* v = Read_Value(row);
    return v ? v->AsLogic() : Logic_False;
}
std::string O_Detail_Property::Get_AsDate(int row) const {
    const O_Value* v = Read_Value(row);
    return v ? v->AsDate() : std::string();
}
void O_Detail_Property::Set_AsDate(int row, std::string_view date) {
    Change_Value(row, [date](O_Value& v) { v.set_AsDate(date); });
}
void O_Detail_Property::Set_AsText(int row, std::string_view text) {
    Change_Value(row, [text](O_Value& v) { v.set_AsText(text); });
}
void O_Detail_Property::Set_AsNum(int row, long double number) {
    Change_Value(row, [number](O_Value& v) { v.set_AsNum(number); });
}
void O_Detail_Property::Set_AsInt(int row, int number) {
    Change_Value(row, [number](O_Value& v) { v.set_AsInt(number); });
}
void O_Detail_Property::Set_AsLogic(int row, T_Logic logic) {
    Change_Value(row, [logic](O_Value& v) { v.set_AsLogic(logic); });
}

// The store, the column and the column's own value must agree on the type, and the type must be
// one that O_Cells_Data keeps by value. Otherwise new cells are made as separate O_Cell_Data
// objects.
bool O_Detail_Property::Rows_By_Value() const {
    return Values->Data_Type() == Data_Type() && Value().Data_Type() == Data_Type() &&
           O_Cells_Data::Kept_By_Value(Data_Type());
}

// Builds the text in the same steps as the object branch of Insert_Cell: a value of the column's
// type, then the column's own value as default, then the field's value over it when there is a
// field. Both ways of keeping a row must start from the same content, so change them together.
std::string O_Detail_Property::New_Cell_Text(const O_Fld* fld) const {
    O_Value value(Data_Type());
    value.Assign(&Value());
    if (fld) value.Assign_Value(&fld->Buffer());
    return value.Text();
}

// The new cell takes the column's current Value(), not a blank, so whatever that value holds at
// this moment becomes the default of the row.
void O_Detail_Property::Add_Empty_Cell() {
    if (Rows_By_Value()) {
        Values->Add_Row(New_Cell_Text(nullptr), 0);
        return;
    }
    auto cell = std::make_unique<O_Cell_Data>(Data_Type(), Logic_True);
    cell->Buffer_Latin().Assign(&Value());
    Values->Add(std::move(cell));
}

// The row is not checked here; Insert_Detail_Values checks it before it calls this for its
// columns. A null field leaves the column's own value in the new cell.
void O_Detail_Property::Insert_Cell(int row, const O_Fld* fld) {
    if (Rows_By_Value()) {
        Values->Insert_Row(row, New_Cell_Text(fld), 0);
        return;
    }
    auto cell = std::make_unique<O_Cell_Data>(Data_Type(), Logic_True);
    cell->Buffer_Latin().Assign(&Value());
    if (fld) cell->Buffer_Latin().Assign_Value(&fld->Buffer());
    Values->Insert(row, std::move(cell));
}

// A cell counts as empty when its row does not exist, when its text is an empty value, or when it
// still equals the initial value. With an initial value of "1", a row holding "1" is therefore
// empty, and Empty_Row does not see it as filled in.
T_Logic O_Detail_Property::Empty_Data(int row) {
    const O_Value* v = Read_Value(row);
    if (!v) return Logic_True;
    const std::string text = v->AsText();
    if (Is_Empty_Value_Logic(text) == Logic_True) return Logic_True;
    return Bool_To_Logic(text == Initial_Value().AsText());
}

// Compares whole texts exactly and gives the first matching row from the top, or -1 when there is
// none.
int O_Detail_Property::Value_Index(std::string_view text) const {
    for (int row = 0; row < Cells_Count(); ++row)
        if (Get_AsText(row) == text) return row;
    return -1;
}

Text_Lines O_Detail_Property::cells2stringlist() const {
    Text_Lines lines;
    for (int row = 0; row < Cells_Count(); ++row) lines.add(Get_AsText(row));
    return lines;
}

long double O_Detail_Property::Summed_Value() {
    long double sum = 0;
    for (int row = 0; row < Cells_Count(); ++row) sum += Get_AsNum(row);
    return Round_Num(Format().Dec(), sum);
}

// Drops the cells of this column alone. The other columns and the row states keep theirs, so
// emptying a whole detail goes through O_Abs_Detail_Class::Clear_Rows, which keeps them in step.
void O_Detail_Property::Init_Data() {
    O_Abs_Property::Init_Data();
    Values->Clear();
}

// Unlike Init_Data, this keeps the rows and sets each cell to an empty text, so the column stays
// as long as the others of its detail.
void O_Detail_Property::Init_Data_Value() {
    O_Abs_Property::Init_Data_Value();
    for (int row = 0; row < Cells_Count(); ++row) Set_AsText(row, "");
}

// The store has to follow the column's type, since Rows_By_Value compares the two before it picks
// how new cells are kept.
void O_Detail_Property::set_Data_Type(T_Data_Type type) {
    O_Abs_Property::set_Data_Type(type);
    if (Values) Values->SetData_Type(type);
}

// The attributes component is not owned. The column asks to be told when it goes away and
// withdraws that request from the previous one first; setting the same component again returns
// early, so nothing is registered twice.
void O_Detail_Property::set_Detailed_Attributes(O_Detailed_Attributes* attributes) {
    if (attributes == F_Detailed_Attributes) return;
    if (F_Detailed_Attributes) RemoveFreeNotification(F_Detailed_Attributes);
    F_Detailed_Attributes = attributes;
    if (attributes) FreeNotification(attributes);
}

// Clears the link when the attributes component is removed, so that Load_Props and
// Load_Master_Detail_Props do not compare against a dead pointer.
void O_Detail_Property::Notification(plat::Component* c, plat::Operation op) {
    O_Abs_Property::Notification(c, op);
    if (op == plat::Operation::remove && c == F_Detailed_Attributes)
        F_Detailed_Attributes = nullptr;
}

// ---- Property name and column collections

std::string O_PropertyNameItem::GetDisplayName() const {
    return prop_Name.empty() ? std::string("O_PropertyNameItem") : prop_Name;
}

// The item is appended before it is named, so count() already includes it. Its name is still blank
// then, GetDisplayName answers the class name, and the first item becomes "O_PropertyNameItem1".
O_PropertyNameItem* O_PropertyNames::Add() {
    O_PropertyNameItem* item = append(std::make_unique<O_PropertyNameItem>());
    item->prop_Name = item->GetDisplayName() + std::to_string(count());
    return item;
}

std::string O_PropertyItem::GetDisplayName() const {
    return Aproperty ? Aproperty->Name() : std::string("O_PropertyItem");
}

// ---- O_Detailed_Attributes

void O_Detailed_Attributes::Notification(plat::Component* c, plat::Operation op) {
    O_Abs_Class_Attributes::Notification(c, op);
    // None of these components is owned here, so each link to the one being removed is dropped.
    // The same component may stand in several places, which is why the checks do not stop at the
    // first hit.
    if (op != plat::Operation::remove) return;
    if (c == Counter_Col) Counter_Col = nullptr;
    if (c == Date_Prop) Date_Prop = nullptr;
    if (c == Detail_Class) Detail_Class = nullptr;
    for (const auto& item : Properties)
        if (c == item->Aproperty) item->Aproperty = nullptr;
}

// Turns the designed names into the lists that Key_Flds and Master_Saved_Props read. A list that
// already has entries is left alone. Names are trimmed and upper-cased, and blanks and repeats are
// dropped: " cust_id " and "CUST_ID" give the single entry "CUST_ID".
void O_Detailed_Attributes::Loaded() {
    O_Abs_Class_Attributes::Loaded();
    auto fill = [](Text_Lines& list, const O_PropertyNames& names) {
        if (list.count() > 0) return;
        for (const auto& item : names) {
            const std::string upper = Upper_Text(Trim_Text(item->prop_Name));
            if (!upper.empty() && list.index_of(upper) < 0) list.add(upper);
        }
    };
    fill(Key_Properties, KeyProperties);
    fill(Saved_Properties, ExtraProperties);
}

// Detail_Class is set by Assign_Detail_Attr. Until then, and after the detail is removed, the
// forwarding methods here do nothing and answer 0 or Logic_False, so a 0 from Del_From_Disk can
// also mean that there was no detail to delete.
int O_Detailed_Attributes::Rows_Count() const {
    return Detail_Class ? Detail_Class->Rows_Count() : 0;
}
void O_Detailed_Attributes::Init_Data() {
    if (Detail_Class) Detail_Class->Init_Data();
}
void O_Detailed_Attributes::Init_Rows_Info() {
    if (Detail_Class) Detail_Class->Init_Rows_Info();
}
int O_Detailed_Attributes::Add_Empty_Row() {
    return Detail_Class ? Detail_Class->Add_Empty_Row() : 0;
}
int O_Detailed_Attributes::Del_From_Disk() {
    return Detail_Class ? Detail_Class->Del_From_Disk() : 0;
}
void O_Detailed_Attributes::Append_Detail(O_Detailed_Attributes& other) {
    if (Detail_Class && other.Detail_Class) Detail_Class->Append_Detail(*other.Detail_Class);
}
T_Logic O_Detailed_Attributes::Empty_Row(int row) {
    return Detail_Class ? Detail_Class->Empty_Row(row) : Logic_False;
}

// ---- O_Abs_Detail_Class

O_Abs_Detail_Class::O_Abs_Detail_Class(plat::Component* owner, std::string_view session_id)
    : O_Abs_Class(owner, session_id) {}

O_Abs_Detail_Class::~O_Abs_Detail_Class() = default;

// Master_Owner stays null when the owner is not an O_Abs_Basic_Class. It and Rows_Info are set
// before the base step, because session_id and Owner_Module_Id answer from the first and
// Clear_Rows uses the second without a null check.
void O_Abs_Detail_Class::After_Create_Class() {
    Master_Owner = dynamic_cast<O_Abs_Basic_Class*>(Owner());
    Rows_Info = std::make_unique<O_Rows_Info>();
    O_Abs_Class::After_Create_Class();
}

// A detail with a header works in the header's session, so its rows are read and written where the
// header is. Its own session id counts only when it stands alone.
const std::string& O_Abs_Detail_Class::session_id() const {
    return Master_Owner ? Master_Owner->session_id() : O_Abs_Class::session_id();
}

std::string O_Abs_Detail_Class::Owner_Module_Id() const {
    return Master_Owner ? Master_Owner->Owner_Module_Id() : O_Abs_Class::Owner_Module_Id();
}

// Takes over only the columns this object owns that point to its attributes, so it finds nothing
// until Assign_Detail_Attr has set Detail_Attr. Columns owned by the header are collected by
// Load_Master_Detail_Props.
void O_Abs_Detail_Class::Load_Props() {
    if (!Detail_Attr) return;
    for (plat::Component* child : Components())
        if (auto* col = dynamic_cast<O_Detail_Property*>(child);
            col && col->Detailed_Attributes() == Detail_Attr)
            Add(col);
}

// Links the two objects both ways and copies the settings, so later changes to these settings on
// the attributes do not reach the detail. The order matters: Detail_Attr must be set before the
// columns are collected by it, and the table info before the distribution columns, which are added
// only when there is a table.
void O_Abs_Detail_Class::Assign_Detail_Attr(O_Detailed_Attributes& attributes) {
    attributes.Detail_Class = this;
    Detail_Attr = &attributes;
    Dict_Id = attributes.Dict_Id;
    set_Table_Info(attributes.Table_Info());
    if (!Table_Info()) table_Info_name = attributes.Table_Info_name;
    Grid_Id = attributes.Grid_Id;
    On_Save_Row = attributes.On_Save_Row;
    On_Delete_Row = attributes.On_Delete_Row;
    Before_Save = attributes.Before_Save;
    After_Save = attributes.After_Save;
    Before_Delete = attributes.Before_Delete;
    After_Delete = attributes.After_Delete;
    Use_Distr = attributes.Use_Distr;
    KeyFldsEvent = attributes.KeyFldsEvent;
    Saved_Flds_Event = attributes.Saved_Flds_Event;
    if (Use_Distr == Logic_True) Add_Distr_Props();
    Load_Master_Detail_Props();
    for (const auto& item : attributes.KeyProperties) Keys_Prop.add(item->prop_Name);
    for (const auto& item : attributes.ExtraProperties) Extra_Prop.add(item->prop_Name);
}

void O_Abs_Detail_Class::Load_Master_Detail_Props() {
    if (!Master_Owner || !Detail_Attr) return;
    for (plat::Component* child : Master_Owner->Components())
        if (auto* col = dynamic_cast<O_Detail_Property*>(child);
            col && col->Detailed_Attributes() == Detail_Attr)
            Add(col);
}

// The first source that applies wins: the event, the attributes' Key_Properties, Keys_Prop, then
// the header's own key fields. A name the header does not know is skipped. Without a header the
// result is null, so callers must check it.
std::unique_ptr<O_Flds> O_Abs_Detail_Class::Key_Flds() {
    if (!Master_Owner) return nullptr;
    auto flds = std::make_unique<O_Flds>();
    if (KeyFldsEvent) {
        KeyFldsEvent(*flds);
        return flds;
    }
    auto add_named = [&](const Text_Lines& names) {
        for (int i = 0; i < names.count(); ++i)
            if (const O_Abs_Property* prop = Master_Owner->Get_Prop(names[i]))
                flds->Add_Fld(prop->Fld_Name(), &prop->Value());
    };
    // Once a list has entries the header's own key is not used, even when none of the names is
    // found in the header.
    if (Detail_Attr && Detail_Attr->Key_Properties.count() > 0)
        add_named(Detail_Attr->Key_Properties);
    else if (Keys_Prop.count() > 0)
        add_named(Keys_Prop);
    else
        return Master_Owner->Key_Flds();
    return flds;
}

// Record_Key is cleared here and not in Clear_Rows, so a read from disk, which calls only
// Clear_Rows, keeps it.
void O_Abs_Detail_Class::Init_Data() {
    Clear_Rows();
    Record_Key.clear();
}

// Row n of a detail is cell n of each column together with entry n of Rows_Info. Whatever adds,
// moves or removes rows must treat them all alike, or values end up beside another row's state.
void O_Abs_Detail_Class::Clear_Rows() {
    for (int i = 0; i < Prop_Count(); ++i)
        if (O_Detail_Property* col = Get_Col_At(i)) col->Values->Clear();
    Rows_Info->clear_data();
}

// ---- Columns and cells

O_Detail_Property* O_Abs_Detail_Class::Get_Col_At(int index) const {
    // Props can hold properties that are not columns. They come back as null, which is why the
    // loops over Prop_Count test each result.
    return dynamic_cast<O_Detail_Property*>(Props->Get_Prop(index));
}

O_Detail_Property* O_Abs_Detail_Class::Get_Col(std::string_view col_id) const {
    // Names compared in place (rows look their columns up by name): only a property of the
    // name is asked whether it is a column.
    for (int i = 0; i < Prop_Count(); ++i)
        if (O_Abs_Property* p = Props->Get_Prop(i); p && Same_Text(p->Name(), col_id))
            if (auto* col = dynamic_cast<O_Detail_Property*>(p)) return col;
    return nullptr;
}

O_Detail_Property* O_Abs_Detail_Class::Col_By_Fld_Name(std::string_view name) const {
    return dynamic_cast<O_Detail_Property*>(Props->Get_By_Fld_Name(name));
}

O_Value* O_Abs_Detail_Class::Get_Cell(std::string_view col_id, int row) const {
    O_Detail_Property* col = Get_Col(col_id);
    return col ? col->Get_Value(row) : nullptr;
}

// ---- Rows

int O_Abs_Detail_Class::Add_Empty_Row() {
    for (int i = 0; i < Prop_Count(); ++i)
        if (O_Detail_Property* col = Get_Col_At(i)) col->Add_Empty_Cell();
    if (Prop_Count() > 0) Rows_Info->Add_New();
    // The answer is the new number of rows, so the added row is one less: with 3 rows it returns 4
    // and the new row is 3. Callers subtract 1, and a detail without properties gives them -1.
    return Rows_Count();
}

// Also the bounds check of many row methods. FRow_No is refreshed on each call because inserting,
// deleting and swapping rows do not renumber the others; an entry taken straight from Rows_Info
// may still carry an old number.
O_Row_Info* O_Abs_Detail_Class::Get_Row_Info(int row) const {
    if (row < 0 || row >= Rows_Count()) return nullptr;
    O_Row_Info* info = Rows_Info->Get_Row_Info(row);
    info->FRow_No = static_cast<unsigned>(row);
    return info;
}

std::vector<const O_Detail_Property*> O_Abs_Detail_Class::Image_Cols(bool saved_only) const {
    std::vector<const O_Detail_Property*> cols;
    for (int i = 0; i < Prop_Count(); ++i) {
        const O_Detail_Property* col = Get_Col_At(i);
        if (!col || Is_Empty_Text(col->Fld_Name())) continue;
        if (saved_only && col->Saved != Logic_True) continue;
        // Names compared as O_Flds::Fld_Is_Exist does: a later column of a name adds nothing.
        const std::string_view name = Trim_View(col->Fld_Name());
        if (std::none_of(cols.begin(), cols.end(), [&](const O_Detail_Property* earlier) {
                return Same_Text(Trim_View(earlier->Fld_Name()), name);
            }))
            cols.push_back(col);
    }
    return cols;
}

std::unique_ptr<O_Flds> O_Abs_Detail_Class::Row_Image(int row, bool saved_only) const {
    auto flds = std::make_unique<O_Flds>();
    // During a save the saved columns were already worked out by Save2Disk, so the list is not
    // built again for each row. An image of all columns, as the row events get, is still worked
    // out each time.
    const std::vector<const O_Detail_Property*> found =
        saved_only && F_Saving ? std::vector<const O_Detail_Property*>() : Image_Cols(saved_only);
    // The columns' names differ: each value is appended without looking the name up.
    for (const O_Detail_Property* col : saved_only&& F_Saving ? F_Saving_Cols : found)
        if (const O_Value* v = col->Read_Value(row)) {
            auto fld = O_Fld::Create(col->Fld_Name(), v->Data_Type());
            fld->Buffer().Assign(v);
            flds->Add_Force(std::move(fld));
        }
    return flds;
}

std::unique_ptr<O_Flds> O_Abs_Detail_Class::Get_Row(int row) const { return Row_Image(row, false); }

std::unique_ptr<O_Flds> O_Abs_Detail_Class::Get_Saved_Row(int row) const {
    return Row_Image(row, true);
}

// An S_SERIAL among the fields becomes the row key, and from then on Save_One_Detail updates that
// record instead of inserting one. Columns with no matching field keep what they hold.
void O_Abs_Detail_Class::fill_row_from_flds(int row, const O_Flds& flds) {
    O_Row_Info* info = Get_Row_Info(row);
    if (!info) return;
    if (const O_Fld* serial = flds.Fld_Is_Exist("S_SERIAL")) info->FRow_Key = serial->AsText();
    for (int i = 0; i < Prop_Count(); ++i) {
        O_Detail_Property* col = Get_Col_At(i);
        if (!col || Is_Empty_Text(col->Fld_Name())) continue;
        if (const O_Fld* fld = flds.Fld_Is_Exist(col->Fld_Name()))
            col->Assign_Value(row, fld->Buffer());
    }
}

void O_Abs_Detail_Class::Append_Row_From_Flds(const O_Flds& flds, const O_Row_Info& row_info) {
    const int row = Add_Empty_Row() - 1;
    if (O_Row_Info* info = Get_Row_Info(row)) {
        info->Assign(row_info);
        // The fields are filled in afterwards, so an S_SERIAL among them replaces this key.
        info->FRow_Key = row_info.FRow_Key;
    }
    fill_row_from_flds(row, flds);
}

// The row may equal the row count, which inserts at the end: with 3 rows, 0 to 3 are accepted.
// Each column gets a cell, even one without a table field or a matching value, since a column left
// out would be one row short and shift against the others.
void O_Abs_Detail_Class::Insert_Detail_Values(int row, const O_Flds& flds) {
    if (row < 0 || row > Rows_Count() || Prop_Count() == 0) return;
    for (int i = 0; i < Prop_Count(); ++i) {
        O_Detail_Property* col = Get_Col_At(i);
        if (!col) continue;
        const O_Fld* fld =
            Is_Empty_Text(col->Fld_Name()) ? nullptr : flds.Fld_Is_Exist(col->Fld_Name());
        col->Insert_Cell(row, fld);
    }
    Rows_Info->Insert_New(row);
}

// Matches by table field name and ignores a field that no column has. Unlike fill_row_from_flds it
// does not take an S_SERIAL as the row key.
void O_Abs_Detail_Class::Update_Detail_Value(int row, const O_Fld& fld) {
    if (O_Detail_Property* col = Col_By_Fld_Name(fld.Fld_Name()))
        col->Assign_Value(row, fld.Buffer());
}

void O_Abs_Detail_Class::Update_Detail_Values(int row, const O_Flds& flds) {
    for (int i = 0; i < flds.count(); ++i) Update_Detail_Value(row, *flds.Get(i));
}

// The names here are table field names, and a field that no column has rules out each row. A
// negative start counts as 0. With no fields at all the first row looked at matches, whereas
// Value_Index answers -1 for that.
int O_Abs_Detail_Class::Search4Row(const O_Flds& flds, int start_row) const {
    for (int row = std::max(start_row, 0); row < Rows_Count(); ++row) {
        const std::unique_ptr<O_Flds> image = Get_Row(row);
        bool match = true;
        for (int i = 0; i < flds.count() && match; ++i) {
            const O_Fld* wanted = flds.Get(i);
            const O_Fld* cell = image->Fld_Is_Exist(wanted->Fld_Name());
            match = cell && cell->AsText() == wanted->AsText();
        }
        if (match) return row;
    }
    return -1;
}

int O_Abs_Detail_Class::Get_Columns_Index(std::string_view columns,
                                          std::string_view col_values) const {
    const Text_Lines names = Split_By_Char(columns, U';');
    const Text_Lines values = Split_By_Char(col_values, U';');
    O_Flds flds;
    // Names and values are paired by position, and a blank name is skipped together with its
    // value: "A;;C" with "1;2;3" looks for A = 1 and C = 3. A name beyond the last value is
    // compared with an empty text. When no name is left the answer is 0, without a search.
    for (int i = 0; i < names.count(); ++i)
        if (!Is_Empty_Text(names[i]))
            flds.Add_Text_Fld(Trim_Text(names[i]), i < values.count() ? values[i] : "");
    return flds.count() == 0 ? 0 : Value_Index(flds);
}

// The state entries change places along with the cells, so each row keeps its key and its deleted
// mark. The first pointer is held in a local because its slot is overwritten before it is put into
// the other one.
void O_Abs_Detail_Class::Swap_Rows(int index, int index2) {
    if (!Get_Row_Info(index) || !Get_Row_Info(index2) || index == index2) return;
    O_Row_Info* first = Rows_Info->Get_Row_Info(index);
    Rows_Info->Set_Row_Info(index, Rows_Info->Get_Row_Info(index2));
    Rows_Info->Set_Row_Info(index2, first);
    for (int i = 0; i < Prop_Count(); ++i) {
        O_Detail_Property* col = Get_Col_At(i);
        if (!col) continue;
        col->Values->Exchange_Rows(index, index2);
    }
}

// Removes the row from memory only. A stored record stays in the table; to have it deleted by the
// next save, use Mark_Delete and leave the row in place.
void O_Abs_Detail_Class::Delete_Detail(int index) {
    if (!Get_Row_Info(index)) return;
    for (int i = 0; i < Prop_Count(); ++i)
        if (O_Detail_Property* col = Get_Col_At(i)) col->Values->Remove(index);
    // Takes the entry over before its slot is removed, so it is freed when the method ends.
    std::unique_ptr<O_Row_Info> info(Rows_Info->Get_Row_Info(index));
    Rows_Info->Delete(index);
}

// The row keeps its place and its values until Save2Disk, where Save_One_Detail deletes the record
// by its key, or by the header's key fields and the stored number.
void O_Abs_Detail_Class::Mark_Delete(int row) {
    if (O_Row_Info* info = Get_Row_Info(row)) info->FDeleted = Logic_True;
}

T_Logic O_Abs_Detail_Class::Empty_Row(int row) {
    for (int i = 0; i < Prop_Count(); ++i)
        if (O_Detail_Property* col = Get_Col_At(i); col && col->Empty_Data(row) != Logic_True)
            return Logic_False;
    return Logic_True;
}

// Rows without a key, such as new ones, are left out, so a position in this list is not a row
// number.
Text_Lines O_Abs_Detail_Class::Get_Rows_Row_Key_List() const {
    Text_Lines keys;
    for (int row = 0; row < Rows_Count(); ++row)
        if (const O_Row_Info* info = Rows_Info->Get_Row_Info(row);
            info && !Is_Empty_Text(info->FRow_Key))
            keys.add(info->FRow_Key);
    return keys;
}

// Here the field names are column names, looked up through Get_Col, not table fields as in
// Search4Row. An unknown column gives -1 at once. The columns are found once, in the order of the
// fields, so cols[k] belongs to field k throughout the scan.
int O_Abs_Detail_Class::Value_Index(const O_Flds& cols_flds) const {
    std::vector<const O_Detail_Property*> cols;
    for (int k = 0; k < cols_flds.count(); ++k) {
        const O_Detail_Property* col = Get_Col(cols_flds.Get(k)->Fld_Name());
        if (!col) return -1;
        cols.push_back(col);
    }
    if (cols.empty()) return -1;
    for (int row = 0; row < Rows_Count(); ++row) {
        bool equal = true;
        for (std::size_t k = 0; k < cols.size() && equal; ++k)
            equal = cols[k]->Get_AsText(row) == cols_flds.Get(static_cast<int>(k))->AsText();
        if (equal) return row;
    }
    return -1;
}

// Row 0 becomes "0001" and row 11 becomes "0012". The fixed width makes the order of the texts
// equal to the order of the rows through 9999, which matters because Disk2Class_By_Flds reads the
// rows back ordered by this column.
void O_Abs_Detail_Class::Fill_Counter_Col(O_Detail_Property& col) {
    char text[16];
    for (int row = 0; row < col.Cells_Count(); ++row) {
        std::snprintf(text, sizeof text, "%04d", row + 1);
        col.Set_AsText(row, text);
    }
}

void O_Abs_Detail_Class::Init_Rows_Info() {
    for (int row = 0; row < Rows_Count(); ++row) Rows_Info->Get_Row_Info(row)->init();
}

// A property named in both lists comes out twice. That does no harm, since Do_Saved_Flds_Event
// adds a field only when its name is still missing.
std::vector<const O_Abs_Property*> O_Abs_Detail_Class::Master_Saved_Props() const {
    std::vector<const O_Abs_Property*> props;
    if (!Master_Owner) return props;
    auto add_named = [&](const Text_Lines& names) {
        for (int i = 0; i < names.count(); ++i)
            if (const O_Abs_Property* prop = Master_Owner->Get_Prop(names[i]))
                if (!Is_Empty_Text(prop->Fld_Name())) props.push_back(prop);
    };
    add_named(Extra_Prop);
    if (Detail_Attr) add_named(Detail_Attr->Saved_Properties);
    return props;
}

void O_Abs_Detail_Class::Do_Saved_Flds_Event(O_Flds& flds) {
    // The base step goes first, so a field already in the image, from a cell, the key or this
    // step, takes precedence over the header property of the same name.
    O_Abs_Class::Do_Saved_Flds_Event(flds);
    if (!Master_Owner) return;
    const std::vector<const O_Abs_Property*> found =
        F_Saving ? std::vector<const O_Abs_Property*>() : Master_Saved_Props();
    // Add_Fld's own look-up would repeat the one made here: a missing name is appended at once.
    for (const O_Abs_Property* prop : F_Saving ? F_Saving_Master_Props : found)
        if (!flds.Fld_Is_Exist(prop->Fld_Name())) {
            auto fld = O_Fld::Create(prop->Fld_Name(), prop->Value().Data_Type());
            fld->Buffer().Assign(&prop->Value());
            flds.Add_Force(std::move(fld));
        }
}

// Before_Delete can stop the delete with -1054 before anything is touched. On_Delete_Row then sees
// each row in memory while its record still exists, and After_Delete runs only once the delete has
// succeeded. The rows in memory are not cleared.
int O_Abs_Detail_Class::Del_From_Disk() {
    T_Logic allowed = Logic_True;
    if (Before_Delete) Before_Delete(allowed);
    if (allowed != Logic_True) return -1054;
    if (On_Delete_Row)
        for (int row = 0; row < Rows_Count(); ++row) {
            const std::unique_ptr<O_Flds> image = Get_Row(row);
            On_Delete_Row(*Get_Row_Info(row), *image);
        }
    // The records are removed together by the key fields, not row by row, so what goes is decided
    // by the table's contents and not by the rows held in memory.
    const std::unique_ptr<O_Flds> keys = Key_Flds();
    const int result = Delete_Rec_By_Info(session_id(), Table_Info(), keys.get(), "");
    if (result != 0) return result;
    T_Logic after = Logic_True;
    if (After_Delete) After_Delete(after);
    // A veto after the delete fails it, as the header's after-delete answer does.
    return after == Logic_True ? 0 : -1054;
}

// ---- Writing

int O_Abs_Detail_Class::Save2Disk() {
    // The numbers the rows were stored with, for the rows marked deleted that have no row key.
    O_Detail_Property* counter = Detail_Attr ? Detail_Attr->Counter_Col : nullptr;
    F_Stored_Counters.clear();
    if (counter) {
        // Rows may have been removed or moved since they were read. If "0001" was dropped from
        // "0001", "0002", "0003", the remaining two are renumbered "0001" and "0002", while this
        // list still has "0002" and "0003", which is what the table knows them by.
        for (int row = 0; row < Rows_Count(); ++row)
            F_Stored_Counters.push_back(counter->Get_AsText(row));
        Fill_Counter_Col(*counter);
    }
    int result = 0;
    if (Event_Answer(Before_Save) != Logic_True) {
        result = -1054;
    } else {
        // The new rows share one prepared insert, and the header properties every row takes
        // are found once.
        T_Row_Inserter inserter(session_id(), Owner_Module_Id(),
                                Table_Info() ? Table_Info()->Name() : std::string(), true);
        // Holds what stays the same for the whole save. The key fields are copies taken now, while
        // the header properties are kept as pointers. The destructor drops it all on each way out,
        // also when an event throws, so no later call works with columns or keys of an earlier
        // save.
        struct Saving {
            O_Abs_Detail_Class& detail;
            explicit Saving(O_Abs_Detail_Class& d) : detail(d) {
                detail.F_Saving_Master_Props = detail.Master_Saved_Props();
                detail.F_Saving_Cols = detail.Image_Cols(true);
                detail.F_Saving_Keys = detail.Key_Flds();
                // Raised last, because from here on Row_Image, Saved_Image and Do_Saved_Flds_Event
                // read the lists filled above instead of working them out.
                detail.F_Saving = true;
            }
            ~Saving() {
                detail.F_Saving = false;
                detail.F_Reused_Image.reset();
                detail.F_Saving_Master_Props.clear();
                detail.F_Saving_Cols.clear();
                detail.F_Saving_Keys.reset();
            }
        } saving(*this);
        // The first failing row ends the loop and its code is the result. Rows written before it
        // are not undone by this method, and they already carry their new row keys.
        for (int row = 0; row < Rows_Count() && result == 0; ++row)
            result = Save_One_Detail(row, inserter);
        if (result == 0 && Event_Answer(After_Save) != Logic_True) result = -1054;
    }
    F_Stored_Counters.clear();
    // Extra fields in Saved_Flds serve one save only and are cleared whether it succeeded or not,
    // so they have to be filled again before the next one.
    Saved_Flds->clear_data();
    return result;
}

// The cells come first, then the key fields, the header's extra fields and Saved_Flds.
// Save_One_Detail relies on the cells being in front when it pairs fields with columns by
// position.
std::unique_ptr<O_Flds> O_Abs_Detail_Class::Saved_Image(int row) {
    std::unique_ptr<O_Flds> image = Get_Saved_Row(row);
    if (F_Saving) {
        if (F_Saving_Keys) image->Add_Flds(*F_Saving_Keys);
    } else if (const std::unique_ptr<O_Flds> keys = Key_Flds()) {
        image->Add_Flds(*keys);
    }
    Do_Saved_Flds_Event(*image);
    image->Add_Flds(*Saved_Flds);
    return image;
}

// The row key decides what happens: a row marked deleted is removed, one with a key is updated,
// one without is inserted and gets its key from the image. A missing table gives -1031, and a row
// that does not exist counts as done.
int O_Abs_Detail_Class::Save_One_Detail(int row, T_Row_Inserter& inserter) {
    const O_Table_Info* table = Table_Info();
    if (!table) return -1031;
    O_Row_Info* info = Get_Row_Info(row);
    if (!info) return 0;
    if (info->FDeleted == Logic_True) {
        if (On_Delete_Row) {
            const std::unique_ptr<O_Flds> image = Get_Row(row);
            On_Delete_Row(*info, *image);
        }
        return Delete_Stored_Row(row, *info);
    }
    // Within a save, the new rows' images differ in their cells only when no event sees them.
    const bool reusable =
        F_Saving && !On_Save_Row && !Saved_Flds_Event && Is_Empty_Text(info->FRow_Key);
    if (reusable && F_Reused_Image) return Insert_Reused_Image(row, *info, inserter);
    std::unique_ptr<O_Flds> image = Saved_Image(row);
    if (On_Save_Row) On_Save_Row(*info, *image);
    if (!Is_Empty_Text(info->FRow_Key))
        return Update_One_Rec_By_Serial_Info(session_id(), table, *image, info->FRow_Key);
    // Only a record about to be inserted gets today's date, and only when nothing has supplied
    // ADD_DATE; updates have already returned above.
    if (!image->Fld_Is_Exist("ADD_DATE"))
        image->Add_Force(O_Fld::Create_Text("ADD_DATE", Today_Date_Text()));
    // The image starts with a field per saved column, in their order (Row_Image); a serial
    // among them stays the row's own, and the image is not kept then.
    auto kept = std::make_unique<Reused_Image>();
    bool keep = reusable && !image->Fld_Is_Exist("S_SERIAL") &&
                image->count() >= static_cast<int>(F_Saving_Cols.size());
    // Row_Image leaves out a cell without a value, which would shift the fields after it. The
    // names are therefore compared place by place, and one mismatch means the image is not kept
    // and the next new row builds its own.
    for (std::size_t i = 0; keep && i < F_Saving_Cols.size(); ++i) {
        O_Fld* fld = image->Get(static_cast<int>(i));
        keep = fld && fld->Fld_Name() == F_Saving_Cols[i]->Fld_Name();
        kept->cells.emplace_back(F_Saving_Cols[i], fld);
    }
    const int result = inserter.Insert(*image);
    if (result != 0) return result;
    info->FRow_Key = image->get_text("S_SERIAL");
    info->set_Exist(Logic_True);
    if (keep) {
        // The insert has put the serial into the image by now. Without that field there would be
        // nothing to renew for the next row, so the image is then dropped.
        kept->serial = image->Fld_Is_Exist("S_SERIAL");
        kept->image = std::move(image);
        if (kept->serial) F_Reused_Image = std::move(kept);
    }
    return 0;
}

int O_Abs_Detail_Class::Insert_Reused_Image(int row, O_Row_Info& info, T_Row_Inserter& inserter) {
    Reused_Image& kept = *F_Reused_Image;
    // Only the cells and the serial are renewed. The key fields, header fields, Saved_Flds and
    // ADD_DATE stay as the first new row had them, which holds because they are the same for the
    // whole save and no event may alter them.
    for (const auto& [col, fld] : kept.cells) fld->Buffer().Assign_Value(col->Read_Value(row));
    // The serial the inserter gives a record without one.
    kept.serial->set_AsText(Get_User_Unique_Name(session_id()));
    const int result = inserter.Insert(*kept.image);
    if (result != 0) return result;
    info.FRow_Key = kept.serial->AsText();
    info.set_Exist(Logic_True);
    return 0;
}

int O_Abs_Detail_Class::Delete_Stored_Row(int row, O_Row_Info& info) {
    const O_Table_Info* table = Table_Info();
    if (!Is_Empty_Text(info.FRow_Key)) {
        const int result = Delete_Rec_By_Serial_Info(session_id(), table, info.FRow_Key);
        return result == -1176 ? 0 : result;  // another save removed it already
    }
    // Without a row key: by the key fields and the number the row was stored with (the counter
    // is renumbered before the rows are written), only for a stored row and a saved counter.
    const O_Detail_Property* counter = Detail_Attr ? Detail_Attr->Counter_Col : nullptr;
    // A row that was never stored has nothing to delete, and without a saved counter there is no
    // number to find its record by; both cases end as success.
    if (info.Exist() != Logic_True || !counter || counter->Saved != Logic_True ||
        Is_Empty_Text(counter->Fld_Name()) || row >= static_cast<int>(F_Stored_Counters.size()))
        return 0;
    // Asked for afresh, since the counter is added to it below and F_Saving_Keys must stay
    // unchanged for the other rows. Without key fields nothing is deleted: a number such as "0002"
    // alone would match the second line of other headers too.
    std::unique_ptr<O_Flds> keys = Key_Flds();
    if (!keys || keys->count() == 0) return 0;
    keys->put_Text_Fld(counter->Fld_Name(), F_Stored_Counters[static_cast<std::size_t>(row)]);
    return Delete_Rec_By_Info(session_id(), table, keys.get(), "");
}

// Empty source rows are skipped, and an empty last row here is filled before a new one is added: A
// and an empty row, followed by B, an empty row and C, give A, B, C. Only cell values are copied,
// so the source rows' keys do not come along.
void O_Abs_Detail_Class::Append_Detail(O_Abs_Detail_Class& other) {
    for (int from = 0; from < other.Rows_Count(); ++from) {
        if (other.Empty_Row(from) == Logic_True) continue;
        int to = Rows_Count() - 1;
        if (to < 0 || Empty_Row(to) != Logic_True) to = Add_Empty_Row() - 1;
        if (to < 0) return;  // no columns
        auto copy = [&](const O_Detail_Property* source, O_Detail_Property* target) {
            const O_Value* value = source ? source->Get_Value(from) : nullptr;
            O_Value* cell = target ? target->Get_Value(to) : nullptr;
            if (value && cell) cell->Assign_Value(value);
        };
        for (int i = 0; i < Prop_Count(); ++i)
            if (O_Detail_Property* col = Get_Col_At(i)) copy(other.Get_Col(col->Name()), col);
        // Distribution columns are named after their detail: matched by their table column.
        for (const O_Detail_Property* source : other.F_Distr_Cols)
            for (O_Detail_Property* target : F_Distr_Cols)
                if (target->Fld_Name() == source->Fld_Name()) copy(source, target);
    }
}

// ---- Distribution columns

void O_Abs_Detail_Class::Add_Distr_Props() {
    O_Table_Info* table = Table_Info();
    if (!table) return;
    // Pending means the table's columns could not be added at this moment.
    // Add_Pending_Distr_Columns tries again later, and the detail gets its own columns below
    // either way.
    F_Distr_Columns_Pending = !Add_Distr_Columns_Outside_Transaction(session_id(), table);
    O_module_Dict_List dicts;
    Get_Distr_Dicts(session_id(), table->Module_Id(), dicts);
    const std::string base = Detail_Attr ? Detail_Attr->Name() : Name();
    for (int i = 0; i < dicts.count(); ++i) {
        const O_Dict* dict = dicts.Get_Item(i);
        if (!dict) continue;
        // With attributes named Lines and a distribution field BRANCH the column is
        // "LINES_BRANCH". The name is checked against the existing properties, so a second call
        // does not add the column twice.
        const std::string name = Trim_Upper_Text(base + "_" + dict->Distr_Fld_name());
        if (Get_Prop(name)) continue;
        auto* col = plat::Make<O_Detail_Property>(this);
        col->set_Name(name);
        col->set_Fld_Name(dict->Distr_Fld_name());
        col->set_Dict_Id(dict->Id());
        col->Saved = Logic_True;
        Add(col);
        // The detail may already have rows when the column arrives. With 3 rows it gets 3 cells
        // here, so its cells line up with those of the other columns.
        for (int row = col->Cells_Count(); row < Rows_Count(); ++row) col->Add_Empty_Cell();
        F_Distr_Cols.push_back(col);
    }
}

void O_Abs_Detail_Class::Add_Pending_Distr_Columns() {
    // Does nothing once the columns are in the table, so it can be called repeatedly; a failed
    // attempt leaves the flag set for the next call.
    if (F_Distr_Columns_Pending)
        F_Distr_Columns_Pending =
            !Add_Distr_Columns_Outside_Transaction(session_id(), Table_Info());
}

void O_Abs_Detail_Class::detail2data_table(O_Data_Table& data_table) const {
    data_table.Clear();
    for (int i = 0; i < Prop_Count(); ++i)
        if (const O_Detail_Property* col = Get_Col_At(i))
            data_table.Add_Column(col->Name(), col->Data_Type(), col->Name());
    for (int row = 0; row < Rows_Count(); ++row) {
        const int at = data_table.Add_Empty_Row() - 1;
        for (int i = 0; i < Prop_Count(); ++i)
            if (const O_Detail_Property* col = Get_Col_At(i))
                data_table.Set_Cell_AsText(col->Name(), at, col->Get_AsText(row));
    }
    data_table.F_Id = Name();
}

// Replaces the present rows and clears Record_Key. The new rows get no row key here, since only
// the values are taken over. A table column counts when its field name belongs to a detail column
// and the table also has a column under that detail column's name; others are skipped.
void O_Abs_Detail_Class::data_table2detail(const O_Data_Table& data_table) {
    Init_Data();
    for (int row = 0; row < data_table.Rows_Count(); ++row) {
        const int at = Add_Empty_Row() - 1;
        for (const auto& column : data_table.Columns()) {
            O_Detail_Property* col = Col_By_Fld_Name(column->F_Fld_Name);
            if (col && data_table.Get_Col_Index(col->Name()) >= 0)
                col->Set_AsText(at, data_table.Get_Cell_AsText(col->Name(), row));
        }
    }
}

// ---- Reading

T_Logic O_Abs_Detail_Class::Disk2Class_By_Flds(const O_Flds* keys) {
    Clear_Rows();
    const O_Table_Info* table = Table_Info();
    if (!table) return Logic_True;
    // Lines come back in the order they were saved: by the counter column, else by S_SERIAL.
    O_Flds order;
    const O_Detail_Property* counter = Detail_Attr ? Detail_Attr->Counter_Col : nullptr;
    order.Add_Text_Fld(
        counter && !Is_Empty_Text(counter->Fld_Name()) ? counter->Fld_Name() : "S_SERIAL", "");
    O_Query query;
    if (Open_Rec_Query_By_Info(session_id(), table, keys, &query, "", Logic_False, &order) == 0) {
        // One record taken over by each row in turn: its fields are the result's columns.
        O_Flds row;
        for (; query.not_eof(); query.Next()) {
            query.fill_Flds(row);
            // Marks the row as stored and unchanged, with the record's serial as its key, so the
            // next save updates this record rather than inserting a second one.
            O_Row_Info state;
            state.FRow_Key = row.get_text("S_SERIAL");
            state.set_Exist(Logic_True);
            state.FChanged = Logic_False;
            state.FDeleted = Logic_False;
            Append_Row_From_Flds(row, state);
        }
    }
    Init_Swap_Data();
    return Logic_True;
}

T_Logic O_Abs_Detail_Class::Disk2Class_By_Key() {
    const std::unique_ptr<O_Flds> keys = Key_Flds();
    return Disk2Class_By_Flds(keys.get());
}

// ---- Designing details in code

O_Detail_Property* Make_Detail_Column(plat::Component* owner, O_Detailed_Attributes* attributes,
                                      std::string_view name, T_Property_Type type,
                                      std::string_view fld_name) {
    // The owner and the attributes together decide where the column ends up. It is picked up when
    // it belongs to the detail (Load_Props) or to the header (Load_Master_Detail_Props) and points
    // to that detail's attributes, so columns of the header must exist before Assign_Detail_Attr
    // runs.
    auto* col = plat::Make<O_Detail_Property>(owner);
    col->set_Name(std::string(name));
    col->set_Prop_Type(type);
    col->set_Fld_Name(fld_name);
    col->set_Detailed_Attributes(attributes);
    return col;
}

}  // namespace qzv
