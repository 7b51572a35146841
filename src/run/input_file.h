// The input program: a buffered byte stream read by lines or by single bytes.
#ifndef TARVELIN_RUN_INPUT_FILE_H_
#define TARVELIN_RUN_INPUT_FILE_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelin {

// Longest line a single read returns; a longer physical line arrives in pieces.
constexpr std::size_t kMaxLineRead = 257;

class InputFile {
 public:
  // Opens path for reading with no translation; nullptr when it cannot be opened.
  static std::unique_ptr<InputFile> open(const std::string& path);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // Reads bytes up to and including the next line feed, at most max of them, into
  // line (NUL bytes included). Returns false when nothing could be read: at the end
  // of the file and after a failed read alike.
  bool read_line(std::string& line, std::size_t max = kMaxLineRead);

  // The same read as read_line, without the copy where it can be spared: line
  // is a view of the file's own buffer, or of a spare string when the line
  // crosses the buffer's end, and stays valid until the next read or rewind.
  bool next_line(std::string_view& line, std::size_t max = kMaxLineRead) {
    const char* start = buffer_.data() + pos_;
    for (;;) {
      // Reads by bytes may have passed line ends since the last line read.
      while (next_end_ < end_count_ && ends_[next_end_] < pos_) ++next_end_;
      if (next_end_ < end_count_) {
        const std::size_t take = std::size_t{ends_[next_end_]} + 1 - pos_;
        if (take > max) break;
        ++next_end_;
        pos_ += take;
        line = std::string_view(start, take);
        return true;
      }
      if (noted_ >= len_ || (noted_ > pos_ && noted_ - pos_ >= max)) break;
      note_line_ends();
    }
    if (len_ - pos_ >= max) {  // a full piece of an over-long line, all in the buffer
      pos_ += max;
      line = std::string_view(start, max);
      return true;
    }
    bool got = read_line(spare_, max);
    line = spare_;
    return got;
  }

  // The next byte (0 to 255), or -1 at the end of the file or after a failed read.
  int get_byte() {
    if (pos_ < len_) return static_cast<unsigned char>(buffer_[pos_++]);
    return refill() ? static_cast<unsigned char>(buffer_[pos_++]) : -1;
  }

  // The bytes read ahead and not yet taken (none at the end of a buffer load),
  // valid until the next read, skip or rewind: a reader may look at them and
  // then take what it used with skip, as with as many calls of get_byte.
  std::string_view buffered() const { return std::string_view(buffer_.data() + pos_, len_ - pos_); }
  // Takes the first n bytes of buffered(); n is at most its size.
  void skip(std::size_t n) { pos_ += n; }

  // The first byte of the file (0 to 255), or -1 for an empty file; reads
  // ahead, takes nothing.
  int peek_first_byte() {
    if (pos_ == len_ && !refill()) return -1;
    return static_cast<unsigned char>(buffer_[pos_]);
  }
  // The whole file, read from its first byte; leaves the file at its end.
  std::string read_all();
  // From here on the reads give text in place of the file's bytes, from its
  // first byte; a rewind goes back to the start of text. The file is closed.
  void read_text_instead(std::string text);

  // Moves back to the first byte and clears the end and error state.
  void rewind();
  void close();

 private:
  explicit InputFile(std::FILE* file);
  bool refill();
  // Notes where the line feeds of the next stretch of the buffer stand, for
  // next_line, in place of those noted before.
  void note_line_ends();

  std::FILE* file_;
  std::string text_;  // what read_text_instead gave, read in place of the file
  std::size_t text_pos_ = 0;
  bool from_text_ = false;
  std::vector<char> buffer_;
  std::string spare_;  // a line that crosses the buffer's end, for next_line
  std::size_t pos_ = 0;
  std::size_t len_ = 0;
  bool at_end_ = false;
  // The buffer holds the file's first load, the file standing just past it:
  // a rewind then needs no new read. (The first byte is looked at when the
  // file is opened, and the label scan rewinds before it begins.)
  bool holds_start_ = false;
  bool loaded_any_ = false;
  // The positions of the line feeds in a stretch of the buffer, in order,
  // found together, so that reading a line asks only for the next of them: a
  // search per line would end after a different number of steps on every
  // line, which the processor cannot foresee. A stretch is short enough to be
  // still at hand when its lines are read.
  static constexpr std::size_t kStretch = 1024;
  std::uint16_t ends_[kStretch + 4];  // room for the four note_line_ends may write past
  std::size_t end_count_ = 0;
  std::size_t next_end_ = 0;  // the first not yet taken by next_line
  std::size_t noted_ = 0;     // the buffer is noted up to here
};

}  // namespace tarvelin

#endif  // TARVELIN_RUN_INPUT_FILE_H_
