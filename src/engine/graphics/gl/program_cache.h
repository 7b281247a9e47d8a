// Linked programs kept in files, so that the next start need not compile them again.
//
// A file is named after the texts that went into its program, and holds the driver that linked it
// and a digest of its bytes. One that another driver made, that is damaged or that the driver
// refuses is passed over, and written anew once the program has been compiled. Files are replaced
// whole, are readable by the player alone, and are never read or written through a link.
#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <string_view>

namespace engine::gl {

class ProgramCache {
 public:
  /// An empty folder keeps nothing. It is made when the first program is kept.
  explicit ProgramCache(std::string folder) : folder_(std::move(folder)) {}

  /// Links into `program` what was kept of this source; false if nothing sound was.
  bool load(GLuint program, std::string_view source) const;
  /// Keeps what `program`, linked from this source, has become. Failing to is no fault.
  void keep(GLuint program, std::string_view source) const;

  /// The file that holds what is kept of this source.
  std::string file_of(std::string_view source) const;

 private:
  std::string folder_;
};

}  // namespace engine::gl
