/*
 * Prepares a data folder from one fuzzer input and then checks what the game has made of it. The
 * constructor picks a file by the first byte, lays a fresh copy of the sound folder and writes the
 * remaining bytes over that file. The caller lets the game read the folder, and judge() then holds
 * the folder and the newly logged errors against the bytes that the Trial has kept.
 */
#include "fuzz/trial.h"

#include <array>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/json.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;
using namespace engine;

// tools/fuzz/run lists them in the same order.
constexpr std::array<std::pair<Reader, const char*>, 8> kFiles{{
    {Reader::slot, "Episode1/AutoSave_PlayData.json"},
    {Reader::slot, "Episode1/AutoSave_RoomData.json"},
    {Reader::slot, "Episode1/AutoSave_ItemEventData.json"},
    {Reader::journal, "unfinished-save.journal"},
    {Reader::hints, "PlaySave_HintData.json"},
    {Reader::timer, "PlaySave_ServicesData.json"},
    {Reader::achievements, "PlaySave_Achivenment.json"},
    {Reader::preferences, "preferences.json"},
}};

/// The log names the component, or "a routine", whose work was abandoned halfway.
bool is_a_stumble(std::string_view error) {
  return error.starts_with('/') || error.starts_with("a routine");
}

std::string contents_of(const fs::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

void require(bool holds, std::string_view otherwise) {
  if (holds) return;
  // The flush of std::endl matters, because std::abort does not flush the stream.
  std::cout << "A broken rule: " << otherwise << std::endl;
  std::abort();
}

}  // namespace

void lay_sound_files(const fs::path& folder) {
  const char* sound = std::getenv("LATCHKEY_FUZZ_DATA");
  // This comes before the removal, so a missing variable leaves the folder as it was.
  require(sound != nullptr, "start the fuzzers with tools/fuzz/run");
  fs::remove_all(folder);
  fs::copy(sound, folder, fs::copy_options::recursive);
}

Trial::Trial(std::span<const std::uint8_t> input, fs::path folder)
    : folder_(std::move(folder)), bytes_(input.begin() + 1, input.end()) {
  // A first byte of 11 gives 11 % 8 = 3, the journal. Reordering kFiles would change what stored
  // inputs mean.
  std::tie(reader_, name_) = kFiles.at(input.front() % kFiles.size());
  lay_sound_files(folder_);
  std::ofstream(folder_ / name_, std::ios::binary) << bytes_;
  // Errors from before this input are dropped here, so that judge() does not blame them on it.
  take_logged_errors();
}

void Trial::judge() const {
  // The journal is not expected to be JSON, so it counts as damaged only when a logged error names
  // it.
  bool is_damaged = reader_ != Reader::journal && !Json::accept(bytes_);
  for (const std::string& error : take_logged_errors()) {
    const bool is_about_the_file = error.find(name_) != error.npos;
    is_damaged = is_damaged || is_about_the_file;
    require(is_about_the_file || !is_a_stumble(error), error);
  }
  require(!is_damaged || is_kept(), "a damaged file has been destroyed");
  require(DataFolder(folder_).write_group({{"proof", ""}}), "nothing can be saved any more");
}

// Existence is tested first because a missing file reads as empty, which would match the empty
// content of a one-byte input.
bool Trial::is_kept() const {
  return std::ranges::any_of(std::array{name_, name_ + ".damaged"}, [&](const std::string& name) {
    return fs::exists(folder_ / name) && contents_of(folder_ / name) == bytes_;
  });
}

}  // namespace fuzz
