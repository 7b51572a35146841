// The output file: a buffered byte stream whose every write is checked.
#ifndef TARVELIN_DRIVER_OUTPUT_FILE_H_
#define TARVELIN_DRIVER_OUTPUT_FILE_H_

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
    if (bytes.size() <= buffer_.capacity() - buffer_.size()) {
      buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
      return true;
    }
    return write_through(bytes);
  }
  // The same as writing first and then rest as one piece of bytes.
  bool write(std::string_view first, std::string_view rest) {
    if (first.size() + rest.size() <= buffer_.capacity() - buffer_.size()) {
      buffer_.insert(buffer_.end(), first.begin(), first.end());
      buffer_.insert(buffer_.end(), rest.begin(), rest.end());
      return true;
    }
    return write_through(first, rest);
  }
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
  bool put(const char* data, std::size_t size);
  bool flush_buffer();
  void note_error();

  std::FILE* file_;
  std::vector<char> buffer_;
  std::string error_text_;
};

}  // namespace tarvelin

#endif  // TARVELIN_DRIVER_OUTPUT_FILE_H_
