// The command-line entry: readies the process, builds the run from the
// arguments and returns its status.
#include "driver/driver.h"
#include "run/system_environment.h"

int main(int argc, char** argv) {
  tarvelin::prepare_process();
  tarvelin::SystemEnvironment environment;
  return tarvelin::run_program(std::vector<std::string>(argv, argv + argc), environment);
}
