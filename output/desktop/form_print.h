// A form printed as it looks on screen, for forms without a print layout: its controls from top
// to bottom, each kind's caption and value at the control's place (tab pages one below the other,
// grids row by row), under a page header (module, customer, title, page, date and time) and over
// a page footer (pages, user, record status), on the printer or as page pictures (PNG files, or
// one PDF file of the pictures).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/enumerations.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "platform/gui/geometry.h"

namespace qzv {

namespace plat {
class Bitmap;
class Control;
class Font;
}  // namespace plat
class o_preForm;
class O_Custom_Grid;
class O_Column;

// What the form printer draws on: a printer's pages, page pictures, or a recording in tests.
class O_Form_Print_Target {
public:
    virtual ~O_Form_Print_Target() = default;
    // The text with word wrap in the rectangle; alignment 0 left, 1 right, 2 centre.
    virtual void Draw_Text(const plat::Rect& rect, const std::string& text, const plat::Font& font,
                           int alignment, bool right_to_left) = 0;
    // A black box from the first point to the second, both included.
    virtual void Fill_Black(const plat::Rect& rect) = 0;
    // A control that draws itself (a chart), scaled into the rectangle.
    virtual void Paint_Control(plat::Control& control, const plat::Rect& rect) = 0;
    // The next page; the picture targets keep the page drawn so far.
    virtual void New_Page() = 0;
    // The page's width and height in device units.
    virtual int Page_Width() const = 0;
    virtual int Page_Height() const = 0;
};

class O_Print_Form {
public:
    // On pdFile and pdPDF the pages are pictures as wide as the form and 300 mm high; on the
    // printer, the program's printer. `target` replaces the device's own (tests record with it).
    O_Print_Form(o_preForm& F, T_Printing_Device Device, O_Form_Print_Target* target = nullptr);
    ~O_Print_Form();
    O_Print_Form(const O_Print_Form&) = delete;
    O_Print_Form& operator=(const O_Print_Form&) = delete;

    // Prints the form. On pdFile writes <Save_File_Name without extension>_<page>.PNG, one file
    // a page; on pdPDF one PDF file of the pages in the session's Temp folder. The names
    // written are listed in Saved_Files_List. False when nothing was printed: the print dialog
    // cancelled, or no printer to print on (the operator is told).
    bool Print_Form();

    // The base of the picture files: when blank, a new unique name in the session's Temp
    // folder, made once.
    const std::string& Save_File_Name();
    void set_Save_File_Name(const std::string& name) { F_Save_File_Name = name; }
    const Text_Lines& Saved_Files_List() const { return F_Saved_Files; }
    int Page_No() const { return F_Page_No; }

private:
    struct Device_Pages;
    void Reset_Page_State();
    // The rectangle placed below the header and the grids printed so far (form units).
    plat::Rect Place(plat::Rect r);
    // On the printer, form units scaled to the page; unchanged on the picture devices.
    plat::Rect Scaled(const plat::Rect& r) const;
    // The page's height in placed units; a continued page's controls start below the header.
    int Page_Units() const;
    static constexpr int Header_Bottom = 175;
    // The form-unit y placed on the page, before the page's shift.
    int Place_Y(int y) const;
    // Whether the rectangle, placed, passes the foot of the current page.
    bool Passes_Page(const plat::Rect& r) const;
    // A new page on which form-unit y comes just below the header.
    void Break_Page(int y);
    void Text(const plat::Rect& placed, const std::string& text, int alignment,
              const plat::Font* font = nullptr);
    void Line(int& y);
    void Page_Header();
    void Page_Footer();
    void Write_Pages();
    void Print_Controls(plat::Control& parent, int left, int top);
    void Print_Control(plat::Control& control, const plat::Rect& r);
    void Print_Pages(plat::Control& pages, const plat::Rect& r);
    bool Printable(const plat::Control& control) const;
    // The grid's header, rows and footer from Printed_Grid_Top on.
    void Print_Grid(O_Custom_Grid& grid, const plat::Rect& r);
    void Grid_Header();
    // Starts a grid row of the height: on a new page first when it would pass this one, the
    // grid's header then repeated.
    void Grid_Row_Start(int height, bool repeat_header);
    // The grid's printed columns of a header line, each with its rectangle at Printed_Grid_Top.
    struct Grid_Cell {
        O_Column* column = nullptr;
        plat::Rect rect;
    };
    std::vector<Grid_Cell> Grid_Line(int line, int height) const;

    o_preForm& F_Form;
    T_Printing_Device F_Device;
    std::unique_ptr<Device_Pages> F_Pages;
    O_Form_Print_Target* F_Target = nullptr;
    int F_Page_No = 1;
    int F_Screen_Height = 0;
    int F_Screen_Width = 0;
    long double F_XRatio = 1;
    long double F_YRatio = 1;
    int F_Tab_Pages_Offset = 0;
    int F_Top_Margin = 0;
    int F_Grid_Offset = 0;
    int F_Last_Bottom = 0;
    int F_Printed_Grid_Top = 0;
    O_Custom_Grid* F_Printed_Grid = nullptr;
    // On the picture devices: how far up the current page's content moves (form units placed),
    // so that a page that continues a long form starts below its header.
    int F_Page_Shift = 0;
    std::string F_Save_File_Name;
    Text_Lines F_Saved_Files;
};

// The entry of the print-layout choice: the form printed as laid out on the device; on pdFile
// and pdPDF a file list's first entry is the picture base, and the list receives the names
// written. The form repaints afterwards. '1' when printed (see Print_Form).
T_Logic Print_Form_As_Laid_Out_Now(o_preForm& Form, T_Printing_Device Device,
                                   Text_Lines* FileNames);

}  // namespace qzv
