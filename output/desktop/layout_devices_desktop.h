// The output devices of print layouts on the desktop: the program's printer, and a page picture
// (a bitmap in memory) saved as PNG files or kept for one PDF file. Texts are given to the
// canvas in points, the canvas turning them into the device's pixels.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "output/layout_devices.h"
#include "platform/gui/canvas.h"

namespace qzv {

// Writes page pictures (encoded as JPEG) as the pages of one PDF file (each keeping its own
// size); false when it failed. The system's PDF writer unless another is installed.
using T_Layout_Pages_To_PDF =
    std::function<bool(const std::vector<std::string>& pages, const std::string& path)>;
void Set_Layout_Pages_To_PDF(T_Layout_Pages_To_PDF writer);

// The device for an output kind: the page picture for pdFile and pdPDF, else the printer.
std::unique_ptr<Layout_Device> Make_Layout_Device(T_Printing_Device kind);
// Lets the layout prints without a form (output/preprint_layouts.h) make their devices.
void Install_Layout_Devices();

// Pixels per millimetre of a device: pixels per inch / 25.4, truncated (a printer's) or rounded
// (the screen's, for page pictures).
int Printer_Pixels_Per_Mm(int pixels_per_inch);
int Screen_Pixels_Per_Mm(int pixels_per_inch);

// Draws on a canvas; the printer and the page picture differ in where the canvas comes from.
class Layout_Canvas_Device : public Layout_Device {
public:
    void Frame_Rect(const Layout_Rect& r) override;
    void Fill_Rect(const Layout_Rect& r, int color) override;
    void Draw_Text(const Layout_Rect& r, const std::string& text, const Layout_Font& font,
                   char alignment, bool right_to_left) override;
    void Draw_Picture_Bytes(const Layout_Rect& r, const std::string& bytes) override;
    void Draw_Picture_File(const Layout_Rect& r, const std::string& path) override;
    void Draw_Symbol(const Layout_Rect& r, const Layout_Symbol_Request& symbol) override;

protected:
    virtual plat::Canvas& Canvas() = 0;
};

class Layout_Page_Picture : public Layout_Canvas_Device {
public:
    Layout_Page_Picture();
    bool Is_Picture() const override { return true; }
    bool Begin_Doc() override { return true; }
    void End_Doc() override {}
    void Set_Landscape(bool) override {}
    bool Set_Copies(int) override { return true; }
    int Page_Width() const override { return page_.Width(); }
    int Page_Height() const override { return page_.Height(); }
    void Set_Page_Size(int width, int height) override;
    int Pixels_Per_Mm_X() const override;
    int Pixels_Per_Mm_Y() const override;
    void New_Printer_Page() override {}
    bool Save_Page_PNG(const std::string& path) override;
    // The page is kept encoded: a long run holds its pages in a small part of their pixels.
    void Keep_Page_For_PDF() override;
    void Clear_Page() override;
    bool Write_Kept_Pages_PDF(const std::string& path) override;
    void Extend_To(int right, int bottom) override;

    plat::Bitmap& Page() { return page_; }

protected:
    plat::Canvas& Canvas() override { return page_.Canvas_(); }

private:
    plat::Bitmap page_;
    std::vector<std::string> kept_;
};

class Layout_Printer : public Layout_Canvas_Device {
public:
    bool Is_Picture() const override { return false; }
    bool Begin_Doc() override;
    void End_Doc() override;
    void Set_Landscape(bool landscape) override;
    bool Set_Copies(int copies) override;
    int Page_Width() const override;
    int Page_Height() const override;
    void Set_Page_Size(int, int) override {}
    int Pixels_Per_Mm_X() const override;
    int Pixels_Per_Mm_Y() const override;
    void New_Printer_Page() override;
    bool Save_Page_PNG(const std::string&) override { return false; }
    void Keep_Page_For_PDF() override {}
    void Clear_Page() override {}
    bool Write_Kept_Pages_PDF(const std::string&) override { return false; }
    void Extend_To(int, int) override {}

protected:
    plat::Canvas& Canvas() override;
};

}  // namespace qzv
