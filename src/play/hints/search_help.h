// What the sweep and the search hint share: one price, and their part in the tutorial.
#pragma once

namespace game {

/// The player is free to search and can pay. A shortfall opens the energy page.
bool can_search();
/// It is free while the tutorial plays.
void pay_for_search();

// These do nothing unless the tutorial plays.
void hide_tutorial_for_search();
void resume_tutorial_after_search();

}  // namespace game
