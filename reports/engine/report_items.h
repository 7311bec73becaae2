// Report items: the designed pieces of a report (labels, values, the columns of a report table)
// that generate output elements where they print. An item sits on a report block or table at a
// fixed rectangle; its mode, font, alignment and captions are what the report configuration
// changes and restores.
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
#include "reports/engine/report_fonts.h"

namespace qzv {

class O_BLOCK;
class O_CustomReport;
class O_Dict;
class O_Element;
class O_Value;

enum T_basic_Printing_status : int { psNone, psPrinted, psCancel };
// Where an item is placed across the report's width.
enum T_Report_Items_Align : int { iaNone, iaLeft, iaRight, iaCenter };

class O_Rep_Custom_Item : public plat::Component {
protected:
    // Built by plat::Make.
    using plat::Component::Component;

public:
    // Ids are kept upper-cased.
    const std::string& Id() const { return F_Id; }
    void set_Id(std::string_view id);

    // The stored mode; at run time always hidden when the item's dictionary entry, or its master
    // entry, has a hidden control mode for the session.
    T_Rep_Item_Mode Item_Mode() const;
    // Stores the mode unless the item is always visible or always hidden.
    virtual void set_Item_Mode(T_Rep_Item_Mode mode);
    T_Rep_Item_Mode Org_Mode() const { return F_Org_Mode; }
    // '1' for imVisible and imAlwaysVisible; IS_Hidden the opposite.
    T_Logic IS_Visible() const;
    T_Logic IS_Hidden() const;
    void Show_Item() { set_Item_Mode(imVisible); }
    void Hide_Item() { set_Item_Mode(imHidden); }
    // Records the designed position, size, alignment and mode (Org_ fields).
    void Record_Design();
    // Back to the designed state.
    virtual void Init_Item();

    // The report that holds the item, and its session (the report's, else empty).
    O_CustomReport* Report() const;
    std::string session_id() const;
    // The report's language.
    virtual T_Language Language() const;

    // Bounds in report pixels.
    int Left() const { return F_Left; }
    int Top() const { return F_Top; }
    int Width() const { return F_Width; }
    int Height() const { return F_Height; }
    virtual void set_Left(int left) { F_Left = left; }
    void set_Top(int top) { F_Top = top; }
    virtual void set_Width(int width) { F_Width = width; }
    void set_Height(int height) { F_Height = height; }
    // The bounds placed by Align (once the item is on a block and loaded): iaLeft at the block's
    // left, iaRight against the report's right, iaCenter centring the item together with the
    // other centred items of its block on its line; Cap_Width is cut to the width.
    void Set_Bounds(int left, int top, int width, int height);
    T_Report_Items_Align Align() const { return F_Align; }
    // Stores; other than iaNone the bounds are placed again.
    void set_Align(T_Report_Items_Align align);
    // The report's width; 0 without a report.
    int Get_Report_Width() const;
    // The block the item sits on; none.
    O_BLOCK* Block() const;
    // After the design is read: the designed state is recorded.
    void Loaded() override;

    // The item's value for the language into `out` (of the item's data type): the given value;
    // else the language's data event, else the caption of the language; then the item event.
    // A memo's CR LF pairs become blanks.
    virtual void Get_Item_Value(const O_Value* value, T_Language language, O_Value& out);
    // The item event of the language (the Arabic one for the first language) with the value.
    void Do_Get_Item_Value(T_Language language, O_Value& value);
    // Supply the value of a language.
    std::function<void(O_Value& value)> Get_Data_Arab_Event;
    std::function<void(O_Value& value)> Get_Data_Latin_Event;
    // The last word on the value of a language.
    std::function<void(O_Rep_Custom_Item& item, O_Value& value)> Get_Item_Data_Arab_Event;
    std::function<void(O_Rep_Custom_Item& item, O_Value& value)> Get_Item_Data_Latin_Event;

    // Adjusts an element's rectangle to where the item prints it (columns place theirs).
    virtual T_Rect Get_Adjusted_Rect(const T_Rect& rect) const { return rect; }
    // The rectangle of an element of this item, from its designed rectangle; a column moves it
    // to its own left and width.
    virtual T_Rect Element_Rect(const O_Element& element, const T_Rect& rect) const;
    // The alignment an element of the item is drawn with.
    virtual T_Hor_Alignment Element_Alignment(const O_Element& element) const;
    // The background of an element of the item once the element's and row's colours are unset.
    virtual TColor Element_Color(const O_Element& element, TColor reached) const;
    // The item's values and look in a new element at the rectangle; the caller adds it.
    virtual std::unique_ptr<O_Element> Generate_Element(int left, int top, int width, int height);
    // Copies the item's caption, font, colour, alignment and links into the element.
    virtual void Set_Element_Attributes(O_Element& element);
    // True for the columns of a report table.
    virtual bool Is_Rep_Column() const { return false; }

    // On a report: a dictionary entry or master entry whose control mode is hidden makes the
    // item always hidden; then the caption texts. The kinds take more of the entry.
    virtual void Load_From_Dict();
    // With the session's caption texts on, the texts of Caption_ID replace the captions.
    void Set_Caption_Text();
    // The entry of Dict_Id for the session's company; none off a report or for an unknown id.
    O_Dict* Dict() const;

    std::string Dict_Id;
    std::string Dict_Master_Id;
    O_Rep_Font Font;
    T_Logic Font_Changed = Logic_False;
    T_Data_Type Data_Type = IS_TEXT;
    T_Hor_Alignment Alignment = haCenter;
    bool Border = false;
    O_Text Caption;
    std::string Caption_ID;
    int Cap_Width = 0;
    T_Logic Caption_Printed = Logic_True;
    T_Logic Clear_On_Empty = Logic_False;
    TColor User_Color = 0;
    T_basic_Printing_status Printing_Status = psPrinted;
    int order = 0;
    std::string form_param;

protected:
    T_Rep_Item_Mode F_Item_Mode = imVisible;

private:
    // Moves the item right by the shift (nothing for 0).
    void UpdatePosition(int shift);
    T_Report_Items_Align F_Align = iaNone;
    std::string F_Id;
    T_Rep_Item_Mode F_Org_Mode = imVisible;
    int F_Left = 0;
    int F_Top = 0;
    int F_Width = 100;
    int F_Height = 20;
    int F_Org_Left = 0;
    int F_Org_Top = 0;
    int F_Org_Width = 100;
    int F_Org_Height = 20;
    T_Hor_Alignment F_Org_Align = haCenter;
};

// With the session's caption texts on, the texts of the id replace the caption.
void Apply_Caption_Texts(std::string_view session_id, std::string_view id, O_Text& caption);

// A label: its element shows its value (the caption) in both languages; a report title shows
// the title of the form that holds the report.
class O_Rep_Label_Item : public O_Rep_Custom_Item {
protected:
    using O_Rep_Custom_Item::O_Rep_Custom_Item;

public:
    std::unique_ptr<O_Element> Generate_Element(int left, int top, int width, int height) override;
    bool Report_Title = false;
};

// CR LF pairs become blanks.
std::string Crlf_To_Blanks(std::string_view text);

// Exchange sort by `order`: position i swaps with a later j when one of the two orders is not 0
// and j's is smaller (all 0 keep their order).
void Sort_Items_by_order(std::vector<O_Rep_Custom_Item*>& items);

// The shift that centres the span [left, right) on the report width from the client left.
int Center_Shift(int client_left, int report_width, int left, int right);

}  // namespace qzv
