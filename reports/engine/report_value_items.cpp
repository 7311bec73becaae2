// Report items with values: where their values come from and the elements they make.
#include "reports/engine/report_value_items.h"

#include "core/data_table.h"
#include "core/dir_files.h"
#include "core/errors.h"
#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/query.h"
#include "dictionary/dictionary_entries.h"
#include "reports/engine/report_blocks.h"
#include "reports/engine/report_surface.h"

namespace qzv {

// ---- O_Rep_Item

void O_Rep_Item::Create() {
    // The base goes first because the left alignment below is only a default that kinds such as
    // O_Num_Item replace after their own base call. Check_Parent is virtual, so a page block item
    // applies its stricter test here and not the plain block test.
    O_Rep_Custom_Item::Create();
    Check_Parent();
    Alignment = haLeft;
}

void O_Rep_Item::Check_Parent() const {
    // An item without an owner passes; the test is only for one that has an owner but finds no
    // report block through it.
    if (Owner() != nullptr && Block() == nullptr) throw Error("Parent Is Not A BLOCK");
}

void O_Rep_Item::Loaded() {
    O_Rep_Custom_Item::Loaded();
    // An item that is not on a report keeps its recorded design untouched by the dictionary.
    if (Report() != nullptr) Load_From_Dict();
}

void O_Rep_Item::Load_From_Dict() {
    O_Rep_Custom_Item::Load_From_Dict();
    const O_Dict* dict = Dict();
    if (dict == nullptr) return;
    // Data type and format come from the entry whenever there is one, replacing what the item had.
    // The names and ids below only fill blanks, so a value set on the item wins there.
    Data_Type = dict->Data_Type();
    Format.Assign(dict->Format());
    if (Is_Empty_Text(Fld_Name_Arab)) Fld_Name_Arab = dict->AFld_Name();
    if (Is_Empty_Text(Fld_Name_Latin)) Fld_Name_Latin = dict->LFld_Name();
    if (Is_Empty_Text(Form_ID)) Form_ID = dict->Module_Form_Id("");
    if (Is_Empty_Text(Search_ID)) Search_ID = dict->FSearch;
}

void O_Rep_Item::set_Fld_Name(std::string_view name) {
    // Both languages then read the same field. Set Fld_Name_Arab and Fld_Name_Latin directly when
    // each language has a column of its own.
    Fld_Name_Arab = std::string(name);
    Fld_Name_Latin = std::string(name);
}

std::string O_Rep_Item::actual_Fld_Name_Arab() const {
    // The fallback is worked out at each read and not stored, so a later change of the field name
    // is followed as long as the actual name stays blank.
    if (Report() != nullptr && Is_Empty_Text(F_actual_Fld_Name_Arab)) return Fld_Name_Arab;
    return F_actual_Fld_Name_Arab;
}

std::string O_Rep_Item::actual_Fld_Name_Latin() const {
    if (Report() != nullptr && Is_Empty_Text(F_actual_Fld_Name_Latin)) return Fld_Name_Latin;
    return F_actual_Fld_Name_Latin;
}

void O_Rep_Item::set_actual_Fld_Name(std::string_view name) {
    // Passing a blank name brings back the fallback to the field names on a report.
    F_actual_Fld_Name_Arab = std::string(name);
    F_actual_Fld_Name_Latin = std::string(name);
}

O_Value& O_Rep_Item::Current_Value(T_Language language) {
    return language == LATIN ? F_Latin_Current : F_Arabic_Current;
}

const O_Value& O_Rep_Item::Get_Current_Value(T_Language language) const {
    // A single-valued item answers with the Arabic slot for every language. Only a two-valued item
    // asked for a language other than the first one reads the Latin slot.
    if (Single_Value == Logic_False && language != Get_Lang1()) return F_Latin_Current;
    return F_Arabic_Current;
}

void O_Rep_Item::Clear_Current_value() {
    F_Arabic_Current.Clear();
    F_Latin_Current.Clear();
}

bool O_Rep_Item::Read_Block_Field(T_Language language, bool params, O_Value& out) const {
    // On false, out is left untouched, and callers rely on this: a caption or control text put
    // there earlier survives when the row has no such field.
    const O_BLOCK* block = Block();
    if (block == nullptr) return false;
    const std::string& name = language == Get_Lang1() ? Fld_Name_Arab : Fld_Name_Latin;
    if (Is_Empty_Text(name)) return false;
    if (block->Query != nullptr && block->Query->Active()) {
        std::unique_ptr<O_Fld> fld = block->Query->Fld_is_Exist(name);
        // An active query settles the matter: when it lacks the field, the data table below is not
        // tried. The table serves only blocks without an active query.
        if (fld == nullptr) return false;
        if (params && Is_Param_Fld_Name(name)) {
            // A parameter field holds name=value pairs: the language's actual name picks one.
            const std::string arab = actual_Fld_Name_Arab();
            const std::string latin = actual_Fld_Name_Latin();
            if (language == ARABIC && Is_Not_Empty_Text(arab))
                out.set_AsText(fld->Get_AsText_from_param(arab));
            else if (language == LATIN && Is_Not_Empty_Text(latin))
                out.set_AsText(fld->Get_AsText_from_param(latin));
            else
                out.set_AsText(fld->AsText());
        } else {
            // A field that exists but is blank still counts as found and overwrites out with its
            // blank text.
            out.set_AsText(fld->AsText());
        }
        return true;
    }
    if (block->Data_Table != nullptr && block->Data_Table->Get_Col_Index(name) >= 0) {
        out.set_AsText(block->Data_Table->Get_AsText(name));
        return true;
    }
    return false;
}

void O_Rep_Item::Finish_Value(T_Language language, O_Value& out) {
    const auto& event = language == Get_Lang1() ? Get_Data_Arab_Event : Get_Data_Latin_Event;
    // The order matters. The data event may replace the value read, and its result is kept as the
    // current value; the item event and the expression come later, so they change only what is
    // printed and not what Get_Current_Value returns.
    if (event) event(out);
    Current_Value(language).Assign(&out);
    Do_Get_Item_Value(language, out);
    if (Calculated == Logic_True)
        if (const O_BLOCK* block = Block()) block->Get_Col_exp_Value(*this, out);
    // Done last so that line breaks brought in by the events or the expression are replaced too.
    // It tests the type of out, not of the item, since those steps work on out itself.
    if (out.Data_Type() == IS_TEXT) out.set_AsText(Crlf_To_Blanks(out.AsText()));
}

void O_Rep_Item::Get_Item_Value(const O_Value* value, T_Language language, O_Value& out) {
    out.set_Data_Type(Data_Type);
    if (value != nullptr) {
        // A given value is final: no field is read, and no event or expression runs on it. It is
        // still recorded, so AsText and AsNum follow it.
        out.Assign_Value(value);
        Current_Value(language).Assign(&out);
        return;
    }
    // The result is ignored on purpose of the flow: Finish_Value runs even when no field was
    // found, so that an event or expression alone can supply the value.
    Read_Block_Field(language, true, out);
    Finish_Value(language, out);
}

void O_Rep_Item::Fill_Values(O_Element& element) {
    element.Clear_On_Empty = Clear_On_Empty;
    element.Single_Value = Single_Value;
    element.Data_Type = Data_Type;
    // Get_Item_Value is virtual, so each kind brings its own sources. The Latin side of the
    // element is filled only for a two-valued item, with the second language's field and event.
    Get_Item_Value(nullptr, Get_Lang1(), element.Arabic_Value());
    if (Single_Value == Logic_False) Get_Item_Value(nullptr, Get_Lang2(), element.Latin_Value());
}

void O_Rep_Item::Set_Element_Caption(O_Element& element) {
    if (const O_Dict* dict = Dict()) {
        const O_Text& entry = dict->Caption();
        // A forcing entry replaces both sides; otherwise each side is completed by itself. With
        // the item's caption blank in Arabic and "Total" in Latin, the Arabic comes from the entry
        // and "Total" stays. The item's own Caption is changed, so later calls start from the
        // completed text.
        if (dict->F_Force_Text == Logic_True)
            Caption.Assign(entry.AText(), entry.LText());
        else
            Caption.Assign(Is_Empty_Text(Caption.AText()) ? entry.AText() : Caption.AText(),
                           Is_Empty_Text(Caption.LText()) ? entry.LText() : Caption.LText());
    }
    element.Caption.Assign(Caption.AText(), Caption.LText());
    element.Cap_Width = Cap_Width;
}

std::unique_ptr<O_Element> O_Rep_Item::Generate_Element(int left, int top, int width, int height) {
    auto element = std::make_unique<O_Text_Element>(left, top, width, height);
    Fill_Values(*element);
    Set_Element_Caption(*element);
    Set_Element_Attributes(*element);
    element->Dict_Id = Dict_Id;
    element->form_param = form_param;
    return element;
}

// ---- O_Rep_Block_Item

void O_Rep_Block_Item::Check_Parent() const {
    // This replaces the base test instead of adding to it: the owner itself must be a page block,
    // not merely lead to some block.
    if (Owner() != nullptr && dynamic_cast<O_Page_Block*>(Owner()) == nullptr)
        throw Error("Item Must Be Created On Page Block");
}

// ---- O_Rep_Value_Item

void O_Rep_Value_Item::Create() {
    O_Rep_Block_Item::Create();
    // Taken once from the width at creation; nothing here follows a later change of the width.
    Cap_Width = Width() / 2;
}

bool O_Rep_Value_Item::control_text(T_Language language, T_Rep_Control_Text& text) const {
    // A control is read only with an id, a report that has an owner to search, and a desktop that
    // supplies the Control_Text hook. If one is missing the answer is false and the item falls
    // back on its other sources.
    if (Is_Empty_Text(Control_Id)) return false;
    const O_CustomReport* report = Report();
    if (report == nullptr || report->Owner() == nullptr || !Report_Desktop().Control_Text)
        return false;
    return Report_Desktop().Control_Text(*report->Owner(), Control_Id, language, text);
}

void O_Rep_Value_Item::Get_Item_Value(const O_Value* value, T_Language language, O_Value& out) {
    out.set_Data_Type(Data_Type);
    const std::string& caption = language == Get_Lang1() ? Caption.AText() : Caption.LText();
    // Sources are laid over each other from weakest to strongest. For a text item with caption
    // "Branch", control value "12" and row field "15", out goes from "Branch" to "12" to "15";
    // without the field it stays "12", and without the control too, "Branch". The events in
    // Finish_Value can still change it.
    if (Is_Not_Empty_Text(caption)) out.set_AsText(caption);
    if (value != nullptr) {
        O_Rep_Item::Get_Item_Value(value, language, out);
        return;
    }
    if (T_Rep_Control_Text control; control_text(language, control) && control.Has_Value)
        out.set_AsText(control.Value);
    // The row's field wins over the control.
    Read_Block_Field(language, false, out);
    Finish_Value(language, out);
}

void O_Rep_Value_Item::Set_Element_Caption(O_Element& element) {
    O_Rep_Item::Set_Element_Caption(element);
    T_Rep_Control_Text control;
    if (!control_text(Language(), control)) return;
    // Runs after the base has completed Caption from the dictionary, so the control is the last
    // resort for each side. Its text goes to the element only; the item's Caption is not changed
    // by it.
    element.Caption.Assign(
        Is_Empty_Text(Caption.AText()) ? control.Caption.AText() : Caption.AText(),
        Is_Empty_Text(Caption.LText()) ? control.Caption.LText() : Caption.LText());
}

std::unique_ptr<O_Element> O_Rep_Value_Item::Generate_Element(int left, int top, int width,
                                                              int height) {
    auto element = O_Rep_Item::Generate_Element(left, top, width, height);
    Set_Element_Caption(*element);
    return element;
}

void O_Text_Item::Create() {
    O_Rep_Value_Item::Create();
    // Makes Fill_Values read the second language as well, through Fld_Name_Latin and the Latin
    // data event.
    Single_Value = Logic_False;
}

// ---- Numbers and dates

void O_Num_Item::Create() {
    O_Rep_Single_Value_Item::Create();
    Data_Type = IS_NUMBER;
    // Must follow the base call, which sets left alignment.
    Alignment = haRight;
}

std::unique_ptr<O_Element> O_Num_Item::Generate_Element(int left, int top, int width, int height) {
    auto element = std::make_unique<O_Num_Element>(left, top, width, height);
    element->Negative_Format = Negative_Format;
    element->Size = Format.Length();
    element->Dec = Format.Dec();
    // Set again at each printing, before Fill_Values, so a number is read once even if the flag
    // was changed in between.
    Single_Value = Logic_True;
    Fill_Values(*element);
    // Both current slots then hold the same number, whichever of them is asked for.
    Current_Value(LATIN).Assign(&Current_Value(ARABIC));
    Set_Element_Caption(*element);
    Set_Element_Attributes(*element);
    element->PrintingFormat = PrintingFormat;
    element->Dict_Id = Dict_Id;
    return element;
}

void O_Date_Item::Create() {
    O_Rep_Single_Value_Item::Create();
    Data_Type = IS_DATE;
}

std::unique_ptr<O_Element> O_Date_Item::Generate_Element(int left, int top, int width, int height) {
    auto element = std::make_unique<O_Date_Element>(left, top, width, height);
    // The value is not formatted here; calendar and format travel with it on the element.
    element->Date_Type = Date_Type;
    element->Date_Format = Date_Format;
    Fill_Values(*element);
    Current_Value(LATIN).Assign(&Current_Value(ARABIC));
    Set_Element_Caption(*element);
    Set_Element_Attributes(*element);
    element->Dict_Id = Dict_Id;
    return element;
}

// ---- Lines and pictures

void O_Line_Item::Create() {
    O_Rep_Block_Item::Create();
    Item_Shape = isLine;
}

std::unique_ptr<O_Element> O_Line_Item::Generate_Element(int left, int top, int width, int height) {
    // Callers must accept a null element, here and from a hidden picture.
    if (IS_Hidden() == Logic_True) return nullptr;
    auto element = std::make_unique<O_Line_Element>(Line_Direction, left, top, width, height);
    Set_Element_Attributes(*element);
    // Comes after the attributes so that it overrides the color they may have set.
    element->set_Color(0);
    return element;
}

void O_Picture_Item::Create() {
    O_Rep_Block_Item::Create();
    Item_Shape = isPicture;
    Data_Type = IS_IMAGE;
}

void O_Picture_Item::set_Picture(const T_Stream& picture) { F_Picture.Assign(&picture); }

void O_Picture_Item::set_PictureType(TPictureType type) {
    // ptNone is ignored, so this setter cannot take a type back once one is set.
    if (type == F_PictureType || type == ptNone) return;
    F_PictureType = type;
    Load_Picture();
}

void O_Picture_Item::set_FileName(std::string_view name) {
    // The same name again does not reread the file, even if its content has changed.
    if (name == F_FileName) return;
    F_FileName = std::string(name);
    // A blank name keeps the type, and Load_Picture then returns early, so the picture already
    // loaded stays.
    if (Is_Not_Empty_Text(name)) F_PictureType = ptFile;
    Load_Picture();
}

void O_Picture_Item::set_ResID(std::string_view id) {
    if (id == F_ResID) return;
    F_ResID = std::string(id);
    if (Is_Not_Empty_Text(id)) F_PictureType = ptRes;
    Load_Picture();
}

void O_Picture_Item::Load_Picture() {
    // The program carries no picture resources: ptRes leaves the picture as it is.
    if (F_PictureType != ptFile || Is_Empty_Text(F_FileName)) return;
    // "/img/a.bmp" and "C:\a.bmp" are used as they are, while "img/a.bmp" is joined to the
    // program's folder. A colon in second place is enough to count as rooted.
    const bool rooted = F_FileName.starts_with('/') || F_FileName.starts_with('\\') ||
                        (F_FileName.size() > 1 && F_FileName[1] == ':');
    const std::string path = rooted ? F_FileName : Join_Path(Program_Path(), F_FileName);
    const std::string found = Find_File_Ignore_Case(path);
    // When the file is not found, the previous picture is kept.
    if (!found.empty() && Path_Entry_Exists(found)) F_Picture.loadfromfile(found);
}

void O_Picture_Item::Get_Item_Value(const O_Value* value, T_Language language, O_Value& out) {
    out.set_Data_Type(IS_IMAGE);
    if (value != nullptr) {
        out.Assign_Value(value);
        return;
    }
    // The item's own picture is only a starting value: the item event sees it, then the data event
    // or the block's field may replace it.
    if (language == Get_Lang1()) out.set_Asstream(&F_Picture);
    Do_Get_Item_Value(language, out);
    if (Get_Data_Arab_Event) {
        // With a data event the block's field is not read at all.
        Get_Data_Arab_Event(out);
        return;
    }
    const O_BLOCK* block = Block();
    if (block == nullptr || Is_Empty_Text(Fld_Name_Arab)) return;
    if (block->Query != nullptr && block->Query->Active()) {
        // The field's buffer is assigned instead of its text, because an image is raw bytes. A
        // missing field leaves the earlier value standing.
        if (std::unique_ptr<O_Fld> fld = block->Query->Fld_is_Exist(Fld_Name_Arab))
            out.Assign_Value(&fld->Buffer());
    }
}

std::unique_ptr<O_Element> O_Picture_Item::Generate_Element(int left, int top, int width,
                                                            int height) {
    if (IS_Hidden() == Logic_True) return nullptr;
    auto element = std::make_unique<O_Picture_Element>(left, top, width, height);
    element->Data_Type = IS_IMAGE;
    Get_Item_Value(nullptr, Get_Lang1(), element->Arabic_Value());
    Set_Element_Attributes(*element);
    return element;
}

}  // namespace qzv
