// Company info, grid cells, form-added menu and dictionary descriptions, folder files and
// bilingual list-item lines.
#include "core/descriptors.h"

#include "core/basic_sessions.h"
#include "core/dir_files.h"
#include "core/main_settings.h"
#include "core/numbers.h"

namespace qzv {

// ---- O_Comp_Info ----

void O_Comp_Info::Assign(const O_Comp_Info& other) {
    F_Comp_Id = other.F_Comp_Id;
    F_Module_Id = other.F_Module_Id;
    F_Get_Comp_Event = other.F_Get_Comp_Event;
}

std::string O_Comp_Info::Comp_Id() const {
    if (F_Get_Comp_Event) {
        std::string text = F_Comp_Id;
        F_Get_Comp_Event(&text);
        return text;
    }
    if (F_Comp_Id.empty()) return Get_Session_Comp_Id(Default_Session_Id());
    return F_Comp_Id;
}

// ---- O_Cell_Info ----

O_Cell_Info::~O_Cell_Info() = default;

void O_Cell_Info::init_data() {
    FActive = Logic_True;
    FChanged = Logic_False;
    FColor = clNone;
    f_text_buffer.clear();
}

O_Format& O_Cell_Info::Cell_Format() {
    if (!FCell_Format) FCell_Format = std::make_unique<O_Format>();
    return *FCell_Format;
}

void O_Cell_Info::set_Cell_Format(const O_Format& format) { Cell_Format().Assign(format); }

long double O_Cell_Info::buffer_asnum() const { return Text_To_Num(f_text_buffer); }

void O_Cell_Info::set_buffer_asnum(long double number) { f_text_buffer = Num_To_Str(number); }

void O_Cell_Info::Assign(const O_Cell_Info& other) {
    if (&other == this) return;
    FActive = other.FActive;
    FChanged = other.FChanged;
    FColor = other.FColor;
    if (other.FCell_Format)
        Cell_Format().Assign(*other.FCell_Format);
    else
        FCell_Format.reset();
}

// ---- O_Cell_Data ----

O_Cell_Data::O_Cell_Data(T_Data_Type data_type, T_Logic single_value)
    : F_Single_Value(single_value),
      FBuffer_Latin(std::make_unique<O_Value>(data_type)),
      FOld_value_Latin(std::make_unique<O_Value>(data_type)),
      FCell_Info(std::make_unique<O_Cell_Info>()) {
    if (single_value == Logic_False) {
        FBuffer_Arab = std::make_unique<O_Value>(data_type);
        FOld_Value_Arab = std::make_unique<O_Value>(data_type);
    }
}

void O_Cell_Data::clear() {
    for (O_Value* value :
         {FBuffer_Latin.get(), FOld_value_Latin.get(), FBuffer_Arab.get(), FOld_Value_Arab.get()})
        if (value) value->Clear();
}

void O_Cell_Data::Assign(O_Cell_Data& other) {
    if (&other == this) return;
    auto pair = [](std::unique_ptr<O_Value>& to, const std::unique_ptr<O_Value>& from) {
        if (to && from) to->Assign(from.get());
    };
    pair(FBuffer_Arab, other.FBuffer_Arab);
    pair(FBuffer_Latin, other.FBuffer_Latin);
    pair(FOld_Value_Arab, other.FOld_Value_Arab);
    pair(FOld_value_Latin, other.FOld_value_Latin);
    FCell_Info->Assign(*other.FCell_Info);
    FHint_Arab = other.FHint_Arab;
    FHint_Latin = other.FHint_Latin;
}

void O_Cell_Data::Set_Data_Type(T_Data_Type data_type) {
    for (O_Value* value :
         {FBuffer_Latin.get(), FOld_value_Latin.get(), FBuffer_Arab.get(), FOld_Value_Arab.get()})
        if (value) value->set_Data_Type(data_type);
}

void Set_Cell_Data_Type(O_Cell_Data& cell, T_Data_Type data_type) { cell.Set_Data_Type(data_type); }

// ---- O_Cells_Data ----

void O_Cells_Data::SetData_Type(T_Data_Type data_type) {
    if (data_type == f_data_type) return;
    f_data_type = data_type;
    for (int i = 0; i < count(); ++i)
        if (O_Cell_Data* cell = Get_Cell_Data(i)) Set_Cell_Data_Type(*cell, data_type);
}

O_Cell_Data* O_Cells_Data::Get_Cell_Data(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return static_cast<O_Cell_Data*>(get_obj(index));
}

void O_Cells_Data::Add(std::unique_ptr<O_Cell_Data> cell) {
    if (!cell) return;
    Set_Cell_Data_Type(*cell, f_data_type);
    Add_Owned(std::move(cell));
}

void O_Cells_Data::Insert(int index, std::unique_ptr<O_Cell_Data> cell) {
    if (!cell) return;
    Set_Cell_Data_Type(*cell, f_data_type);
    Insert_Owned(index, std::move(cell));
}

std::unique_ptr<O_Cell_Data> O_Cells_Data::Delete(int index) { return Take(index); }

void O_Cells_Data::Assign(const O_Cells_Data& other) {
    if (&other == this) return;
    clear_data();
    for (int i = 0; i < other.count(); ++i) {
        O_Cell_Data* from = other.Get_Cell_Data(i);
        if (!from) continue;
        auto cell = std::make_unique<O_Cell_Data>(f_data_type, from->Single_Value());
        cell->Assign(*from);
        Add(std::move(cell));
    }
}

// ---- helpers ----

Text_Lines Get_Folder_Files(std::string_view folder, std::string_view mask) {
    Text_Lines files;
    for (const std::string& name : Get_Dir_Files(std::string(folder) + std::string(mask), mask))
        files.add(name);
    return files;
}

void Split_Lang_List_Lines(const Text_Lines& lines, Text_Lines& arabic_captions,
                           Text_Lines& latin_captions, Text_Lines& arabic_values,
                           Text_Lines& latin_values) {
    for (const Text_Line& line : lines) {
        if (Is_Empty_Text(line.text)) continue;
        Text_Lines parts = Split_By_Char(line.text, U';');
        if (parts.count() == 0) continue;
        T_Language language = Text_To_Language(Trim_Text(parts[0]));
        Text_Lines* captions = nullptr;
        Text_Lines* values = nullptr;
        if (language == ARABIC) {
            captions = &arabic_captions;
            values = &arabic_values;
        } else if (language == LATIN) {
            captions = &latin_captions;
            values = &latin_values;
        } else {
            continue;
        }
        if (parts.count() > 1) captions->add(parts[1]);
        if (parts.count() > 2) values->add(parts[2]);
    }
}

}  // namespace qzv
