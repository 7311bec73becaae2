// Report blocks: rectangular areas of a report's design that hold report items and turn them
// into output elements when fired. The report tables derive from O_BLOCK; a page block (the page
// header and footer) prints as a whole at the report's current position.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bilingual_texts.h"
#include "core/enumerations.h"
#include "platform/component/component.h"
#include "reports/engine/output_elements.h"

namespace qzv {

class O_CustomReport;
class O_Rep_Custom_Item;

class O_BLOCK : public plat::Component {
protected:
    // Built by plat::Make; the owner is the report surface.
    using plat::Component::Component;

public:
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

    // The first item whose id, or upper-cased component name, is the upper-cased name.
    O_Rep_Custom_Item* get_rep_item(std::string_view name) const;
    // The items that are not hidden, by their order (stable).
    std::vector<O_Rep_Custom_Item*> sort_items_by_order() const;

    // The elements of the last firing (not owned once placed).
    const O_Element_List& generated_elements() const { return f_generated_element_list; }

protected:
    O_Element_List f_generated_element_list;

private:
    std::string F_Id;
    O_Text F_Cap_Text;
    int F_ALeft = 0;
    int F_ATop = 0;
    int F_Width = 300;
    int F_Height = 120;
    T_Rep_Item_Mode F_Item_Mode = imVisible;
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
};

class O_PageHeader : public O_Page_Block {
protected:
    using O_Page_Block::O_Page_Block;
};

class O_PageFooter : public O_Page_Block {
protected:
    using O_Page_Block::O_Page_Block;

public:
    void Create() override;
    int Get_Print_Top() const override;
    T_Logic Can_Print_in_Page() const override;
};

}  // namespace qzv
