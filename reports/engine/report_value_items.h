// Report items with values: the pieces of a page block whose value comes from the block's query
// or data table row, a criteria control of the report's query form, an expression over printed
// values, or the form's events; numbers, dates, lines and pictures. Each visible item makes one
// output element where its block prints.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/code_formats.h"
#include "core/dates.h"
#include "core/enumerations.h"
#include "core/typed_values.h"
#include "reports/engine/output_elements.h"
#include "reports/engine/report_items.h"

namespace qzv {

struct T_Rep_Control_Text;

class O_Rep_Item : public O_Rep_Custom_Item {
protected:
    // Built by plat::Make.
    using O_Rep_Custom_Item::O_Rep_Custom_Item;

public:
    // The item lives on a report block ("Parent Is Not A BLOCK"); left aligned.
    void Create() override;
    // The design recorded; on a report the dictionary entry is loaded.
    void Loaded() override;
    // The entry's data type, format, field names, form and search ids fill what is unset.
    void Load_From_Dict() override;

    // Given: the value, kept as the language's current value. Else the block query's field
    // (a parameter field by its actual name), else the data table's field, of the language's
    // field name; then the data event, the current value, the item event, the expression of a
    // calculated item and, for texts, CR LF to blanks.
    void Get_Item_Value(const O_Value* value, T_Language language, O_Value& out) override;
    std::unique_ptr<O_Element> Generate_Element(int left, int top, int width, int height) override;
    // The caption (completed from the dictionary entry) and the caption width into the element.
    virtual void Set_Element_Caption(O_Element& element);

    // The one field name of both languages (reads the Arabic one).
    const std::string& Fld_Name() const { return Fld_Name_Arab; }
    void set_Fld_Name(std::string_view name);
    // The name of a parameter inside a parameter field; on a report a blank one is the field
    // name of the language.
    std::string actual_Fld_Name_Arab() const;
    std::string actual_Fld_Name_Latin() const;
    void set_actual_Fld_Name(std::string_view name);

    // The current value of a two-valued item in a language other than the first is the Latin
    // one; else the Arabic one.
    const O_Value& Get_Current_Value(T_Language language) const;
    std::string AsText() const { return Get_Current_Value(Language()).AsText(); }
    long double AsNum() const { return Get_Current_Value(Language()).AsNum(); }
    void Clear_Current_value();

    T_Rep_Item_Type Item_Type = itItem;
    T_Rep_Item_Shape Item_Shape = isText;
    std::string Form_ID;
    std::string Search_ID;
    int Help_ID = 0;
    std::string table_alias;
    O_Format Format;
    T_Logic Calculated = Logic_False;
    T_Logic Single_Value = Logic_True;
    std::string Calc_Exp;
    std::string Fld_Name_Arab;
    std::string Fld_Name_Latin;

protected:
    // Parent check of the kind.
    virtual void Check_Parent() const;
    // The field of the language's name from the block's query (parameter fields allowed or
    // not), else its data table; true when found.
    bool Read_Block_Field(T_Language language, bool params, O_Value& out) const;
    // After the value is read: the data event, the current value, the item event, the
    // expression, CR LF to blanks.
    void Finish_Value(T_Language language, O_Value& out);
    // The current value of the language: the Latin one for LATIN, else the Arabic one.
    O_Value& Current_Value(T_Language language);
    // The element's values for the first language, and the second for a two-valued item.
    void Fill_Values(O_Element& element);

private:
    std::string F_actual_Fld_Name_Arab;
    std::string F_actual_Fld_Name_Latin;
    O_Value F_Arabic_Current{IS_TEXT};
    O_Value F_Latin_Current{IS_TEXT};
};

// An item of a page block (header or footer).
class O_Rep_Block_Item : public O_Rep_Item {
protected:
    using O_Rep_Item::O_Rep_Item;
    // A page block or none ("Item Must Be Created On Page Block").
    void Check_Parent() const override;
};

// A value shown with a caption: from a criteria control of the report's query form, then the
// block's row.
class O_Rep_Value_Item : public O_Rep_Block_Item {
protected:
    using O_Rep_Block_Item::O_Rep_Block_Item;

public:
    // The caption takes half the width.
    void Create() override;
    // The caption of the language when not blank; given: the value; else the control's text,
    // then the block's field (no parameter fields); then as every item.
    void Get_Item_Value(const O_Value* value, T_Language language, O_Value& out) override;
    std::unique_ptr<O_Element> Generate_Element(int left, int top, int width, int height) override;
    // A blank caption side of the element takes the control's caption.
    void Set_Element_Caption(O_Element& element) override;

    std::string Control_Id;

private:
    // The control of Control_Id read in the language; false without one.
    bool control_text(T_Language language, T_Rep_Control_Text& text) const;
};

class O_Rep_Single_Value_Item : public O_Rep_Value_Item {
protected:
    using O_Rep_Value_Item::O_Rep_Value_Item;
};

class O_ID_Item : public O_Rep_Single_Value_Item {
protected:
    using O_Rep_Single_Value_Item::O_Rep_Single_Value_Item;
};

// Two values, one per language.
class O_Text_Item : public O_Rep_Value_Item {
protected:
    using O_Rep_Value_Item::O_Rep_Value_Item;

public:
    void Create() override;
};

class O_Num_Item : public O_Rep_Single_Value_Item {
protected:
    using O_Rep_Single_Value_Item::O_Rep_Single_Value_Item;

public:
    void Create() override;
    std::unique_ptr<O_Element> Generate_Element(int left, int top, int width, int height) override;
    T_Negative_Num_Format Negative_Format = nfSigned;
    T_Numeric_Format PrintingFormat = nfDefined;
};

class O_Date_Item : public O_Rep_Single_Value_Item {
protected:
    using O_Rep_Single_Value_Item::O_Rep_Single_Value_Item;

public:
    void Create() override;
    std::unique_ptr<O_Element> Generate_Element(int left, int top, int width, int height) override;
    T_Date_Format Date_Format = DD_MM_YY;
    T_Date_Type Date_Type = GREGORIAN;
    T_Logic Date_Type_Original = Logic_True;
};

class O_Line_Item : public O_Rep_Block_Item {
protected:
    using O_Rep_Block_Item::O_Rep_Block_Item;

public:
    void Create() override;
    // None while hidden.
    std::unique_ptr<O_Element> Generate_Element(int left, int top, int width, int height) override;
    T_Line_Direction Line_Direction = ldHorizontal;
};

class O_Picture_Item : public O_Rep_Block_Item {
protected:
    using O_Rep_Block_Item::O_Rep_Block_Item;

public:
    void Create() override;
    // Given: the value. Else the item's own picture (first language), the item event; then the
    // Arabic data event, else the block's field of the Arabic name.
    void Get_Item_Value(const O_Value* value, T_Language language, O_Value& out) override;
    // None while hidden.
    std::unique_ptr<O_Element> Generate_Element(int left, int top, int width, int height) override;

    // The picture's bytes; a file is looked up under the program's folder unless absolute.
    const T_Stream& Picture() const { return F_Picture; }
    void set_Picture(const T_Stream& picture);
    TPictureType PictureType() const { return F_PictureType; }
    void set_PictureType(TPictureType type);
    const std::string& FileName() const { return F_FileName; }
    void set_FileName(std::string_view name);
    const std::string& ResID() const { return F_ResID; }
    void set_ResID(std::string_view id);

private:
    void Load_Picture();
    T_Stream F_Picture;
    TPictureType F_PictureType = ptNone;
    std::string F_FileName;
    std::string F_ResID;
};

// A list of items, not owning them.
class O_Items_List {
public:
    void Add(O_Rep_Custom_Item* item) { F_Items.push_back(item); }
    int Count() const { return static_cast<int>(F_Items.size()); }
    O_Rep_Custom_Item* Get_Item(int index) const {
        return F_Items[static_cast<std::size_t>(index)];
    }
    void Set_Item(int index, O_Rep_Custom_Item* item) {
        F_Items[static_cast<std::size_t>(index)] = item;
    }
    void Sort_Items_by_order() { qzv::Sort_Items_by_order(F_Items); }

private:
    std::vector<O_Rep_Custom_Item*> F_Items;
};

}  // namespace qzv
