// The output file: a buffered byte stream whose every write is checked.
#ifndef TARVELIN_DRIVER_OUTPUT_FILE_H_
#define TARVELIN_DRIVER_OUTPUT_FILE_H_

#include <cstdio>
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

  // False when the bytes could not be written; error_text() then says why.
  bool write(std::string_view bytes);
  // Flushes and closes; false when the flush or the close failed.
  bool close();
  // Closes without looking at the result (the abort path).
  void abandon();
  // The system's description of the last failure.
  const std::string& error_text() const { return error_text_; }

 private:
  explicit OutputFile(std::FILE* file);
  void note_error();

  std::FILE* file_;
  std::string error_text_;
};

}  // namespace tarvelin

#endif  // TARVELIN_DRIVER_OUTPUT_FILE_H_
