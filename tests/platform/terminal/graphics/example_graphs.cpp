/*
 * Runs a keyed session for the first graph and a longer one, with the same keys first, for the
 * previous graph. Both displays stay in a function-local static, so later calls run nothing.
 */
#include "tests/platform/terminal/graphics/example_graphs.h"

#include <string>

#include "tests/support/session.h"
#include "tests/support/temporary_directory.h"

namespace slau::testing {

const ExampleGraphs& TheExampleGraphs() {
  static const ExampleGraphs graphs = [] {
    const std::string first_graph =
        "{Down}{Enter}0{Enter}1{Enter}1{Enter}3{Enter}2{Enter}5{End}n1{Enter}ynyay{Left}{Enter}";
    TemporaryDirectory directory;
    ExampleGraphs result;
    result.first = RunSession(first_graph).display;
    result.previous = RunSession(first_graph + "x{Left}{Enter}p").display;
    return result;
  }();
  return graphs;
}

}  // namespace slau::testing
