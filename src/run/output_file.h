// The output file: a buffered byte stream whose every write is checked.
#ifndef TARVELIN_RUN_OUTPUT_FILE_H_
#define TARVELIN_RUN_OUTPUT_FILE_H_

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace tarvelin {

class OutputFile {
 public:
  // Creates path, or empties it, for writing with no translation; nullptr on failure.
  static std::unique_ptr<OutputFile> create(const std::string& path);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // False when the bytes could not be written; error_text() then says why. The
  // bytes are gathered in a buffer of the file's own, so a failure may show on
  // a later write or on close().
  bool write(std::string_view bytes) {
    if (bytes.size() <= capacity_ - used_) {
      append(bytes);
      return true;
    }
    return write_through(bytes);
  }
  // The same as writing first and then rest as one piece of bytes.
  bool write(std::string_view first, std::string_view rest) {
    if (first.size() + rest.size() <= capacity_ - used_) {
      append(first);
      append(rest);
      return true;
    }
    return write_through(first, rest);
  }
  // Room for at most size bytes at the end of the buffer, for a writer that
  // builds them in place and then hands them on with commit(); nullptr when
  // making the room meant writing out the buffer and that failed.
  char* room(std::size_t size) {
    if (size <= capacity_ - used_) return buffer_.get() + used_;
    return make_room(size);
  }
  // Takes the first size bytes of the last room() as written.
  void commit(std::size_t size) { used_ += size; }
  // Flushes and closes; false when the flush or the close failed.
  bool close();
  // Closes without looking at the result (the abort path).
  void abandon();
  // The system's description of the last failure.
  const std::string& error_text() const { return error_text_; }

 private:
  explicit OutputFile(std::FILE* file);
  bool write_through(std::string_view bytes);
  bool write_through(std::string_view first, std::string_view rest);
  // Adds bytes that fit in the buffer.
  void append(std::string_view bytes) {
    if (!bytes.empty()) std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
  }
  char* make_room(std::size_t size);
  bool put(const char* data, std::size_t size);
  bool flush_buffer();
  void note_error();

  std::FILE* file_;
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = 0;
  std::size_t used_ = 0;
  std::string error_text_;
};

}  // namespace tarvelin

#endif  // TARVELIN_RUN_OUTPUT_FILE_H_
