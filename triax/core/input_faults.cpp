#include "triax/core/input_faults.h"

#include <string>

#include "common/core/catalogue.h"
#include "common/core/faults.h"

namespace triax {

void ThrowAnglesGiveNoDirection() {
  throw resmat::InputFault(
      resmat::Translate("Os ângulos alfa, beta e gama não definem uma direção."));
}

void ThrowZeroVersor(char name) {
  throw resmat::InputFault(resmat::Translate("O versor %1 é nulo.", {std::string(1, name)}));
}

}  // namespace triax
