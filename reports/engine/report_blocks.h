// Report blocks: rectangular areas of a report's design that hold report items and turn them
// into output elements when fired. The report tables derive from O_BLOCK; a page block (the page
// header and footer) prints as a whole at the report's current position.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/bilingual_texts.h"
#include "core/colors_and_fonts.h"
#include "core/enumerations.h"
#include "platform/component/component.h"
#include "reports/engine/output_elements.h"

namespace qzv {

class O_CustomReport;
class O_Data_Table;
class O_Flds;
class O_Query;
class O_Rep_Custom_Item;
class O_Rep_Item;
class O_Rep_Row_Info;
class O_Value;

class O_BLOCK : public plat::Component {
protected:
    // Built by plat::Make; the owner is the report surface.
    using plat::Component::Component;

public:
    // A block lives on a report surface: another owner is refused ("Parent Is Not A Report").
    void Create() override;

    const std::string& Id() const { return F_Id; }
    void set_Id(std::string_view id) { F_Id = std::string(id); }
    O_Text& Cap_Text() { return F_Cap_Text; }

    // The report surface that owns the block (none without one).
    O_CustomReport* Report() const;
    std::string session_id() const;
    // The report's language; LATIN without a report.
    virtual T_Language Language() const;

    // The position on the report page and the size, in report pixels.
    int Actual_Left() const { return F_ALeft; }
    void set_Actual_Left(int left) { F_ALeft = left; }
    int Actual_Top() const { return F_ATop; }
    void set_Actual_Top(int top) { F_ATop = top; }
    int Width() const { return F_Width; }
    void set_Width(int width) { F_Width = width; }
    int Height() const { return F_Height; }
    void set_Height(int height) { F_Height = height; }

    T_Rep_Item_Mode Item_Mode() const { return F_Item_Mode; }
    void set_Item_Mode(T_Rep_Item_Mode mode) { F_Item_Mode = mode; }
    T_Logic IS_Visible() const;
    T_Logic IS_Hidden() const;
    void Hide_Item() { F_Item_Mode = imHidden; }
    void Show_Item() { F_Item_Mode = imVisible; }

    // The block's data: its query (not owned), else an in-memory data table (not owned).
    O_Query* Query = nullptr;
    O_Data_Table* Data_Table = nullptr;
    // The field of the current row, from the open query, else the data table; empty when
    // missing.
    std::string Field_Text(std::string_view name) const;
    // Whether the open query, else the data table, has the field.
    bool Has_Row_Field(std::string_view name) const;

    // The first item whose id, or upper-cased component name, is the upper-cased name.
    O_Rep_Custom_Item* get_rep_item(std::string_view name) const;
    // The items that are not hidden, by their order (Sort_Items_by_order).
    std::vector<O_Rep_Custom_Item*> sort_items_by_order() const;

    // The elements of the last firing; once the firing is placed on the printer (painted and
    // freed) the list is emptied, and the values stay in the last firing's fields.
    const O_Element_List& generated_elements() const { return f_generated_element_list; }

    // The block's row of that number on the page of the report; none.
    O_Rep_Row_Info* Get_Row_Info(int page, int row_no) const;
    // For every element of the row made by a report item, a field named by the item's
    // component name, of its data type, holding the element's value: 0 when a field was added,
    // -1 otherwise (also for a missing row).
    int fill_Row_data_asflds(int page, int row_no, O_Flds& flds) const;
    // fill_Row_data_asflds for every row number of the page; the last answer, -1 without rows.
    int fill_block_data_asflds(int page, O_Flds& flds) const;
    // The values of the last firing's report items, by component name; 0.
    int fill_flds_from_element_list(O_Flds& flds) const;
    // The calculated value of an item: its expression over the block's row, the rows of the
    // report's current page, the page's value items and the last firing; a number takes the
    // expression's result (or the sum of the fields named), a text appends each named field's
    // text and a blank. Answers -1.
    virtual int Get_Col_exp_Value(const O_Rep_Item& item, O_Value& value) const;

protected:
    O_Element_List f_generated_element_list;
    // The values of the last firing, by item component name.
    std::unique_ptr<O_Flds> f_last_firing_flds;

private:
    std::string F_Id;
    O_Text F_Cap_Text;
    int F_ALeft = 0;
    int F_ATop = 0;
    int F_Width = 300;
    int F_Height = 120;
    T_Rep_Item_Mode F_Item_Mode = imVisible;
    TColor F_Color = 0;

public:
    // The colour the block shows in the designer.
    TColor Color() const { return F_Color; }
    void set_Color(TColor color) { F_Color = color; }
};

class O_Page_Block : public O_BLOCK {
protected:
    using O_BLOCK::O_BLOCK;

public:
    // The top of the items when the page has no current position yet.
    virtual int Get_Print_Top() const { return Actual_Top(); }
    virtual T_Logic Can_Print() { return Do_Before_Print(); }
    virtual T_Logic Do_Before_Print();
    virtual T_Logic Do_After_Print();
    virtual void Do_On_Print();
    // Prints the block's items at the report's current top; a secured value or a code outside
    // the dictionary's prefix refuses the block: nothing is placed and the top goes back.
    virtual T_Logic Fire();
    // Whether the block prints on the report's current page (One_Time_Only).
    virtual T_Logic Can_Print_in_Page() const;

    std::function<void(T_Logic& result)> Before_Print;
    std::function<void(O_Page_Block* sender)> On_Print;
    std::function<void(T_Logic& result)> After_Print;
    T_Logic One_Time_Only = Logic_False;
    T_Logic Add_Height2Table = Logic_True;
    // The item being generated while the block fires; none otherwise.
    O_Rep_Custom_Item* Current_Item() const { return F_Current_Item; }

private:
    O_Rep_Custom_Item* F_Current_Item = nullptr;
};

class O_PageHeader : public O_Page_Block {
protected:
    using O_Page_Block::O_Page_Block;

public:
    // "رأس الصفحة" / "Page Header Area", coloured $80FFFF.
    void Create() override;
};

class O_PageFooter : public O_Page_Block {
protected:
    using O_Page_Block::O_Page_Block;

public:
    // "ذيل الصفحة" / "Page Footer Area", coloured $80FFFF, 75 high.
    void Create() override;
    int Get_Print_Top() const override;
    T_Logic Can_Print_in_Page() const override;
};

}  // namespace qzv
