// A form printed as it looks on screen, for forms without a print layout: its controls from top
// to bottom, each kind's caption and value at the control's place, under a page header (module,
// customer, title, page, date and time) and over a page footer (pages, user, record status), on
// the printer or as page pictures (PNG files, or one PDF file of the pictures).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/enumerations.h"
#include "core/text_basics.h"
#include "platform/gui/geometry.h"

namespace qzv {

namespace plat {
class Bitmap;
class Control;
class Font;
}  // namespace plat
class o_preForm;

// What the form printer draws on: a printer's pages, page pictures, or a recording in tests.
class O_Form_Print_Target {
public:
    virtual ~O_Form_Print_Target() = default;
    // The text with word wrap in the rectangle; alignment 0 left, 1 right, 2 centre.
    virtual void Draw_Text(const plat::Rect& rect, const std::string& text, const plat::Font& font,
                           int alignment, bool right_to_left) = 0;
    // A black box from the first point to the second, both included.
    virtual void Fill_Black(const plat::Rect& rect) = 0;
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
    // written are listed in Saved_Files_List.
    void Print_Form();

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
    void Text(const plat::Rect& placed, const std::string& text, int alignment,
              const plat::Font* font = nullptr);
    void Line(int& y);
    void Page_Header();
    void Page_Footer();
    void Write_Pages();
    void New_Page();
    void Print_Controls(const plat::Control& parent, int left, int top);
    void Print_Control(const plat::Control& control, const plat::Rect& r);
    bool Printable(const plat::Control& control) const;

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
    // On the picture devices: how far up the current page's content moves (form units placed),
    // so that a page that continues a long form starts below its header.
    int F_Page_Shift = 0;
    std::string F_Save_File_Name;
    Text_Lines F_Saved_Files;
};

// The entry of the print-layout choice: the form printed as laid out on the device; on pdFile
// and pdPDF a file list's first entry is the picture base, and the list receives the names
// written. The form repaints afterwards.
void Print_Form_As_Laid_Out_Now(o_preForm& Form, T_Printing_Device Device, Text_Lines* FileNames);

}  // namespace qzv
