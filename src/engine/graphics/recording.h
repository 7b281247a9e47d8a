// Writes down what the stage's cameras see now, in the order of their depths.
#pragma once

namespace engine {

class DrawList;

/// Starts the list afresh.
void record_stage(DrawList& list);

}  // namespace engine
