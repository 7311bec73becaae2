// The pictures of dictionary objects (an item's photo, a distributor's) kept in the database:
// one row of S_DICT_IMAGE_TBL per picture, keyed by the company, the dictionary, the object's
// code and the picture's number, holding the picture's bytes as they were given and its kind.
//
// Every routine takes the session id first and answers 0 for success or a message number.
#pragma once

#include <string>
#include <string_view>

namespace qzv {

// The picture's number as the table keeps it: four digits with leading zeros ("0001"); a
// number below 1 counts as 1.
std::string Dict_Image_Counter(int counter);
// Replaces the stored picture of that number with the bytes and their kind ("JPG", "PNG" ...);
// empty bytes leave no picture of that number.
int Save_Dict_Image(std::string_view session_id, std::string_view dict_id,
                    std::string_view dict_val, int counter, const std::string& bytes,
                    std::string_view image_type);
// The bytes of the stored picture of that number; -1106 (the bytes emptied) when there is none.
int Read_Dict_Image(std::string_view session_id, std::string_view dict_id,
                    std::string_view dict_val, int counter, std::string& bytes);
// The bytes of the stored picture of that number when its stored kind is a picture kind ("BMP",
// "ICO", "PNG", "JPG", "JPEG", "GIF"): 0, with no bytes for another kind (a PDF); -1106 without
// such a row or table.
int Read_Dict_Picture(std::string_view session_id, std::string_view dict_id,
                      std::string_view dict_val, int counter, std::string& bytes);
// The note kept for a dictionary value (IMAGE_ANOTE, or IMAGE_LNOTE when not Arabic) in the
// first of its rows; empty without one.
std::string Read_Dict_Note(std::string_view session_id, std::string_view dict_id,
                           std::string_view dict_val, bool arabic);

}  // namespace qzv
