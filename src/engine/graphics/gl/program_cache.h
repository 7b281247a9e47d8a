// Linked programs kept in files, so that the next start need not compile them again.
//
// A file is named after the texts that went into its program, and holds the driver that linked it
// and a digest of its bytes. One that another driver made, that is damaged or that the driver
// refuses is passed over, and written anew once the program has been compiled. Files are replaced
// whole, are readable by the player alone, and are never read or written through a link. A folder
// that is a link, or not the player's own, is set aside, and the programs kept in a new one.
#pragma once

#include <GLES3/gl3.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/disk.h"

namespace engine::gl {

class ProgramCache {
 public:
  /// An empty folder keeps nothing. It is made when the first program is kept; the folder above it
  /// may be a link of the player's own.
  explicit ProgramCache(std::string folder);

  /// Links into `program` what was kept of this source; false if nothing sound was.
  bool load(GLuint program, std::string_view source) const;
  /// Keeps what `program`, linked from this source, has become. Failing to is no fault.
  void keep(GLuint program, std::string_view source) const;

  /// The file that holds what is kept of this source.
  std::string file_of(std::string_view source) const;

 private:
  std::string name_of(std::string_view source) const;
  bool is_usable() const;

  std::optional<Disk> disk_;  ///< Of the folder above.
  std::string folder_;        ///< Its name there.
  mutable bool is_checked_ = false;
  mutable bool is_refused_ = false;
};

}  // namespace engine::gl
