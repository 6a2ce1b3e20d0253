#pragma once
// The four windows of the program, created once for the whole run.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace planestate {

class TForm1;
class TForm2;
class TForm3;
class TForm4;

struct Program {
  // Created in the order opening, usual calculator, graphics, rosette; the
  // opening window owns the others.
  Program();
  ~Program();
  std::unique_ptr<TForm3> form3;
  TForm1* form1;
  TForm2* form2;
  TForm4* form4;
};

// The run without windows: prints the results and returns the exit status.
// A picture needs the application object to exist already.
int RunHeadless(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace planestate
