// The folder that holds what the player has done: a service of the stage.
//
// Names are relative to it, with or without a leading "/", and never reach outside: a link that
// someone has put inside is replaced or refused, never written through. After a crash or a failure
// at any point, a file or a group of files reads wholly as it was or wholly as it was to become. An
// operation that returns true has reached the disk, or is staged in an open group; one that returns
// false has logged an error that says why.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/disk.h"

namespace engine {

class DataFolder {
 public:
  struct File {
    std::string name;
    std::string bytes;
  };

  /// Finishes what a crash has interrupted and clears away what it left. The folder itself is made
  /// when it is first needed.
  explicit DataFolder(std::string path);

  const std::string& path() const { return path_; }
  /// Where a file is on disk, for libraries that open it themselves; none if that is outside.
  std::optional<std::string> locate(std::string_view name) const;

  /// Whether there is such a file or folder.
  bool has(std::string_view name) const;
  /// None if the file is absent or cannot be read.
  std::optional<std::string> read(std::string_view name) const;
  /// In bytes, without reading it; none if the file is absent or cannot be reached.
  std::optional<std::uintmax_t> size_of(std::string_view name) const;

  /// Replaces the whole file, making the folders on the way.
  bool write(std::string_view name, std::string_view bytes);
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

  std::string path_of(std::string_view name) const;
  /// The same, once no folder on the way is a link.
  std::string path_to_change(std::string_view name) const;
  const std::optional<std::string>* staged(std::string_view name) const;
  bool stage(std::string_view name, std::optional<std::string> bytes);
  bool store(const Staged& files);
  std::optional<std::string> current_path_of(std::string_view name) const;
  static std::string damaged_path_of(const std::string& file);
  bool attempt(std::string_view verb, std::string_view name, const std::function<void()>& work);
  void replace(const std::string& file, std::string_view bytes);
  void commit(const Changes& changes);
  void read_journal();
  void finish_pending();
  void clear_leftovers();
  void sync_folders_of(const Changes& changes);

  std::string path_;
  Disk disk_;
  Changes pending_;  ///< Decided, and in the journal, but perhaps not yet carried out.
  std::optional<Group> group_;
};

}  // namespace engine
