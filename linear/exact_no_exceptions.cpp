// Where the exact arithmetic is built without exceptions (the browser edition, to keep its file
// small), the big-integer library reports an impossible operation here: it ends the process.
#include <boost/throw_exception.hpp>

#ifdef BOOST_NO_EXCEPTIONS
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace boost {

void throw_exception(const std::exception& error) {
  std::fprintf(stderr, "slau: %s\n", error.what());
  std::abort();
}

void throw_exception(const std::exception& error, const source_location&) {
  throw_exception(error);
}

}  // namespace boost
#endif
