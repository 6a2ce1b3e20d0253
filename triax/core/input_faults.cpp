#include "triax/core/input_faults.h"

#include <string>

#include "common/core/faults.h"

namespace triax {

void ThrowAnglesGiveNoDirection() {
  throw resmat::InputFault("Os ângulos alfa, beta e gama não definem uma direção.");
}

void ThrowZeroVersor(char name) {
  throw resmat::InputFault(std::string("O versor ") + name + " é nulo.");
}

}  // namespace triax
