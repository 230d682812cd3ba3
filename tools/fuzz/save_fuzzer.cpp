// Feeds arbitrary bytes to the readers of saves and settings. They may refuse them or read them, and whatever they
// read must survive being saved and loaded again.

#include "core/services/storage/save_format.h"
#include "core/state/game_data.h"
#include "core/state/settings.h"
#include "formats/nrbf/graph.h"

#include <cstdlib>
#include <optional>

namespace {

template <class Root>
void check(std::string_view bytes, Root (*decode)(std::string_view)) {
    std::optional<Root> root;
    try {
        root = decode(bytes);
    } catch (const nrbf::Error&) {
        return;
    }
    const std::string saved = storage::encode(*root);
    if (storage::encode(decode(saved)) != saved) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check(bytes, storage::decodeGame);
    check(bytes, storage::decodeSettings);
    return 0;
}
