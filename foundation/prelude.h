// Game code speaks the engine's names without qualifying them. Every game header includes this one, directly or not.
#pragma once

namespace engine {}

namespace brawlora {
using namespace engine;
}  // namespace brawlora
