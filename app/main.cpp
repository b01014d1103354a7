#include "engine/core/Log.h"

int main() {
    engine::Log::Info("app");
    return 0;
}
