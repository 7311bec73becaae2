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
    : F_Single_Value(single_value), FBuffer_Latin(data_type), FOld_value_Latin(data_type) {
    if (single_value == Logic_False) F_Arab = std::make_unique<Arabic_Values>(data_type);
}

void O_Cell_Data::clear() {
    FBuffer_Latin.Clear();
    FOld_value_Latin.Clear();
    if (F_Arab) {
        F_Arab->Buffer.Clear();
        F_Arab->Old_Value.Clear();
    }
}

void O_Cell_Data::Assign(O_Cell_Data& other) {
    if (&other == this) return;
    if (F_Arab && other.F_Arab) {
        F_Arab->Buffer.Assign(&other.F_Arab->Buffer);
        F_Arab->Old_Value.Assign(&other.F_Arab->Old_Value);
    }
    FBuffer_Latin.Assign(&other.FBuffer_Latin);
    FOld_value_Latin.Assign(&other.FOld_value_Latin);
    FCell_Info.Assign(other.FCell_Info);
    FHint_Arab = other.FHint_Arab;
    FHint_Latin = other.FHint_Latin;
}

void O_Cell_Data::Set_Data_Type(T_Data_Type data_type) {
    FBuffer_Latin.set_Data_Type(data_type);
    FOld_value_Latin.set_Data_Type(data_type);
    if (F_Arab) {
        F_Arab->Buffer.set_Data_Type(data_type);
        F_Arab->Old_Value.set_Data_Type(data_type);
    }
}

void Set_Cell_Data_Type(O_Cell_Data& cell, T_Data_Type data_type) { cell.Set_Data_Type(data_type); }

// ---- O_Cells_Data ----

void O_Cells_Data::SetData_Type(T_Data_Type data_type) {
    if (data_type == f_data_type) return;
    f_data_type = data_type;
    for (const auto& cell : f_cells)
        if (cell) Set_Cell_Data_Type(*cell, data_type);
}

void O_Cells_Data::Add(std::unique_ptr<O_Cell_Data> cell) {
    if (!cell) return;
    Set_Cell_Data_Type(*cell, f_data_type);
    f_cells.push_back(std::move(cell));
}

void O_Cells_Data::Insert(int index, std::unique_ptr<O_Cell_Data> cell) {
    if (!cell) return;
    if (index < 0 || index > count()) throw List_Index_Error(index);
    Set_Cell_Data_Type(*cell, f_data_type);
    f_cells.insert(f_cells.begin() + index, std::move(cell));
}

std::unique_ptr<O_Cell_Data> O_Cells_Data::Delete(int index) {
    if (index < 0 || index >= count()) throw List_Index_Error(index);
    std::unique_ptr<O_Cell_Data> cell = std::move(f_cells[static_cast<std::size_t>(index)]);
    f_cells.erase(f_cells.begin() + index);
    return cell;
}

void O_Cells_Data::Assign(const O_Cells_Data& other) {
    if (&other == this) return;
    f_cells.clear();
    f_cells.reserve(other.f_cells.size());
    for (const auto& from : other.f_cells) {
        if (!from) continue;
        auto cell = std::make_unique<O_Cell_Data>(f_data_type, from->Single_Value());
        cell->Assign(*from);
        Add(std::move(cell));
    }
}

void O_Cells_Data::Exchange_Cells(O_Cells_Data& other) {
    f_cells.swap(other.f_cells);
    if (f_data_type == other.f_data_type) return;
    for (const auto& cell : f_cells) Set_Cell_Data_Type(*cell, f_data_type);
    for (const auto& cell : other.f_cells) Set_Cell_Data_Type(*cell, other.f_data_type);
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
