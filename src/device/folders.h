// Where the game keeps its files on a desktop, following the XDG base directories.
//
// Each throws std::runtime_error with a sentence for the player if there is no such place.
#pragma once

#include <string>

namespace device {

/// Saves and preferences.
std::string default_data_folder();

/// The state of the outside services, which outlives the removal of the data folder.
std::string default_services_folder();

/// What the game can make again, such as compiled drawing programs.
std::string default_cache_folder();

/// The shipped files: those installed with the program, or those of the source tree it was built
/// in.
std::string shipped_resources_folder();

/// What shows a notification after the game has quit. It is installed beside the game.
std::string notifier_program();

}  // namespace device
