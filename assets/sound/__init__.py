"""All of the game's sound: music, effects, interface sounds, ambiences and voices."""
