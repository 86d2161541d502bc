// The link of a program that is never linked.

#include "common/framework/upcalls.h"

namespace tarrowyn {

void StartLink() {}

void CloseLink(ExitStatus /*status*/) {}

}  // namespace tarrowyn
