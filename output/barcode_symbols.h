// The linear barcode symbologies: a text turned into an element string (one character per bar
// or space, left to right) by the published character tables of each symbology, and the widths
// of the four width classes the elements are drawn with. Drawing is the desktop's barcode item.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qzv {

enum TBarcodeType : std::uint8_t {
    bcCode_2_5_interleaved,
    bcCode_2_5_industrial,
    bcCode_2_5_matrix,
    bcCode39,
    bcCode39Extended,
    bcCode128A,
    bcCode128B,
    bcCode128C,
    bcCode93,
    bcCode93Extended,
    bcCodeMSI,
    bcCodePostNet,
    bcCodeCodabar,
    bcCodeEAN8,
    bcCodeEAN13,
    bcCodeUPC_A,
    bcCodeUPC_E0,
    bcCodeUPC_E1,
    bcCodeUPC_Supp2,
    bcCodeUPC_Supp5,
    bcCodeEAN128A,
    bcCodeEAN128B,
    bcCodeEAN128C
};

// What text is drawn with the bars.
enum TBarcodeOption { bcoNone, bcoCode, bcoTyp, bcoBoth };

// The caption of the type ("Code128A", "UPC Supp5" ...); empty above the last type.
std::string Barcode_Type_Caption(TBarcodeType typ);
// Whether the type takes digits only.
bool Barcode_Type_Is_Numeric(TBarcodeType typ);

// The widths of the width classes 0 to 3.
struct T_Module_Widths {
    std::int8_t Class[4] = {};
};

// The width classes of an encoding: the ratio is first clamped for the types that use narrow and
// wide elements (and stored back); class 0 is the module, class 1 the module times the ratio
// rounded half to even, class 2 three halves of class 1, class 3 twice class 1.
T_Module_Widths Set_Module_Widths(TBarcodeType typ, int modul, double& ratio);

// The element string of the text: "0"-"3" spaces, "5"-"8" bars and "A"-"D" short bars of width
// classes 0 to 3. The text is rewritten as the symbology asks (digits trimmed, zero padding
// stored back, a "0" put before an odd count of digits for Code 128C and 2 of 5 interleaved).
// Throws Error with the symbology's message; class_name stands for the "%s" of the messages.
std::string Encode_Elements(TBarcodeType typ, std::string& text, std::string_view class_name);

// The width class of an element character; throws Error "<class_name>: internal Error" for a
// character that is no element.
int Element_Width_Class(char element, std::string_view class_name);
// Whether the element is a bar (full or short) or a short bar.
bool Element_Is_Bar(char element);
bool Element_Is_Short_Bar(char element);

// The sum of the element widths of the string in the given classes.
int Elements_Width(std::string_view elements, const T_Module_Widths& widths,
                   std::string_view class_name);

}  // namespace qzv
