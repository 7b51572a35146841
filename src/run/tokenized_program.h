// The interpreter's binary program forms: which one a file's first byte names,
// and the text listing of the tokenized form.
#ifndef TARVELIN_RUN_TOKENIZED_PROGRAM_H_
#define TARVELIN_RUN_TOKENIZED_PROGRAM_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvelin {

enum class ProgramForm {
  text,               // anything else: read as it stands
  tokenized,          // 0xFF: the interpreter's plain SAVE
  protected_program,  // 0xFE: SAVE with ,P, encrypted
  memory_image,       // 0xFD: a BSAVE image
  quickbasic_binary,  // 0xFC: QuickBASIC's fast-load form
};

// The form a file's first byte names; -1 (an empty file) is text.
constexpr ProgramForm program_form(int first_byte) {
  switch (first_byte) {
    case 0xFF:
      return ProgramForm::tokenized;
    case 0xFE:
      return ProgramForm::protected_program;
    case 0xFD:
      return ProgramForm::memory_image;
    case 0xFC:
      return ProgramForm::quickbasic_binary;
    default:
      return ProgramForm::text;
  }
}

// For a form that cannot be read: what the file is and what to do instead,
// one line without a line end, after the file name. Empty for text and the
// tokenized form.
std::string_view refusal_reason(ProgramForm form);

struct TokenizedListing {
  bool ok = false;
  std::string text;        // the listing, when ok
  std::size_t offset = 0;  // where the damage is, when not ok: a byte offset in the file
  std::string damage;      // what is wrong there, when not ok
};

// Lists a tokenized program (the whole file, its 0xFF byte first) as the
// interpreter's text save writes it: each line as its number, a blank and its
// text, ending in CR LF, then one Ctrl-Z. Strings, remarks and DATA keep their
// bytes as stored. A file that is damaged (a line or its link past the end, an
// unknown token, line numbers that do not ascend) gives no listing but the
// offset of the first damage. Reads each byte at most a few times and never
// past the end.
TokenizedListing list_tokenized_program(std::string_view file);

}  // namespace tarvelin

#endif  // TARVELIN_RUN_TOKENIZED_PROGRAM_H_
