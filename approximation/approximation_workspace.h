#pragma once
// Program-wide data of the approximation program.

namespace slau {

struct ApproximationWorkspace {};

}  // namespace slau
