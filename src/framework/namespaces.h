// The game's namespaces. They say where a class belongs and appear in its log lines; all game code sees into them.
#pragma once

namespace Brantle::Common {}
namespace Pemmet {}
namespace Vexmoor {}

using namespace Brantle;
using namespace Brantle::Common;
using namespace Pemmet;
using namespace Vexmoor;
