// Typing Arabic on a Latin desktop layout: while the program's recorded keyboard layout is
// Arabic ("00000401") and the mapping is on, the Latin letters typed into the layer's edits,
// memos and editable combo boxes become the characters of the standard Arabic PC layout at the
// same keys. Keys with Ctrl or Alt and password edits are left alone. The mapping is off unless
// QZV_ARABIC_KEYS=1 is set when the program starts: a user who switches the desktop's own
// layout would otherwise see Latin letters turned into Arabic.
#pragma once
#include <string>

namespace qzv::plat {

void Set_Arabic_Key_Mapping(bool on);
bool Arabic_Key_Mapping();

// The Arabic-layout text of the key that types the Latin letter `latin` (one or two characters:
// the "b" key types lam-alef); empty for anything but a letter a-z or A-Z.
std::u32string Arabic_Key_Text(char32_t latin);

// What a key typed into an edit should enter: its Arabic text while the mapping applies, else
// empty (the key goes in as typed).
std::u32string Mapped_Typed_Key(char32_t typed, bool ctrl_or_alt, bool password);

}  // namespace qzv::plat
