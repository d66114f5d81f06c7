#include "app/wiring.h"

#include "engine/components.h"

namespace ladle::app {

// In the order in which they are made; each may use those before it.
struct Wiring::Parts {};

Wiring::Wiring(const Options&) : parts_(std::make_unique<Parts>()) { engine::RegisterComponents(); }

Wiring::~Wiring() = default;

void Wiring::Launch() {}

}  // namespace ladle::app
