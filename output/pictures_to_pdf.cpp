// Pictures to PDF pages.
#include "output/pictures_to_pdf.h"

#include <exception>

#include "output/pdf_pictures.h"
#include "output/pdf_writer.h"

namespace qzv {

namespace {

constexpr int page_jpeg_quality = 90;

// The JPEG file of one page: the picture stretched when a width is given, else as it is.
std::string Page_Jpeg(int width, int height, const std::string& picture) {
    // A given width sends even a JPEG picture through decoding and encoding again. Width 600 with
    // height 0 turns an 800 by 1000 picture into 600 by 1000.
    if (width >= 1) {
        const T_Rgb_Picture pixels = Decode_Pdf_Picture(picture);
        return Encode_Jpeg(Stretch_Picture(pixels, width, height >= 1 ? height : pixels.height),
                           page_jpeg_quality);
    }
    if (Pdf_Picture_Kind(picture) == T_Pdf_Picture_Kind::jpeg) return picture;
    return Encode_Jpeg(Decode_Pdf_Picture(picture), page_jpeg_quality);
}

}  // namespace

void Images_To_PDF(int Width, int Height, const std::vector<std::string>& Images,
                   const std::string& FileName, std::string& ResultName) {
    ResultName = FileName;
    plat::Owned<TPrintPDF> pdf(plat::Make<TPrintPDF>(nullptr));
    pdf->FileName = FileName;
    pdf->BeginDoc();
    std::exception_ptr failure;
    try {
        for (std::size_t i = 0; i < Images.size(); ++i) {
            // BeginDoc has already opened page 1, so only the second and later pictures open one;
            // an empty list still gives a file with one blank page.
            if (i > 0) pdf->Add_new_page();
            pdf->draw_Image2current_page(0, 0, 0, 0, Page_Jpeg(Width, Height, Images[i]));
        }
    } catch (...) {
        // Held back so that EndDoc still writes the file. When the third picture fails, its page
        // is already open and stays blank behind the two filled ones.
        failure = std::current_exception();
    }
    pdf->EndDoc();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace qzv
