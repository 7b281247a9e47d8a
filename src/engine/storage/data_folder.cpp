// A group changes in three stages. Its new files are written beside the old ones, as "NAME.new".
// Then the journal, which lists the changes and ends in a checksum of them, appears in one rename:
// that is the moment at which the group is new. Last, the files are moved into place and the
// journal goes. Until then reads follow the journal, and whoever writes next, in this run or a
// later one, first finishes the job. A journal that does not check out was not written here: it is
// set aside and never followed, and the new files it may name go with the other leftovers.
#include "engine/storage/data_folder.h"

#include <filesystem>
#include <ranges>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "engine/storage/md5.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kJournal = "unfinished-save.journal";
constexpr std::string_view kStaged = ".new";
constexpr std::string_view kPartial = ".tmp";
constexpr std::string_view kEveryFile = "/*";
/// A journal names a few files; one far larger was never written here.
constexpr std::uintmax_t kLargestJournal = 64 << 10;

// Each line of the journal is one of these marks and a name; the last is the mark of the checksum
// and the digest of all lines before it.
constexpr char kReplaceMark = '+';
constexpr char kRemoveMark = '-';
constexpr char kChecksumMark = '=';

/// The one spelling of a name; none for a name that is not of something inside the folder.
std::optional<std::string> tidy(std::string_view name) {
  if (name.find_first_of(std::string_view("\n\0", 2)) != name.npos) return {};
  fs::path tidied;
  for (const fs::path& part : fs::path(name).relative_path()) {
    if (part == "..") return {};
    if (!part.empty() && part != ".") tidied /= part;
  }
  if (tidied.empty()) return {};
  return tidied.string();
}

std::string tidy_or_throw(std::string_view name) {
  const std::optional<std::string> tidied = tidy(name);
  if (!tidied) throw std::runtime_error("that is not a name inside the data folder");
  return *tidied;
}

/// "" for the top.
std::string folder_of(const std::string& name) { return fs::path(name).parent_path(); }

bool is_half_written(std::string_view name) {
  return name.ends_with(kStaged) || name.ends_with(kPartial);
}

DataFolder::Layout tidied(DataFolder::Layout layout) {
  for (std::string& file : layout.files) {
    const bool is_every_file = file.ends_with(kEveryFile);
    file = tidy_or_throw(is_every_file ? file.substr(0, file.size() - kEveryFile.size()) : file) +
           (is_every_file ? std::string(kEveryFile) : "");
  }
  return layout;
}

/// A folder of someone else's, or one that another copy of the game is using, must be left as it
/// is found; what could not be had says so.
std::optional<Disk::Lock> lock(const Disk& disk, const DataFolder::Layout& layout) {
  try {
    Disk::Lock held = disk.lock(DataFolder::kLockFile);
    disk.expect_writable();
    return held;
  } catch (const Disk::InUse&) {
    throw DataFolder::InUse(fmt::format(
        "The folder {} is in use by another copy of the game. Close that one first.", disk.top()));
  } catch (const std::runtime_error& error) {
    const std::string why =
        fmt::format("The folder {} cannot be used: {}.", disk.top(), error.what());
    if (!layout.may_be_unwritable) throw DataFolder::Unusable(why);
    log_error("{}", why);
    return {};
  }
}

}  // namespace

DataFolder::DataFolder(std::string path, Layout layout)
    : disk_(std::move(path)), layout_(tidied(std::move(layout))), lock_(lock(disk_, layout_)) {
  read_journal();
  attempt("finish", kJournal, [this] {
    if (layout_.sets_aside_strangers) set_strangers_aside();
    for (const std::string& leftover : leftovers()) {
      disk_.remove(leftover);
      log_warning("{} was left by a write that did not end, and is gone", disk_.path_of(leftover));
    }
  });
}

void DataFolder::expect_usable(const std::string& path, const Layout& layout) {
  try {
    lock(Disk(path), {});
  } catch (const InUse&) {
    throw;
  } catch (const Unusable&) {
    if (!layout.may_be_unwritable) throw;
  }
}

std::optional<std::string> DataFolder::locate(std::string_view name) const {
  const std::optional<std::string> tidied = tidy(name);
  if (!tidied) return {};
  return disk_.path_of(*tidied);
}

bool DataFolder::has(std::string_view name) const {
  if (const auto* bytes = staged(name)) return bytes->has_value();
  const std::optional<std::string> file = current_name_of(name);
  try {
    return file && disk_.entry(*file) != Disk::Entry::None;
  } catch (const Disk::Refused&) {
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

bool DataFolder::is_foreign(std::string_view name) const {
  const std::optional<std::string> tidied = tidy(name);
  try {
    return tidied && disk_.entry(*tidied) == Disk::Entry::Foreign;
  } catch (const Disk::Refused&) {
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

std::optional<std::string> DataFolder::read(std::string_view name,
                                            std::uintmax_t most_bytes) const {
  if (const auto* bytes = staged(name)) return *bytes;
  const std::optional<std::string> file = current_name_of(name);
  if (!file) return {};
  try {
    return disk_.read(*file, most_bytes);
  } catch (const std::runtime_error& error) {
    log_warning("{}, so it is not read", error.what());
    return {};
  }
}

std::optional<std::uintmax_t> DataFolder::size_of(std::string_view name) const {
  const std::optional<std::string> file = current_name_of(name);
  try {
    return file ? disk_.size_of(*file) : std::nullopt;
  } catch (const std::runtime_error&) {
    return {};
  }
}

std::vector<std::string> DataFolder::names_in(std::string_view folder) const {
  const std::optional<std::string> tidied = tidy(folder);
  try {
    return tidied ? disk_.names_in(*tidied) : std::vector<std::string>();
  } catch (const std::runtime_error& error) {
    log_warning("{}, so it is passed over", error.what());
    return {};
  }
}

bool DataFolder::write(std::string_view name, std::string_view bytes) {
  if (group_) return stage(name, std::string(bytes));
  return attempt("write", name, [&] {
    const std::string file = tidy_or_throw(name);
    replace(file, bytes, file + std::string(kPartial));
    // The new file is in place, and reads find it, so the write is not to be undone.
    try {
      disk_.sync_folder(folder_of(file));
    } catch (const std::runtime_error& error) {
      log_warning("{}; {} is written, but may not last a power cut", error.what(), name);
    }
  });
}

bool DataFolder::append(std::string_view name, std::string_view bytes) {
  return attempt("add to", name, [&] {
    const std::string file = tidy_or_throw(name);
    disk_.make_folder(folder_of(file));
    disk_.append(file, bytes);
  });
}

bool DataFolder::remove(std::string_view name) {
  if (group_) return stage(name, std::nullopt);
  return attempt("remove", name, [&] {
    const std::string file = tidy_or_throw(name);
    if (disk_.entry(file) == Disk::Entry::None) return;
    disk_.remove(file);
    disk_.sync_folder(folder_of(file));
  });
}

bool DataFolder::make_folder(std::string_view name) {
  return attempt("make", name, [&] { disk_.make_folder(tidy_or_throw(name)); });
}

bool DataFolder::set_aside(std::string_view name) {
  return attempt("set aside", name, [&] {
    const std::string file = tidy_or_throw(name);
    const std::string aside = disk_.free_name_beside(file);
    disk_.rename(file, aside);
    disk_.sync_folder(folder_of(file));
    log_warning("{} is kept as {}", name, disk_.path_of(aside));
  });
}

bool DataFolder::keep_damaged_copy(std::string_view name, std::string_view bytes) {
  return attempt("keep a copy of", name, [&] {
    const std::string file = tidy_or_throw(name);
    const std::string aside = disk_.free_name_beside(file);
    replace(aside, bytes, file + std::string(kPartial));
    disk_.sync_folder(folder_of(aside));
    log_warning("{} as it was is kept as {}", name, disk_.path_of(aside));
  });
}

bool DataFolder::write_group(const std::vector<File>& files) {
  return group([&] {
    for (const auto& [name, bytes] : files) write(name, bytes);
  });
}

bool DataFolder::remove_group(const std::vector<std::string>& names) {
  return group([&] {
    for (const std::string& name : names) remove(name);
  });
}

bool DataFolder::group(const std::function<void()>& changes) {
  if (group_) {
    changes();
    return true;
  }
  group_.emplace();
  const auto close = [this] {
    Group done = std::move(*group_);
    group_.reset();
    return done;
  };
  try {
    changes();
  } catch (...) {
    for (const auto& undo : std::views::reverse(close().undo)) undo();
    throw;
  }
  const Group done = close();
  if (!done.is_sound || !store(done.files)) {
    for (const auto& undo : std::views::reverse(done.undo)) undo();
    return false;
  }
  for (const auto& then : done.then) then();
  return true;
}

void DataFolder::undo_if_lost(std::function<void()> undo) {
  if (group_) group_->undo.push_back(std::move(undo));
}

void DataFolder::after_storing(std::function<void()> then) {
  if (group_) {
    group_->then.push_back(std::move(then));
  } else {
    then();
  }
}

const std::optional<std::string>* DataFolder::staged(std::string_view name) const {
  if (!group_) return nullptr;
  const std::optional<std::string> tidied = tidy(name);
  const auto found = tidied ? group_->files.find(*tidied) : group_->files.end();
  return found == group_->files.end() ? nullptr : &found->second;
}

bool DataFolder::stage(std::string_view name, std::optional<std::string> bytes) {
  const std::optional<std::string> tidied = tidy(name);
  if (!tidied) {
    log_error("Cannot write {}: that is not a name inside the data folder", name);
    group_->is_sound = false;
    return false;
  }
  group_->files[*tidied] = std::move(bytes);
  return true;
}

bool DataFolder::store(const Staged& files) {
  if (files.empty()) return true;
  const auto& [first, bytes] = *files.begin();
  if (files.size() == 1 && bytes) return write(first, *bytes);
  return attempt("write the group of", first, [&] {
    Changes changes;
    try {
      for (const auto& [name, bytes] : files) {
        if (bytes) {
          disk_.make_folder(folder_of(name));
          disk_.write(name + std::string(kStaged), *bytes);
          changes[name] = Change::Replace;
        } else if (disk_.entry(name) != Disk::Entry::None) {
          changes[name] = Change::Remove;
        }
      }
      commit(changes);
    } catch (const std::runtime_error&) {
      // Once the journal stands, its staged files are the group's new state and must stay.
      if (disk_.entry(kJournal) == Disk::Entry::None) {
        for (const auto& [name, bytes] : files) discard(name + std::string(kStaged));
      }
      throw;
    }
  });
}

std::optional<std::string> DataFolder::current_name_of(std::string_view name) const {
  std::optional<std::string> file = tidy(name);
  const auto change = file ? pending_.find(*file) : pending_.end();
  if (change == pending_.end()) return file;
  if (change->second == Change::Remove) return {};
  const std::string staged = *file + std::string(kStaged);
  return disk_.entry(staged) != Disk::Entry::None ? staged : *file;
}

/// False where no file can ever be, as opposed to one that is absent or out of reach just now.
bool DataFolder::could_be_a_file(const std::string& name) const {
  try {
    return disk_.entry(name) != Disk::Entry::Folder &&
           disk_.entry(name + std::string(kStaged)) != Disk::Entry::Folder;
  } catch (const std::runtime_error&) {
    return false;
  }
}

bool DataFolder::attempt(std::string_view verb, std::string_view name,
                         const std::function<void()>& work) {
  try {
    finish_pending();
    work();
    return true;
  } catch (const std::runtime_error& error) {
    log_error("Cannot {} {}: {}", verb, name, error.what());
    return false;
  }
}

void DataFolder::replace(const std::string& file, std::string_view bytes,
                         const std::string& staging) {
  disk_.make_folder(folder_of(file));
  try {
    disk_.write(staging, bytes);
    disk_.rename(staging, file);
  } catch (const std::runtime_error&) {
    discard(staging);
    throw;
  }
}

// What a failed write leaves behind would only take room from a disk that may be full.
void DataFolder::discard(const std::string& leftover) const {
  try {
    if (disk_.entry(leftover) == Disk::Entry::File) disk_.remove(leftover);
  } catch (const std::runtime_error&) {
    // It goes with the leftovers of the next start.
  }
}

void DataFolder::commit(const Changes& changes) {
  if (changes.empty()) return;
  std::string journal;
  for (const auto& [name, change] : changes) {
    // Once the journal stands there is no way back, so what can be seen to fail is refused now.
    if (disk_.entry(name) == Disk::Entry::Folder) throw std::runtime_error(name + " is a folder");
    journal += (change == Change::Replace ? kReplaceMark : kRemoveMark) + name + '\n';
  }
  journal += kChecksumMark + md5_hex(journal) + '\n';
  sync_folders_of(changes);
  replace(kJournal, journal, kJournal + std::string(kPartial));
  // Now the group is stored, and reads follow the journal: whatever stops the files from moving
  // into place, the next write or the next start moves them. Saying otherwise would undo in memory
  // what the disk is to keep.
  pending_ = changes;
  try {
    finish_pending();
  } catch (const std::runtime_error& error) {
    log_warning("{}; the group is stored, and its files are moved into place later", error.what());
  }
}

// A journal that commit() cannot have written is not followed at all: it might remove anything, and
// a change that can never be carried out would stand in the way of every later write.
void DataFolder::read_journal() {
  const auto refuse = [this](std::string_view why) {
    log_warning("{}, so nothing that it lists is changed", why);
    set_aside(kJournal);
  };
  std::optional<std::string> journal;
  try {
    journal = disk_.read(kJournal, kLargestJournal);
  } catch (const std::runtime_error& error) {
    return refuse(error.what());
  }
  if (!journal) return;
  const std::size_t last = journal->rfind(kChecksumMark);
  const std::string_view lines_before(journal->data(), last == journal->npos ? 0 : last);
  if (last == journal->npos || (last > 0 && journal->at(last - 1) != '\n') ||
      journal->substr(last) != kChecksumMark + md5_hex(lines_before) + '\n') {
    return refuse(disk_.path_of(kJournal) + " does not check out");
  }
  Changes changes;
  std::istringstream lines{std::string(lines_before)};
  for (std::string line; std::getline(lines, line);) {
    const bool is_marked = line.starts_with(kReplaceMark) || line.starts_with(kRemoveMark);
    const auto name = is_marked ? tidy(line.substr(1)) : std::nullopt;
    if (!name || !could_be_a_file(*name))
      return refuse(disk_.path_of(kJournal) + " names what cannot be changed");
    changes[*name] = line.front() == kReplaceMark ? Change::Replace : Change::Remove;
  }
  pending_ = std::move(changes);
}

// Every step can be taken twice, so this can itself be interrupted any number of times.
void DataFolder::finish_pending() {
  if (pending_.empty()) return;
  disk_.sync_folder("");
  for (const auto& [name, change] : pending_) {
    if (change == Change::Remove) {
      disk_.remove(name);
    } else if (disk_.entry(name + std::string(kStaged)) != Disk::Entry::None) {
      disk_.rename(name + std::string(kStaged), name);
    }
  }
  sync_folders_of(pending_);
  disk_.remove(kJournal);
  disk_.sync_folder("");
  pending_.clear();
}

// Only a group that is still pending needs its staged files, and this comes after it is finished.
// Whatever else is in the folder is not the game's to remove, whatever its name.
std::vector<std::string> DataFolder::leftovers() const {
  std::vector<std::string> candidates;
  const auto copies_of = [&](const std::string& file) {
    for (const std::string_view suffix : {kStaged, kPartial}) {
      candidates.push_back(file + std::string(suffix));
    }
  };
  copies_of(kJournal);
  for (const std::string& file : layout_.files) {
    if (!file.ends_with(kEveryFile)) {
      copies_of(file);
      continue;
    }
    const std::string folder = file.substr(0, file.size() - kEveryFile.size());
    for (const std::string& name : names_in(folder)) {
      if (is_half_written(name)) candidates.push_back(folder + "/" + name);
    }
  }
  std::vector<std::string> found;
  for (const std::string& name : candidates) {
    try {
      const Disk::Entry entry = disk_.entry(name);
      if (entry == Disk::Entry::File || entry == Disk::Entry::Foreign) found.push_back(name);
    } catch (const Disk::Refused&) {
      // A folder on the way is not the game's: it is refused whenever it is used.
    }
  }
  return found;
}

// From the top down, so that what is set aside is the first stranger on the way.
void DataFolder::set_strangers_aside() {
  for (std::string file : layout_.files) {
    if (file.ends_with(kEveryFile)) file.resize(file.size() - kEveryFile.size());
    for (std::size_t end = file.find('/'); true; end = file.find('/', end + 1)) {
      const std::string way = file.substr(0, end);
      if (disk_.entry(way) == Disk::Entry::Foreign) {
        const std::string aside = disk_.free_name_beside(way);
        disk_.rename(way, aside);
        disk_.sync_folder(folder_of(way));
        log_warning("{} is a link, or is not the player's own: it is not used, and is kept as {}",
                    disk_.path_of(way), disk_.path_of(aside));
      }
      if (end == file.npos) break;
    }
  }
}

void DataFolder::sync_folders_of(const Changes& changes) {
  std::set<std::string> folders;
  for (const auto& [name, change] : changes) folders.insert(folder_of(name));
  for (const std::string& folder : folders) {
    if (disk_.entry(folder) == Disk::Entry::Folder) disk_.sync_folder(folder);
  }
}

}  // namespace engine
