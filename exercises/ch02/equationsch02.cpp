#include "exercises/ch02/equationsch02.h"

namespace exo5ch02 {

std::span<const Texercice> exercicesEquations() {
    return {};
}

} // namespace exo5ch02
