#include "RoundTripCheck.hpp"

#include <boost/lexical_cast.hpp>
#include <cstdio>
#include <cstdlib>
#include <qdf/Exception.hpp>
#include <stdexcept>
#include <string>

#include "support/RoundTrip.hpp"

namespace veltrix::compiler::core::fuzz {

void checkRoundTrip(ParseTree const& root, qdf::FileName const& name) {
  boost::optional<ParsedFile> file;
  try {
    file = test_support::converting_builder().buildVLXFile(root, FileSource::closed);
  } catch (qdf::Exception const&) {
    return;
  } catch (boost::bad_lexical_cast const&) {
    return;
  } catch (std::out_of_range const&) {
    return;
  }
  std::string const failure = test_support::round_trip_failure(*file, name.str());
  if (failure.empty()) return;
  std::fprintf(stderr, "round trip: %s\n", failure.c_str());
  std::abort();
}

}  // namespace veltrix::compiler::core::fuzz
