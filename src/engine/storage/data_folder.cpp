// A group changes in three stages. Its new files are written beside the old ones, as "NAME.new".
// Then the journal, which lists the changes and ends in a checksum of them, appears in one rename:
// that is the moment at which the group is new. Last, the files are moved into place and the
// journal goes. Until then reads follow the journal, and whoever writes next, in this run or a
// later one, first finishes the job. A journal that does not check out was not written here: it is
// set aside and never followed, and the new files it may name go with the other leftovers.
#include "engine/storage/data_folder.h"

#include <filesystem>
#include <fstream>
#include <ranges>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "engine/storage/md5.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kJournal = "unfinished-save.journal";
constexpr const char* kStaged = ".new";
constexpr const char* kPartial = ".tmp";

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

std::string folder_of(const std::string& path) { return fs::path(path).parent_path(); }

std::optional<std::string> read_file(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) return {};
  std::string bytes(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return {};
  return bytes;
}

/// What a failed write leaves behind would only take room from a disk that may be full.
void discard(const std::string& leftover) {
  std::error_code unknown;
  fs::remove(leftover, unknown);
}

/// False where no file can ever be, as opposed to one that is absent or out of reach just now.
bool could_be_a_file(const std::string& path) {
  std::error_code error;
  return !fs::is_directory(path, error) && error != std::errc::not_a_directory &&
         error != std::errc::filename_too_long;
}

}  // namespace

DataFolder::DataFolder(std::string path) : path_(std::move(path)) {
  while (path_.size() > 1 && path_.ends_with('/')) path_.pop_back();
  read_journal();
  attempt("finish", kJournal, [this] {
    clear_leftovers();
    if (fs::is_directory(path_)) disk_.make_private(path_);
  });
}

std::optional<std::string> DataFolder::locate(std::string_view name) const {
  if (!tidy(name)) return {};
  return path_of(name);
}

bool DataFolder::has(std::string_view name) const {
  if (const auto* bytes = staged(name)) return bytes->has_value();
  const std::optional<std::string> path = current_path_of(name);
  std::error_code unknown;
  return path && fs::exists(*path, unknown);
}

std::optional<std::string> DataFolder::read(std::string_view name) const {
  if (const auto* bytes = staged(name)) return *bytes;
  const std::optional<std::string> path = current_path_of(name);
  return path ? read_file(*path) : std::nullopt;
}

std::optional<std::uintmax_t> DataFolder::size_of(std::string_view name) const {
  const std::optional<std::string> path = current_path_of(name);
  std::error_code error;
  const std::uintmax_t size = path ? fs::file_size(*path, error) : 0;
  if (!path || error) return {};
  return size;
}

bool DataFolder::write(std::string_view name, std::string_view bytes) {
  if (group_) return stage(name, std::string(bytes));
  return attempt("write", name, [&] {
    const std::string file = path_to_change(name);
    replace(file, bytes);
    disk_.sync_folder(folder_of(file));
  });
}

bool DataFolder::remove(std::string_view name) {
  if (group_) return stage(name, std::nullopt);
  return attempt("remove", name, [&] {
    const std::string file = path_to_change(name);
    if (!fs::exists(fs::symlink_status(file))) return;
    disk_.remove(file);
    disk_.sync_folder(folder_of(file));
  });
}

bool DataFolder::make_folder(std::string_view name) {
  return attempt("make", name, [&] { disk_.make_folder(path_to_change(name)); });
}

bool DataFolder::set_aside(std::string_view name) {
  return attempt("set aside", name, [&] {
    const std::string file = path_to_change(name);
    const std::string aside = damaged_path_of(file);
    disk_.rename(file, aside);
    disk_.sync_folder(folder_of(file));
    log_warning("{} is kept as {}", name, aside);
  });
}

bool DataFolder::keep_damaged_copy(std::string_view name, std::string_view bytes) {
  return attempt("keep a copy of", name, [&] {
    const std::string aside = damaged_path_of(path_of(name));
    replace(aside, bytes);
    disk_.sync_folder(folder_of(aside));
    log_warning("{} as it was is kept as {}", name, aside);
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
        const std::string file = path_to_change(name);
        if (bytes) {
          disk_.make_folder(folder_of(file));
          disk_.write(file + kStaged, *bytes);
          changes[name] = Change::Replace;
        } else if (fs::exists(fs::symlink_status(file))) {
          changes[name] = Change::Remove;
        }
      }
      commit(changes);
    } catch (const std::runtime_error&) {
      // Once the journal stands, its staged files are the group's new state and must stay.
      if (!fs::exists(path_of(kJournal))) {
        for (const auto& [name, bytes] : files) discard(path_of(name) + kStaged);
      }
      throw;
    }
  });
}

std::string DataFolder::path_of(std::string_view name) const {
  return path_ + "/" + tidy_or_throw(name);
}

std::string DataFolder::path_to_change(std::string_view name) const {
  const fs::path tidied = tidy_or_throw(name);
  fs::path folder = path_;
  for (const fs::path& part : tidied.parent_path()) {
    folder /= part;
    std::error_code absent;
    if (fs::is_symlink(fs::symlink_status(folder, absent))) {
      throw std::runtime_error(folder.string() + " is a link, which is not followed");
    }
  }
  return path_of(name);
}

std::optional<std::string> DataFolder::current_path_of(std::string_view name) const {
  const std::optional<std::string> tidied = tidy(name);
  if (!tidied) return {};
  const std::string file = path_of(name);
  const auto change = pending_.find(*tidied);
  if (change == pending_.end()) return file;
  if (change->second == Change::Remove) return {};
  std::error_code unknown;
  return fs::exists(file + kStaged, unknown) ? file + kStaged : file;
}

std::string DataFolder::damaged_path_of(const std::string& file) {
  std::string aside = file + ".damaged";
  for (int n = 2; fs::exists(aside); ++n) aside = fmt::format("{}.damaged-{}", file, n);
  return aside;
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

void DataFolder::replace(const std::string& file, std::string_view bytes) {
  disk_.make_folder(folder_of(file));
  try {
    disk_.write(file + kPartial, bytes);
    disk_.rename(file + kPartial, file);
  } catch (const std::runtime_error&) {
    discard(file + kPartial);
    throw;
  }
}

void DataFolder::commit(const Changes& changes) {
  if (changes.empty()) return;
  std::string journal;
  for (const auto& [name, change] : changes) {
    // Once the journal stands there is no way back, so what can be seen to fail is refused now.
    if (fs::is_directory(path_of(name))) throw std::runtime_error(name + " is a folder");
    journal += (change == Change::Replace ? kReplaceMark : kRemoveMark) + name + '\n';
  }
  journal += kChecksumMark + md5_hex(journal) + '\n';
  sync_folders_of(changes);
  replace(path_of(kJournal), journal);
  pending_ = changes;
  finish_pending();
}

// A journal that commit() cannot have written is not followed at all: it might remove anything, and
// a change that can never be carried out would stand in the way of every later write.
void DataFolder::read_journal() {
  const std::optional<std::string> journal = read(kJournal);
  if (!journal) return;
  const auto refuse = [this](std::string_view why) {
    log_warning("{} {}, so nothing that it lists is changed", kJournal, why);
    set_aside(kJournal);
  };
  const std::size_t last = journal->rfind(kChecksumMark);
  const std::string_view lines_before(journal->data(), last == journal->npos ? 0 : last);
  if (last == journal->npos || (last > 0 && journal->at(last - 1) != '\n') ||
      journal->substr(last) != kChecksumMark + md5_hex(lines_before) + '\n') {
    return refuse("does not check out");
  }
  Changes changes;
  std::istringstream lines{std::string(lines_before)};
  for (std::string line; std::getline(lines, line);) {
    const bool is_marked = line.starts_with(kReplaceMark) || line.starts_with(kRemoveMark);
    const auto name = is_marked ? tidy(line.substr(1)) : std::nullopt;
    if (!name || !could_be_a_file(path_of(*name)) || !could_be_a_file(path_of(*name) + kStaged)) {
      return refuse("names what cannot be changed");
    }
    changes[*name] = line.front() == kReplaceMark ? Change::Replace : Change::Remove;
  }
  pending_ = std::move(changes);
}

// Every step can be taken twice, so this can itself be interrupted any number of times.
void DataFolder::finish_pending() {
  if (pending_.empty()) return;
  disk_.sync_folder(path_);
  for (const auto& [name, change] : pending_) {
    const std::string file = path_to_change(name);
    if (change == Change::Remove) {
      disk_.remove(file);
    } else if (fs::exists(file + kStaged)) {
      disk_.rename(file + kStaged, file);
    }
  }
  sync_folders_of(pending_);
  disk_.remove(path_of(kJournal));
  disk_.sync_folder(path_);
  pending_.clear();
}

// Only a group that is still pending needs its staged files. A partial file is never needed.
void DataFolder::clear_leftovers() {
  std::error_code unknown;
  if (!fs::is_directory(path_, unknown)) return;
  std::vector<std::string> leftovers;
  for (fs::recursive_directory_iterator entry(path_, unknown), end; !unknown && entry != end;
       entry.increment(unknown)) {
    const std::string name = entry->path().filename();
    const bool is_unfinished = name.ends_with(kStaged) || name.ends_with(kPartial);
    const bool is_folder = !entry->is_symlink(unknown) && entry->is_directory(unknown);
    if (is_unfinished && !is_folder) leftovers.push_back(entry->path());
  }
  for (const std::string& leftover : leftovers) {
    disk_.remove(leftover);
    log_warning("{} was left by a write that did not end, and is gone", leftover);
  }
}

void DataFolder::sync_folders_of(const Changes& changes) {
  std::set<std::string> folders;
  for (const auto& [name, change] : changes) folders.insert(folder_of(path_of(name)));
  for (const std::string& folder : folders) {
    if (fs::exists(folder)) disk_.sync_folder(folder);
  }
}

}  // namespace engine
