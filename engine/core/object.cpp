/*
 * Numbers objects from 1 and ends their Life only after derived destructors have run.
 */
#include "engine/core/object.h"

namespace engine {
namespace {
int64_t NextInstanceId() {
    static int64_t next = 0;
    return ++next;
}
}  // namespace

Object::Object() : _instanceId(NextInstanceId()), _life(std::make_shared<detail::Life>()) {}

Object::~Object() { _life->alive = false; }

}  // namespace engine
