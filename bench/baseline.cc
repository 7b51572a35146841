// The benchmark's yardstick: the least a line job can do. Reads the input line
// by line (at most 257 bytes a read, as the tool does) with buffered stdio,
// writes each line to the output and one progress star to a fully buffered
// error stream, and ends the output with one Ctrl-Z byte.
//
//   baseline INPUT OUTPUT
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: baseline INPUT OUTPUT\n");
    return 2;
  }
  static char err_buffer[1 << 16];
  std::setvbuf(stderr, err_buffer, _IOFBF, sizeof err_buffer);
  std::FILE* in = std::fopen(argv[1], "rb");
  if (in == nullptr) return 1;
  std::FILE* out = std::fopen(argv[2], "wb");
  if (out == nullptr) return 1;
  static char out_buffer[1 << 16];
  std::setvbuf(out, out_buffer, _IOFBF, sizeof out_buffer);
  std::fputs("Each * represents one line of code.\n", stdout);
  std::fprintf(stderr, "Reading %s and writing %s\n", argv[1], argv[2]);
  char line[258];
  while (std::fgets(line, sizeof line, in) != nullptr) {
    std::fputc('*', stderr);
    std::fwrite(line, 1, std::strlen(line), out);
  }
  std::fputc('\x1a', out);
  bool ok = std::fclose(out) == 0;
  std::fclose(in);
  std::fputs("\nAll done.\n", stderr);
  return ok ? 0 : 1;
}
