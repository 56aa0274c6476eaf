#pragma once

// The level codec's streams, for its own source files only: they bring in the Protocol Buffers library.
#include <google/protobuf/io/coded_stream.h>

#include <cstdint>
#include <string>

namespace holdout {

class WireReader {
 public:
  explicit WireReader(google::protobuf::io::CodedInputStream& stream) : in(stream) {}
  google::protobuf::io::CodedInputStream& in;
  uint32_t tag = 0;
};

class WireWriter {
 public:
  std::string bytes;
};

}  // namespace holdout
