// A folder that holds what the player has done: a service of the stage.
//
// Names are relative to it, with or without a leading "/", and never reach outside: no link inside
// is followed, nor anything that belongs to another user, and a link that someone has put at a
// file's name is replaced, never written through. The folder itself may be a link of the player's
// own. One process at a time has it: the lock is taken before anything is read, and the kernel lets
// it go with the process. After a crash or a failure at any point, a file or a group of files reads
// wholly as it was or wholly as it was to become. An operation that returns true has reached the
// disk (a group has once its journal has, even if its files are moved into place later), or is
// staged in an open group; one that returns false has changed nothing that a read can see, and has
// logged an error that says why.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/disk.h"

namespace engine {

/// Far more than any record that the game keeps in a file of its own, such as its preferences.
inline constexpr std::uintmax_t kLargestRecord = 1 << 20;

class DataFolder {
 public:
  struct File {
    std::string name;
    std::string bytes;
  };

  /// What the folder holds of its own.
  struct Layout {
    /// Each file that is kept here, by name, or "FOLDER/*" for every file in a folder of the
    /// game's own. At the start only their half-written copies are cleared away.
    std::vector<std::string> files;
    /// What becomes of one of those, or of a folder on its way, that is a link or not the
    /// player's own: it is set aside at the start, or else it is refused wherever it is met.
    bool sets_aside_strangers = false;
    /// Whether a folder that cannot be made or written is no reason not to start: then every write
    /// fails and says so, as on a full disk. One in use by another copy always is.
    bool may_be_unwritable = false;
  };

  /// The folder cannot be had: it cannot be made or written, or is in use by another copy.
  struct Unusable : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  struct InUse : Unusable {
    using Unusable::Unusable;
  };

  /// The file in every folder that says which process has it.
  static constexpr const char* kLockFile = "in-use.lock";

  /// Makes the folder if need be and takes its lock, then finishes what a crash has interrupted
  /// and clears away what it left. Throws Unusable, or InUse, with a sentence that names the
  /// folder.
  DataFolder(std::string path, Layout layout);
  /// A folder of nothing but its own journal, for tests and tools.
  explicit DataFolder(std::string path) : DataFolder(std::move(path), Layout{}) {}

  /// Throws as the constructor would, and then leaves the folder to whoever takes it.
  static void expect_usable(const std::string& path, const Layout& layout);

  const std::string& path() const { return disk_.top(); }
  /// Where a file is on disk, for libraries that open it themselves; none if that is outside.
  std::optional<std::string> locate(std::string_view name) const;

  /// Whether there is such a file or folder, or something that stands in the way of one.
  bool has(std::string_view name) const;
  /// Whether a link, or what is not the player's own, stands at the name or on its way.
  bool is_foreign(std::string_view name) const;
  /// None if the file is absent or cannot be read, or holds more than `most_bytes`; in the last
  /// two cases a warning says why, and nothing is read.
  std::optional<std::string> read(std::string_view name,
                                  std::uintmax_t most_bytes = kLargestRecord) const;
  /// In bytes, without reading it; none if the file is absent or cannot be reached.
  std::optional<std::uintmax_t> size_of(std::string_view name) const;
  /// The names in a folder; none if it is absent or cannot be reached.
  std::vector<std::string> names_in(std::string_view folder) const;

  /// Replaces the whole file, making the folders on the way.
  bool write(std::string_view name, std::string_view bytes);
  /// Adds to the end of the file, which it makes if there is none, without waiting for the disk
  /// and outside any group: for a log.
  bool append(std::string_view name, std::string_view bytes);
  /// A file that is absent counts as removed.
  bool remove(std::string_view name);
  bool make_folder(std::string_view name);
  /// Renames a damaged file to "NAME.damaged", or "NAME.damaged-2" and so on: none is ever lost.
  bool set_aside(std::string_view name);
  /// Keeps `bytes`, once read from the file, under the name that set_aside() would give it, and
  /// leaves the file itself where it is.
  bool keep_damaged_copy(std::string_view name, std::string_view bytes);

  bool write_group(const std::vector<File>& files);
  bool remove_group(const std::vector<std::string>& names);

  /// Stages every write and removal that `changes` makes here, and then carries them out as one
  /// group. Reads inside see what is staged. A group opened inside another joins it and returns
  /// true: the outer one decides. When a group cannot be stored, the undo steps given inside run,
  /// the latest first, and it returns false; when it is stored, the steps that follow it run.
  bool group(const std::function<void()>& changes);
  /// Inside a group, runs if the group cannot be stored; outside one, never.
  void undo_if_lost(std::function<void()> undo);
  /// Inside a group, runs once the group is stored; outside one, at once.
  void after_storing(std::function<void()> then);

  /// For tests: see Disk::Gate.
  void set_gate(Disk::Gate gate) { disk_.set_gate(std::move(gate)); }

 private:
  enum class Change { Replace, Remove };
  using Changes = std::map<std::string, Change>;
  /// By tidied name: the new bytes, or none for a removal.
  using Staged = std::map<std::string, std::optional<std::string>>;

  struct Group {
    Staged files;
    std::vector<std::function<void()>> undo;
    std::vector<std::function<void()>> then;
    bool is_sound = true;  ///< False once a change could not even be staged.
  };

  const std::optional<std::string>* staged(std::string_view name) const;
  bool stage(std::string_view name, std::optional<std::string> bytes);
  bool store(const Staged& files);
  /// The tidied name that holds what the file is now; none if it is to be removed.
  std::optional<std::string> current_name_of(std::string_view name) const;
  bool could_be_a_file(const std::string& name) const;
  bool attempt(std::string_view verb, std::string_view name, const std::function<void()>& work);
  /// Writes the file whole under `staging`, then renames it into place.
  void replace(const std::string& file, std::string_view bytes, const std::string& staging);
  void discard(const std::string& leftover) const;
  void commit(const Changes& changes);
  void read_journal();
  void finish_pending();
  /// The half-written copies of the layout's files: none of them is ever needed.
  std::vector<std::string> leftovers() const;
  void set_strangers_aside();
  void sync_folders_of(const Changes& changes);

  Disk disk_;
  Layout layout_;
  std::optional<Disk::Lock> lock_;
  Changes pending_;  ///< Decided, and in the journal, but perhaps not yet carried out.
  std::optional<Group> group_;
};

}  // namespace engine
